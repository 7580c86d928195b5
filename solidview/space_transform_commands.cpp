// The transformations of the window in space: Transf > Dilate, Translate, Rotate and Normal
// translate, and Linear > Perpendiculars > Plane Normal, each a dialog and then its step; and the
// openers of the projection, reflection and parallelepiped dialogs.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/typed_values.h"
#include "platform/modal_responder.h"
#include "shell/generic_dialogs.h"
#include "solid/model_operations.h"
#include "solid/transform_steps.h"
#include "solidview/cross_p_dlg.h"
#include "solidview/geom_r_win.h"
#include "solidview/typed_point_texts.h"

namespace solidview {

namespace {

// Step kinds of the five transformations, as stored in a construction record.
constexpr int kPlaneNormalKind = 442;
constexpr int kNormalTranslateKind = 443;
constexpr int kDilateKind = 444;
constexpr int kTranslateKind = 445;
constexpr int kRotateKind = 446;
// Operand slot that receives the solid's object counter when a transformation step begins.
constexpr std::size_t kSerialOperand = 38;
constexpr int kTextChars = static_cast<int>(kernel::kConstructionTextFieldChars);
// The most axis points a rotation reads, and the codes of the coordinate axes.
constexpr int kAxisPointsRoom = 5;
// An axis word found anywhere in the upper-cased axis text stands for that axis's code, checked in
// the order XX, YY, ZZ.
constexpr std::array<std::pair<const char*, int>, 3> kAxisWords{{{"XX", -10}, {"YY", -20}, {"ZZ", -30}}};
constexpr int kRotateChoices = 4;

std::uint16_t Op(int value) { return static_cast<std::uint16_t>(value); }

// Exactly three existing points of a plane, or none.
bool PlanePoints(const engine::FigureTables& t, const std::string& text, std::array<std::uint16_t, 3>& plane) {
  const std::vector<std::uint16_t> points = ListedPoints(t, text, kAxisPointsRoom);
  if (points.size() != plane.size() || !t.AllPointsExist(3, points)) return false;
  std::copy(points.begin(), points.end(), plane.begin());
  return true;
}

// Whether the typed value evaluates to the one that leaves every point where it stands (a
// rotation by 0 degrees, a translation by 0, a dilation by 1), or, for a dilation, to 0, which
// folds every face onto the centre: a step with it would add nothing a figure can show.
bool ChangesNothing(engine::StepEngine& e, const std::string& text, kernel::Real identity) {
  kernel::Real value = 0;
  // A failed evaluation counts as a change; only an exact match with `identity` stops the step, so
  // 0.5 as a dilation factor passes.
  return e.Evaluate(text, value) == 0 && value == identity;
}

// The names of the first n points in existence, run together; empty when there are fewer.
std::string FirstPointNames(const engine::FigureTables& t, int n) {
  std::string names;
  // Empty when ListPointNames reports fewer than n points.
  return t.ListPointNames(names, n) ? names : std::string{};
}

}  // namespace

// --- Building and running ----------------------------------------------------------------------

kernel::ConstructionRecord& TGeomRWin::BeginTransformStep(int kind) {
  kernel::ConstructionRecord& step = history().BeginStep(static_cast<kernel::StepKind>(kind));
  // Each transformation step starts with sequence -1 and the current object counter in its serial
  // slot.
  step.sequence = -1;
  step.operands[kSerialOperand] = solid().object_counter;
  return step;
}

void TGeomRWin::KeepWindowSettings(kernel::ConstructionRecord& step) {
  TGeomQWin::KeepWindowSettings(step);
  // Whatever the option is when the step is run again, and whichever command, macro or repeat made it.
  if (solid::KeepsSaveLabelsChoice(step.kind)) {
    // Stores no operand while labels are saved, and 1 otherwise, so a rerun keeps the choice made
    // now.
    step.operands[solid::kSaveLabelsOperand] = history().save_labels != 0 ? kernel::kNoOperand : 1;
  }
  if (!solid::CopiesFaces(step.kind)) return;
  // Whatever the option and that colour are when the step is run again.
  step.operands[solid::kCopyColourOperand] = transform.attributeCopy == 0 ? FaceColour() : kernel::kNoOperand;
}

int TGeomRWin::RunTransformStep() {
  // A positive code from RunPlaneStep is passed back and AfterPlaneSteps is skipped; zero or a
  // negative code goes on and reports 0.
  if (const int code = RunPlaneStep(); code > 0) return code;
  AfterPlaneSteps();
  return 0;
}

// --- The transformations -----------------------------------------------------------------------

void TGeomRWin::Dilate() {
  std::string vertices;
  tables().PointNameRange(vertices);
  std::string centre;
  // The centre defaults to the last point's name, or stays empty when there are no points.
  if (tables().last_point >= 0) tables().AppendPointName(centre, tables().last_point);
  std::string factor = "0.50";
  shell::TGenDlg dialog(this, "DIL3D", kTextChars, &vertices, &centre, &factor);
  if (dialog.Execute() != platform::IDOK) return;
  // Only a positive code is a message to show.
  if (const int code = DilateStep(vertices, centre, factor); code > 0) Msg(code);
}

int TGeomRWin::DilateStep(const std::string& vertices, const std::string& centre, const std::string& factor) {
  // An unknown centre name, looked up upper-cased, ends the step before anything is recorded.
  const int c = FindPointByName(UpperCase(centre));
  if (c < 0) return engine::kMsgCouldNotFind;
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kSigned, {factor})) return code;
  // A factor of 1 leaves every point in place and 0 folds it onto the centre; neither makes a
  // step.
  if (ChangesNothing(stepEngine, factor, 1) || ChangesNothing(stepEngine, factor, 0)) return engine::kMsgNothingToDo;
  kernel::ConstructionRecord& step = BeginTransformStep(kDilateKind);
  // Operand 0 is the centre's index; text 0 keeps the factor as typed so it is evaluated again on
  // each run.
  step.operands[0] = Op(c);
  step.text[0] = factor;
  step.text[1] = UpperCase(vertices);
  return RunTransformStep();
}

