// Linear > Cutting plane of the window in space, and the projection and reflection by a plane: the
// steps that the cutting-plane dialog asks for, built from its texts and run, with the removal of
// the discarded side after a cut.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

constexpr int kSectionKind = 448;
constexpr int kSectionByLinesKind = 450;
constexpr int kRemovalKind = 449;
constexpr int kRemovalByLinesKind = 451;
constexpr int kMsgEquationTooLong = 139;
// The coefficient text fills the first two step texts.
constexpr std::size_t kEquationChars = 2 * kernel::kConstructionTextFieldChars;
// ParsePointList may fill up to this many entries, so the buffer has one slot more.
constexpr int kListedPointsRoom = 40;
constexpr std::size_t kFromVertexOperand = 5;
constexpr std::size_t kFirstSerialOperand = 37;
constexpr std::size_t kSecondSerialOperand = 38;

// Truncates to the 16 bits of an operand; callers keep values in that range.
std::uint16_t Op(int value) {
  return static_cast<std::uint16_t>(value);
}

// The first points the text names, when it names at least that many and they all exist.
template <std::size_t N>
bool NamedPoints(const engine::FigureTables& t, std::string text, std::array<std::uint16_t, N>& points) {
  // A list such as "ABC" with N = 3 fills all three slots; "AB" with N = 3 yields false. Names
  // past the N-th are ignored, and group separators are skipped rather than counted.
  std::array<std::uint16_t, kListedPointsRoom + 1> parsed{};
  const int last = t.ParsePointList(text, parsed, kListedPointsRoom);
  std::size_t found = 0;
  for (int k = 0; k <= last && found < N; ++k) {
    const std::uint16_t i = parsed[static_cast<std::size_t>(k)];
    if (i == engine::kGroupEnd) continue;
    points[found++] = i;
  }
  return found == N && t.AllPointsExist(static_cast<int>(N), points);
}

}  // namespace

// --- The plane of a step ------------------------------------------------------------------------

// The plane as the step records it: the flag byte, operands 0 to 4 and the coefficient text.
struct TGeomRWin::StepPlane {
  // Only VertexPlane and LinePlane change this from 0. It is 1 for three vertices or for two lines
  // through a point, and 0 for an equation or for a single line through a point.
  std::uint8_t flag = 0;
  std::array<std::uint16_t, 5> points{kernel::kNoOperand, kernel::kNoOperand, kernel::kNoOperand,
                                      kernel::kNoOperand, kernel::kNoOperand};
  std::string equation;
};

int TGeomRWin::EquationPlane(const std::string& a, const std::string& b, const std::string& c,
                             const std::string& d, StepPlane& plane) const {
  // With a = "1", b = "0", c = "0", d = "-2" the text is "1,0,0,-2", 8 characters. The four texts
  // are only joined here and are not read as numbers.
  plane.equation = a + "," + b + "," + c + "," + d;
  // The joined text must fit in the two text fields that BeginPlaneStep splits it across.
  return plane.equation.size() > kEquationChars ? kMsgEquationTooLong : 0;
}

int TGeomRWin::VertexPlane(const std::string& vertices, StepPlane& plane) const {
  std::array<std::uint16_t, 3> p{};
  // All three vertices must be named and must exist. Otherwise the plane is left unchanged.
  if (!NamedPoints(tables(), vertices, p)) return engine::kMsgCouldNotFind;
  std::copy(p.begin(), p.end(), plane.points.begin());
  plane.flag = 1;
  return 0;
}

int TGeomRWin::LinePlane(const std::string& point, const std::string& firstLine,
                         const std::string& secondLine, bool parallel, StepPlane& plane) const {
  std::array<std::uint16_t, 1> through{};
  std::array<std::uint16_t, 2> first{};
  std::array<std::uint16_t, 2> second{};
  if (!NamedPoints(tables(), point, through) || !NamedPoints(tables(), firstLine, first) ||
      (parallel && !NamedPoints(tables(), secondLine, second))) {
    return engine::kMsgCouldNotFind;
  }
  // The layout is the point, then the first line's two points, then the second line's two points
  // or kNoOperand when the plane is not set by parallels.
  plane.points = {through[0], first[0], first[1], kernel::kNoOperand, kernel::kNoOperand};
  if (parallel) {
    plane.points[3] = second[0];
    plane.points[4] = second[1];
  }
  plane.flag = parallel ? 1 : 0;
  return 0;
}

