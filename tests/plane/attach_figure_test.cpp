// Attaching figures: the whole figure of a source window carried onto two points of its target
// (the attached-point step, the lines and circles as ordinary steps, replay after the target
// points moved, Import Undo, the correspondence dialog's refusals), and a figure copied onto every
// link of a chain of points.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/curve_tables.h"
#include "kernel/vector2.h"
#include "plane/conic_inventories.h"
#include "plane/fill_dlg.h"
#include "plane/mac_win.h"
#include "plane/object_dialogs.h"
#include "plane/step_dlg.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "shell/author_data.h"
#include "support/hyperbolic_test_support.h"
#include "support/isolated_folders.h"

namespace {

using kernel::Point2;
using plane_test::FreePointIn;
using plane_test::PlaneWindow;
using plane_test::StepIn;
using platform::ScriptedResponder;

constexpr int kSegment = 111;
constexpr int kLine = 116;
constexpr int kRay = 117;
constexpr int kCircle = 91;


// Target: A(0,0), B(1,0). Source: A(0,0), B(2,0), C(1,1), D(3,3) with the segment AC, the ray
// from B through C, the line AD and the circle about A through B.
class AttachImportTest : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    target = std::make_unique<PlaneWindow>(0);
    target->FreePoint(0, 0);
    target->FreePoint(1, 0);
    source.reset(target->OpenSourceWindow());
    ASSERT_NE(source, nullptr);
    FreePointIn(*source, 0, 0);
    FreePointIn(*source, 2, 0);
    FreePointIn(*source, 1, 1);
    FreePointIn(*source, 3, 3);
    ASSERT_EQ(StepIn(*source, kSegment, {0, 2, -1, 4, 1, 0}), 0);  // colour 5, width 2
    ASSERT_EQ(StepIn(*source, kRay, {1, 2}), 0);
    ASSERT_EQ(StepIn(*source, kLine, {0, 3}), 0);
    ASSERT_EQ(StepIn(*source, kCircle, {0, 1}), 0);
  }
  void TearDown() override {
    source.reset();
    target.reset();
    IsolatedFolders::TearDown();
  }
  std::vector<int> TargetKinds() const {
    std::vector<int> kinds;
    for (const auto& s : target->history().steps) kinds.push_back(s.kind);
    return kinds;
  }

  std::unique_ptr<PlaneWindow> target;
  plane_test::LinkedWindow source;
};

TEST_F(AttachImportTest, TheSourceFigureIsCarriedOntoTwoPointsAndFollowsThemAndUndoTakesItBack) {
  EXPECT_TRUE(source->QueryCommand(plane::kCmdAttach).enabled);
  EXPECT_FALSE(source->QueryCommand(plane::kCmdUndoAttach).enabled);
  EXPECT_FALSE(target->QueryCommand(plane::kCmdAttach).enabled);
  target->transform.attributeCopy = 0;
  ScriptedResponder script;
  script.FillAndPress("TWOINPUT", {{211, "AB"}, {212, "AB"}}, platform::IDOK);
  ASSERT_TRUE(source->DispatchCommand(plane::kCmdAttach));
  EXPECT_TRUE(script.Unexpected().empty());

  // A and B land on the target's A and B; C and D are new points of half the size.
  const engine::FigureTables& t = target->tables();
  ASSERT_EQ(t.last_point, 3);
  EXPECT_POINT2_NEAR(t.xy[2], (Point2{0.5L, 0.5L}), 1e-17L);
  EXPECT_POINT2_NEAR(t.xy[3], (Point2{1.5L, 1.5L}), 1e-17L);
  EXPECT_EQ(TargetKinds(), (std::vector<int>{121, 121, 157, kSegment, kRay, kLine, 95}));
  const kernel::ConstructionRecord& attach = target->history().steps[2];
  EXPECT_EQ(attach.operands[6], 2);  // two new points
  EXPECT_EQ(attach.operands[7], 0);  // the first attached-point list
  ASSERT_EQ(target->fileData.pointLists.size(), 1u);
  EXPECT_EQ(target->fileData.pointLists[0].points.size(), 4u);
  // A segment stays a segment, a ray a ray, a line a line; the attributes are the plain ones.
  ASSERT_EQ(t.last_line, 2);
  EXPECT_FALSE(t.lines[0].extends_first);
  EXPECT_TRUE(t.lines[1].extends_first && !t.lines[1].extends_second);
  EXPECT_TRUE(t.lines[2].extends_first && t.lines[2].extends_second);
  EXPECT_EQ(t.lines[0].pen.colour, 0);
  EXPECT_EQ(t.lines[0].pen.width, 1);
  ASSERT_EQ(t.last_circle, 0);
  EXPECT_EQ(t.circles[0].centre, 0);

  // The target's B moves: the attached points follow by the new similarity.
  target->tables().xy[1] = {0, 1};
  target->ReplayConstruction(true);
  EXPECT_POINT2_NEAR(t.xy[2], (Point2{-0.5L, 0.5L}), 1e-15L);
  EXPECT_POINT2_NEAR(t.xy[3], (Point2{-1.5L, 1.5L}), 1e-15L);

  EXPECT_TRUE(source->QueryCommand(plane::kCmdUndoAttach).enabled);
  ASSERT_EQ(source->UndoAttach(), 0);
  EXPECT_EQ(TargetKinds(), (std::vector<int>{121, 121}));
  EXPECT_EQ(t.last_point, 1);
  EXPECT_EQ(t.last_line, -1);
  EXPECT_EQ(source->UndoAttach(), engine::kMsgNothingToDo);
}

