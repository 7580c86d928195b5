// Point > Intersection of Line and > Plane, Linear > Dihedral and Units > Attach copy: the dialogs
// that stay open while the user marks one point, hinged polygon or attached copy after another,
// and the steps they build from the typed texts.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "engine/typed_values.h"
#include "kernel/random.h"
#include "solidview/polyhedral_unit_rules.h"
#include "solidview/geom_r_win.h"
#include "solidview/typed_point_texts.h"

namespace solidview {

namespace {

// Each dialog pairs one action number with one step kind; ShowStepDialog and BeginStep take them,
// and the Do functions build steps of the same kind.
constexpr int kLinePlaneAction = 9;
constexpr int kAttachAction = 34;
constexpr int kHingeAction = 35;
constexpr int kLinePlaneKind = 373;
constexpr int kAttachKind = 455;
constexpr int kHingeKind = 456;

// Operand slots and markers of a ConstructionRecord: a split text is flagged in kLongTextOperand,
// an attach stores its glued face and serial in their slots, and the copied points of a hinge
// start at kFirstReferenceOperand.
constexpr std::size_t kTextChars = kernel::kConstructionTextFieldChars;
constexpr std::size_t kLongTextOperand = 8;
constexpr std::uint16_t kOneJoinedText = 2008;
constexpr std::size_t kGluedFaceOperand = 6;
constexpr std::size_t kSerialOperand = 38;
constexpr std::size_t kFirstReferenceOperand = 11;
// Added to a hinge's edge count when the edges are copied from listed points, so a copied pentagon
// is stored as 1005.
constexpr int kCopyMarker = 1000;
constexpr int kFewestEdges = 3;
constexpr int kMostEdges = 24;
// Room for the points a typed list may name beyond what is used, so that a list of too many is
// seen as such; the target triples of an attach.
constexpr int kListRoom = 99;
constexpr int kTriangleRoom = 9;
// The first entries of the dialogs' texts: the line field proposes the last two points from this
// many points on.
constexpr int kLastPointsFrom = 4;

struct AxisWord {
  const char* word;
  int code;
};
// An axis word stands in an operand in place of point indices as a negative code; a
// coordinate-plane word is the same letter tripled and carries the same code, told apart by the
// slot it goes in.
constexpr std::array<AxisWord, 3> kAxes{{{"XX", -10}, {"YY", -20}, {"ZZ", -30}}};
constexpr std::array<AxisWord, 3> kCoordinatePlanes{{{"XXX", -10}, {"YYY", -20}, {"ZZZ", -30}}};

// Negative codes wrap when narrowed, so -10 is stored as 65526.
std::uint16_t Op(int value) { return static_cast<std::uint16_t>(value); }

// The code of an axis or coordinate-plane word, or 0.
int WordCode(std::span<const AxisWord> words, const std::string& text) {
  for (const AxisWord& w : words) {
    if (text == w.word) return w.code;
  }
  return 0;
}

// The names of the last n existing points in reverse order, run together; empty when there are
// fewer.
std::string LastPointNames(const engine::FigureTables& t, int n) {
  std::string names;
  int found = 0;
  for (int i = t.last_point; i >= 0 && found < n; --i) {
    if (!t.PointExists(i)) continue;
    t.AppendPointName(names, i);
    ++found;
  }
  return found == n ? names : std::string{};
}

}  // namespace

// A dialog is made once per slot and then reused, so the texts count only on the first call; later
// calls just show it again. The window keeps ownership of the returned dialog.
engine::TDoUndoDlg* TGeomRWin::ShowStepDialog(StepDialog which, const char* resource, int action, int undoKind,
                                              const engine::DialogTexts& texts) {
  std::unique_ptr<engine::TDoUndoDlg>& dialog = stepDialogs_[static_cast<std::size_t>(which)];
  if (!dialog) {
    dialog = std::make_unique<engine::TDoUndoDlg>(this, resource, action, undoKind, engine::kDoUndoTextLimit, texts);
  }
  dialog->Show();
  return dialog.get();
}

// --- Point > Intersection of Line and > Plane -------------------------------------------------

void TGeomRWin::ShowLineIntersectionDialog() {
  const engine::FigureTables& t = tables();
  if (t.last_point >= engine::kLastPointLimit) {
    Msg(engine::kMsgNoMoreRoom);
    return;
  }
  // The line field proposes the last two points only once last_point reaches kLastPointsFrom, and
  // otherwise the X axis; the plane field falls back to the X coordinate plane when three point
  // names cannot be listed.
  std::string line = t.last_point >= kLastPointsFrom ? LastPointNames(t, 2) : std::string{};
  std::string plane;
  if (line.empty()) line = "XX";
  if (!t.ListPointNames(plane, 3)) plane = "XXX";
  ShowStepDialog(StepDialog::kLinePlane, "INTSP", kLinePlaneAction, kLinePlaneKind, {line, plane, "", "", ""});
}

int TGeomRWin::DoIntersection(std::string& lineText, std::string& planeText) {
  const engine::FigureTables& t = tables();
  if (t.last_point >= engine::kLastPointLimit) return engine::kMsgNoMoreRoom;
  const std::string line = UpperCase(lineText);
  const std::string plane = UpperCase(planeText);
  // Every slot starts as kNoOperand: an axis fills only slot 0 and a plane word only slot 2, while
  // points fill slots 0 to 1 and 2 to 4.
  std::array<std::uint16_t, 5> operands{};
  operands.fill(kernel::kNoOperand);
  if (const int code = WordCode(kAxes, line)) {
    operands[0] = Op(code);
  } else {
    // The generous room lets a list of three or more points come back whole, so it is rejected as
    // not two, not cut to two.
    const std::vector<std::uint16_t> points = ListedPoints(t, line, kListRoom);
    if (points.size() != 2 || !t.AllPointsExist(2, points)) return engine::kMsgCouldNotFind;
    std::copy(points.begin(), points.end(), operands.begin());
  }
  if (const int code = WordCode(kCoordinatePlanes, plane)) {
    operands[2] = Op(code);
  } else {
    const std::vector<std::uint16_t> points = ListedPoints(t, plane, kListRoom);
    if (points.size() != 3 || !t.AllPointsExist(3, points)) return engine::kMsgInconsistentData;
    std::copy(points.begin(), points.end(), operands.begin() + 2);
  }
  // The texts are cut to one field each; a positive code from RunNewStep is returned without
  // AfterPlaneSteps.
  kernel::ConstructionRecord& step = history().BeginStep(kLinePlaneKind);
  std::copy(operands.begin(), operands.end(), step.operands.begin());
  step.text[0] = line.substr(0, kTextChars);
  step.text[1] = plane.substr(0, kTextChars);
  const int code = RunNewStep();
  if (code > 0) return code;
  AfterPlaneSteps();
  return 0;
}

// --- Linear > Dihedral ----------------------------------------------------------------------------

void TGeomRWin::CmDihedral() {
  const engine::FigureTables& t = tables();
  std::string triangle;
  if (!t.ListPointNames(triangle, 3)) return;
  // Proposes between three and five edges: the random extra is capped so the count never passes
  // five.
  const int edges = std::min(kFewestEdges + static_cast<int>(kernel::RandomBetween(0, 3)), kFewestEdges + 2);
  ShowStepDialog(StepDialog::kHinge, "HINGE", kHingeAction, kHingeKind, {std::to_string(edges), triangle, "90.0", "", ""});
}

int TGeomRWin::DoHinge(std::string& edgesText, std::string& triangleText, std::string& angleText) {
  const engine::FigureTables& t = tables();
  std::string edges = edgesText;
  std::erase(edges, ' ');
  std::vector<std::uint16_t> copied;
  int n = 0;
  // A leading digit means a count of new edges; otherwise the text names the points whose polygon
  // is copied, and their number is the count.
  if (!edges.empty() && std::isdigit(static_cast<unsigned char>(edges[0])) != 0) {
    if (const int code = ReadCount(edges, n); code != 0) return code;
  } else {
    copied = ListedPoints(t, UpperCase(edges), kListRoom);
    n = static_cast<int>(copied.size());
  }
  if (n < kFewestEdges || n > kMostEdges) return engine::kMsgOutOfBounds;
  const std::vector<std::uint16_t> triangle = ListedPoints(t, UpperCase(triangleText), kTriangleRoom);
  if (triangle.size() < 3) return engine::kMsgCouldNotFind;
  if (angleText.size() > kernel::kConstructionTextChars) return engine::kMsgOutOfBounds;
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kSigned, {angleText})) return code;
  // A hinge of n edges adds n - 2 points and one face, so both limits are checked before a step is
  // begun.
  if (t.last_point + n - 2 > engine::kLastPointLimit || solid().last_face >= engine::kFaceCapacity - 1) {
    return engine::kMsgNoMoreRoom;
  }
  kernel::ConstructionRecord& step = history().BeginStep(kHingeKind);
  std::copy_n(triangle.begin(), 3, step.operands.begin());
  step.operands[3] = Op(copied.empty() ? n : n + kCopyMarker);
  step.operands[4] = FaceColour();
  std::copy(copied.begin(), copied.end(), step.operands.begin() + kFirstReferenceOperand);
  // A text that fits is stored whole; a longer one, already bounded by kConstructionTextChars, is
  // split across the text fields and flagged as one joined text.
  if (angleText.size() < kTextChars) {
    step.text[0] = angleText;
  } else {
    kernel::SplitConstructionText(step, angleText);
    step.operands[kLongTextOperand] = kOneJoinedText;
  }
  const int code = RunNewStep();
  if (code > 0) return code;
  AfterPlaneSteps();
  return 0;
}

