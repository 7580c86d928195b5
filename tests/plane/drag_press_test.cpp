// The press that starts a drag finds the steps every move runs again and marks what they move.
// What it reads of the history is kept from one press to the next while the figure keeps its
// shape, and only the steps made since are read when nothing else changed; after the figure
// changed (steps made, Undo, Undo and Redo, another figure opened, a swap of labels, the other
// model) a press finds what a press with nothing kept finds, and a drag moves exactly what hangs on
// the dragged point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/step_dependencies.h"
#include "kernel/real.h"
#include "plane/geom_e_win.h"
#include "plane_window.h"
#include "support/isolated_folders.h"
#include "support/mouse_drag.h"
#include "support/source_paths.h"

namespace {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using DragPress = IsolatedFolders;

// What a press found: the steps, whether a relabel follows them, and the points, lines and
// circles it marked as moving.
struct Found {
  std::vector<int> positions;
  bool relabelled = false;
  std::vector<std::uint8_t> points;
  std::vector<std::uint8_t> lines;
  std::vector<std::uint8_t> circles;
};

Found Marked(const PlaneWindow& w, std::vector<int> positions, bool relabelled) {
  return {std::move(positions), relabelled, w.moving.points, w.moving.lines, w.moving.circles};
}

// The window's own press of a drag of point p.
Found WindowPress(PlaneWindow& w, int p) {
  const std::uint16_t moved[] = {static_cast<std::uint16_t>(p)};
  engine::DragSteps steps = w.PressDrag(moved);
  return Marked(w, std::move(steps.positions), steps.relabelled);
}

// The same press with nothing kept, each part found on its own.
Found PressAfresh(PlaneWindow& w, int p) {
  const std::uint16_t moved[] = {static_cast<std::uint16_t>(p)};
  std::vector<int> positions = engine::DragReplayPositions(w.history(), w.stepEngine.ends, moved,
                                                           engine::StepLayouts::kPlane, &w.tables());
  const bool relabelled = w.stepEngine.RelabelsFrom(positions);
  w.MarkMovingObjects(positions, moved);
  return Marked(w, std::move(positions), relabelled);
}

// One more point on the segment of points 0 and 1 (dependent), or of points 2 and 3.
void AddLastStep(PlaneWindow& w, bool dependent) {
  w.tables().attrs[w.tables().last_point + 1].value = 0.7L;
  if (dependent) {
    ASSERT_EQ(w.Step(201, {0, 1, 0}), 0);
  } else {
    ASSERT_EQ(w.Step(201, {2, 3, 1}), 0);
  }
}

// Four free points, a segment from the first two and one from the last two, a point on each, and
// the last step (AddLastStep); the first point is 0. Scaled into the disk in the hyperbolic plane.
void BuildFigure(PlaneWindow& w, bool dependent) {
  const Real s = w.model().Hyperbolic ? 0.2L : 1;
  const int a = w.FreePoint(-2 * s, 0);
  const int b = w.FreePoint(2 * s, 0.5L * s);
  const int c = w.FreePoint(-1 * s, 2 * s);
  const int d = w.FreePoint(1.5L * s, -2 * s);
  ASSERT_EQ(w.Step(111, {a, b, -1}), 0);
  w.tables().attrs[w.tables().last_point + 1].value = 0.3L;
  ASSERT_EQ(w.Step(201, {a, b, 0}), 0);
  ASSERT_EQ(w.Step(111, {c, d, -1}), 0);
  w.tables().attrs[w.tables().last_point + 1].value = 0.6L;
  ASSERT_EQ(w.Step(201, {c, d, 1}), 0);
  AddLastStep(w, dependent);
}

// Drags point 0 with the mouse a little way and checks that every point stands where a whole
// replay of the history puts it.
void DragFirstPointAndCompareWithReplay(PlaneWindow& w) {
  w.DispatchCommand(plane::kModeDragVertices);
  w.UpdateView();
  platform::PointI from;
  w.WorldToPixel(w.tables().xy[0], from);
  const Point2 before = w.tables().xy[0];
  test_support::DragMouse(
      w, {from, {{from.x + 4, from.y + 3}, {from.x + 9, from.y + 5}}, {from.x + 9, from.y + 5}});
  ASSERT_NE(w.tables().xy[0], before) << "the drag did not take the point";
  const engine::FigureTables& t = w.tables();
  std::vector<Point2> dragged(t.xy.begin(), t.xy.begin() + t.last_point + 1);
  w.ReplayConstruction(false);
  for (int i = 0; i <= t.last_point; ++i) {
    EXPECT_NEAR(static_cast<double>(dragged[i].x), static_cast<double>(t.xy[i].x), 1e-12) << "point " << i;
    EXPECT_NEAR(static_cast<double>(dragged[i].y), static_cast<double>(t.xy[i].y), 1e-12) << "point " << i;
  }
}

struct Change {
  const char* name;
  std::uint8_t hyperbolic;
  // Changes the figure, whose last step depends on point 0, between two presses.
  std::function<void(PlaneWindow&, const std::string& folder)> change;
  // Whether the last step depends on point 0 afterwards, and whether a relabel follows the steps
  // a drag of it runs.
  bool lastDepends;
  bool relabelled = false;
};

TEST_F(DragPress, APressAfterTheFigureChangedFindsWhatAFreshPressFinds) {
  const Change changes[] = {
      {"a step made", 0, [](PlaneWindow& w, const std::string&) { AddLastStep(w, false); }, false},
      // A step made after a press is read on its own: here it lists its point on a segment made
      // before it, which the drag then runs again with it.
      {"a step on the segment of point 0 made", 0, [](PlaneWindow& w, const std::string&) { AddLastStep(w, true); },
       true},
      {"two steps made", 0,
       [](PlaneWindow& w, const std::string&) {
         AddLastStep(w, true);
         AddLastStep(w, false);
       },
       false},
      {"a step made, a press, another step made", 0,
       [](PlaneWindow& w, const std::string&) {
         AddLastStep(w, false);
         ASSERT_FALSE(WindowPress(w, 0).positions.empty());
         AddLastStep(w, true);
       },
       true},
      {"a step made, a press, Undo", 0,
       [](PlaneWindow& w, const std::string&) {
         AddLastStep(w, false);
         ASSERT_FALSE(WindowPress(w, 0).positions.empty());
         ASSERT_EQ(w.UndoRedo(0, true), 1);
       },
       true},
      {"a step made, a press, Undo, another step made", 0,
       [](PlaneWindow& w, const std::string&) {
         AddLastStep(w, false);
         ASSERT_FALSE(WindowPress(w, 0).positions.empty());
         ASSERT_EQ(w.UndoRedo(0, true), 1);
         AddLastStep(w, true);
       },
       true},
      {"Undo, then another step of the same kind", 0,
       [](PlaneWindow& w, const std::string&) {
         ASSERT_EQ(w.UndoRedo(0, true), 1);
         AddLastStep(w, false);
       },
       false},
      {"Undo", 0, [](PlaneWindow& w, const std::string&) { ASSERT_EQ(w.UndoRedo(0, true), 1); }, false},
      {"Undo and Redo", 0,
       [](PlaneWindow& w, const std::string&) {
         ASSERT_EQ(w.UndoRedo(0, true), 1);
         ASSERT_EQ(w.UndoRedo(-1, true), 1);
       },
       true},
      {"another figure of as many steps opened", 0,
       [](PlaneWindow& w, const std::string& folder) {
         PlaneWindow other(0);
         other.SetView(0, 0, 5, 5, false);
         BuildFigure(other, false);
         const std::string path = folder + "/other.kv2";
         ASSERT_TRUE(plane_test::SaveFigureTo(other, path));
         ASSERT_EQ(plane_test::ReadFigureFrom(w, path), 0);
       },
       false},
      // The same number of changes as of steps made, but not by steps made: read whole.
      {"another figure of one more step opened", 0,
       [](PlaneWindow& w, const std::string& folder) {
         PlaneWindow other(0);
         other.SetView(0, 0, 5, 5, false);
         BuildFigure(other, false);
         AddLastStep(other, false);
         const std::string path = folder + "/longer.kv2";
         ASSERT_TRUE(plane_test::SaveFigureTo(other, path));
         ASSERT_EQ(plane_test::ReadFigureFrom(w, path), 0);
       },
       false},
      {"a swap of two labels", 0,
       [](PlaneWindow& w, const std::string&) {
         ASSERT_EQ(w.Step(123, {2, 3}), 0);
       },
       false, true},
      {"the other model", 1,
       [](PlaneWindow& w, const std::string&) { w.DispatchCommand(plane::kCmdUpperHalfPlane); }, true},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    PlaneWindow w(c.hyperbolic);
    if (!c.hyperbolic) w.SetView(0, 0, 5, 5, false);
    BuildFigure(w, true);
    if (HasFatalFailure()) return;
    // The first press reads the figure as it stands.
    ASSERT_FALSE(WindowPress(w, 0).positions.empty());
    c.change(w, folder_.string());
    if (HasFatalFailure()) return;
    const Found kept = WindowPress(w, 0);
    const Found fresh = PressAfresh(w, 0);
    EXPECT_EQ(kept.positions, fresh.positions);
    EXPECT_EQ(kept.relabelled, fresh.relabelled);
    EXPECT_EQ(kept.points, fresh.points);
    EXPECT_EQ(kept.lines, fresh.lines);
    EXPECT_EQ(kept.circles, fresh.circles);
    const int last = static_cast<int>(w.history().steps.size()) - 1;
    const bool lastRuns = !kept.positions.empty() && kept.positions.back() == last;
    EXPECT_EQ(lastRuns, c.lastDepends);
    EXPECT_EQ(kept.relabelled, c.relabelled);
    w.moving = {};
    DragFirstPointAndCompareWithReplay(w);
  }
}

// A whole replay notes what a press reads of each step while it runs them, so the first press after
// an open (or an Undo, or a motion of the whole figure) reads none again: what it noted is what a
// read of the whole history finds, and the press finds the steps of a press that reads everything,
// in the saved figures of every model, after they are opened and after an Undo.
TEST_F(DragPress, TheShapeAReplayNotesIsTheShapeAWholeReadFinds) {
  int noted = 0;
  int figures = 0;
  for (const char* folder : {"saved", "previous"}) {
    for (const auto& entry : std::filesystem::directory_iterator(test_support::SourceRoot() + "/tests/plane/data/" + folder)) {
      const std::string name = entry.path().filename().string();
      const std::string extension = entry.path().extension().string();
      if (extension != ".kvh" && extension != ".kv2") continue;
      SCOPED_TRACE(name);
      PlaneWindow w(extension == ".kvh" ? 1 : 0);
      if (plane_test::ReadFigureFrom(w, entry.path().string()) != 0) continue;
      ++figures;
      const auto check = [&](const char* stage) {
        SCOPED_TRACE(stage);
        const engine::StepShape* shape = w.stepEngine.NotedShape();
        if (shape == nullptr) return;
        ++noted;
        engine::StepShape read;
        read.Read(w.history(), w.stepEngine.ends, 0);
        EXPECT_TRUE(shape->SameAs(read));
        const int last = std::min<int>(w.tables().last_point, 12);
        for (int p = 0; p <= last; ++p) {
          if (!w.tables().PointExists(p)) continue;
          const Found kept = WindowPress(w, p);
          const Found fresh = PressAfresh(w, p);
          EXPECT_EQ(kept.positions, fresh.positions) << "point " << p;
          EXPECT_EQ(kept.relabelled, fresh.relabelled) << "point " << p;
          EXPECT_EQ(kept.points, fresh.points) << "point " << p;
          w.moving = {};
        }
      };
      check("opened");
      if (w.history().steps.size() < 2 || w.UndoRedo(0, true) != 1) continue;
      check("undone");
    }
  }
  EXPECT_GT(figures, 50);
  // Most figures are noted whole; a figure whose steps name what a later step makes is read.
  EXPECT_GT(noted, figures);
}

}  // namespace