// Import Undo takes the list of source points the attachment made with it, so attaching and taking
// back never runs out of room, and an attachment that stays keeps its own list.
TEST_F(AttachImportTest, ImportUndoTakesTheAttachmentsSourcePointsWithIt) {
  const auto attach = [this] {
    ScriptedResponder script;
    script.FillAndPress("TWOINPUT", {{211, "AB"}, {212, "AB"}}, platform::IDOK);
    ASSERT_TRUE(source->DispatchCommand(plane::kCmdAttach));
    EXPECT_TRUE(script.Unexpected().empty());
  };
  for (int round = 0; round < 2 * plane::kAttachedListCount; ++round) {
    attach();
    ASSERT_EQ(target->fileData.pointLists.size(), 1u) << "round " << round;
    ASSERT_EQ(source->UndoAttach(), 0);
    ASSERT_TRUE(target->fileData.pointLists.empty()) << "round " << round;
  }
  attach();
  attach();
  ASSERT_EQ(target->fileData.pointLists.size(), 2u);
  ASSERT_EQ(source->UndoAttach(), 0);
  ASSERT_EQ(target->fileData.pointLists.size(), 1u);
  // The first attachment still follows its points.
  target->tables().xy[1] = {0, 1};
  target->ReplayConstruction(true);
  EXPECT_POINT2_NEAR(target->tables().xy[3], (Point2{-1.5L, 1.5L}), 1e-15L);
}

