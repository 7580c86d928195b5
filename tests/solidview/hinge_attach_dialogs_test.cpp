// Point > Intersection of Line and > Plane, Linear > Dihedral and Units > Attach copy in the window
// in space: the dialogs they open, the steps a press builds from the typed texts, their refusals,
// and the room checked at every press.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cube_window.h"
#include "platform/scripted_responder.h"
#include "solidview/command_table.h"
#include "solidview/geom3_win.h"

namespace {

using StepDialogKind = solidview::TGeomRWin::StepDialog;
using kernel::Point3;

constexpr int kLinePlaneCmd = 780;
constexpr int kStepMarkButton = 91;
constexpr std::uint16_t kNoneOperand = 0xFFFF;

class HingeAttachDialogs : public cube_window::WindowTest {
 protected:
  void SetUp() override {
    cube_window::WindowTest::SetUp();
    w = cube_window::OpenUnitCube("glue.kv3");
    ASSERT_TRUE(w);
  }
  void TearDown() override {
    w.reset();
    cube_window::WindowTest::TearDown();
  }

  // Opens the dialog by its command; null when it did not open. The messages shown go to shown.
  engine::TDoUndoDlg* Open(int command, StepDialogKind which, std::vector<std::string>* shown = nullptr) {
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    w->DispatchCommand(command);
    if (shown != nullptr) *shown = script.Messages();
    engine::TDoUndoDlg* dialog = w->stepDialog(which);
    return dialog != nullptr && dialog->IsVisible() ? dialog : nullptr;
  }
  // Presses "mark" with the texts; the messages shown.
  std::vector<std::string> Mark(engine::TDoUndoDlg& dialog, const std::vector<std::pair<int, std::string>>& texts) {
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    for (const auto& [id, text] : texts) dialog.SetItemText(id, text);
    dialog.PressButton(kStepMarkButton);
    return script.Messages();
  }
  std::size_t Steps() const { return w->history().steps.size(); }
  const kernel::ConstructionRecord& LastStep() const { return w->history().steps.back(); }
  const Point3& At(int i) const { return w->tables().xyz[static_cast<std::size_t>(i)]; }

  cube_window::Ptr w;
};

void ExpectPointAt(const Point3& p, const Point3& q) {
  EXPECT_NEAR(p.x, q.x, 1e-12L);
  EXPECT_NEAR(p.y, q.y, 1e-12L);
  EXPECT_NEAR(p.z, q.z, 1e-12L);
}

TEST_F(HingeAttachDialogs, LineMeetsPlaneByPointsOrByAxisAndPlaneWords) {
  engine::TDoUndoDlg* dialog = Open(kLinePlaneCmd, StepDialogKind::kLinePlane);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetItemText(211), "D'C'");
  EXPECT_EQ(dialog->GetItemText(212), "ABC");
  const std::size_t steps = Steps();

  // Axis and plane words as typed in lower case: the z axis meets the plane z = 0 at the origin,
  // the x axis the plane x = 0; the z axis lies in x = 0 and meets it in no one point.
  const struct {
    const char* line;
    const char* plane;
    std::uint16_t lineCode;
    std::uint16_t planeCode;
  } words[] = {{"zz", "zzz", 0xFFE2, 0xFFE2}, {"xx", "xxx", 0xFFF6, 0xFFF6}};
  for (const auto& c : words) {
    EXPECT_TRUE(Mark(*dialog, {{211, c.line}, {212, c.plane}}).empty()) << c.line;
    EXPECT_EQ(LastStep().kind, 373);
    EXPECT_EQ((std::vector<int>(LastStep().operands.begin(), LastStep().operands.begin() + 5)),
              (std::vector<int>{c.lineCode, kNoneOperand, c.planeCode, kNoneOperand, kNoneOperand}));
    ExpectPointAt(At(w->tables().last_point), {0, 0, 0});
  }
  EXPECT_EQ(Mark(*dialog, {{211, "zz"}, {212, "xxx"}}).size(), 1u);
  ASSERT_EQ(Steps(), steps + 2);

  // The diagonal AC' meets the plane of B, C and B' (x = 1) at C'.
  EXPECT_TRUE(Mark(*dialog, {{211, "AC'"}, {212, "BCB'"}}).empty());
  ExpectPointAt(At(w->tables().last_point), {1, 1, 1});