kernel::ConstructionRecord& TGeomRWin::BeginPlaneStep(int kind, const StepPlane& plane,
                                                      const std::string& vertices) {
  kernel::ConstructionRecord& step = history().BeginStep(static_cast<kernel::StepKind>(kind));
  std::copy(plane.points.begin(), plane.points.end(), step.operands.begin());
  step.flag = plane.flag;
  // The first field takes the leading part of the equation, and text[1] takes the rest only when
  // there is more. A vertex-defined plane has an empty equation, so both fields stay empty.
  step.text[0] = plane.equation.substr(0, kernel::kConstructionTextFieldChars);
  if (plane.equation.size() > kernel::kConstructionTextFieldChars) {
    step.text[1] =
        plane.equation.substr(kernel::kConstructionTextFieldChars, kernel::kConstructionTextFieldChars);
  }
  step.text[2] = vertices.substr(0, kernel::kConstructionTextFieldChars);
  // The cut records the serial counter as it stood before the step, so a replay numbers its curves
  // the same way.
  step.operands[kFirstSerialOperand] = solid().object_counter;
  return step;
}

int TGeomRWin::RunPlaneStep() {
  std::uint16_t& serial = solid().object_counter;
  const std::uint16_t serialBefore = serial;
  const int surfacesBefore = solid().last_surface;
  // On failure the counter is left as it was, because nothing was made.
  const int code = RunNewStep();
  if (code > 0) return code;
  // The counter moves on by the curved elements the step made.
  serial = Op(serialBefore + std::max(0, solid().last_surface - surfacesBefore));
  return 0;
}

void TGeomRWin::AfterPlaneSteps() {
  RecomputeMeasurements(-1);
  RefreshDialogLists();
  RefreshFaceDialog();
  wing.pictureValid = 0;
  SetModified();
  Invalidate(false);
}

int TGeomRWin::CutByPlane(const StepPlane& plane, bool byLines, const std::string& vertices,
                          const std::string& discardVertex, bool discard, int hide) {
  // The name is resolved before any step begins, so an unknown discard vertex adds nothing to the
  // history.
  const int discarded = discard ? FindPointByName(discardVertex) : -1;
  if (discard && discarded < 0) return engine::kMsgCouldNotFind;
  // The removal names its reference point in operand 3, or in 5 after a plane of lines; the
  // equation's cut keeps it too.
  const std::size_t referenceOperand = byLines ? kFromVertexOperand : 3;
  kernel::ConstructionRecord& cut =
      BeginPlaneStep(byLines ? kSectionByLinesKind : kSectionKind, plane, vertices);
  cut.operands[kSecondSerialOperand] = Op(hide);
  // Only an equation plane leaves operand 3 free, so only that cut records the discarded point
  // itself.
  if (plane.flag == 0 && !byLines && discard) cut.operands[referenceOperand] = Op(discarded);
  // The removal is built from this value copy of the cut as it stood before running, with its
  // plane, texts and serials.
  const kernel::ConstructionRecord built = cut;
  // A failed cut returns at once: no removal is made, and no refresh happens.
  if (const int code = RunPlaneStep(); code > 0) return code;
  int code = 0;
  if (discard) {
    kernel::ConstructionRecord& removal = history().BeginStep(byLines ? kRemovalByLinesKind : kRemovalKind);
    kernel::CopyConstruction(removal, built);
    removal.kind = byLines ? kRemovalByLinesKind : kRemovalKind;
    // The removal is a fresh step. Its sequence and extra words are reset instead of taken over
    // from the cut.
    removal.sequence = -1;
    removal.extra_words.fill(kernel::kNoOperand);
    removal.operands[referenceOperand] = Op(discarded);
    code = RunPlaneStep();
  }
  // The refresh runs even when the removal fails, because the cut has already changed the figure.
  // The removal's code is what gets returned.
  AfterPlaneSteps();
  return code;
}