// Import Undo takes back exactly the attachment, with the fill and the conic it brought, whatever
// the user did in the target since, and leaves nothing of it to redo. The source carries the fill
// and a conic of its A, C, D (the target's A, C, D after the attachment onto AB).
TEST_F(AttachImportTest, ImportUndoTakesBackTheAttachmentWhateverTheUserDidInTheTargetSince) {
  using Action = std::function<void(PlaneWindow&)>;
  const Action undo = [](PlaneWindow& w) { ASSERT_EQ(w.UndoRedo(0, true), 1); };
  const Action redo = [](PlaneWindow& w) { ASSERT_EQ(w.UndoRedo(-1, true), 1); };
  const Action pointOfTheUsers = [](PlaneWindow& w) { w.FreePoint(5, 5); };
  const Action newConic = [](PlaneWindow& w) { w.conics.threePoint.insert(w.conics.threePoint.begin(), plane_test::ThreePointConic(0, 1, 2)); };
  struct Sequence {
    const char* name;
    std::vector<Action> since;
    int result;
    std::vector<int> kinds;                  // the target's steps after Import Undo
    std::size_t fills;                       // and its fills
    std::vector<std::array<int, 3>> conics;  // and its three-point conics, head first
  };
  const std::vector<int> attached{121, 121, 157, kSegment, kRay, kLine, 95};
  const std::vector<Sequence> sequences = {
      {"nothing", {}, 0, {121, 121}, 0, {}},
      {"Undo, Redo", {undo, redo}, 0, {121, 121}, 0, {}},
      // The circle's step undone (the fill and the conic, which belong to the attachment's last
      // step, with it) and a point of the user's own at the end of the history: the attachment no
      // longer ends it.
      {"Undo, a point", {undo, pointOfTheUsers}, 106, {121, 121, 157, kSegment, kRay, kLine, 121}, 0, {}},
      // A conic the user made after the attachment stays.
      {"a new conic", {newConic}, 0, {121, 121}, 0, {{0, 1, 2}}},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    source.reset();
    target = std::make_unique<PlaneWindow>(0);
    target->FreePoint(0, 0);
    target->FreePoint(1, 0);
    plane_test::LinkedWindow from(target->OpenSourceWindow());
    ASSERT_NE(from, nullptr);
    for (const Point2 p : {Point2{0, 0}, Point2{2, 0}, Point2{1, 1}, Point2{3, 3}}) FreePointIn(*from, p.x, p.y);
    ASSERT_EQ(StepIn(*from, kSegment, {0, 2}), 0);
    ASSERT_EQ(StepIn(*from, kRay, {1, 2}), 0);
    ASSERT_EQ(StepIn(*from, kLine, {0, 3}), 0);
    ASSERT_EQ(StepIn(*from, kCircle, {0, 1}), 0);
    from->fills.push_back(plane_test::TriangleFill(0, 2, 3));
    from->conics.threePoint.push_back(plane_test::ThreePointConic(0, 2, 3));
    ScriptedResponder script;
    script.FillAndPress("TWOINPUT", {{211, "AB"}, {212, "AB"}}, platform::IDOK);
    ASSERT_EQ(from->AttachImport(false), 0);
    ASSERT_EQ(TargetKinds(), attached);
    ASSERT_EQ(target->fills.size(), 1u);
    ASSERT_EQ(target->conics.threePoint.size(), 1u);
    for (const Action& action : sequence.since) action(*target);
    EXPECT_EQ(from->UndoAttach(), sequence.result);
    EXPECT_EQ(TargetKinds(), sequence.kinds);
    EXPECT_EQ(target->fills.size(), sequence.fills);
    std::vector<std::array<int, 3>> conics;
    for (const plane::ConicDefinition& record : target->conics.threePoint) conics.push_back(plane::ReadDefinition(record).points);
    EXPECT_EQ(conics, sequence.conics);
    if (sequence.result == 0) {
      EXPECT_TRUE(target->history().redo.empty());
    }
    EXPECT_TRUE(script.Unexpected().empty());
  }
}

// The target's open fill dialog follows the attachment and Import Undo, each list filled once
// per command: the circle and the conic the attachment brought among the curves, its fill among
// the fills.
TEST_F(AttachImportTest, TheOpenFillDialogFollowsTheAttachmentOncePerCommand) {
  source->fills.push_back(plane_test::TriangleFill(0, 2, 3));
  source->conics.threePoint.push_back(plane_test::ThreePointConic(0, 2, 3));
  target->ShowFillDialog();
  plane::TFillDlg& d = *target->fillDialog();
  ASSERT_EQ(d.ListCount(plane::kFillCurves), 0);
  ASSERT_EQ(d.ListCount(plane::kFillList), 0);
  const int curveFills = d.curveListFills();
  const int fillFills = d.fillListFills();
  ScriptedResponder script;
  script.FillAndPress("TWOINPUT", {{211, "AB"}, {212, "AB"}}, platform::IDOK);
  ASSERT_EQ(source->AttachImport(false), 0);
  EXPECT_EQ(d.ListCount(plane::kFillCurves), 2);
  EXPECT_EQ(d.ListCount(plane::kFillList), 1);
  EXPECT_EQ(d.curveListFills(), curveFills + 1);
  EXPECT_EQ(d.fillListFills(), fillFills + 1);
  ASSERT_EQ(source->UndoAttach(), 0);
  EXPECT_EQ(d.ListCount(plane::kFillCurves), 0);
  EXPECT_EQ(d.ListCount(plane::kFillList), 0);
  EXPECT_EQ(d.curveListFills(), curveFills + 2);
  EXPECT_EQ(d.fillListFills(), fillFills + 2);
  EXPECT_TRUE(script.Unexpected().empty());
}

