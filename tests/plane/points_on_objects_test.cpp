// A point placed on a segment, circle, hypercycle or horocycle is entered into that object's point
// list whenever its step runs: once, however the figure is replayed (a drag, Undo and Redo, a file
// read again), and so every command that asks whether a point lies on an object finds it there.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/step_dependencies.h"
#include "kernel/construction_record.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace points_on_objects {

using kernel::Real;
using plane_test::PlaneWindow;

using PointsOnObjects = IsolatedFolders;

enum class Object { kOnLine, kOnCircle, kOnHypercycle, kOnHorocycle };

// How often point p stands in the point list of the object.
int TimesListed(const engine::FigureTables& t, Object object, int index, int p) {
  int times = 0;
  const auto count = [&](const kernel::IndexList& list) {
    for (int k = 0; k < list.count; ++k) times += list.entries[k] == p;
  };
  switch (object) {
    case Object::kOnLine: count(t.lines[index].points); break;
    case Object::kOnHypercycle: count(t.hypercycle_points[index].points); break;
    case Object::kOnHorocycle: count(t.horocycle_points[index].points); break;
    case Object::kOnCircle:
      for (int k = 0; k < t.circles[index].count; ++k) times += t.circles[index].points[k] == p;
      break;
  }
  return times;
}

struct Window {
  const char* name;
  std::uint8_t hyperbolic;
  bool halfPlane;
};
const std::vector<Window> kWindows{{"plane", 0, false}, {"disk", 1, false}, {"half-plane", 1, true}};

// In the hyperbolic windows: A, B, the segment AB (line 0), the hypercycle of AB through C, the
// line DE and the horocycle on it (plane_window.h); in the plane the same A, B and AB. Then the
// circle about A through B (circle 0). In the half-plane the figure is carried across once made.
void CommonFigure(PlaneWindow& w, const Window& window) {
  if (window.hyperbolic) {
    plane_test::HypercycleAndHorocycle(w);
  } else {
    ASSERT_EQ(w.Step(111, {w.FreePoint(-0.6L, 0.5L), w.FreePoint(0.6L, 0.5L)}), 0);
  }
  ASSERT_EQ(w.Step(91, {0, 1}), 0);
  if (window.halfPlane) w.ToggleHalfPlane();
}

TEST_F(PointsOnObjects, APlacedPointIsListedOnceAfterItsStepADragUndoRedoAndAReopenedFile) {
  struct Placement {
    const char* name;
    int kind;
    std::vector<int> operands;
    std::string text;
    Object object;
    bool hyperbolicOnly;
  };
  // A and B are points 0 and 1, AB is line 0, the circle about A through B circle 0.
  const std::vector<Placement> placements{
      {"division point beyond B", 101, {0, 1, 0}, "1.5", Object::kOnLine, false},
      {"point at an angle on a circle", 102, {0, 1, 0}, "60", Object::kOnCircle, false},
      {"point on a segment", 201, {0, 1, 0}, "", Object::kOnLine, false},
      {"point on a circle", 202, {0, 1, 0}, "", Object::kOnCircle, false},
      {"random point on a segment", 81, {0, 1, 0}, "", Object::kOnLine, false},
      {"random point on a circle", 82, {0, 1, 0}, "", Object::kOnCircle, false},
      {"point on a hypercycle", 207, {0}, "", Object::kOnHypercycle, true},
      {"point on a horocycle", 209, {0}, "", Object::kOnHorocycle, true},
  };
  const std::string path = std::string(std::getenv("XDG_CONFIG_HOME")) + "/placed.kv";
  for (const Window& window : kWindows) {
    for (const Placement& placement : placements) {
      if (placement.hyperbolicOnly && !window.hyperbolic) continue;
      SCOPED_TRACE(std::string(window.name) + ", " + placement.name);
      PlaneWindow w(window.hyperbolic);
      CommonFigure(w, window);
      const int p = w.tables().last_point + 1;
      w.tables().attrs[p].value = 0.3L;  // the parameter a click on the object gives
      ASSERT_EQ(w.Step(placement.kind, placement.operands, {placement.text}), 0);
      ASSERT_EQ(w.tables().last_point, p);
      EXPECT_EQ(TimesListed(w.tables(), placement.object, 0, p), 1) << "after the step";

      // A drag runs the placing step again, on the object as it stands.
      const std::uint16_t moved[] = {static_cast<std::uint16_t>(p)};
      w.tables().attrs[p].value = 0.4L;
      w.stepEngine.ReplaySteps(engine::DragReplayPositions(w.history(), w.stepEngine.ends, moved));
      EXPECT_EQ(TimesListed(w.tables(), placement.object, 0, p), 1) << "after a drag";

      w.UndoRedo(0, false);
      EXPECT_EQ(TimesListed(w.tables(), placement.object, 0, p), 0) << "after Undo";
      w.UndoRedo(-1, false);
      EXPECT_EQ(TimesListed(w.tables(), placement.object, 0, p), 1) << "after Redo";

      ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
      PlaneWindow read(window.hyperbolic);
      ASSERT_EQ(plane_test::ReadFigureFrom(read, path), 0);
      EXPECT_EQ(TimesListed(read.tables(), placement.object, 0, p), 1) << "in the file read again";
    }
  }
}

