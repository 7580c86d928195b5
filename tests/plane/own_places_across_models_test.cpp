// A step of a hyperbolic window that places points of its own by a direction or the coordinates of
// the model places each of them at one point of the plane whichever model shows the figure: switched
// to the other model, every point stands at the map of its place, whichever model the step was made
// in, and the way back, Undo and Redo and a file keep it. A place such a step would give outside the
// plane makes no point.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "kernel/construction_record.h"
#include "platform/scripted_responder.h"
#include "plane_window.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace own_places_across_models_test {
namespace {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using OwnPlacesAcrossModels = IsolatedFolders;

constexpr int kCmdUndo = 98;
constexpr int kCmdRedo = 94;
constexpr Real kNear = 1e-9L;

// Four points in the disk, the triangle ABC on the first three.
void BaseFigure(PlaneWindow& w) {
  const Real xy[][2] = {{0.1L, 0.05L}, {0.45L, 0.1L}, {0.2L, 0.4L}, {-0.3L, -0.2L}};
  for (const auto& p : xy) w.FreePoint(p[0], p[1]);
}

struct Places {
  std::vector<Point2> xy;
  std::vector<bool> exists;
};

Places PlacesOf(const PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  Places p;
  for (int i = 0; i <= t.last_point; ++i) {
    p.xy.push_back(t.xy[static_cast<std::size_t>(i)]);
    p.exists.push_back(t.exists[static_cast<std::size_t>(i)] != 0);
  }
  return p;
}

// The places as the other model holds them.
Places Mapped(Places p, bool toHalfPlane) {
  for (Point2& q : p.xy) {
    if (toHalfPlane) {
      engine::DiskToHalfPlane(q);
    } else {
      engine::HalfPlaneToDisk(q);
    }
  }
  return p;
}

// "" when `got` holds the points of `expected` within kNear, else the first that differs.
std::string Differs(const Places& expected, const Places& got) {
  if (expected.xy.size() != got.xy.size()) return std::to_string(got.xy.size()) + " points";
  for (std::size_t i = 0; i < expected.xy.size(); ++i) {
    if (expected.exists[i] != got.exists[i]) return "point " + std::to_string(i) + (got.exists[i] ? " came" : " went");
    if (!expected.exists[i]) continue;
    const Point2 a = expected.xy[i];
    const Point2 b = got.xy[i];
    if (!(std::hypot(a.x - b.x, a.y - b.y) <= kNear)) {
      char text[128];
      std::snprintf(text, sizeof text, "point %zu at (%.9Lf, %.9Lf) for (%.9Lf, %.9Lf)", i, b.x, b.y, a.x, a.y);
      return text;
    }
  }
  return "";
}

struct Case {
  const char* name;
  std::function<void(PlaneWindow&)> make;
};

const Case kCases[] = {
    {"point of the circle about C by radius",
     [](PlaneWindow& w) { ASSERT_EQ(w.Step(92, {2, 1250, -1, 0, 0, 0}, {"0.5"}), 0); }},
    {"point of ABC by shares", [](PlaneWindow& w) { ASSERT_EQ(w.Step(106, {-1, 0, 1, 2}, {"0.3", "0.4"}), 0); }},
    {"Brocard point of ABC", [](PlaneWindow& w) { ASSERT_EQ(w.Step(126, {0, 1, 2}), 0); }},
    {"Apollonian circle of AB", [](PlaneWindow& w) { ASSERT_EQ(w.Step(129, {0, 1}, {"2"}), 0); }},
    {"Apollonian circle of AD", [](PlaneWindow& w) { ASSERT_EQ(w.Step(129, {0, 3}, {"3"}), 0); }},
    {"Brocard point of ABC attached from AB onto CD",
     [](PlaneWindow& w) {
       ASSERT_EQ(w.Step(126, {0, 1, 2}), 0);
       std::string figure = "ABE";
       std::string chain = "CD";
       ASSERT_EQ(w.DoAttachFigure(figure, chain, nullptr, 1), 0);
     }},
};

TEST_F(OwnPlacesAcrossModels, EachPointIsTheMapOfItsPlaceInTheOtherModel) {
  for (const Case& c : kCases) {
    for (const bool madeInHalfPlane : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (madeInHalfPlane ? ", made in the half-plane" : ", made in the disk"));
      PlaneWindow w(1);
      BaseFigure(w);
      if (madeInHalfPlane) w.ToggleHalfPlane();
      c.make(w);
      if (HasFatalFailure()) return;
      const Places made = PlacesOf(w);
      w.ToggleHalfPlane();
      const Places switched = PlacesOf(w);
      EXPECT_EQ(Differs(Mapped(made, !madeInHalfPlane), switched), "");
      ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
      ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
      EXPECT_EQ(Differs(Mapped(made, !madeInHalfPlane), PlacesOf(w)), "") << "after Undo and Redo";
      w.ToggleHalfPlane();
      EXPECT_EQ(Differs(made, PlacesOf(w)), "") << "switched back";
      // Saved from the other model and opened, the figure stands where it stood.
      w.ToggleHalfPlane();
      const std::string path = folder_.string() + "/switched.kvh";
      ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
      PlaneWindow opened(1);
      platform::ScriptedResponder script;
      ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
      const Places inDisk = madeInHalfPlane ? Mapped(made, false) : made;
      if (opened.model().HalfPlane) {
        EXPECT_EQ(Differs(Mapped(inDisk, true), PlacesOf(opened)), "") << "opened";
      } else {
        EXPECT_EQ(Differs(inDisk, PlacesOf(opened)), "") << "opened";
      }
      opened.Destroy();
      w.Destroy();
    }
  }
}