// The step dialogs' lists follow the attachment once, when all of it is in, not once per step of
// it; an open Circle attributes list then shows the circle it brought, and loses it at Import Undo.
TEST_F(AttachImportTest, TheOpenStepDialogsFollowTheAttachmentOncePerCommand) {
  struct CountingDlg : plane::TStepDlg {
    using plane::TStepDlg::TStepDlg;
    void RefreshLists() override { ++refills; }
    int refills = 0;
  } counting(target.get(), "CIRCATT");
  counting.Show();
  ASSERT_EQ(target->Step(kCircle, {0, 1}), 0);
  ASSERT_TRUE(target->DispatchCommand(786));  // Edit > Highlights > Circle attributes
  plane::TCircAttrDlg* circles = target->circleAttributeDialog();
  ASSERT_NE(circles, nullptr);
  ASSERT_EQ(circles->ListCount(plane::kAttrCircles), 1);
  counting.refills = 0;
  ScriptedResponder script;
  script.FillAndPress("TWOINPUT", {{211, "AB"}, {212, "AB"}}, platform::IDOK);
  ASSERT_EQ(source->AttachImport(false), 0);
  EXPECT_EQ(counting.refills, 1);
  EXPECT_EQ(circles->ListCount(plane::kAttrCircles), 2);
  ASSERT_EQ(source->UndoAttach(), 0);
  EXPECT_EQ(counting.refills, 2);
  EXPECT_EQ(circles->ListCount(plane::kAttrCircles), 1);
  EXPECT_TRUE(script.Unexpected().empty());
}

// Import Undo refused at the target's history password leaves the attachment, with its marks, to a
// later Import Undo.
TEST_F(AttachImportTest, ImportUndoRefusedAtThePasswordKeepsTheAttachmentForALaterUndo) {
  ScriptedResponder script;
  script.FillAndPress("TWOINPUT", {{211, "AB"}, {212, "AB"}}, platform::IDOK);
  ASSERT_EQ(source->AttachImport(false), 0);
  const std::vector<int> attached = TargetKinds();
  target->authorData.permissions = shell::kGuardHistory;
  target->authorData.password = "pw";
  target->authorData.unlocked = 0;
  script.FillAndPress("ASKPW", {}, platform::IDCANCEL);
  EXPECT_EQ(source->UndoAttach(), 0);
  EXPECT_EQ(TargetKinds(), attached);
  EXPECT_EQ(target->importMarks.steps.size(), 2u);

  script.FillAndPress("ASKPW", {{211, "pw"}}, platform::IDOK);
  EXPECT_EQ(source->UndoAttach(), 0);
  EXPECT_EQ(TargetKinds(), (std::vector<int>{121, 121}));
  EXPECT_EQ(target->tables().last_point, 1);
  EXPECT_TRUE(target->importMarks.steps.empty());
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(script.Unexpected().empty());
}

TEST_F(AttachImportTest, WithAttributeCopyTheSourcePensAndLabelStylesComeAlong) {
  source->tables().names[2].marker = 3;
  ScriptedResponder script;
  script.FillAndPress("TWOINPUT", {{211, "AB"}, {212, "AB"}}, platform::IDOK);
  ASSERT_EQ(source->AttachImport(false), 0);
  const engine::FigureTables& t = target->tables();
  EXPECT_EQ(t.lines[0].pen.colour, source->tables().lines[0].pen.colour);
  EXPECT_EQ(t.lines[0].pen.width, 2);
  EXPECT_EQ(t.names[2].marker, 3);
}

