// Linear > Segment or face in the window in space: a typed list of segments and faces, each item a
// run of point labels with its options ("AB#12>", "CD@3", "EFG"), or "\" and the number of a line
// of the table text whose faces are taken. Every item becomes a face step; a segment with a
// colour, ticks or an arrow gets its marking too.
#include <cctype>
#include <span>
#include <string>

#include "engine/solid_tables.h"
#include "kernel/label_parsing.h"
#include "platform/modal_responder.h"
#include "resources/resource_library.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

constexpr int kFaceKind = 380;
constexpr int kFacesFromListKind = 389;
constexpr int kVertexCountOperand = 39;
constexpr int kColourOperand = 38;
constexpr int kStringNewLinearElements = 722;
constexpr int kStringMakeList = 105;
constexpr int kStringFaces = 729;
constexpr int kStringTable = 135;
// The typed list may run to 999 characters; a table reference is shorter than 41.
constexpr int kListSize = 1000;
constexpr std::size_t kLongestTableReference = 40;
constexpr std::uint16_t kMarkingArrow = 5;
constexpr std::uint16_t kMarkingSegment = 7;

}  // namespace

int TGeomRWin::NewFaceStep(std::span<const std::uint16_t> vertices, const std::string& text, int colour) {
  kernel::ConstructionRecord& step = history().BeginStep(kFaceKind);
  step.flag = 1;
  for (std::size_t k = 0; k < vertices.size(); ++k) step.operands[k] = vertices[k];
  step.operands[kVertexCountOperand] = static_cast<std::uint16_t>(vertices.size());
  step.operands[kColourOperand] = static_cast<std::uint16_t>(colour < 0 ? FaceColour() : colour);
  step.text[0] = text.substr(0, kernel::kConstructionTextFieldChars);
  const int code = RunNewStep();
  if (code > 0) {
    Msg(code);
    return code;
  }
  wing.pictureValid = 0;
  Invalidate(false);
  return 0;
}

bool TGeomRWin::FacesFromTableLine(const std::string& text) {
  if (text.empty() || text[0] != '\\' || tableText.empty() || text.size() > kLongestTableReference)
    return false;
  const std::string line = text.substr(1);
  kernel::ConstructionRecord& step = history().BeginStep(kFacesFromListKind);
  step.text[0] = line;
  const std::string caption =
      resources::LoadString(kStringFaces) + " (" + resources::LoadString(kStringTable) + "[" + line + "])";
  step.text[1] = caption.substr(0, kernel::kConstructionTextFieldChars);
  if (const int code = RunNewStep(); code > 0) {
    Msg(code);
    return true;
  }
  RefreshFaceDialog();
  wing.pictureValid = 0;
  Invalidate(false);
  return true;
}

int TGeomRWin::NewSegments() {
  std::string text;
  if (AskValue(kStringNewLinearElements, kStringMakeList, text, kListSize) != platform::IDOK) return 0;
  return TypedLinearElements(text);
}

int TGeomRWin::TypedLinearElements(std::string text) {
  if (FacesFromTableLine(text)) return 0;
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  int made = 0;
  bool marked = false;
  while (!text.empty()) {
    std::string labels;
    kernel::Short3 options;
    const int option = kernel::ParseLabelWithOptions(text, labels, options);
    if (option > 0) break;
    kernel::FaceRecord face;
    const int n = labels.empty() ? 0 : ParseVertexList(labels, face);
    if (n < 2) break;
    const std::span<const std::uint16_t> vertices(face.vertices.data(), static_cast<std::size_t>(n));
    std::string names;
    for (std::uint16_t v : vertices) AppendPointName(names, v);
    if (NewFaceStep(vertices, names, option == kernel::kColourOption ? options.a : -1) > 0) break;
    ++made;
    const int colour = option == kernel::kColourOption ? options.a : 0;
    if (n == 2 && (colour > 0 || options.b > 1 || options.c != 0)) {
      engine::MarkingFields m;
      m.a = static_cast<std::int16_t>(vertices[0]);
      m.b = static_cast<std::int16_t>(vertices[1]);
      m.type = options.c != 0 ? kMarkingArrow : kMarkingSegment;
      m.value = static_cast<std::int16_t>(colour * 100 + options.b);
      markings.insert(markings.begin(), engine::MarkingOfFields(m));
      marked = true;
    }
  }
  if (made == 0) {
    Msg(engine::kMsgInconsistentData);
    return engine::kMsgInconsistentData;
  }
  RefreshFaceDialog();
  if (marked) {
    SetModified();
    wing.pictureValid = 0;
    Invalidate(false);
  }
  return 0;
}

}  // namespace solidview
