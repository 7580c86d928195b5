// The pen a step gives what it makes is the step's own. A transformation keeps the pen of its image
// lines and circles as Transf > Attribute copy had it when the step was made, whichever path made
// it (the menu, Last repeat, a macro) and whichever runs it again (a drag, Undo and Redo, a file
// opened again); the file keeps the option and the pen. The unit and random figures take the
// window's current pen.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/windows/line_attributes.h"
#include "kernel/line_circle_records.h"
#include "plane/mac_win.h"
#include "plane/transform_images.h"
#include "plane_window.h"
#include "platform/modal_loop.h"
#include "platform/scripted_responder.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace step_pens {

using kernel::Point2;
using plane_test::PlaneWindow;
using platform::ScriptedResponder;

using StepPens = IsolatedFolders;

constexpr int kCmdAttributeCopy = 827;
constexpr int kCmdLastRepeat = 352;
constexpr int kCmdUndo = 98;
constexpr int kCmdRedo = 94;
constexpr int kSegment = 111;
constexpr std::uint16_t kNone = 0xFFFF;

constexpr engine::LineAttributes kRed{4, 3, 0};
constexpr engine::LineAttributes kBlue{9, 1, 0};
constexpr engine::LineAttributes kDotted{6, 1, 2};
// The pen of a side made with the default attributes.
constexpr kernel::LinePen kPlain{0, 1, 0};

kernel::LinePen Pen(const engine::LineAttributes& a) { return {a.colour, a.thickness, a.style}; }

std::string Text(const kernel::LinePen& p) {
  return std::to_string(p.colour) + "/" + std::to_string(p.width) + "/" + std::to_string(p.style);
}

// The pens of the lines from `first` on, as "colour/width/style".
std::vector<std::string> LinePens(const plane::TGeomEWin& w, int first) {
  std::vector<std::string> pens;
  for (int i = first; i <= w.tables().last_line; ++i) pens.push_back(Text(w.tables().lines[static_cast<std::size_t>(i)].pen));
  return pens;
}

std::vector<std::string> Repeat(const kernel::LinePen& pen, int n) { return std::vector<std::string>(n, Text(pen)); }

// The segment ab with the default attributes, as Line > Segments makes it.
void Side(plane::TGeomEWin& w, int a, int b) {
  ASSERT_EQ(plane_test::StepIn(w, kSegment, {a, b, kNone, kNone, 0, kNone}), 0);
}

// The triangle A(0,0), B(1,0), C(0,1) and its sides.
void Triangle(plane::TGeomEWin& w) {
  const int a = plane_test::FreePointIn(w, 0, 0);
  const int b = plane_test::FreePointIn(w, 1, 0);
  const int c = plane_test::FreePointIn(w, 0, 1);
  Side(w, a, b);
  Side(w, b, c);
  Side(w, c, a);
}