void TGeomRWin::Translate() {
  // With no points there is nothing to move, so the dialog is not opened.
  if (tables().last_point < 0) {
    Msg(engine::kMsgNothingToDo);
    return;
  }
  std::string multiple = "1.0";
  std::string vector = FirstPointNames(tables(), 2);
  // Without two points the vector is offered as typed components.
  if (vector.empty()) vector = "[2,-1,2]";
  std::string vertices;
  tables().PointNameRange(vertices);
  shell::TGenDlg dialog(this, "VECBOX", kTextChars, &multiple, &vector, &vertices);
  if (dialog.Execute() != platform::IDOK) return;
  if (const int code = TranslateStep3(multiple, vector, vertices); code > 0) Msg(code);
}

int TGeomRWin::TranslateStep3(const std::string& multiple, const std::string& vector, const std::string& vertices) {
  // Operands 0 and 1 hold the two vector points, operand 2 is 1 when components were typed; unused
  // ones stay kNoOperand.
  std::array<std::uint16_t, 3> operands{kernel::kNoOperand, kernel::kNoOperand, kernel::kNoOperand};
  std::string components;
  if (!vector.empty() && vector.front() == '[') {
    const std::size_t close = vector.rfind(']');
    if (close == std::string::npos) return engine::kMsgCouldNotFind;
    // The components lie between '[' and the last ']': "[2,-1,2]" has its ']' at 7, giving
    // "2,-1,2".
    components = vector.substr(1, close - 1);
    operands[2] = 1;
  } else {
    const std::vector<std::uint16_t> points = ListedPoints(tables(), vector, kAxisPointsRoom);
    // More than two points is inconsistent; fewer than two, or any that does not exist, is not
    // found.
    if (points.size() > 2) return engine::kMsgInconsistentData;
    if (points.size() < 2 || !tables().AllPointsExist(2, points)) return engine::kMsgCouldNotFind;
    operands[0] = points[0];
    operands[1] = points[1];
  }
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kSigned, {multiple})) return code;
  if (ChangesNothing(stepEngine, multiple, 0)) return engine::kMsgNothingToDo;
  kernel::ConstructionRecord& step = BeginTransformStep(kTranslateKind);
  std::copy(operands.begin(), operands.end(), step.operands.begin());
  step.text[0] = multiple;
  step.text[1] = UpperCase(vertices);
  // The components are cut to the width of a text field.
  step.text[2] = components.substr(0, kernel::kConstructionTextFieldChars);
  return RunTransformStep();
}

void TGeomRWin::CmNormalTranslate() {
  std::string plane = FirstPointNames(tables(), 3);
  // Fewer than three points leave no plane to offer, and the command ends silently.
  if (plane.empty()) return;
  std::string distance = "1.0";
  std::string vertices;
  tables().PointNameRange(vertices);
  shell::TGenDlg dialog(this, "NORMAL", kTextChars, &plane, &distance, &vertices);
  if (dialog.Execute() != platform::IDOK) return;
  if (const int code = NormalTranslateStep(plane, distance, vertices); code > 0) Msg(code);
}

int TGeomRWin::NormalTranslateStep(const std::string& plane, const std::string& distance,
                                   const std::string& vertices) {
  std::array<std::uint16_t, 3> points{};
  // The plane needs exactly three existing points, else the text is not understood.
  if (!PlanePoints(tables(), plane, points)) return engine::kMsgCannotUnderstand;
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kSigned, {distance})) return code;
  if (ChangesNothing(stepEngine, distance, 0)) return engine::kMsgNothingToDo;
  kernel::ConstructionRecord& step = BeginTransformStep(kNormalTranslateKind);
  std::copy(points.begin(), points.end(), step.operands.begin());
  step.text[0] = distance;
  step.text[1] = UpperCase(vertices);
  return RunTransformStep();
}

