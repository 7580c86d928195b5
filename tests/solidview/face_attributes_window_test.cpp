// The 3-D window hides, adds, colours and subdivides faces and fills, traces and toggles its
// surfaces as steps, and a figure holding them opens again from its file as it was.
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

namespace face_attributes_window_test {

using Window = std::unique_ptr<solidview::TGeom3Win, cube_window::Closing>;

constexpr int kNone = 0xFFFF;

class FaceAttributesWindow : public cube_window::WindowTest {
 protected:
  // The unit cube on ABCD, its top A'B'C'D'.
  static Window UnitCube() {
    return cube_window::OpenUnitCube("faces.kv3");
  }
  // A step of the kind with the operands (from 0; index 38 and 39 where given) run as a new one.
  static int Run(solidview::TGeom3Win& w, int kind, const std::vector<int>& operands, int flag = 0,
                 const std::string& text = {}) {
    kernel::ConstructionRecord& step = w.stepEngine.history.BeginStep(static_cast<kernel::StepKind>(kind));
    for (std::size_t k = 0; k < operands.size(); ++k)
      step.operands[k] = static_cast<std::uint16_t>(operands[k]);
    step.flag = static_cast<std::uint8_t>(flag);
    step.text[0] = text;
    return w.stepEngine.ExecuteNewStep(nullptr);
  }
  static std::vector<int> Listed(std::vector<int> first, int at38, int at39) {
    first.resize(40, kNone);
    first[38] = at38;
    first[39] = at39;
    return first;
  }
};

TEST_F(FaceAttributesWindow, AFigureOfFaceAndSurfaceAttributesOpensAgainFromItsFile) {
  Window w = UnitCube();
  const int cubeFaces = w->solid().last_face + 1;
  ASSERT_EQ(cubeFaces, 6);
  w->preWin.roles[solid::TGeomPSWin::kNextFaceColourRole] = 9;
  // The diagonal square ACC'A' in the colour new faces take; the bottom coloured and cut into its
  // midpoint square and corners; the front hidden.
  ASSERT_EQ(Run(*w, 380, Listed({0, 2, 6, 4}, -1, 4), 1), 0);
  EXPECT_EQ(w->solid().faces[static_cast<std::size_t>(cubeFaces)].colour, 9);
  ASSERT_EQ(Run(*w, 381, {kNone, 12}, 0, "ABCDA"), 0);
  ASSERT_EQ(Run(*w, 387, Listed({kNone, 0, 1, 2, 3}, 4, 0)), 0);
  ASSERT_EQ(Run(*w, 380, {}, 0, "ABB'A'"), 0);
  // A sphere about A through C', filled, traced and made transparent.
  ASSERT_EQ(Run(*w, 361, Listed({0, 6, 0}, ++w->solid().object_counter, kNone)), 0);
  const int sphere = w->solid().object_counter;
  ASSERT_EQ(Run(*w, 382, {kNone, 14, sphere}), 0);
  ASSERT_EQ(Run(*w, 385, {kNone, 15, sphere}), 0);
  ASSERT_EQ(
      Run(*w, 384,
          Listed({kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, sphere}, kNone, kNone), 1),
      0);
  ASSERT_EQ(Run(*w, 386, {}), 0);
  const std::vector<std::string> texts = w->stepEngine.StepDescriptions();
  ASSERT_EQ(texts.size(), 10u);  // the cube's step first
  EXPECT_EQ(texts[1], "add face ACC'A'");
  EXPECT_EQ(texts[2], "face ABCD color " + w->stepEngine.RgbText(12));
  EXPECT_EQ(texts[3], "subdivide face ABCD; midpoint: EFGH");
  EXPECT_EQ(texts[4], "delete face ABB'A'");
  EXPECT_EQ(texts[8], "transparent sphere AC'");

  const std::string path = (folder_ / "faces.kv3").string();
  w->fileMsg.fileName = path;
  w->fileMsg.named = 1;
  {
    platform::ScriptedResponder script;
    ASSERT_TRUE(w->Save());
  }
  Window opened = UnitCube();
  opened->fileMsg.fileName = path;
  ASSERT_EQ(opened->LoadFile(), 0);
  const engine::SolidTables& a = w->solid();
  const engine::SolidTables& b = opened->solid();
  ASSERT_EQ(b.last_face, a.last_face);
  for (int f = 0; f <= a.last_face; ++f) {
    const kernel::FaceRecord& x = a.faces[static_cast<std::size_t>(f)];
    const kernel::FaceRecord& y = b.faces[static_cast<std::size_t>(f)];
    EXPECT_EQ(y.vertices, x.vertices) << f;
    EXPECT_EQ(y.visible, x.visible) << f;
    EXPECT_EQ(y.colour, x.colour) << f;
    EXPECT_EQ(y.transparent, 1) << f;
  }
  const kernel::SurfaceRecord& s = b.surfaces[0];
  EXPECT_EQ(s.colour, 14);
  EXPECT_EQ(s.style.a, 15);
  EXPECT_EQ(s.transparent, 1);
  EXPECT_EQ(opened->stepEngine.StepDescriptions(), texts);
  EXPECT_EQ(opened->tables().last_point, w->tables().last_point);
}

}  // namespace face_attributes_window_test