// The figure of the commands below: A(0, 0), B, C; the circle about A through B; the segment AC;
// D clicked onto the circle and E onto AC (hyperbolic windows: the same at a fifth of the size).
struct ClickedFigure {
  int a, b, c, d, e;
};
ClickedFigure PointsClickedOntoObjects(PlaneWindow& w, const Window& window) {
  const Real s = window.hyperbolic ? 0.2L : 1;
  ClickedFigure f{};
  f.a = w.FreePoint(0, 0);
  f.b = w.FreePoint(2 * s, 0);
  f.c = w.FreePoint(s, 2 * s);
  EXPECT_EQ(w.Step(91, {f.a, f.b}), 0);
  EXPECT_EQ(w.Step(111, {f.a, f.c}), 0);
  if (window.halfPlane) w.ToggleHalfPlane();
  w.tables().attrs[w.tables().last_point + 1].value = 0.2L;
  EXPECT_EQ(w.Step(202, {f.a, f.b, 0}), 0);
  f.d = w.tables().last_point;
  w.tables().attrs[w.tables().last_point + 1].value = 0.5L;
  EXPECT_EQ(w.Step(201, {f.a, f.c, 0}), 0);
  f.e = w.tables().last_point;
  return f;
}

TEST_F(PointsOnObjects, CommandsFindAPointClickedOntoAnObjectOnIt) {
  for (const Window& window : kWindows) {
    SCOPED_TRACE(window.name);
    PlaneWindow w(window.hyperbolic);
    const ClickedFigure f = PointsClickedOntoObjects(w, window);
    platform::ScriptedResponder script;

    // The tangent through D touches the circle at D.
    ASSERT_EQ(w.NewTangentStep(0, "D", 0), 0);
    EXPECT_EQ(w.history().steps.back().kind, 136);

    // AE is the segment AC already drawn; a parallel to it through E would lie on it.
    const int lines = w.tables().last_line;
    EXPECT_EQ(w.SegmentsLinesRays(111, "AE"), 137);
    EXPECT_EQ(w.tables().last_line, lines);
    std::string ac = "AC";
    std::string e = "E";
    EXPECT_EQ(w.DoParallelPerpendicular(ac, e, 2), 129);

    // Point > on Segment: the division points of AE lie on AC; one beyond C carries the segment on.
    std::string ae = "AE";
    ASSERT_EQ(w.NewDivisionPoints(ae, "0.5"), 0);
    std::string ec = "EC";
    ASSERT_EQ(w.NewDivisionPoints(ec, "2"), 0);
    const kernel::IndexList& listed = w.tables().lines[0].points;
    EXPECT_EQ(listed.entries[listed.count - 1], w.tables().last_point);

    // C may go: AC keeps the points between A and where C was. A is the circle's centre.
    EXPECT_EQ(w.PointDeletionRefusal(f.c), 0);
    EXPECT_EQ(w.PointDeletionRefusal(f.a), engine::kMsgDefinesCircle);
  }
}

TEST_F(PointsOnObjects, PointsPlacedOnAUnitAtARatioOrAngleBelongToTheUnit) {
  PlaneWindow w(0);
  ASSERT_EQ(w.Step(55, {4, 1}, {"1", "0"}), 0);  // a unit square, its corners tagged as one unit
  const int unitTag = w.tables().attrs[0].tag;
  ASSERT_GT(unitTag, 0);
  ASSERT_EQ(w.Step(91, {0, 1}), 0);
  ASSERT_EQ(w.Step(101, {0, 1, 0}, {"0.25"}), 0);
  EXPECT_EQ(w.tables().attrs[w.tables().last_point].tag, unitTag);
  ASSERT_EQ(w.Step(102, {0, 1, 0}, {"45"}), 0);
  EXPECT_EQ(w.tables().attrs[w.tables().last_point].tag, unitTag);
  // On free points, which belong to no unit, they are constructed points like any other.
  const int a = w.FreePoint(3, 3);
  const int b = w.FreePoint(4, 3);
  ASSERT_EQ(w.Step(111, {a, b}), 0);
  ASSERT_EQ(w.Step(101, {a, b, w.tables().last_line}, {"0.5"}), 0);
  EXPECT_EQ(w.tables().attrs[w.tables().last_point].tag, -1);
}

// Figures saved before placed points were listed, one of each placing step (plane, disk,
// half-plane; saved_figures_test.cpp opens them as stored): opened, every placed point stands in
// the list of its object once, as the step that placed it entered it when it ran again.
TEST_F(PointsOnObjects, AFigureSavedBeforeThePointsWereListedOpensWithThemListed) {
  for (const char* name : {"plane-points-on-objects.kv2", "disk-points-on-objects.kvh", "halfplane-points-on-objects.kvh"}) {
    SCOPED_TRACE(name);
    PlaneWindow w(std::string(name).ends_with(".kvh") ? 1 : 0);
    ASSERT_EQ(plane_test::ReadFigureFrom(w, test_support::SourceRoot() + "/tests/plane/data/saved/" + name), 0);
    int placed = 0;
    for (std::size_t i = 0; i < w.history().steps.size(); ++i) {
      const kernel::ConstructionRecord& step = w.history().steps[i];
      const int p = w.stepEngine.ends[i].points;
      const int object = step.operands[2];
      switch (step.kind) {
        case 81: case 101: case 201: EXPECT_EQ(TimesListed(w.tables(), Object::kOnLine, object, p), 1); break;
        case 82: case 102: case 202: EXPECT_EQ(TimesListed(w.tables(), Object::kOnCircle, object, p), 1); break;
        case 207: EXPECT_EQ(TimesListed(w.tables(), Object::kOnHypercycle, step.operands[0], p), 1); break;
        case 209: EXPECT_EQ(TimesListed(w.tables(), Object::kOnHorocycle, step.operands[0], p), 1); break;
        default: continue;
      }
      ++placed;
    }
    EXPECT_EQ(placed, w.model().Hyperbolic ? 8 : 6);
  }
}

}  // namespace points_on_objects