// --- Units > Attach copy --------------------------------------------------------------------------

void TGeomRWin::CmAttachCopy() {
  const engine::FigureTables& t = tables();
  std::string triple;
  if (!t.ListPointNames(triple, 3)) return;
  std::string vertices;
  t.PointNameRange(vertices);
  ShowStepDialog(StepDialog::kAttachCopy, "GLUE3", kAttachAction, kAttachKind, {vertices, triple, triple, "", ""});
}

int TGeomRWin::DoAttachCopy(std::string& vertexSet, std::string& matchTriple, std::string& toTriples, int choice) {
  const engine::FigureTables& t = tables();
  const std::string vertices = UpperCase(vertexSet);
  if (vertices.size() > kTextChars) return engine::kMsgOutOfBounds;
  const std::vector<std::uint16_t> match = ListedPoints(t, UpperCase(matchTriple), kListRoom);
  if (match.size() < 3 || !t.AllPointsExist(3, match)) return engine::kMsgCouldNotFind;
  std::vector<std::uint16_t> targets = ListedEntries(t, UpperCase(toTriples), kListRoom);
  // The list is closed with a group end so that the last group is found by the same search as the
  // others.
  if (targets.empty() || targets.back() != engine::kGroupEnd) targets.push_back(engine::kGroupEnd);
  int code = 0;
  int kept = 0;
  // Each target triple becomes its own step; the walk stops at the first failure, and the steps
  // already run stay in the history.
  for (auto group = targets.begin(); group != targets.end() && code == 0;) {
    const auto end = std::find(group, targets.end(), engine::kGroupEnd);
    const std::vector<std::uint16_t> triple(group, end);
    group = end == targets.end() ? end : end + 1;
    // Only the first three points of a group are used; extra points are accepted and ignored.
    if (triple.size() < 3 || !t.AllPointsExist(3, triple)) {
      code = engine::kMsgCouldNotFind;
      break;
    }
    kernel::ConstructionRecord& step = history().BeginStep(kAttachKind);
    std::copy_n(match.begin(), 3, step.operands.begin());
    std::copy_n(triple.begin(), 3, step.operands.begin() + 3);
    step.operands[kSerialOperand] = solid().object_counter;
    // Below choice 2 the face already spanned by the target triple is looked up, and its index
    // goes in the glued-face slot only when one is found.
    if (choice < 2) {
      const int face = FindFaceByVertices(triple, 0);
      if (face >= 0) step.operands[kGluedFaceOperand] = Op(face);
    }
    step.text[0] = vertices;
    code = RunPlaneStep();
    if (code == 0) ++kept;
  }
  // AfterPlaneSteps runs once for all the steps kept, even when a later group failed.
  if (kept > 0) AfterPlaneSteps();
  return code;
}

}  // namespace solidview
