// A polyhedron pasted as text: "KV3FACES", its faces as backslash lists of the numbers of its
// points (1 is the first point the paste makes), then the coordinates of its points three at a
// time. Everything that could refuse the faces or the points is checked before the first point is
// made, and the view follows once, after the last face.
#include <span>
#include <string>
#include <string_view>

#include "engine/object_list_text.h"
#include "engine/solid_tables.h"
#include "solid/face_list_texts.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

constexpr std::string_view kFacesHeader = "KV3FACES";
// A shorter text is read as coordinates even under the header.
constexpr std::size_t kShortestFaceText = 23;
constexpr int kFaceKind = 380;
constexpr int kColourOperand = 38;
constexpr int kVertexCountOperand = 39;

// Each face without its closing vertices (stored as a file would read it back); false when a face
// is left with fewer than three distinct vertices.
bool OpenFaces(solid::ParsedFaces& parsed) {
  for (kernel::FaceRecord& face : parsed.faces) {
    const auto listed = face.vertices;
    const std::span<const std::uint16_t> vertices(listed.data(), static_cast<std::size_t>(face.count));
    const int open = solid::OpenVertexListLength(vertices);
    if (open < 3 || !solid::EnoughDistinctVertices(vertices.first(static_cast<std::size_t>(open)))) return false;
    kernel::InitFaceListFrom(face, open, vertices);
  }
  return true;
}

// Whether every vertex names one of the `count` points made after `base`.
bool VerticesAmongNewPoints(const solid::ParsedFaces& parsed, int base, int count) {
  for (const kernel::FaceRecord& face : parsed.faces) {
    for (int k = 0; k < face.count; ++k) {
      const int v = face.vertices[static_cast<std::size_t>(k)];
      if (v <= base || v > base + count || v > engine::kLastPointLimit) return false;
    }
  }
  return true;
}

}  // namespace

int TGeomQWin::ImportPointsText(std::string_view text) {
  if (text.size() < kShortestFaceText || !text.starts_with(kFacesHeader)) return ImportCoordinatePoints(text);
  const std::string_view body = text.substr(kFacesHeader.size());
  const std::size_t lastBackslash = body.rfind('\\');
  if (lastBackslash == std::string_view::npos) return ImportCoordinatePoints(body);

  const int base = tables().last_point;
  solid::ParsedFaces parsed =
      solid::ParseFacesList(body.substr(0, lastBackslash + 1), base, preWin.roles[kNextFaceColourRole]);
  if (parsed.code != 0) return parsed.code;
  if (!OpenFaces(parsed)) return engine::kMsgInconsistentData;
  const std::string_view coordinates = body.substr(lastBackslash + 1);
  const int count = static_cast<int>(engine::PastedNumbers(coordinates).size() / 3);
  if (!VerticesAmongNewPoints(parsed, base, count)) return engine::kMsgInconsistentData;

  // The points and the faces are one block: taken whole or not at all.
  StepBlock block = BeginStepBlock();
  if (const int code = MakePastedPoints(coordinates); code != 0) {
    RefuseStepBlock(std::move(block));
    return code;
  }
  for (const kernel::FaceRecord& face : parsed.faces) {
    if (solid().last_face >= engine::kFaceCapacity - 1) break;
    kernel::ConstructionRecord& step = history().BeginStep(kFaceKind);
    step.flag = 1;
    std::string names;
    for (int k = 0; k < face.count; ++k) {
      step.operands[static_cast<std::size_t>(k)] = face.vertices[static_cast<std::size_t>(k)];
      AppendPointName(names, face.vertices[static_cast<std::size_t>(k)]);
    }
    step.operands[kColourOperand] = face.colour;
    step.operands[kVertexCountOperand] = static_cast<std::uint16_t>(face.count);
    step.text[0] = names.substr(0, kernel::kConstructionTextFieldChars);
    // Made and appended one by one; the view follows once, after the last face.
    if (const int code = RunBlockStep(engine::StepEngine::NewStepKept::kWhenMade); code > 0) {
      RefuseStepBlock(std::move(block));
      return code;
    }
  }
  wing.pictureValid = 0;
  Update(false);
  FigureChanged();
  return 0;
}

}  // namespace solidview