// Translate 0.3 AB of A-C with Attribute copy off in red, then the pen turned blue: the images stay
// red however the step runs again, and a file keeps the option and the pen.
TEST_F(StepPens, TransformedImagesKeepThePenTheirStepWasMadeWith) {
  const std::string path = (folder_ / "pens.kv2").string();
  struct Path {
    const char* name;
    std::function<void(PlaneWindow&)> run;
  };
  const std::vector<Path> paths{
      {"replayed", [](PlaneWindow& w) { w.ReplayConstruction(true); }},
      {"dragged",
       [](PlaneWindow& w) {
         plane_test::DragPoint(w, 0, {0.5L, 0.5L});
         ASSERT_GT(w.tables().xy[0].x, 0.1L);
       }},
      {"undone and redone",
       [](PlaneWindow& w) {
         ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
         ASSERT_EQ(w.tables().last_line, 2);
         ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
       }},
      {"saved and reopened",
       [&path](PlaneWindow& w) {
         ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
         PlaneWindow opened(0);
         ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
         EXPECT_EQ(LinePens(opened, 0), LinePens(w, 0));
         // The option and the pen come back with the figure.
         EXPECT_EQ(opened.transform.attributeCopy, 0);
         EXPECT_FALSE(opened.menu().IsChecked(kCmdAttributeCopy));
         EXPECT_EQ(Text(Pen(opened.lineAttributes)), Text(Pen(kBlue)));
         opened.fileMsg.modified = 0;
       }},
  };
  PlaneWindow w(0);
  Triangle(w);
  ASSERT_TRUE(w.DispatchCommand(kCmdAttributeCopy));
  w.lineAttributes = kRed;
  ASSERT_EQ(w.TranslateStep("0.3", "AB", "A-C"), 0);
  const std::vector<std::string> expected{Text(kPlain), Text(kPlain), Text(kPlain), Text(Pen(kRed)), Text(Pen(kRed)),
                                          Text(Pen(kRed))};
  ASSERT_EQ(LinePens(w, 0), expected);
  w.lineAttributes = kBlue;
  // One path after the other, each from where the one before left the figure.
  for (const Path& p : paths) {
    SCOPED_TRACE(p.name);
    p.run(w);
    EXPECT_EQ(LinePens(w, 0), expected);
  }
  w.fileMsg.modified = 0;
}

// Each new step takes the pen as the option and the pen stand when it is made: Last repeat in the
// pen of its own time, a step made with the option on keeps its sources' pens after the option
// goes off (as the steps of files written before steps kept their pen do).
TEST_F(StepPens, EachTransformationTakesThePenAsItIsMade) {
  PlaneWindow w(0);
  Triangle(w);
  ASSERT_EQ(w.TranslateStep("0.3", "AB", "A-C"), 0);
  ASSERT_EQ(w.history().steps.back().operands[plane::kImagePenOperand], kNone);
  ASSERT_TRUE(w.DispatchCommand(kCmdAttributeCopy));
  w.lineAttributes = kRed;
  ASSERT_TRUE(w.DispatchCommand(kCmdLastRepeat));
  w.lineAttributes = kBlue;
  ASSERT_TRUE(w.DispatchCommand(kCmdLastRepeat));
  w.lineAttributes = kDotted;
  w.ReplayConstruction(true);
  std::vector<std::string> expected = Repeat(kPlain, 6);
  for (const engine::LineAttributes& a : {kRed, kBlue}) {
    const std::vector<std::string> three = Repeat(Pen(a), 3);
    expected.insert(expected.end(), three.begin(), three.end());
  }
  EXPECT_EQ(LinePens(w, 0), expected);
  w.fileMsg.modified = 0;
}

// A transformation a macro makes in its target takes the pen as the target's option and pen say,
// as the same command run there does, and keeps it.
TEST_F(StepPens, AMacroMakesItsTransformationsWithTheTargetsPen) {
  PlaneWindow target(0);
  for (const Point2 p : {Point2{5, 5}, Point2{7, 5}, Point2{5, 7}, Point2{-5, 5}, Point2{-3, 5}, Point2{-5, 7}}) {
    target.FreePoint(p.x, p.y);
  }
  plane_test::LinkedWindow macro(target.OpenMacroWindow());
  ASSERT_NE(macro, nullptr);
  Triangle(*macro);
  // The macro's own translation was made in another pen.
  ASSERT_TRUE(macro->DispatchCommand(kCmdAttributeCopy));
  macro->lineAttributes = kDotted;
  ASSERT_EQ(macro->TranslateStep("1", "AB", "A-C"), 0);
  ScriptedResponder script;
  script.OnDialog("MACDEF", [](platform::Dialog& d) {
    d.ListSelect(engine::kMacroSteps, 3);
    d.PressButton(engine::kMacroStart);
    d.ListSelect(engine::kMacroSteps, 6);
    d.PressButton(engine::kMacroStop);
    d.SetItemText(engine::kMacroVariables, "A,B,C");
    d.SetItemText(engine::kMacroReturns, "A,B,C");
    d.PressButton(platform::IDOK);
  });
  ASSERT_TRUE(macro->DispatchCommand(1121));
  ASSERT_TRUE(script.Unexpected().empty());

  struct Case {
    bool attributeCopy;
    const char* points;
    kernel::LinePen images;
  };
  for (const Case& c : {Case{false, "ABC", Pen(kRed)}, Case{true, "DEF", kPlain}}) {
    SCOPED_TRACE(c.attributeCopy);
    target.transform.attributeCopy = c.attributeCopy ? 1 : 0;
    target.lineAttributes = kRed;
    const int first = target.tables().last_line + 1;
    script.FillAndPress("ONEINPUT", {{211, c.points}}, platform::IDOK);
    ASSERT_EQ(macro->ApplyCommand(false, false), 0);
    std::vector<std::string> expected = Repeat(kPlain, 3);
    const std::vector<std::string> images = Repeat(c.images, 3);
    expected.insert(expected.end(), images.begin(), images.end());
    EXPECT_EQ(LinePens(target, first), expected);
    target.lineAttributes = kBlue;
    target.ReplayConstruction(true);
    EXPECT_EQ(LinePens(target, first), expected);
  }
  EXPECT_TRUE(script.Unexpected().empty());
  target.fileMsg.modified = 0;
}

