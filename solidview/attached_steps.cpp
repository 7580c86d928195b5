// The faces and curved elements of another figure brought into this one as steps: an attached
// figure's, or the window's own when its history is written anew. Each face becomes an add-face
// step and each element a stored-element step, so that replay, Undo and the figure file keep them
// like any other construction.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "kernel/labels.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

constexpr int kAddFaceKind = 380;
constexpr int kStoredElementKind = 354;
constexpr std::size_t kFaceColourOperand = 38;
constexpr std::size_t kFaceCountOperand = 39;
constexpr std::size_t kElementKindOperand = 0;
constexpr std::size_t kFirstElementPointOperand = 1;
constexpr std::size_t kElementFillOperand = 5;
constexpr std::size_t kElementPenOperand = 6;
constexpr std::size_t kSectionMarkOperand = 9;
constexpr std::size_t kTransparentOperand = 10;
constexpr std::size_t kActiveOperand = 11;
constexpr std::size_t kElementNumberOperand = 38;
// What a copied element takes without its own attributes: fill colour 1, a black solid pen of
// width 1.
constexpr std::uint16_t kPlainFill = 1;
constexpr kernel::Short3 kPlainPen{0, 1, 0};
constexpr std::size_t kFieldChars = kernel::kConstructionTextFieldChars;

// The point here that old point p stands for: -1 when the map does not carry it over.
int MappedPoint(std::span<const std::int16_t> indexMap, int p) {
  if (p < 0 || static_cast<std::size_t>(p) >= indexMap.size()) return -1;
  return indexMap[static_cast<std::size_t>(p)];
}

}  // namespace

int TGeomQWin::AddFaceSteps(std::span<const kernel::FaceRecord> faces, std::span<const std::int16_t> indexMap,
                            std::span<const std::int16_t> labels, std::string_view suffix, bool keepAttributes) {
  // " (name)" fits a text field whole; the vertex names take what room is left.
  const std::string origin = " (" + std::string(suffix.substr(0, kFieldChars - 3)) + ")";
  const std::uint16_t newFaceColour = preWin.roles[kNextFaceColourRole];
  int appended = 0;
  for (const kernel::FaceRecord& face : faces) {
    if (face.visible == 0 || face.count < 2 || face.count > kernel::kFaceVertexCapacity) continue;
    std::array<std::uint16_t, kernel::kFaceVertexCapacity> vertices{};
    std::string names;
    bool carried = true;
    for (int k = 0; k < face.count && carried; ++k) {
      const int old = face.vertices[static_cast<std::size_t>(k)];
      const int here = MappedPoint(indexMap, old);
      carried = here >= 0;
      if (!carried) break;
      vertices[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(here);
      const int label = static_cast<std::size_t>(old) < labels.size() ? labels[static_cast<std::size_t>(old)] : -1;
      std::string name;
      if (label >= 0 && kernel::FormatLabel(label, name)) names += name;
      else AppendPointName(names, here);
    }
    if (!carried) continue;
    kernel::ConstructionRecord& step = history().BeginStep(kAddFaceKind);
    std::copy_n(vertices.begin(), face.count, step.operands.begin());
    step.operands[kFaceColourOperand] = keepAttributes ? face.colour : newFaceColour;
    step.operands[kFaceCountOperand] = static_cast<std::uint16_t>(face.count);
    step.flag = 1;
    step.text[0] = names.substr(0, kFieldChars - origin.size()) + origin;
    RunBlockStep();
    ++appended;
  }
  return appended;
}

int TGeomQWin::AddSurfaceSteps(std::span<const kernel::SurfaceRecord> surfaces,
                               std::span<const std::int16_t> indexMap, std::string_view suffix,
                               bool keepAttributes) {
  int appended = 0;
  for (const kernel::SurfaceRecord& e : surfaces) {
    std::array<std::int16_t, 4> points{};
    bool carried = true;
    for (std::size_t k = 0; k < points.size() && carried; ++k) {
      const int old = e.points[k];
      points[k] = static_cast<std::int16_t>(old < 0 ? old : MappedPoint(indexMap, old));
      carried = old < 0 || points[k] >= 0;
    }
    if (!carried) continue;
    kernel::ConstructionRecord& step = history().BeginStep(kStoredElementKind);
    step.operands[kElementKindOperand] = static_cast<std::uint16_t>(e.kind);
    for (std::size_t k = 0; k < points.size(); ++k) {
      step.operands[kFirstElementPointOperand + k] = static_cast<std::uint16_t>(points[k]);
    }
    const kernel::Short3 pen = keepAttributes ? e.style : kPlainPen;
    step.operands[kElementFillOperand] = keepAttributes ? e.colour : kPlainFill;
    step.operands[kElementPenOperand] = pen.a;
    step.operands[kElementPenOperand + 1] = pen.b;
    step.operands[kElementPenOperand + 2] = pen.c;
    step.operands[kSectionMarkOperand] = e.sectionMark;
    step.operands[kTransparentOperand] = e.transparent;
    step.operands[kActiveOperand] = e.active;
    step.parameters[0] = e.param0;
    step.parameters[1] = e.param1;
    step.parameters[2] = e.param2;
    step.parameters[3] = e.param3;
    step.operands[kElementNumberOperand] = ++solid().object_counter;
    // The stored-element step puts its text in parentheses after the element's description.
    step.text[0] = std::string(suffix.substr(0, kFieldChars));
    RunBlockStep();
    ++appended;
  }
  return appended;
}

}  // namespace solidview