int TGeomRWin::MapByPlane(const StepPlane& plane, int kind, const std::string& vertices, int fromVertex) {
  kernel::ConstructionRecord& step = BeginPlaneStep(kind, plane, vertices);
  // A negative vertex leaves operand 5 as BeginStep set it.
  if (fromVertex >= 0) step.operands[kFromVertexOperand] = Op(fromVertex);
  // A reflection numbers the copies of its curves from the second serial operand.
  step.operands[kSecondSerialOperand] = solid().object_counter;
  if (const int code = RunPlaneStep(); code > 0) return code;
  AfterPlaneSteps();
  return 0;
}

// --- The dialog's operations ------------------------------------------------------------------

int TGeomRWin::SliceByEquation(const std::string& vertices, const std::string& a, const std::string& b,
                               const std::string& c, const std::string& d, const std::string& discardVertex,
                               bool discard, int hide) {
  StepPlane plane;
  // Any nonzero code from building the plane stops the operation before a step is begun.
  if (const int code = EquationPlane(a, b, c, d, plane)) return code;
  return CutByPlane(plane, false, vertices, discardVertex, discard, hide);
}

int TGeomRWin::SliceByVertexPlane(const std::string& vertices, const std::string& planeVertices,
                                  const std::string& discardVertex, bool discard, int hide) {
  StepPlane plane;
  if (const int code = VertexPlane(planeVertices, plane)) return code;
  return CutByPlane(plane, false, vertices, discardVertex, discard, hide);
}

int TGeomRWin::SliceByLinePlane(const std::string& vertices, const std::string& point,
                                const std::string& firstLine, const std::string& secondLine,
                                const std::string& discardVertex, bool discard, int hide, bool parallel) {
  StepPlane plane;
  if (const int code = LinePlane(point, firstLine, secondLine, parallel, plane)) return code;
  // Only a plane of lines passes true, which moves the reference operand and changes the step
  // kinds.
  return CutByPlane(plane, true, vertices, discardVertex, discard, hide);
}

int TGeomRWin::MapByVertexPlane(const std::string& vertices, const std::string& planeVertices, int kind,
                                int fromVertex) {
  StepPlane plane;
  if (const int code = VertexPlane(planeVertices, plane)) return code;
  return MapByPlane(plane, kind, vertices, fromVertex);
}

int TGeomRWin::MapByEquation(const std::string& vertices, const std::string& a, const std::string& b,
                             const std::string& c, const std::string& d, int kind, int fromVertex) {
  StepPlane plane;
  if (const int code = EquationPlane(a, b, c, d, plane)) return code;
  return MapByPlane(plane, kind, vertices, fromVertex);
}

int TGeomRWin::MapByLinePlane(const std::string& vertices, const std::string& point,
                              const std::string& firstLine, const std::string& secondLine, bool parallel,
                              int kind, int fromVertex) {
  StepPlane plane;
  if (const int code = LinePlane(point, firstLine, secondLine, parallel, plane)) return code;
  return MapByPlane(plane, kind, vertices, fromVertex);
}

// --- The dialogs ----------------------------------------------------------------------------------

TSliceDlg* TGeomRWin::ShowSliceDialog(SliceMode mode) {
  // Each mode keeps one dialog, made on first use and reused after that. The window owns it, and
  // the pointer returned stays valid as long as the window keeps it.
  std::unique_ptr<TSliceDlg>& dialog = sliceDialogs_[static_cast<std::size_t>(mode)];
  if (!dialog) dialog = std::make_unique<TSliceDlg>(this, mode);
  dialog->Show();
  return dialog.get();
}

}  // namespace solidview
