// A window of space finds the point under the mouse among its projected vertices, refuses to
// delete a point that a face or a curve needs, and plans image points under "Save labels".
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/application.h"
#include "shell/child_windows.h"
#include "solid/image_placement.h"
#include "solidview/geom3_win.h"
#include "solidview/solid_window_opening.h"
#include "cube_window.h"
#include "support/isolated_folders.h"

namespace {


// Each test opens a fresh unit cube with the child-window table emptied first, so no window from
// an earlier test is still registered.
class PointImagesWindow : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    w = cube_window::OpenUnitCube("cube.kv3", 0);
    ASSERT_TRUE(w);
  }
  void TearDown() override {
    // The window is closed before the table is emptied and the folders are removed.
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  std::unique_ptr<solidview::TGeom3Win, cube_window::Closing> w;
};

TEST_F(PointImagesWindow, ThePointUnderTheMouseIsTheProjectedVertexThere) {
  w->Redraw(1);
  // Three pixels, in world units along x.
  const kernel::Real tolerance = 3 * w->mapping.unitsPerPixelX;
  // Every index from 0 to last_point inclusive must come back from its own projected pixel.
  for (int i = 0; i <= w->tables().last_point; ++i) {
    const engine::PixelPoint p = w->PointToScreen(w->tables().xyz[static_cast<std::size_t>(i)]);
    EXPECT_EQ(w->PointAtMouse({p.x, p.y}, tolerance), i);
  }
  // Pixel (1, 1) lies near no vertex, so -1 means no point was found.
  EXPECT_EQ(w->PointAtMouse({1, 1}, tolerance), -1);
}

TEST_F(PointImagesWindow, AVertexOfAVisibleFaceIsNotDeleted) {
  const std::size_t steps = w->history().steps.size();
  EXPECT_EQ(w->DeletePoints("A"), 133);
  // With deletion by redrawing on, the step is still refused with 133 and adds no history step.
  w->deletionByRedrawing = 1;
  EXPECT_EQ(w->DeletePointStep(0), 133);
  EXPECT_EQ(w->history().steps.size(), steps);
  EXPECT_TRUE(w->tables().PointExists(0));

  // Once no face is visible, nothing needs A and it goes.
  for (kernel::FaceRecord& face : w->solid().faces) face.visible = 0;
  EXPECT_EQ(w->DeletePoints("A"), 0);
  EXPECT_FALSE(w->tables().PointExists(0));
}

TEST_F(PointImagesWindow, TheImagePlanFollowsSaveLabels) {
  w->modelTables.images[0] = w->tables().xyz[1];  // on B
  std::array<std::int16_t, 1> index{};
  std::array<std::int16_t, 1> label{};
  EXPECT_EQ(w->FindPointAt(0, index, label), 0);
  EXPECT_EQ(index[0], 1);
  w->history().save_labels = 0;
  // With save_labels off the search returns 1 and the index of the next new point, last_point + 1,
  // rather than B.
  EXPECT_EQ(w->FindPointAt(0, index, label), 1);
  EXPECT_EQ(index[0], w->tables().last_point + 1);
}

}  // namespace
