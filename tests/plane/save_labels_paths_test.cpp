// A transformation keeps the choice of Transf > Save labels as it stands when the step is made,
// whichever path made it: the command typed, Last repeat of an earlier step made under the other
// choice, or a macro whose own step was made under the other choice. With the option on an image
// that falls on an existing point is that point; off, it is a new point.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/windows/macro_def_dlg.h"
#include "kernel/vector2.h"
#include "plane/mac_win.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "support/isolated_folders.h"

namespace save_labels_paths {

using kernel::Point2;
using plane_test::PlaneWindow;
using platform::ScriptedResponder;

using SaveLabelsPaths = IsolatedFolders;

constexpr int kCmdSaveLabels = 1158;
constexpr int kCmdLastRepeat = 352;
constexpr int kCmdDefineMacro = 1121;
constexpr int kSegment = 111;

void SetSaveLabels(PlaneWindow& w, bool on) {
  if ((w.history().save_labels != 0) != on) {
    ASSERT_TRUE(w.DispatchCommand(kCmdSaveLabels));
  }
}

// A(0,0), B(0.3,0), C(0.6,0), D(0,0.3), the segment AD, and AD translated by AB with the option on:
// A's image is B, D's is the new point D'(0.3,0.3).
void TranslatedSegment(PlaneWindow& w) {
  for (const Point2 p : {Point2{0, 0}, Point2{0.3L, 0}, Point2{0.6L, 0}, Point2{0, 0.3L}}) w.FreePoint(p.x, p.y);
  ASSERT_EQ(w.Step(kSegment, {0, 3}), 0);
  ASSERT_EQ(w.TranslateStep("1", "AB", "AD"), 0);
  ASSERT_EQ(w.transformImages.image_of[0], 1);
  ASSERT_EQ(plane_test::LastExistingPoint(w.tables()), w.transformImages.image_of[3]);
}

// The same translation of B and D' as a macro made in its own window under the other choice: its
// given points A, B, C, D stand for the target's A, B, B, D'.
void ByMacro(PlaneWindow& target, bool saveLabels) {
  plane_test::LinkedWindow macro(target.OpenMacroWindow());
  ASSERT_NE(macro, nullptr);
  for (const Point2 p : {Point2{0, 0}, Point2{1, 0}, Point2{4, 4}, Point2{5, 5}}) plane_test::FreePointIn(*macro, p.x, p.y);
  macro->history().save_labels = saveLabels ? 0 : 1;
  ASSERT_EQ(macro->TranslateStep("1", "AB", "CD"), 0);
  ScriptedResponder script;
  script.OnDialog("MACDEF", [](platform::Dialog& d) {
    d.ListSelect(engine::kMacroSteps, 4);
    d.PressButton(engine::kMacroStart);
    d.ListSelect(engine::kMacroSteps, 4);
    d.PressButton(engine::kMacroStop);
    d.SetItemText(engine::kMacroVariables, "A,B,C,D");
    d.SetItemText(engine::kMacroReturns, "A,B,C,D");
    d.PressButton(platform::IDOK);
  });
  ASSERT_TRUE(macro->DispatchCommand(kCmdDefineMacro));
  script.FillAndPress("ONEINPUT", {{211, "ABBD'"}}, platform::IDOK);
  ASSERT_EQ(macro->ApplyCommand(false, false), 0);
  EXPECT_TRUE(script.Unexpected().empty());
}

std::vector<Point2> Points(const PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  return {t.xy.begin(), t.xy.begin() + (t.last_point + 1)};
}

// B and D' translated once more by AB, on each path, with the option on and off: the points the
// command typed makes (B's image is C with the option on, a new point beside C with it off), kept
// when the figure is made again under the other choice.
TEST_F(SaveLabelsPaths, EveryPathTakesTheChoiceAsItStandsWhenTheStepIsMade) {
  struct Path {
    const char* name;
    std::function<void(PlaneWindow&, bool)> run;
  };
  const std::vector<Path> paths{
      {"Last repeat", [](PlaneWindow& w, bool) { ASSERT_TRUE(w.DispatchCommand(kCmdLastRepeat)); }},
      {"macro", [](PlaneWindow& w, bool on) { ByMacro(w, on); }},
  };
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "Save labels on" : "Save labels off");
    PlaneWindow typed(0);
    TranslatedSegment(typed);
    SetSaveLabels(typed, on);
    const int before = plane_test::LastExistingPoint(typed.tables());
    ASSERT_EQ(typed.TranslateStep("1", "AB", "BD'"), 0);
    int made = 0;
    for (int i = before + 1; i <= typed.tables().last_point; ++i) made += typed.tables().exists[i];
    ASSERT_EQ(made, on ? 1 : 2);
    for (const Path& path : paths) {
      SCOPED_TRACE(path.name);
      PlaneWindow w(0);
      TranslatedSegment(w);
      SetSaveLabels(w, on);
      path.run(w, on);
      EXPECT_EQ(Points(w), Points(typed));
      SetSaveLabels(w, !on);
      w.ReplayConstruction(true);
      EXPECT_EQ(Points(w), Points(typed));
      w.fileMsg.modified = 0;
    }
    typed.fileMsg.modified = 0;
  }
}

}  // namespace save_labels_paths