TEST_F(AttachImportTest, TheDialogKeepsTwoPointsRefusesDuplicatesAndOffersTheLastText) {
  ScriptedResponder script;
  // "ABC" keeps A and B; the target side names its B and A, so the figure turns half round.
  script.FillAndPress("TWOINPUT", {{211, "ABC"}, {212, "BA"}}, platform::IDOK);
  ASSERT_EQ(source->AskAttachInputs(false), 0);
  EXPECT_EQ(source->pointMap[0], 1);
  EXPECT_EQ(source->pointMap[1], 0);
  EXPECT_EQ(source->pointMap[2], -1);
  EXPECT_EQ(source->importInputText, "ABC");

  // "AA" on either side: 122 and the maps stay.
  for (const auto& [from, onto] : {std::pair{"AA", "AB"}, std::pair{"AB", "AA"}}) {
    script.FillAndPress("TWOINPUT", {{211, from}, {212, onto}}, platform::IDOK).AnswerMessage(platform::IDOK);
    EXPECT_EQ(source->AskAttachInputs(false), -1);
    EXPECT_EQ(source->pointMap[0], 1);
  }
  // Fewer than two existing points: 6.
  script.FillAndPress("TWOINPUT", {{211, "AX"}, {212, "AB"}}, platform::IDOK).AnswerMessage(platform::IDOK);
  EXPECT_EQ(source->AskAttachInputs(false), -1);
  // The next dialog offers the source text of the last successful attachment.
  std::string offered;
  script.OnDialog("TWOINPUT", [&offered](platform::Dialog& d) {
    offered = d.GetItemText(211);
    d.PressButton(platform::IDCANCEL);
  });
  EXPECT_EQ(source->AskAttachInputs(false), -1);
  EXPECT_EQ(offered, "ABC");
  std::vector<std::string> messages;
  for (const auto& shown : script.shown()) {
    if (shown.kind == ScriptedResponder::Shown::Kind::Message) messages.push_back(shown.text);
  }
  EXPECT_EQ(messages, (std::vector<std::string>{"duplicate label", "duplicate label", "inconsistent data"}));
  EXPECT_TRUE(target->history().steps.size() == 2u);
}

// The attached copy is the source's figure: a point placed on a circle or a segment of the source
// is listed on the copy and lies on it, as drawn, where the target's points move it too; in the
// disk the copy of the circle is the circle of the drawing about the image of its centre (the
// image under the similarity). A segment of the disk lists no point that is off its geodesic.
using AttachedCopies = IsolatedFolders;

TEST_F(AttachedCopies, PointsPlacedOnTheSourcesObjectsAreListedOnTheCopiesAndLieOnThem) {
  for (const std::uint8_t hyperbolic : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(hyperbolic));
    PlaneWindow target(hyperbolic);
    target.FreePoint(0.1L, 0.1L);
    target.FreePoint(0.3L, 0.15L);
    plane_test::LinkedWindow source(target.OpenSourceWindow());
    ASSERT_NE(source, nullptr);
    source->SetView(0, 0, 3, 3, false);
    source->UpdateView();
    FreePointIn(*source, 0, 0);
    FreePointIn(*source, 1, 0);
    ASSERT_EQ(StepIn(*source, kCircle, {0, 1}), 0);
    ASSERT_EQ(source->PointOnObjectAtMouse(Point2{0.6L, 0.8L}), 0);  // C
    FreePointIn(*source, -1, -2);
    FreePointIn(*source, 1, -2);
    ASSERT_EQ(StepIn(*source, kSegment, {3, 4}), 0);
    ASSERT_EQ(source->PointOnObjectAtMouse(Point2{0.3L, -2}), 0);  // F
    ASSERT_EQ(source->tables().last_point, 5);

    ScriptedResponder script;
    script.FillAndPress("TWOINPUT", {{211, "AB"}, {212, "AB"}}, platform::IDOK);
    ASSERT_EQ(source->AttachImport(false), 0);
    const engine::FigureTables& t = target.tables();
    // In the hyperbolic window the copy of the circle makes the centre it is drawn about: in the
    // disk at A'.
    ASSERT_EQ(t.last_point, 5 + hyperbolic);
    if (hyperbolic != 0) {
      EXPECT_EQ(t.circles[0].centre, 6);
      EXPECT_EQ(t.xy[6], t.xy[0]);
    }
    ASSERT_EQ(t.last_circle, 0);
    ASSERT_EQ(t.last_line, 0);
    const auto listedOnCircle = [&t](int p) {
      const kernel::CircleRecord& c = t.circles[0];
      return std::find(c.points.begin(), c.points.begin() + c.count, p) != c.points.begin() + c.count;
    };
    const auto listedOnLine = [&t](int p) {
      const kernel::IndexList& l = t.lines[0].points;
      return std::find(l.entries.begin(), l.entries.begin() + l.count, p) != l.entries.begin() + l.count;
    };
    for (const Point2 b : {Point2{0.3L, 0.15L}, Point2{0.2L, 0.3L}}) {
      target.tables().xy[1] = b;
      target.ReplayConstruction(true);
      EXPECT_TRUE(listedOnCircle(2));
      EXPECT_EQ(t.InDrawingPlane(0), hyperbolic != 0);
      // C' lies where the image of the source's circle is drawn: about A' through B'.
      EXPECT_NEAR(static_cast<double>(kernel::Dist2(t.xy[0], t.xy[2])), static_cast<double>(kernel::Dist2(t.xy[0], t.xy[1])),
                  1e-15);
      EXPECT_EQ(listedOnLine(5), hyperbolic == 0);
      // Segments D'F' finds the copy of DE in the plane, where F' lies on it.
      EXPECT_EQ(engine::FindLineThrough(t, 3, 5), hyperbolic == 0 ? 0 : -1);
    }
    EXPECT_TRUE(script.Unexpected().empty());
    // Saved and opened again, the copies list what they listed.
    const std::string path = (folder_ / "attached.kv2").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(target, path));
    PlaneWindow opened(hyperbolic);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
    const engine::FigureTables& o = opened.tables();
    ASSERT_EQ(o.last_circle, 0);
    EXPECT_EQ(o.circles[0].count, t.circles[0].count);
    EXPECT_EQ(o.lines[0].points.count, t.lines[0].points.count);
    EXPECT_EQ(o.InDrawingPlane(0), hyperbolic != 0);
  }
}

