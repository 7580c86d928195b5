// A corner of triangles and squares and a pyramid of cubes built in the 3-D window run its
// executors, and a saved figure opens with the same points and faces.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "cube_window.h"
#include "support/isolated_folders.h"

namespace {

using CornerWindowPtr = std::unique_ptr<solidview::TGeom3Win, cube_window::Closing>;

// Each test gets folders of its own and an empty child-window table from WindowTest. The helpers
// are static and work on the windows the test creates for itself.
class CornerPyramidWindow : public cube_window::WindowTest {
 protected:

  // The window has no parent and is created with settings writing turned off. The Closing deleter
  // destroys it, processes pending events and then deletes it when the pointer leaves its scope.
  static CornerWindowPtr EmptyWindow() {
    CornerWindowPtr w(new solidview::TGeom3Win(nullptr, "noname.kv3"));
    w->qelWin.writeSettings = 0;
    w->Create();
    return w;
  }

  // Only the listed operand slots, the first text and the first parameter are set before the step
  // runs. Each value is narrowed to uint16_t, so a value above 65535 would wrap. The result is
  // RunNewStep's code, which the test expects to be 0.
  static int Run(solidview::TGeom3Win& w, int kind, const std::vector<std::pair<int, int>>& operands,
                 const std::string& text, kernel::Real parameter = 0) {
    kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
    for (const auto& [slot, value] : operands)
      step.operands[static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(value);
    step.text[0] = text;
    step.parameters[0] = parameter;
    return w.RunNewStep();
  }
};

TEST_F(CornerPyramidWindow, ACornerAndAPyramidOfCubesAreSavedAndOpenedAgain) {
  CornerWindowPtr w = EmptyWindow();
  // The corner 3.4.3.4, whose vertex figure is a rectangle of diagonal root 3.
  ASSERT_EQ(Run(*w, 305, {{0, 4}, {1, 3}, {2, 4}, {3, 3}, {4, 4}, {10, 7}, {11, 3}}, "1",
                std::sqrt(static_cast<kernel::Real>(3)) / 2),
            0);
  ASSERT_EQ(Run(*w, 371, {{0, 4}, {1, 113}, {2, 81}, {3, 5}}, "1"), 0);
  // Both expected last indices are sums of operands of the two steps: last point 7 + 113 - 1 = 119
  // and last face 4 + 81 - 1 = 84.
  EXPECT_EQ(w->tables().last_point, 7 + 113 - 1);
  EXPECT_EQ(w->solid().last_face, 4 + 81 - 1);
  const std::vector<std::string> lines = w->stepEngine.StepDescriptions();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "A = vertex type(3,4,3,4)");
  // The second description is checked only by its ending, so whatever stands before " = " is left
  // free.
  EXPECT_TRUE(lines[1].ends_with(" = pyramid of cubes; edge length 1")) << lines[1];

  const std::string path = (folder_ / "corner.kv3").string();
  w->fileMsg.fileName = path;
  w->fileMsg.named = 1;
  {
    platform::ScriptedResponder script;
    ASSERT_TRUE(w->Save());
  }
  // A second, fresh window reads the saved file. It must reach the same last point and last face
  // before the tables are compared entry by entry.
  CornerWindowPtr opened = EmptyWindow();
  opened->fileMsg.fileName = path;
  ASSERT_EQ(opened->LoadFile(), 0);
  ASSERT_EQ(opened->tables().last_point, w->tables().last_point);
  ASSERT_EQ(opened->solid().last_face, w->solid().last_face);
  // The bounds are inclusive because last_point and last_face are the last indices, not counts.
  for (int i = 0; i <= w->tables().last_point; ++i) {
    EXPECT_EQ(opened->tables().xyz[static_cast<std::size_t>(i)].x,
              w->tables().xyz[static_cast<std::size_t>(i)].x)
        << i;
    EXPECT_EQ(opened->tables().xyz[static_cast<std::size_t>(i)].z,
              w->tables().xyz[static_cast<std::size_t>(i)].z)
        << i;
  }
  for (int k = 0; k <= w->solid().last_face; ++k) {
    EXPECT_EQ(opened->solid().faces[static_cast<std::size_t>(k)].vertices,
              w->solid().faces[static_cast<std::size_t>(k)].vertices)
        << k;
    EXPECT_EQ(opened->solid().faces[static_cast<std::size_t>(k)].colour,
              w->solid().faces[static_cast<std::size_t>(k)].colour)
        << k;
  }
}

}  // namespace