  const int last = w->tables().last_point;
  const struct {
    const char* line;
    const char* plane;
    const char* message;
  } refusals[] = {{"ABC", "A'B'C'", "could not find"}, {"A", "A'B'C'", "could not find"},
                  {"AB", "A'B'", "inconsistent data"}, {"AB", "A'B'C'D'", "inconsistent data"}};
  for (const auto& r : refusals) {
    EXPECT_EQ(Mark(*dialog, {{211, r.line}, {212, r.plane}}), (std::vector<std::string>{r.message}))
        << r.line << " " << r.plane;
  }
  // A line parallel to the plane: the executor's refusal, and its placeholder taken back.
  EXPECT_EQ(Mark(*dialog, {{211, "AB"}, {212, "A'B'C'"}}).size(), 1u);
  EXPECT_EQ(w->tables().last_point, last);
  EXPECT_EQ(Steps(), steps + 3);
}

TEST_F(HingeAttachDialogs, LinePlaneDialogChecksRoomBeforeOpeningAndAtEveryPress) {
  const int last = w->tables().last_point;
  w->tables().last_point = engine::kLastPointLimit;
  std::vector<std::string> shown;
  EXPECT_EQ(Open(kLinePlaneCmd, StepDialogKind::kLinePlane, &shown), nullptr);
  EXPECT_EQ(shown, (std::vector<std::string>{"no more room"}));
  w->tables().last_point = static_cast<std::int16_t>(last);

  engine::TDoUndoDlg* dialog = Open(kLinePlaneCmd, StepDialogKind::kLinePlane);
  ASSERT_NE(dialog, nullptr);
  w->tables().last_point = engine::kLastPointLimit;
  EXPECT_EQ(Mark(*dialog, {{211, "AC'"}, {212, "BCB'"}}), (std::vector<std::string>{"no more room"}));
  w->tables().last_point = static_cast<std::int16_t>(last);
  EXPECT_EQ(Steps(), 1u);
}

TEST_F(HingeAttachDialogs, DihedralHingesASquareOrACopyOnTheTriangleEdge) {
  engine::TDoUndoDlg* dialog = Open(solidview::kCmdDihedral, StepDialogKind::kHinge);
  ASSERT_NE(dialog, nullptr);
  const std::string edges = dialog->GetItemText(211);
  EXPECT_TRUE(edges == "3" || edges == "4" || edges == "5") << edges;
  EXPECT_EQ(dialog->GetItemText(212), "ABC");
  EXPECT_EQ(dialog->GetItemText(213), "90.0");

  // A square on AB standing up from the base ABC: where the cube's front face is.
  EXPECT_TRUE(Mark(*dialog, {{211, "4"}}).empty());
  const int last = w->tables().last_point;
  ExpectPointAt(At(last - 1), {1, 0, 1});
  ExpectPointAt(At(last), {0, 0, 1});
  EXPECT_EQ(LastStep().operands[3], 4);
  EXPECT_EQ(LastStep().operands[5], kNoneOperand);

  for (const char* count : {"2", "25"}) {
    EXPECT_EQ(Mark(*dialog, {{211, count}}), (std::vector<std::string>{"out of bounds"})) << count;
  }
  EXPECT_EQ(Mark(*dialog, {{211, "4"}, {212, "AB"}}), (std::vector<std::string>{"could not find"}));
  const std::size_t steps = Steps();

  // The base square copied onto AB of the front face, laid flat away from it.
  EXPECT_TRUE(Mark(*dialog, {{211, "A B C D"}, {212, "ABA'"}, {213, "180"}}).empty());
  ASSERT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep().operands[3], 1004);
  EXPECT_EQ((std::vector<int>(LastStep().operands.begin() + 11, LastStep().operands.begin() + 15)),
            (std::vector<int>{0, 1, 2, 3}));
  ExpectPointAt(At(w->tables().last_point), {0, 0, -1});
}

TEST_F(HingeAttachDialogs, ALongAngleIsStoredWholeAcrossTheStepTexts) {
  std::string angle = "90";
  for (int k = 0; k < 10; ++k) angle += "+0*1";
  angle += "+00";
  ASSERT_EQ(angle.size(), 45u);
  std::string edges = "3";
  std::string triangle = "ABC";
  ASSERT_EQ(w->DoHinge(edges, triangle, angle), 0);
  EXPECT_EQ(LastStep().operands[8], 2008);
  EXPECT_EQ(kernel::JoinConstructionText(LastStep()), angle);
  EXPECT_NEAR(At(w->tables().last_point).z, std::sqrt(3.0L) / 2, 1e-12L);
}

