// Units > Regular polygon in the window in space: the polygon as one step, and the counts of sides
// and the full tables that refuse it with nothing kept.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>

#include "cube_window.h"
#include "kernel/vector3.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "support/isolated_folders.h"

namespace {

using PolygonWindowPtr = std::unique_ptr<solidview::TGeom3Win, cube_window::Closing>;

class RegularPolygonCommand : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    window.reset(new solidview::TGeom3Win(nullptr, "noname.kv3"));
    window->qelWin.writeSettings = 0;
    window->Create();
  }
  void TearDown() override {
    window.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  PolygonWindowPtr window;
};

TEST_F(RegularPolygonCommand, TheDialogsHexagonIsOneStepOfSixEqualSides) {
  solidview::TGeom3Win& w = *window;
  platform::ScriptedResponder script;
  script.FillAndPress("REGPOLY", {{211, "6"}, {212, "2"}}, platform::IDOK);
  // Units > Regular polygon, open in an empty window.
  ASSERT_TRUE(w.QueryCommand(707).enabled);
  ASSERT_TRUE(w.DispatchCommand(707));
  ASSERT_EQ(w.tables().last_point, 5);
  ASSERT_EQ(w.solid().last_face, 0);
  EXPECT_EQ(w.solid().faces[0].count, 6);
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(kernel::Dist3(w.tables().xyz[static_cast<std::size_t>(k)],
                              w.tables().xyz[static_cast<std::size_t>((k + 1) % 6)]),
                2, 1e-12L);
  }
  EXPECT_EQ(w.history().steps.size(), 1u);
}

TEST_F(RegularPolygonCommand, SideCountsOutOfBoundsAndFullTablesKeepNothing) {
  solidview::TGeom3Win& w = *window;
  // Counts outside 3 to 24, however far, are out of bounds; a text that is no whole number is not
  // understood.
  const std::pair<const char*, int> typed[] = {{"2", 17}, {"25", 17}, {"-3", 17}, {"99999999999", 17},
                                               {"-99999999999", 17}, {"x", 1}, {"4.5", 1}};
  for (const auto& [sides, message] : typed) EXPECT_EQ(w.RegularPolygonStep(sides, "1"), message) << sides;
  EXPECT_EQ(w.history().steps.size(), 0u);
  EXPECT_EQ(w.tables().last_point, -1);
  // A bad side length: the executor's message, and the points it reserved are given back.
  EXPECT_EQ(w.RegularPolygonStep("5", "q q"), 1);
  EXPECT_EQ(w.tables().last_point, -1);
  EXPECT_EQ(w.history().steps.size(), 0u);
  w.tables().last_point = 7870;  // 7871 points
  EXPECT_EQ(w.RegularPolygonStep("8", "1"), 17);
  w.tables().last_point = -1;
  w.solid().last_face = static_cast<std::int16_t>(engine::kFaceCapacity - 1);
  EXPECT_EQ(w.RegularPolygonStep("5", "1"), engine::kMsgCouldNotFind);
  EXPECT_EQ(w.tables().last_point, -1);
}

}  // namespace