void TGeomRWin::CmPlaneNormal() {
  std::string plane = FirstPointNames(tables(), 3);
  if (plane.empty()) return;
  std::string length = "1.0";
  int choice = 1;
  // The dialog's choices count from 1; the step stores them from 0.
  TCrossPDlg dialog(this, plane, length, kernel::kConstructionTextFieldChars, choice);
  if (dialog.Execute() != platform::IDOK) return;
  if (const int code = PlaneNormalStep(plane, length, choice); code > 0) Msg(code);
}

int TGeomRWin::PlaneNormalStep(const std::string& plane, const std::string& length, int choice) {
  std::array<std::uint16_t, 3> points{};
  if (!PlanePoints(tables(), plane, points)) return engine::kMsgCannotUnderstand;
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kSigned, {length})) return code;
  // Unlike the transformations, this step carries no serial operand, and a length of 0 is not
  // refused.
  kernel::ConstructionRecord& step = history().BeginStep(static_cast<kernel::StepKind>(kPlaneNormalKind));
  step.sequence = -1;
  std::copy(points.begin(), points.end(), step.operands.begin());
  step.operands[3] = Op(choice - 1);
  step.text[0] = length;
  // The plane text goes into text 2; text 1 stays unset.
  step.text[2] = UpperCase(plane);
  // RunNewStep runs it in place of RunTransformStep, so the face dialog, picture, modified flag
  // and repaint are handled here.
  if (const int code = RunNewStep(); code > 0) return code;
  RefreshFaceDialog();
  wing.pictureValid = 0;
  SetModified();
  Invalidate(false);
  return 0;
}

void TGeomRWin::Rotate() {
  std::string vertices;
  tables().PointNameRange(vertices);
  std::string angle = "72.0";
  std::string axis = FirstPointNames(tables(), 2);
  // Without two points the rotation defaults to the z axis word.
  if (axis.empty()) axis = "ZZ";
  int choice = kRotateChoices;
  shell::TRadBtDlg dialog(this, "ROT3D", &choice, kTextChars, &vertices, &angle, &axis);
  if (dialog.Execute() != platform::IDOK) return;
  if (const int code = RotateStep(vertices, angle, axis, choice); code > 0) Msg(code);
}

int TGeomRWin::RotateStep(const std::string& vertices, const std::string& angle, const std::string& axis,
                          int choice) {
  const std::string upper = UpperCase(axis);
  std::array<std::uint16_t, 4> axisOperands{kernel::kNoOperand, kernel::kNoOperand, kernel::kNoOperand,
                                            kernel::kNoOperand};
  std::size_t count = 0;
  const auto* word = std::find_if(kAxisWords.begin(), kAxisWords.end(),
                                  [&upper](const auto& w) { return upper.find(w.first) != std::string::npos; });
  // An axis word counts as two axis points, enough only for choices 0 and 1.
  if (word != kAxisWords.end()) {
    axisOperands[0] = Op(word->second);
    count = 2;
  } else {
    const std::vector<std::uint16_t> points = ListedPoints(tables(), upper, kAxisPointsRoom);
    count = points.size();
    // At most four of the listed points become operands, though up to five are read and counted.
    std::copy_n(points.begin(), std::min(points.size(), axisOperands.size()), axisOperands.begin());
  }
  // Choices below 4 need choice + 1 axis points (choice 1 needs 2), and choice 4 needs 4.
  const std::size_t needed = choice < kRotateChoices ? static_cast<std::size_t>(choice) + 1 : kRotateChoices;
  if (count < needed) return engine::kMsgCannotUnderstand;
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kSigned, {angle})) return code;
  if (ChangesNothing(stepEngine, angle, 0)) return engine::kMsgNothingToDo;
  kernel::ConstructionRecord& step = BeginTransformStep(kRotateKind);
  // Operand 0 holds the choice and operands 1 to 4 the axis word code or the axis points.
  step.operands[0] = Op(choice);
  std::copy(axisOperands.begin(), axisOperands.end(), step.operands.begin() + 1);
  step.text[0] = angle;
  step.text[1] = UpperCase(vertices);
  return RunTransformStep();
}

// --- The openers -------------------------------------------------------------------------------

void TGeomRWin::Mirror() { ShowSliceDialog(SliceMode::kReflect); }

TPipedDlg* TGeomRWin::ShowPipedDialog() {
  // The dialog is made on the first call and kept by the window; later calls show the same one
  // again.
  if (!pipedDialog_) pipedDialog_ = std::make_unique<TPipedDlg>(this);
  pipedDialog_->Show();
  return pipedDialog_.get();
}

}  // namespace solidview