// The 2-D file keeps the options and the pen beside the construction layer's other bytes; a file
// that keeps none (all zero there) opens with the options on and leaves the pen; a pen no window
// can take is none.
TEST(ConstructionSettingsBlock, KeepsTheOptionAndThePen) {
  std::array<std::uint8_t, plane::kSharedBlockBytes> block{};
  block[20] = 7;
  plane::ConstructionSettings settings = plane::ReadConstructionSettings(block);
  EXPECT_TRUE(settings.attributeCopy);
  EXPECT_FALSE(settings.pen);
  EXPECT_TRUE(settings.saveLabels);
  EXPECT_TRUE(settings.fillCopy);

  plane::StoreConstructionSettings({false, kRed, false, false}, block);
  EXPECT_EQ(block[20], 7);
  EXPECT_EQ(block[8], 1);
  EXPECT_EQ(block[9], 1);
  settings = plane::ReadConstructionSettings(block);
  EXPECT_FALSE(settings.attributeCopy);
  EXPECT_FALSE(settings.saveLabels);
  EXPECT_FALSE(settings.fillCopy);
  ASSERT_TRUE(settings.pen);
  EXPECT_EQ(Text(Pen(*settings.pen)), Text(Pen(kRed)));

  for (const engine::LineAttributes bad : {engine::LineAttributes{61, 1, 0}, engine::LineAttributes{0, 13, 0},
                                           engine::LineAttributes{0, 1, 6}}) {
    plane::StoreConstructionSettings({true, bad}, block);
    settings = plane::ReadConstructionSettings(block);
    EXPECT_TRUE(settings.attributeCopy);
    EXPECT_FALSE(settings.pen) << Text(Pen(bad));
  }
}

// Transf > Fill copy comes back from the file as it was saved, in the plane and the disk: a window
// that opens the figure copies fills with the next image as the one that saved it would.
TEST_F(StepPens, FillCopyComesBackFromTheFile) {
  constexpr int kCmdFillCopy = 828;
  for (const std::uint8_t hyperbolic : {0, 1}) {
    for (const bool on : {false, true}) {
      SCOPED_TRACE(std::string(hyperbolic ? "disk" : "plane") + (on ? ", on" : ", off"));
      PlaneWindow w(hyperbolic);
      w.FreePoint(0.1L, 0.2L);
      if (!on) {
        ASSERT_TRUE(w.DispatchCommand(kCmdFillCopy));
      }
      const std::string path = (folder_ / (hyperbolic ? "fills.kvh" : "fills.kv2")).string();
      ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
      PlaneWindow opened(hyperbolic);
      // The opening window's own choice is the other one.
      opened.transform.fillCopy = on ? 0 : 1;
      ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
      EXPECT_EQ(opened.transform.fillCopy, on ? 1 : 0);
      opened.UpdateMenu();
      EXPECT_EQ(opened.menu().IsChecked(kCmdFillCopy), on);
      opened.fileMsg.modified = 0;
      opened.Destroy();
      w.fileMsg.modified = 0;
      w.Destroy();
    }
  }
}