using AttachFigureTest = IsolatedFolders;

TEST_F(AttachFigureTest, AFigureIsAttachedToEveryLinkOfAChainWhosePointsExist) {
  PlaneWindow w(0);
  w.FreePoint(0, 0);
  w.FreePoint(1, 0);
  w.FreePoint(0.5L, 1);
  ASSERT_EQ(w.Step(kSegment, {0, 1}), 0);
  ASSERT_EQ(w.Step(kSegment, {1, 2}), 0);
  for (const Point2 p : {Point2{3, 0}, Point2{4, 0}, Point2{4, 1}, Point2{3, 1}}) w.FreePoint(p.x, p.y);
  EXPECT_TRUE(w.QueryCommand(plane::kCmdAttachFigure).enabled);
  const std::size_t before = w.history().steps.size();
  std::string figure = "ABC";
  std::string chain = "DEFG";
  ASSERT_EQ(w.DoAttachFigure(figure, chain, nullptr, 1), 0);
  ASSERT_EQ(w.history().steps.size(), before + 3);
  for (std::size_t k = 0; k < 3; ++k) {
    const kernel::ConstructionRecord& s = w.history().steps[before + k];
    EXPECT_EQ(s.kind, 155);
    EXPECT_EQ(s.operands[2], 3 + k);
    EXPECT_EQ(s.operands[3], 4 + k);
    EXPECT_EQ(s.text[0], "ABC");
  }
  // The copy on DE carries C to (3.5, 1), the first new point (A and B fall on D and E).
  const engine::FigureTables& t = w.tables();
  int first = 7;
  while (first <= t.last_point && t.exists[static_cast<std::size_t>(first)] == 0) ++first;
  EXPECT_POINT2_NEAR(t.xy[static_cast<std::size_t>(first)], (Point2{3.5L, 1}), 1e-17L);

  // A link with a point that is gone is skipped.
  w.tables().exists[5] = 0;
  std::string shortChain = "DEFG";
  const std::size_t again = w.history().steps.size();
  ASSERT_EQ(w.DoAttachFigure(figure, shortChain, nullptr, 1), 0);
  EXPECT_EQ(w.history().steps.size(), again + 1);

  std::string one = "A";
  EXPECT_EQ(w.DoAttachFigure(figure, one, nullptr, 1), 1);
  EXPECT_EQ(w.DoAttachFigure(one, chain, nullptr, 1), 1);
}

