// Every command of every window kind the launcher opens, run from its item on the window as it
// opens (the geometry windows and the Voronoi window also with a figure of one point), and once
// more when it changed the window: each is grey, or changes the figure, the view or a setting,
// opens a window or a dialog, or says why it does nothing. None does nothing without a word; the
// modified mark alone is no word (MENU_WALK_TRACE=1 names each command as it runs).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/windows/geom10_win.h"
#include "plane/geom11_win.h"
#include "solid/geom_p_win.h"
#include "special/voronoi_win.h"
#include "view/qel_wing.h"
#include "launched_windows.h"
#include "support/menu_walk.h"

namespace {

using namespace launched_windows;

// What a geometry window keeps that a command may change without showing it (the modified mark
// shows nothing and keeps nothing of the figure).
std::string Kept(view::TQELWin& window) {
  std::string kept = window.fileMsg.fileName;
  if (auto* g = dynamic_cast<engine::TGeom10Win*>(&window)) {
    kept += " " + std::to_string(g->history().steps.size()) + " " + std::to_string(g->history().redo.size()) + " " +
            std::to_string(g->tables().last_point) + " " + std::to_string(g->fills.size()) + " " +
            std::to_string(g->textItems.measurements.size()) + " " + std::to_string(g->labelDisplay.labelMode);
  }
  // The label offset the next points take.
  if (auto* g = dynamic_cast<plane::TGeom11Win*>(&window)) kept += " " + std::to_string(g->defaultLabelOffset);
  return kept;
}

// Where a window looks from: its view and, in space and on the ball, its observer.
std::string Viewpoint(view::TQELWin& window) {
  std::string viewpoint;
  if (auto* w = dynamic_cast<view::TQELWing*>(&window)) {
    const view::ViewMapping& m = w->mapping;
    viewpoint = std::to_string(m.centre.x) + " " + std::to_string(m.centre.y) + " " + std::to_string(m.halfWidth) +
                " " + std::to_string(m.halfHeight);
  }
  if (auto* p = dynamic_cast<solid::TGeomPWin*>(&window)) {
    viewpoint += " " + std::to_string(p->observer.x) + " " + std::to_string(p->observer.y) + " " +
                 std::to_string(p->observer.z);
  }
  return viewpoint;
}

// Hides the tool dialogs a command left open and puts the modified mark back as the window
// opened.
void Settle(view::TQELWin& window, bool modified) {
  window.fileMsg.modified = modified;
  if (auto* g = dynamic_cast<plane::TGeom11Win*>(&window)) g->HideToolDialogs();
}

// A point of the figure, as Point > Coordinates makes it in space and on the ball, a click makes it
// in the plane and the right button makes a site of the Voronoi diagram.
void AddPoint(int kind, view::TQELWin& window) {
  if (kind == kVoronoi) {
    dynamic_cast<special::TGeomVWin&>(window).AddOrDeleteSite({40, 30});
    return;
  }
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

// Not run: Units > Random > Coasters draws shapes until a key is pressed, so it is never silent
// (its own test presses the key: FillsFunctions.TheRandomShapesRunUntilAKeyAndLeaveTheFigureAlone);
// File > New leaves a new figure as it is.
constexpr int kCmdCoasters = 7778, kCmdNew = 78;

class SilentCommands : public LaunchedWindows, public testing::WithParamInterface<int> {
 protected:
  std::vector<std::string> Walk(bool onePoint) {
    const int kind = GetParam();
    menu_walk::WindowInState state;
    state.open = [this, kind, onePoint] {
      view::TQELWin* w = Launch(kind);
      if (!w) return w;
      w->SetClientSize(160, 120);
      if (onePoint) AddPoint(kind, *w);
      return w;
    };
    state.kept = Kept;
    state.viewpoint = Viewpoint;
    state.settle = [onePoint](view::TQELWin& w) { Settle(w, onePoint); };
    state.folder = SettingsFolderPath();
    return menu_walk::SilentCommands(state, {kCmdCoasters, kCmdNew});
  }

  void ExpectNoneSilent(bool onePoint) {
    const std::vector<std::string> silent = Walk(onePoint);
    EXPECT_TRUE(silent.empty()) << testing::PrintToString(silent);
  }
};

TEST_P(SilentCommands, NoCommandOfTheNewWindowDoesNothingWithoutAWord) { ExpectNoneSilent(false); }

TEST_P(SilentCommands, NoCommandOfAFigureOfOnePointDoesNothingWithoutAWord) {
  const int kind = GetParam();
  if (kind != kPlane && kind != kHyperbolic && kind != kSolid && kind != kSpherical && kind != kVoronoi) GTEST_SKIP();
  ExpectNoneSilent(true);
}

INSTANTIATE_TEST_SUITE_P(EveryWindowKind, SilentCommands, testing::ValuesIn(kEveryKind));

}  // namespace
