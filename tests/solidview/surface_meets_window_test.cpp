// The 3-D window runs the steps where lines, planes and spheres meet, and a figure holding them opens
// again from its file to the same points, curves and texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "solidview/solid_window_opening.h"
#include "cube_window.h"
#include "support/isolated_folders.h"

namespace {

using MeetWindow = std::unique_ptr<solidview::TGeom3Win, cube_window::Closing>;

class SurfaceMeetsWindow : public cube_window::WindowTest {
 protected:
  // The unit cube on ABCD, its top A'B'C'D'.
  static MeetWindow UnitCube() {
    return cube_window::OpenUnitCube("meets.kv3");
  }
  // A step of the kind run as a new one; a step making a curve takes the next object number.
  static int Run(solidview::TGeom3Win& w, int kind, std::vector<int> operands, const std::string& t1 = {},
                 const std::string& t2 = {}) {
    engine::StepEngine& e = w.stepEngine;
    kernel::ConstructionRecord& step = e.history.BeginStep(static_cast<kernel::StepKind>(kind));
    for (std::size_t k = 0; k < operands.size(); ++k)
      step.operands[k] = static_cast<std::uint16_t>(operands[k]);
    step.text[0] = t1;
    step.text[1] = t2;
    step.operands[38] = ++e.solid.object_counter;
    return e.ExecuteNewStep(nullptr);
  }
};

TEST_F(SurfaceMeetsWindow, AFigureOfIntersectionsOpensAgainFromItsFile) {
  constexpr int kNone = 0xFFFF;
  constexpr int kAxisX = 0xFFF6;
  MeetWindow w = UnitCube();
  const int corners = w->tables().last_point + 1;
  ASSERT_EQ(corners, 8);
  // Spheres about A and C through C'; the x axis and the line AC' against the first; the x axis
  // against the plane BCB'; the two spheres against each other.
  ASSERT_EQ(Run(*w, 361, {0, 6, 0}), 0);
  ASSERT_EQ(Run(*w, 361, {2, 6, 0}), 0);
  const int firstSphere = w->solid().surfaces[0].code / 100;
  ASSERT_EQ(Run(*w, 374, {kAxisX, kNone, 0, 6, kNone, kNone, kNone, kNone, kNone, firstSphere}), 0);
  ASSERT_EQ(Run(*w, 374, {0, 6, 0, 6, kNone, kNone, kNone, kNone, kNone, firstSphere}), 0);
  ASSERT_EQ(Run(*w, 373, {kAxisX, kNone, 1, 2, 5}, {}, "BCB'"), 0);
  ASSERT_EQ(Run(*w, 375, {0, 6, 2, 6}, "AC'", "CC'"), 0);
  const std::vector<std::string> texts = w->stepEngine.StepDescriptions();
  EXPECT_EQ(texts[texts.size() - 4], "F,E = x axis intersect sphere AC'");
  EXPECT_EQ(texts[texts.size() - 2], "I = x axis intersect plane BCB'");
  const engine::FigureTables& t = w->tables();
  EXPECT_NEAR(t.xyz[12].x, 1, 1e-15L);
  EXPECT_NEAR(t.xyz[13].x, 1, 1e-15L);  // the circle is the great circle of the sphere about C
  EXPECT_NEAR(t.xyz[13].y, 1, 1e-15L);

  const std::string path = (folder_ / "meets.kv3").string();
  w->fileMsg.fileName = path;
  w->fileMsg.named = 1;
  {
    platform::ScriptedResponder script;
    ASSERT_TRUE(w->Save());
  }
  MeetWindow opened = UnitCube();
  opened->fileMsg.fileName = path;
  ASSERT_EQ(opened->LoadFile(), 0);
  const engine::FigureTables& u = opened->tables();
  ASSERT_EQ(u.last_point, t.last_point);
  for (int i = 0; i <= t.last_point; ++i) {
    EXPECT_EQ(u.exists[i], t.exists[i]) << i;
    EXPECT_EQ(u.xyz[i].x, t.xyz[i].x) << i;
    EXPECT_EQ(u.xyz[i].y, t.xyz[i].y) << i;
    EXPECT_EQ(u.xyz[i].z, t.xyz[i].z) << i;
  }
  ASSERT_EQ(opened->solid().last_surface, w->solid().last_surface);
  for (int k = 0; k <= w->solid().last_surface; ++k) {
    EXPECT_EQ(opened->solid().surfaces[k].code, w->solid().surfaces[k].code) << k;
    EXPECT_EQ(opened->solid().surfaces[k].points, w->solid().surfaces[k].points) << k;
  }
  EXPECT_EQ(opened->stepEngine.StepDescriptions(), texts);
}

}  // namespace
