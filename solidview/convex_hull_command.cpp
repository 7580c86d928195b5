// Linear > Convex hull in the window in space: the hull of the listed points, and a face step for
// every hull face the model does not have yet. Everything that could refuse the hull is checked
// before the first face is added.
#include <string>
#include <vector>

#include "engine/solid_tables.h"
#include "kernel/convex_hull3.h"
#include "kernel/face_surface_records.h"
#include "platform/modal_responder.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

constexpr int kFaceKind = 380;
constexpr int kVertexCountOperand = 39;
constexpr int kMsgNotEnoughVertices = 136;
constexpr int kStringVolume = 736;
constexpr int kStringVertices = 733;
// The hull's point list may run to 255 characters.
constexpr int kHullListSize = 256;

std::uint16_t Op(std::int64_t value) { return static_cast<std::uint16_t>(value); }

}  // namespace

void TGeomRWin::CmConvexHull() {
  engine::FigureTables& t = tables();
  std::string list;
  int found = 0;
  for (int i = 0; i <= t.last_point && found < 4; ++i) {
    if (!t.PointExists(i)) continue;
    AppendPointName(list, i);
    ++found;
  }
  if (found < 4) return;
  if (AskValue(kStringVolume, kStringVertices, list, kHullListSize) != platform::IDOK) return;
  t.SelectPoints(list);
  std::vector<kernel::Point3> points;
  std::vector<std::uint16_t> indices;
  for (int i = 0; i <= t.last_point; ++i) {
    if (t.selected[static_cast<std::size_t>(i)] == 0 || !t.PointExists(i)) continue;
    points.push_back(t.xyz[static_cast<std::size_t>(i)]);
    indices.push_back(static_cast<std::uint16_t>(i));
  }
  if (points.size() < 4) {
    Msg(kMsgNotEnoughVertices);
    return;
  }
  const kernel::ConvexHull3 hull = kernel::ConvexHull3D(points);
  if (hull.status == kernel::HullStatus::kIncomplete && !hull.faces.empty()) {
    // A face with more corners than a face record holds.
    Msg(engine::kMsgOutOfBounds);
    return;
  }
  if (hull.status != kernel::HullStatus::kComplete) {
    Msg(engine::kMsgInconsistentData);
    return;
  }
  // The faces the model lacks, from the last hull face to the first, all counted before any is
  // added.
  std::vector<kernel::FaceRecord> newFaces;
  for (auto it = hull.faces.rbegin(); it != hull.faces.rend(); ++it) {
    std::vector<std::uint16_t> corners;
    for (std::uint16_t k : it->vertices) corners.push_back(indices[k]);
    kernel::FaceRecord face;
    kernel::InitFaceListFrom(face, static_cast<int>(corners.size()), corners);
    if (FindEqualFace(face, solid().last_face) < 0) newFaces.push_back(face);
  }
  if (newFaces.empty()) {
    Msg(engine::kMsgNothingToDo);
    return;
  }
  if (solid().last_face + static_cast<int>(newFaces.size()) > engine::kFaceCapacity - 1) {
    Msg(engine::kMsgNoMoreRoom);
    return;
  }
  for (const kernel::FaceRecord& face : newFaces) {
    kernel::ConstructionRecord& step = history().BeginStep(kFaceKind);
    step.flag = 1;
    std::string names;
    for (int k = 0; k < face.count; ++k) {
      step.operands[static_cast<std::size_t>(k)] = face.vertices[static_cast<std::size_t>(k)];
      AppendPointName(names, face.vertices[static_cast<std::size_t>(k)]);
    }
    step.operands[kVertexCountOperand] = Op(face.count);
    step.text[0] = names.substr(0, kernel::kConstructionTextFieldChars);
    if (const int code = RunNewStep(); code > 0) {
      Msg(code);
      break;
    }
  }
  RefreshFaceDialog();
  wing.pictureValid = 0;
  Invalidate(false);
}

}  // namespace solidview
