// Cones, their inscribed spheres and sphere arrays built in the 3-D window run its executors, and a
// saved figure opens with the same curves and surfaces.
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

using ConeWindowPtr = std::unique_ptr<solidview::TGeom3Win, cube_window::Closing>;

class ConeWindow : public cube_window::WindowTest {
 protected:

  // The unit cube handed over by a plane window: A to D at the bottom, A' to D' above them.
  static ConeWindowPtr CubeWindow() {
    return cube_window::OpenUnitCube("cone.kv3");
  }

  // The step with the operands and text 1, numbered as the commands number its records.
  static int Run(solidview::TGeom3Win& w, int kind, std::vector<int> operands, const std::string& text,
                 int records) {
    kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
    for (std::size_t k = 0; k < operands.size(); ++k)
      step.operands[k] = static_cast<std::uint16_t>(operands[k]);
    step.text[0] = text;
    step.operands[38] = static_cast<std::uint16_t>(w.solid().object_counter + 1);
    w.solid().object_counter = static_cast<std::uint16_t>(w.solid().object_counter + records);
    return w.RunNewStep();
  }
};

TEST_F(ConeWindow, AConeWithItsInscribedSphereIsSavedAndOpenedAgain) {
  ConeWindowPtr w = CubeWindow();
  ASSERT_NE(w, nullptr);
  // The cone over the disk of radius 0.5 about A with its apex A', its inscribed sphere, and a
  // cube of eight spheres beside the model.
  ASSERT_EQ(Run(*w, 351, {2, 0, 4, 1}, "0.5", 2), 0);
  ASSERT_EQ(Run(*w, 352, {0, 4}, "0.5", 2), 0);
  ASSERT_EQ(Run(*w, 369, {2, 16, 8}, "0.25", 8), 0);
  ASSERT_EQ(w->solid().last_surface, 11);
  const std::vector<std::string> lines = w->stepEngine.StepDescriptions();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "AA' = cone axis; radius 0.5");
  EXPECT_TRUE(lines[2].starts_with("sphere ")) << lines[2];
  EXPECT_TRUE(lines[2].ends_with("A inscribed in cone AA'")) << lines[2];
  // The array stands beside the cube, not in it.
  const kernel::Point3 q = w->tables().xyz[12];
  EXPECT_TRUE(q.x > 1 || q.y > 1 || q.x < 0 || q.y < 0);

  const std::string path = (folder_ / "cone.kv3").string();
  w->fileMsg.fileName = path;
  w->fileMsg.named = 1;
  {
    platform::ScriptedResponder script;
    ASSERT_TRUE(w->Save());
  }
  ConeWindowPtr opened(new solidview::TGeom3Win(nullptr, "noname.kv3"));
  opened->qelWin.writeSettings = 0;
  opened->Create();
  opened->fileMsg.fileName = path;
  ASSERT_EQ(opened->LoadFile(), 0);
  ASSERT_EQ(opened->solid().last_surface, w->solid().last_surface);
  for (int i = 0; i <= w->solid().last_surface; ++i) {
    const kernel::SurfaceRecord& a = w->solid().surfaces[static_cast<std::size_t>(i)];
    const kernel::SurfaceRecord& b = opened->solid().surfaces[static_cast<std::size_t>(i)];
    EXPECT_EQ(b.kind, a.kind) << i;
    EXPECT_EQ(b.points, a.points) << i;
    EXPECT_EQ(b.param0, a.param0) << i;
    EXPECT_EQ(b.code, a.code) << i;
    EXPECT_EQ(opened->DescribeSurface(i), w->DescribeSurface(i)) << i;
  }
  EXPECT_EQ(opened->tables().xyz[12].x, q.x);
  EXPECT_TRUE(opened->DescribeSurface(0).starts_with("cone (axis AA', radius A"))
      << opened->DescribeSurface(0);
}

}  // namespace
