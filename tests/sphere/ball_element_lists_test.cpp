// The dialogs of the spherical window list its circles even when it also holds spheres in space,
// and build plane steps from those rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/face_surface_records.h"
#include "kernel/vector3.h"
#include "shell/child_windows.h"
#include "sphere/geom_sm_win.h"
#include "ball_window.h"
#include "support/isolated_folders.h"

namespace {

class BallElementLists : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
  }
  void TearDown() override {
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }
};

int FreeOnBall(sphere::TGeomSMWin& w, kernel::Point3 p) {
  engine::FigureTables& t = w.tables();
  kernel::Normalize3(p);
  t.xyz[static_cast<std::size_t>(t.last_point + 1)] = p;
  w.history().BeginStep(121);
  EXPECT_EQ(w.RunNewStep(), 0);
  return t.last_point;
}

TEST_F(BallElementLists, PlaneCirclesAreListedInsteadOfSpheres) {
  ball_window::Ball w = ball_window::NewBall();
  const int c = FreeOnBall(*w, {0, 0, 1});
  const int p = FreeOnBall(*w, {1, 0, 1});
  // The window's only sphere, as a record of the model in space.
  engine::SolidTables& s = w->solid();
  kernel::InitSurfaceRecord(s.surfaces[0], kernel::kSurfaceSphere, static_cast<std::int16_t>(c),
                            static_cast<std::int16_t>(p), 1, -1, 2, 0, -1, -1);
  s.surfaces[0].active = 1;
  s.last_surface = 0;
  EXPECT_EQ(w->CurvedElementLines(3).size(), 1U);
  w->history().BeginStep(91, static_cast<std::int16_t>(c), static_cast<std::int16_t>(p));
  ASSERT_EQ(w->RunNewStep(), 0);
  s.surfaces[0].active = 1;
  s.last_surface = 0;
  const std::vector<std::string> lines = w->CurvedElementLines(3);
  EXPECT_EQ(lines, w->ElementTexts(0));
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NE(lines[0], w->DescribeSurface(0));
}

}  // namespace
