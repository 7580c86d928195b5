// Every command of every window kind the launcher opens, run from its item on the window as it
// opens (the geometry windows also with a figure of one point): each is grey, or changes the
// figure, the view or a setting, opens a window or a dialog, or says why it does nothing. None
// does nothing without a word.
// Disabled for now: the walk takes minutes a window kind under the sanitizers, and Units > Random >
// Coasters (7778) runs its animation without a loop the responder can end. Run it by hand with
// --gtest_also_run_disabled_tests (MENU_WALK_TRACE=1 names each command as it runs).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/windows/geom10_win.h"
#include "launched_windows.h"
#include "support/menu_walk.h"

namespace {

using namespace launched_windows;

// What a geometry window keeps that a command may change without showing it.
std::string Kept(view::TQELWin& window) {
  std::string kept = window.fileMsg.fileName + " " + std::to_string(window.fileMsg.modified);
  if (auto* g = dynamic_cast<engine::TGeom10Win*>(&window)) {
    kept += " " + std::to_string(g->history().steps.size()) + " " + std::to_string(g->history().redo.size()) + " " +
            std::to_string(g->tables().last_point) + " " + std::to_string(g->fills.size()) + " " +
            std::to_string(g->textItems.measurements.size());
  }
  return kept;
}

// A point of the figure, as Point > Coordinates makes it in space and on the ball and a click
// makes it in the plane.
void AddPoint(int kind, view::TQELWin& window) {
  auto& g = dynamic_cast<engine::TGeom10Win&>(window);
  if (kind == kSolid || kind == kSpherical) {
    engine::DialogTexts texts{"0.3", "0.2", "0.9", "", ""};
    ASSERT_EQ(g.DoPointFromCoordinates3D(texts, 2), 0);
  } else {
    engine::FigureTables& t = g.tables();
    t.xy[static_cast<std::size_t>(t.last_point + 1)] = {0.1L, 0.2L};
    g.history().BeginStep(121, static_cast<std::int16_t>(t.FindFreeLabel()));
    ASSERT_EQ(g.RunNewStep(), 0);
  }
  g.wing.pictureValid = 0;
}

class SilentCommands : public LaunchedWindows, public testing::WithParamInterface<int> {
 protected:
  std::vector<std::string> Walk(bool onePoint) {
    const int kind = GetParam();
    menu_walk::WindowInState state;
    state.open = [this, kind, onePoint] {
      view::TQELWin* w = Launch(kind);
      if (!w) return w;
      w->SetClientSize(240, 180);
      if (onePoint) AddPoint(kind, *w);
      return w;
    };
    state.kept = Kept;
    state.folder = SettingsFolderPath();
    return menu_walk::SilentCommands(state);
  }
};

TEST_P(SilentCommands, DISABLED_NoCommandOfTheNewWindowDoesNothingWithoutAWord) {
  const std::vector<std::string> silent = Walk(false);
  EXPECT_TRUE(silent.empty()) << testing::PrintToString(silent);
}

TEST_P(SilentCommands, DISABLED_NoCommandOfAFigureOfOnePointDoesNothingWithoutAWord) {
  const int kind = GetParam();
  if (kind != kPlane && kind != kHyperbolic && kind != kSolid && kind != kSpherical) GTEST_SKIP();
  const std::vector<std::string> silent = Walk(true);
  EXPECT_TRUE(silent.empty()) << testing::PrintToString(silent);
}

INSTANTIATE_TEST_SUITE_P(EveryWindowKind, SilentCommands, testing::ValuesIn(kEveryKind));

}  // namespace
