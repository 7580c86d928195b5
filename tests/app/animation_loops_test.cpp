// Every animation of a window is a modal loop of that window which takes the keyboard and the
// mouse: while it runs, the window holds the input, its tool dialogs are greyed and take nothing,
// and a key typed in one of them reaches the animation; afterwards all is given back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/windows/do_undo_dlg.h"
#include "engine/windows/geom10_win.h"
#include "engine/windows/slide_dlg.h"
#include "launched_windows.h"
#include "platform/dialog.h"
#include "platform/modal_loop.h"
#include "platform/modeless_dialogs.h"
#include "platform/scripted_responder.h"

namespace {

using launched_windows::kPlane;
using launched_windows::kHyperbolic;
using launched_windows::kSolid;
using launched_windows::LaunchedWindows;
using platform::ModalLoop;

constexpr int kCmdCoordinates = 789;
constexpr int kCmdSliderHash = 691;
constexpr int kCmdRandomShapes = 7778;
constexpr int kCmdUnitRotations = 833;
constexpr int kCmdRandomTetrahedron = 1207;

using AnimationLoops = LaunchedWindows;

TEST_F(AnimationLoops, EachAnimationHoldsTheKeyboardAndTheMouseOfItsWindow) {
  struct Case {
    const char* name;
    int kind;
    const char* coordinates;  // the window's Point > Coordinates dialog
    std::function<void(engine::TGeom10Win&)> start;
  };
  const auto command = [](int id) { return [id](engine::TGeom10Win& w) { ASSERT_TRUE(w.DispatchCommand(id)); }; };
  const Case cases[] = {
      {"slider", kPlane, "XYINPUT",
       [](engine::TGeom10Win& w) {
         ASSERT_TRUE(w.DispatchCommand(kCmdSliderHash));
         ASSERT_NE(w.sliderDialog(0), nullptr);
         w.sliderDialog(0)->PressButton(engine::kSliderCycle);
       }},
      {"random shapes", kPlane, "XYINPUT", command(kCmdRandomShapes)},
      {"baseballs", kHyperbolic, "XYINPUT", command(kCmdRandomShapes)},
      {"slow replay", kPlane, "XYINPUT", command(engine::kCmdReplaySlowMotion)},
      {"unit rotations", kSolid, "XYZINPUT",
       [](engine::TGeom10Win& w) {
         ASSERT_TRUE(w.DispatchCommand(kCmdRandomTetrahedron));
         ASSERT_TRUE(w.DispatchCommand(kCmdUnitRotations));
       }},
      {"slow replay in space", kSolid, "XYZINPUT", command(engine::kCmdReplaySlowMotion)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* w = dynamic_cast<engine::TGeom10Win*>(Launch(c.kind));
    ASSERT_NE(w, nullptr);
    // A point made by the coordinates dialog, which stays open.
    ASSERT_TRUE(w->DispatchCommand(kCmdCoordinates));
    platform::Dialog* coordinates = platform::FindModelessDialog(*w, c.coordinates);
    ASSERT_NE(coordinates, nullptr);
    coordinates->SetItemText(engine::kDoUndoFirstEdit, "0.5");
    coordinates->PressButton(engine::kDoUndoMark);
    ASSERT_GE(w->history().steps.size(), 1u);

    bool held = false;
    bool greyed = false;
    bool ended = false;
    bool madeNothing = false;
    platform::ScriptedResponder script;
    script.OnLoop([&](ModalLoop& loop) {
      held = ModalLoop::InputHolder() == w;
      greyed = !coordinates->IsItemEnabled(engine::kDoUndoMark);
      // What the user does in the dialog meanwhile makes nothing; the Q typed there ends the run.
      const std::size_t steps = w->history().steps.size();
      coordinates->SetItemText(engine::kDoUndoFirstEdit, "0.25");
      coordinates->PressButton(engine::kDoUndoMark);
      madeNothing = w->history().steps.size() == steps;
      coordinates->PressKeyInItem(engine::kDoUndoFirstEdit, 'Q');
      ended = loop.ended();
    });
    c.start(*w);
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(held);
    EXPECT_TRUE(greyed);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(madeNothing);
    EXPECT_EQ(ModalLoop::InputHolder(), nullptr);
    EXPECT_TRUE(coordinates->IsItemEnabled(engine::kDoUndoMark));
    EXPECT_TRUE(script.Unexpected().empty());
    w->fileMsg.modified = 0;
  }
}

}  // namespace