// A file of an earlier revision keeps no Fill copy (its byte then was 0): the window keeps its own.
TEST_F(StepPens, AFileOfAnEarlierRevisionLeavesFillCopy) {
  const std::string earlier = test_support::SourceRoot() + "/tests/plane/data/previous/plane-rotate-arc.kv2";
  for (const std::uint8_t own : {0, 1}) {
    SCOPED_TRACE(own != 0 ? "on" : "off");
    PlaneWindow w(0);
    w.transform.fillCopy = own;
    ASSERT_EQ(plane_test::ReadFigureFrom(w, earlier), 0);
    EXPECT_EQ(w.transform.fillCopy, own);
    w.fileMsg.modified = 0;
    w.Destroy();
  }
}

// Units > Random, Segment, Polygon and the other unit figures draw their sides (their circle) in
// the window's current pen.
TEST_F(StepPens, UnitFiguresTakeTheCurrentPen) {
  struct Case {
    const char* name;
    int command;
    std::function<void(ScriptedResponder&)> answer;
    bool circle;
  };
  const auto none = [](ScriptedResponder&) {};
  const std::vector<Case> cases{
      {"random triangle", 712, none, false},
      {"random circle", 706, none, true},
      {"isosceles triangle", 873, none, false},
      {"right triangle", 713, none, false},
      {"kite", 722, none, false},
      {"rhombus", 875, none, false},
      {"inscribed polygon", 714, [](ScriptedResponder& s) { s.FillAndPress("ONEINPUT", {{211, "5"}}, platform::IDOK); }, false},
      {"convex polygon", 715, [](ScriptedResponder& s) { s.FillAndPress("ONEINPUT", {{211, "5"}}, platform::IDOK); }, false},
      {"segment", 705,
       [](ScriptedResponder& s) {
         s.FillAndPress("ONEINPUT", {{211, "2"}}, platform::IDOK).FillAndPress("ONEINPUT", {{211, "30"}}, platform::IDOK);
       },
       false},
      {"regular polygon", 707, [](ScriptedResponder& s) { s.FillAndPress("REGPOLY", {{211, "5"}, {212, "1"}}, platform::IDOK); },
       false},
      {"star polygon", 711,
       [](ScriptedResponder& s) { s.FillAndPress("STARPOLY", {{211, "5"}, {212, "2"}, {213, "1"}}, platform::IDOK); }, false},
      {"parallelogram", 708, [](ScriptedResponder& s) { s.FillAndPress("SASDATA", {}, platform::IDOK); }, false},
  };
  for (const engine::LineAttributes pen : {kRed, kDotted}) {
    PlaneWindow w(0);
    w.lineAttributes = pen;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + Text(Pen(pen)));
      const std::size_t steps = w.history().steps.size();
      const int lines = w.tables().last_line;
      const int circles = w.tables().last_circle;
      ScriptedResponder script;
      c.answer(script);
      ASSERT_TRUE(w.DispatchCommand(c.command));
      ASSERT_TRUE(script.Unexpected().empty());
      ASSERT_TRUE(script.Messages().empty());
      ASSERT_EQ(w.history().steps.size(), steps + 1);
      if (c.circle) {
        ASSERT_EQ(w.tables().last_circle, circles + 1);
        EXPECT_EQ(Text(w.tables().circles[static_cast<std::size_t>(circles + 1)].pen), Text(Pen(pen)));
      } else {
        ASSERT_GT(w.tables().last_line, lines);
        EXPECT_EQ(LinePens(w, lines + 1), Repeat(Pen(pen), w.tables().last_line - lines));
      }
    }
    w.fileMsg.modified = 0;
  }
}

}  // namespace step_pens