// A link joins two consecutive points of one group of the chain (a blank, a comma or "/" ends a
// group); a link whose copy is refused is passed over. The attachment is made, without a message,
// when a copy was made on any link, else it answers "could not find" and makes nothing.
TEST_F(AttachFigureTest, LinksJoinConsecutivePointsOfOneGroupAndARefusedLinkIsPassedOver) {
  struct Case {
    const char* chain;
    int result;
    std::vector<std::array<int, 2>> links;
  };
  const Case cases[] = {
      {"CD EF", 0, {{2, 3}, {4, 5}}},
      {"CD,EF", 0, {{2, 3}, {4, 5}}},
      {"CD/EF", 0, {{2, 3}, {4, 5}}},
      {"CDE F", 0, {{2, 3}, {3, 4}}},
      {"C D E F", engine::kMsgCouldNotFind, {}},
      // The link DD is refused; AD and DE are made.
      {"ADDE", 0, {{0, 3}, {3, 4}}},
      {"DD", engine::kMsgCouldNotFind, {}},
      {"AAA DD", engine::kMsgCouldNotFind, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chain);
    PlaneWindow w(0);
    for (const Point2 p : {Point2{0, 0}, Point2{1, 0}, Point2{0.5L, 1}, Point2{3, 0}, Point2{4, 0}, Point2{3.5L, 1}}) {
      w.FreePoint(p.x, p.y);
    }
    const std::size_t before = w.history().steps.size();
    const int lastPoint = w.tables().last_point;
    std::string figure = "ABC";
    std::string chain = c.chain;
    EXPECT_EQ(w.DoAttachFigure(figure, chain, nullptr, 1), c.result);
    ASSERT_EQ(w.history().steps.size(), before + c.links.size());
    for (std::size_t k = 0; k < c.links.size(); ++k) {
      const kernel::ConstructionRecord& s = w.history().steps[before + k];
      EXPECT_EQ(s.kind, 155);
      EXPECT_EQ(s.operands[2], c.links[k][0]);
      EXPECT_EQ(s.operands[3], c.links[k][1]);
    }
    if (c.links.empty()) {
      EXPECT_EQ(w.tables().last_point, lastPoint);
    }
  }
}

// Attached onto two points a segment joins, the copy leaves out its copy of the figure's side
// carried onto them, which would lie over that segment; a step saved before it did so makes it,
// opened again too.
TEST_F(AttachFigureTest, TheCopyOfTheSideCarriedOntoALinkThatALineJoinsIsLeftOut) {
  PlaneWindow w(0);
  if (w.history().save_labels != 0) {
    ASSERT_TRUE(w.DispatchCommand(1158));  // Transf > Save labels off
  }
  for (const Point2 p : {Point2{0, 0}, Point2{1, 0}, Point2{0, 1}, Point2{2, 0}, Point2{3, 0}}) w.FreePoint(p.x, p.y);
  ASSERT_EQ(w.Step(kSegment, {0, 1}), 0);
  ASSERT_EQ(w.Step(kSegment, {3, 4}), 0);
  std::string figure = "ABC";
  std::string chain = "DE";
  ASSERT_EQ(w.DoAttachFigure(figure, chain, nullptr, 1), 0);
  const kernel::ConstructionRecord& attach = w.history().steps.back();
  ASSERT_EQ(attach.kind, 155);
  ASSERT_EQ(attach.operands[39], 1);  // the images stay points of their own
  EXPECT_EQ(attach.operands[4], 0);   // the line AB
  // A', B' and C' are new points; A' and B' stand on D and E, and no second line joins them.
  const engine::FigureTables& t = w.tables();
  ASSERT_EQ(t.last_point, 7);
  EXPECT_POINT2_NEAR(t.xy[5], (Point2{2, 0}), 1e-17L);
  EXPECT_POINT2_NEAR(t.xy[6], (Point2{3, 0}), 1e-17L);
  EXPECT_EQ(t.last_line, 1);

  const std::string path = (folder_ / "attached.kv2").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
  PlaneWindow opened(0);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
  EXPECT_EQ(opened.tables().last_line, 1);

  // A step of the revision before draws the copy of AB over DE, as when it was saved.
  // (Its counts as that revision records them.)
  kernel::ConstructionRecord& earlier = opened.history().StepAt(opened.history().steps.size() - 1);
  earlier.revision = kernel::RevisionOf(kernel::kRevisionCopyStaysWhole);
  std::fill(earlier.extra_words.begin(), earlier.extra_words.begin() + 3, kernel::kNoOperand);
  opened.ReplayConstruction(true);
  ASSERT_EQ(opened.tables().last_line, 2);
  const kernel::IndexList& copy = opened.tables().lines[2].points;
  EXPECT_EQ(copy.count, 2);
  EXPECT_EQ(copy.entries[0], 5);
  EXPECT_EQ(copy.entries[1], 6);
}

}  // namespace