// The Apollonian circle of A(0.1, 0.05) and B(0.45, 0.1) at 1.5 meets line AB inside the disk
// once: its outer point, in the disk's coordinates, lies outside it, no point of the plane, so it is
// not made, shown in neither model, and nothing is built on it; at 1.2 its centre lies there too, and
// the step is refused.
TEST_F(OwnPlacesAcrossModels, AnApollonianPointOutsideThePlaneIsNotMade) {
  for (const bool halfPlane : {false, true}) {
    SCOPED_TRACE(halfPlane ? "half-plane" : "disk");
    PlaneWindow w(1);
    BaseFigure(w);
    if (halfPlane) w.ToggleHalfPlane();
    ASSERT_EQ(w.Step(129, {0, 1}, {"1.5"}), 0);
    const engine::FigureTables& t = w.tables();
    const int inner = t.last_point - 2;
    const int outer = t.last_point - 1;
    const int centre = t.last_point;
    EXPECT_TRUE(t.exists[inner]);
    EXPECT_TRUE(t.exists[centre]);
    EXPECT_FALSE(t.exists[outer]);
    EXPECT_NE(w.Step(111, {0, outer}), 0);
    w.ToggleHalfPlane();
    EXPECT_FALSE(t.exists[outer]);
    EXPECT_TRUE(t.exists[centre]);
    EXPECT_NE(w.Step(129, {0, 1}, {"1.2"}), 0);
    w.Destroy();
  }
}

// A figure an earlier program saved in the disk keeps the places its steps gave each model there:
// the point of a circle by radius listed in the half-plane where that program listed it.
TEST_F(OwnPlacesAcrossModels, AnEarlierFileKeepsItsPlacesInEachModel) {
  PlaneWindow w(1);
  platform::ScriptedResponder script;
  ASSERT_EQ(plane_test::ReadFigureFrom(w, test_support::SourceRoot() + "/tests/plane/data/previous/disk-own-places-by-model.kvh"), 0);
  if (w.model().HalfPlane) w.ToggleHalfPlane();
  std::string name = "D";
  std::array<std::uint16_t, 2> found{};
  ASSERT_GE(w.tables().ParsePointList(name, found, 1), 0);
  const int d = found[0];
  w.ToggleHalfPlane();
  const Point2 listed = w.tables().xy[static_cast<std::size_t>(d)];
  EXPECT_NEAR(static_cast<double>(listed.x), 1.88254, 1e-5);
  EXPECT_NEAR(static_cast<double>(listed.y), 0.72683, 1e-5);
  w.Destroy();
}

}  // namespace
}  // namespace own_places_across_models_test
