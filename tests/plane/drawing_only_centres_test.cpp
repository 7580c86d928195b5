// In a hyperbolic window, a centre that a circle of the drawing is drawn about and that each model
// places at another point of the plane (the centre of an arc at right angles to a circle, the centre
// of a circle of a figure attached from a source window, the centre of a copy of such a circle) is
// a point of the drawing only: neither shown, nor found at a click, nor fitted into the view. Every
// other point, a copy's image of such a centre among them, is one point of the plane whichever
// model shows the figure, across Undo and Redo, a switch of model and a file.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_primitives.h"
#include "kernel/construction_record.h"
#include "kernel/random.h"
#include "kernel/vector2.h"
#include "platform/scripted_responder.h"
#include "plane_window.h"
#include "support/hyperbolic_test_support.h"
#include "support/isolated_folders.h"

namespace drawing_only_centres {
namespace {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using DrawingOnlyCentres = IsolatedFolders;

constexpr std::uint16_t kNone = 0xFFFF;
constexpr int kCmdUndo = 98;
constexpr int kCmdRedo = 94;
constexpr Real kSamePlace = 1e-9L;

int PointAt(plane::TGeomEWin& w, Point2 disk) {
  const Point2 p = engine_test::InModel(w.model(), disk);
  return plane_test::FreePointIn(w, p.x, p.y);
}

std::vector<std::uint8_t> DrawingOnly(const PlaneWindow& w) {
  std::vector<std::uint8_t> only = engine::PointsOfTheDrawingOnly(w.tables(), w.model());
  only.resize(static_cast<std::size_t>(w.tables().last_point) + 1, 0);
  return only;
}

// The circle about A(0, 0) through B(1/2, 0) of the disk and the arc at right angles to it through
// U(0.4, 0.1) and V(0.4, -0.1): the arc's centre lies inside the disk, at (0.525, 0) as the disk
// draws it and at another point of the plane as the half-plane draws it. The index of the arc.
int ArcInsideTheDisk(plane::TGeomEWin& w) {
  const int a = PointAt(w, {0, 0});
  const int b = PointAt(w, {0.5L, 0});
  EXPECT_EQ(plane_test::StepIn(w, 91, {a, b, kNone, 0, 0, 0}), 0);
  const int circle = w.tables().last_circle;
  const int u = PointAt(w, {0.4L, 0.1L});
  const int v = PointAt(w, {0.4L, -0.1L});
  EXPECT_EQ(plane_test::StepIn(w, 118, {circle, u, v}), 0);
  return w.tables().last_circle;
}

std::string EveryPoint(const PlaneWindow& w) {
  std::string every;
  for (int i = 0; i <= w.tables().last_point; ++i) w.tables().AppendPointName(every, i);
  return every;
}

// Edit > Import > Attach of a source window holding ArcInsideTheDisk (the source's first two points
// carried onto two new points of w).
void ImportTheArc(PlaneWindow& w) {
  const int c = PointAt(w, {-0.4L, -0.3L});
  const int d = PointAt(w, {-0.4L, 0.05L});
  plane_test::LinkedWindow from(w.OpenSourceWindow());
  ASSERT_NE(from, nullptr);
  ArcInsideTheDisk(*from);
  std::string given;
  from->tables().AppendPointName(given, 0);
  from->tables().AppendPointName(given, 1);
  std::string onto;
  w.tables().AppendPointName(onto, c);
  w.tables().AppendPointName(onto, d);
  platform::ScriptedResponder script;
  script.FillAndPress("TWOINPUT", {{211, given}, {212, onto}}, platform::IDOK);
  ASSERT_EQ(from->AttachImport(false), 0);
}

struct Case {
  const char* name;
  std::function<void(PlaneWindow&)> make;
};

const Case kCases[] = {
    {"arc at right angles", [](PlaneWindow& w) { ArcInsideTheDisk(w); }},
    {"its copy attached from AB onto two points",
     [](PlaneWindow& w) {
       ArcInsideTheDisk(w);
       const std::string every = EveryPoint(w);
       const int c = PointAt(w, {-0.4L, -0.3L});
       const int d = PointAt(w, {-0.4L, 0.05L});
       ASSERT_EQ(w.Step(155, {0, 1, c, d, 0}, {every}), 0);
     }},
    {"its duplicate",
     [](PlaneWindow& w) {
       ArcInsideTheDisk(w);
       ASSERT_EQ(plane_test::DuplicateStep(w, EveryPoint(w), "0.5"), 0);
     }},
    {"its circles attached from a source window", [](PlaneWindow& w) { ImportTheArc(w); }},
};

// Every case made in either model: the centres of the drawing only as made stay such in both models,
// and every other point stands at the same point of the plane, as made, after Undo and Redo, shown
// in the other model (Undo and Redo there too) and back, and opened from its file.
TEST_F(DrawingOnlyCentres, EveryOtherPointIsOnePointOfThePlaneInBothModels) {
  for (const Case& k : kCases) {
    for (const bool madeInHalfPlane : {false, true}) {
      SCOPED_TRACE(std::string(k.name) + (madeInHalfPlane ? ", made in the half-plane" : ", made in the disk"));
      kernel::SeedRandom(11);
      PlaneWindow w(1);
      if (madeInHalfPlane) w.ToggleHalfPlane();
      k.make(w);
      if (HasFatalFailure()) return;
      const engine::FigureTables& t = w.tables();
      const std::vector<std::uint8_t> only = DrawingOnly(w);
      // Every circle of the drawing made about a point that each model places elsewhere.
      int centres = 0;
      for (int c = 0; c <= t.last_circle; ++c) {
        const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
        if (!circle.exists || !t.InDrawingPlane(c)) continue;
        EXPECT_NE(only[circle.centre], 0) << "the centre of circle " << c << " is shown";
        ++centres;
      }
      EXPECT_GE(centres, 1);
      std::vector<Point2> made;
      for (int i = 0; i <= t.last_point; ++i) made.push_back(engine::DiskFromStored(w.model(), t.xy[i]));
      const std::string path = (folder_ / "centres.kvh").string();
      ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
      PlaneWindow opened(1);
      if (madeInHalfPlane) opened.ToggleHalfPlane();
      ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
      for (PlaneWindow* shown : {&w, &opened}) {
        for (const char* stage : {"as made", "undone and redone", "switched", "undone and redone there", "switched back"}) {
          SCOPED_TRACE(std::string(shown == &w ? "" : "opened, ") + stage);
          if (stage[0] == 's') shown->ToggleHalfPlane();
          if (stage[0] == 'u') {
            ASSERT_TRUE(shown->DispatchCommand(kCmdUndo));
            ASSERT_TRUE(shown->DispatchCommand(kCmdRedo));
          }
          const engine::FigureTables& now = shown->tables();
          ASSERT_EQ(now.last_point, t.last_point);
          EXPECT_EQ(DrawingOnly(*shown), only);
          for (int i = 0; i <= now.last_point; ++i) {
            if (!now.exists[i] || only[static_cast<std::size_t>(i)] != 0) continue;
            EXPECT_POINT2_NEAR(engine::DiskFromStored(shown->model(), now.xy[i]), made[static_cast<std::size_t>(i)],
                               kSamePlace)
                << "point " << i;
          }
        }
      }
      opened.Destroy();
      w.Destroy();
    }
  }
}

// In the half-plane: the circle about A(0, 1) through B(0, 1.6) and the arc at right angles to it
// through U(-0.2, 1.15) and V(0.2, 1.15), whose centre stands far above the figure, inside the
// half-plane. After Undo and Redo the view is fitted to the figure without it, and a click at its
// place finds no point. Steps of the revision before show such centres where they stand inside
// the model.
TEST_F(DrawingOnlyCentres, TheCentreOfAnArcAtRightAnglesIsNeitherFittedNorClicked) {
  PlaneWindow w(1);
  w.ToggleHalfPlane();
  const int a = w.FreePoint(0, 1);
  const int b = w.FreePoint(0, 1.6L);
  ASSERT_EQ(w.Step(91, {a, b, kNone, 0, 0, 0}), 0);
  const int u = w.FreePoint(-0.2L, 1.15L);
  const int v = w.FreePoint(0.2L, 1.15L);
  ASSERT_EQ(w.Step(118, {w.tables().last_circle, u, v}), 0);
  const engine::FigureTables& t = w.tables();
  const int centre = t.circles[static_cast<std::size_t>(t.last_circle)].centre;
  const Point2 far = t.xy[static_cast<std::size_t>(centre)];
  ASSERT_GT(far.y, 4);
  ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
  const kernel::Box2& box = w.mapping.box;
  EXPECT_LT(box.ymax, far.y) << "the view takes in the arc's centre";
  for (int i = 0; i <= t.last_point; ++i) {
    if (i == centre) continue;
    EXPECT_TRUE(w.InView(t.xy[static_cast<std::size_t>(i)])) << "point " << i;
  }
  w.SetView(far.x, far.y, 2, 2, false);
  w.UpdateView();
  platform::PointI pixel;
  ASSERT_TRUE(w.PointToScreen(centre, pixel));
  EXPECT_EQ(w.PointAtMouse(pixel, 2 * w.mapping.unitsPerPixelX), -1);
  w.Destroy();
  // Steps of the revision before keep their rules: the arc's centre, and the centre a circle
  // attached from a source window is drawn about, are shown in the disk where they stand inside it.
  for (const bool imported : {false, true}) {
    SCOPED_TRACE(imported ? "attached from a source window" : "arc at right angles");
    PlaneWindow earlier(1);
    if (imported) {
      ImportTheArc(earlier);
    } else {
      ArcInsideTheDisk(earlier);
    }
    if (HasFatalFailure()) return;
    for (std::size_t k = 0; k < earlier.history().steps.size(); ++k) {
      kernel::ConstructionRecord& step = earlier.history().StepAt(k);
      if (step.kind == 118 || step.kind == 95)
        step.revision = kernel::RevisionOf(kernel::kRevisionImageCircleCentreOfTheDrawingOnly);
    }
    earlier.ReplayConstruction(true);
    const engine::FigureTables& et = earlier.tables();
    const std::vector<std::uint8_t> only = DrawingOnly(earlier);
    int shown = 0;
    for (int c = 0; c <= et.last_circle; ++c) {
      const kernel::CircleRecord& circle = et.circles[static_cast<std::size_t>(c)];
      if (circle.exists && et.InDrawingPlane(c) && only[circle.centre] == 0) ++shown;
    }
    EXPECT_GE(shown, 1);
    earlier.Destroy();
  }
}

}  // namespace
}  // namespace drawing_only_centres