TEST_F(HingeAttachDialogs, DihedralRefusesWhenThePolygonDoesNotFit) {
  engine::TDoUndoDlg* dialog = Open(solidview::kCmdDihedral, StepDialogKind::kHinge);
  ASSERT_NE(dialog, nullptr);
  const int last = w->tables().last_point;
  w->tables().last_point = engine::kLastPointLimit - 1;
  EXPECT_EQ(Mark(*dialog, {{211, "4"}}), (std::vector<std::string>{"no more room"}));
  EXPECT_EQ(w->tables().last_point, engine::kLastPointLimit - 1);
  w->tables().last_point = static_cast<std::int16_t>(last);
  EXPECT_EQ(Steps(), 1u);
}

TEST_F(HingeAttachDialogs, AttachCopyBuildsOneStepPerTargetTripleUntilOneFails) {
  engine::TDoUndoDlg* dialog = Open(solidview::kCmdAttachCopy, StepDialogKind::kAttachCopy);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetItemText(211), "A-D'");
  EXPECT_EQ(dialog->GetItemText(212), "ABC");
  EXPECT_EQ(dialog->GetItemText(213), "ABC");
  const int faces = w->solid().last_face;

  // The cube stacked on its top face and hung under its bottom face: two steps, four new points
  // each. The glued faces are hidden with the copies' faces on them (the first copy's bottom is
  // the top face itself), and the second copy has no face for the top face hidden by the first.
  EXPECT_TRUE(Mark(*dialog, {{211, "ABCDA'B'C'D'"}, {213, "A'B'C'/BAD"}}).empty());
  ASSERT_EQ(Steps(), 3u);
  EXPECT_EQ(w->history().steps[1].kind, 455);
  EXPECT_EQ(w->history().steps[2].operands[3], 1);
  EXPECT_EQ(w->tables().last_point, 15);
  ExpectPointAt(At(11), {0, 1, 2});
  ExpectPointAt(At(15), {1, 1, -1});
  int visible = 0;
  for (int f = 0; f <= w->solid().last_face; ++f) visible += w->solid().faces[static_cast<std::size_t>(f)].visible;
  EXPECT_EQ(visible, (faces + 1) + (5 - 1) + (5 - 2));
  EXPECT_EQ(w->solid().faces[0].visible, 0);
  EXPECT_EQ(w->solid().faces[1].visible, 0);

  // A second triple that does not match: the first group stays.
  EXPECT_EQ(Mark(*dialog, {{211, "A-B'"}, {213, "A'B'C'/ABD'"}}), (std::vector<std::string>{"inconsistent data"}));
  EXPECT_EQ(Steps(), 4u);
  EXPECT_EQ(Mark(*dialog, {{211, "A-D'"}, {212, "AB"}}), (std::vector<std::string>{"could not find"}));
  EXPECT_EQ(Steps(), 4u);
}

TEST_F(HingeAttachDialogs, KeepLeavesTheGluedFaceShown) {
  engine::TDoUndoDlg* dialog = Open(solidview::kCmdAttachCopy, StepDialogKind::kAttachCopy);
  ASSERT_NE(dialog, nullptr);
  dialog->PressButton(252);
  EXPECT_TRUE(Mark(*dialog, {{211, "ABCDA'B'C'D'"}, {213, "A'B'C'"}}).empty());
  EXPECT_EQ(LastStep().operands[6], kNoneOperand);
  for (int f = 0; f <= w->solid().last_face; ++f) EXPECT_EQ(w->solid().faces[static_cast<std::size_t>(f)].visible, 1) << f;

  // Room is checked at every press: four new points do not fit three free places.
  const int last = w->tables().last_point;
  const std::size_t steps = Steps();
  w->tables().last_point = engine::kLastPointLimit - 3;
  EXPECT_EQ(Mark(*dialog, {{213, "BAD"}}), (std::vector<std::string>{"no more room"}));
  EXPECT_EQ(w->tables().last_point, engine::kLastPointLimit - 3);
  w->tables().last_point = static_cast<std::int16_t>(last);
  EXPECT_EQ(Steps(), steps);
}

TEST_F(HingeAttachDialogs, TheCommandsAreOfferedAndNeedThreePoints) {
  cube_window::Ptr empty = cube_window::OpenUnitCube("empty.kv3");
  ASSERT_TRUE(empty);
  empty->ClearFigure();
  empty->DispatchCommand(solidview::kCmdDihedral);
  empty->DispatchCommand(solidview::kCmdAttachCopy);
  EXPECT_EQ(empty->stepDialog(StepDialogKind::kHinge), nullptr);
  EXPECT_EQ(empty->stepDialog(StepDialogKind::kAttachCopy), nullptr);
}

}  // namespace
