// Faces and curved elements of another figure become steps of the window: their points carried
// over by a map, their texts ending with the other figure's name, their colours kept or not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cube_window.h"
#include "kernel/face_surface_records.h"
#include "solidview/geom3_win.h"

namespace attached_steps_test {

constexpr int kAddFaceKind = 380;
constexpr int kStoredElementKind = 354;
constexpr std::uint16_t kNone = 0xFFFF;

kernel::FaceRecord Face(std::vector<std::uint16_t> vertices, std::uint16_t colour) {
  kernel::FaceRecord face;
  kernel::InitFaceListFrom(face, static_cast<int>(vertices.size()), vertices);
  face.colour = colour;
  return face;
}

// A sphere about old point 0 through old point 2, filled in 7 with a dotted red pen of width 3.
kernel::SurfaceRecord OldSphere() {
  kernel::SurfaceRecord s;
  s.kind = kernel::kSurfaceSphere;
  s.points = {0, 2, -1, -1};
  s.param1 = 1;
  s.colour = 7;
  s.style = {4, 3, 1};
  s.transparent = 1;
  s.active = 1;
  return s;
}

class AttachedSteps : public cube_window::WindowTest {
 protected:
  void SetUp() override {
    cube_window::WindowTest::SetUp();
    w = cube_window::OpenUnitCube("target.kv3");
    ASSERT_TRUE(w);
    w->preWin.roles[solid::TGeomPSWin::kNextFaceColourRole] = 9;
    firstStep = static_cast<int>(w->history().steps.size());
  }
  const kernel::ConstructionRecord& Step(int k) const {
    return w->history().steps[static_cast<std::size_t>(firstStep + k)];
  }
  int Appended() const { return static_cast<int>(w->history().steps.size()) - firstStep; }

  cube_window::Ptr w;
  int firstStep = 0;
  // Old points 0 to 4 stand on the cube's top A', B', C', D' and on A; old point 5 on nothing.
  std::vector<std::int16_t> map{4, 5, 6, 7, 0, -1};
};

TEST_F(AttachedSteps, FacesAreCarriedOverWithTheirNamesAndTheOtherFiguresName) {
  const std::vector<kernel::FaceRecord> faces = {
      Face({0, 1, 2}, 12),     // A'B'C'
      Face({1, 2, 3, 4}, 13),  // hidden below: left out
      Face({0, 4}, 14),        // the segment A'A
      Face({0, 1, 5}, 15),     // old point 5 has no point here: left out
  };
  std::vector<kernel::FaceRecord> shown = faces;
  shown[1].visible = 0;
  // Old point 1 takes label 25 ("Z") here; the others are named by their points.
  std::vector<std::int16_t> labels(6, -1);
  labels[1] = 25;
  const int lastFace = w->solid().last_face;

  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    firstStep = static_cast<int>(w->history().steps.size());
    ASSERT_EQ(w->AddFaceSteps(shown, map, labels, "source.kv3", keep), 2);
    ASSERT_EQ(Appended(), 2);
    const kernel::ConstructionRecord& triangle = Step(0);
    EXPECT_EQ(triangle.kind, kAddFaceKind);
    EXPECT_EQ(triangle.flag, 1);
    EXPECT_EQ(triangle.operands[0], 4);
    EXPECT_EQ(triangle.operands[1], 5);
    EXPECT_EQ(triangle.operands[2], 6);
    EXPECT_EQ(triangle.operands[3], kNone);
    EXPECT_EQ(triangle.operands[39], 3);
    EXPECT_EQ(triangle.operands[38], keep ? 12 : 9);
    EXPECT_EQ(Step(1).operands[38], keep ? 14 : 9);
    // The step ran: its face is there in its colour, and its text names the target's points.
    const kernel::FaceRecord& made = w->solid().faces[static_cast<std::size_t>(w->solid().last_face - 1)];
    EXPECT_EQ(made.count, 3);
    EXPECT_EQ(made.colour, keep ? 12 : 9);
    EXPECT_EQ(triangle.text[0], "A'B'C' (source.kv3)");
    EXPECT_EQ(Step(1).text[0], "A'A (source.kv3)");
  }
  EXPECT_EQ(w->solid().last_face, lastFace + 4);

  // A replay keeps the other figure's name in the text and the description.
  w->ReplayConstruction(true);
  EXPECT_EQ(w->solid().last_face, lastFace + 4);
  EXPECT_EQ(Step(0).text[0], "A'B'C' (source.kv3)");
  const std::vector<std::string> texts = w->stepEngine.StepDescriptions();
  EXPECT_EQ(texts.back(), "add segment A'A (source.kv3)");
}

TEST_F(AttachedSteps, TheTextGivesTheNamesWayWhenTheyDoNotFitBesideTheName) {
  // A face of 24 vertices named by labels with subscripts: far more than a text field holds.
  std::vector<std::int16_t> big(24);
  std::vector<std::int16_t> labels(24);
  std::vector<std::uint16_t> old(24);
  for (int k = 0; k < 24; ++k) {
    big[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k < 8 ? k : k % 8);
    labels[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(100 + k);
    old[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(k);
  }
  const std::vector<kernel::FaceRecord> faces = {Face(old, 3)};
  ASSERT_EQ(w->AddFaceSteps(faces, big, labels, "a-rather-long-figure-name.kv3", true), 1);
  const std::string& text = Step(0).text[0];
  EXPECT_LE(text.size(), kernel::kConstructionTextFieldChars);
  EXPECT_EQ(text.substr(text.size() - 32), " (a-rather-long-figure-name.kv3)");
  w->ReplayConstruction(true);
  EXPECT_EQ(Step(0).text[0].substr(Step(0).text[0].size() - 32), " (a-rather-long-figure-name.kv3)");
}

TEST_F(AttachedSteps, CurvedElementsAreStoredWithTheirPointsCarriedOver) {
  kernel::SurfaceRecord lost = OldSphere();
  lost.points[1] = 5;  // no point here: left out
  const std::vector<kernel::SurfaceRecord> elements = {OldSphere(), lost};
  const int lastSurface = w->solid().last_surface;
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    firstStep = static_cast<int>(w->history().steps.size());
    const int counter = w->solid().object_counter;
    ASSERT_EQ(w->AddSurfaceSteps(elements, map, "source.kv3", keep), 1);
    ASSERT_EQ(Appended(), 1);
    const kernel::ConstructionRecord& step = Step(0);
    EXPECT_EQ(step.kind, kStoredElementKind);
    EXPECT_EQ(step.operands[0], kernel::kSurfaceSphere);
    EXPECT_EQ(step.operands[1], 4);
    EXPECT_EQ(step.operands[2], 6);
    EXPECT_EQ(step.operands[3], kNone);  // negative indices stay
    EXPECT_EQ(step.operands[5], keep ? 7 : 1);
    EXPECT_EQ(step.operands[6], keep ? 4 : 0);
    EXPECT_EQ(step.operands[7], keep ? 3 : 1);
    EXPECT_EQ(step.operands[8], keep ? 1 : 0);
    EXPECT_EQ(step.operands[10], 1);
    EXPECT_EQ(step.operands[11], 1);
    EXPECT_EQ(step.operands[38], counter + 1);
    EXPECT_EQ(w->solid().object_counter, counter + 1);
    const kernel::SurfaceRecord& made = w->solid().surfaces[static_cast<std::size_t>(w->solid().last_surface)];
    EXPECT_EQ(made.points[0], 4);
    EXPECT_EQ(made.colour, keep ? 7 : 1);
    EXPECT_EQ(made.code / 100, counter + 1);
  }
  EXPECT_EQ(w->solid().last_surface, lastSurface + 2);
  const std::vector<std::string> texts = w->stepEngine.StepDescriptions();
  EXPECT_NE(texts.back().find(" (source.kv3)"), std::string::npos) << texts.back();
  EXPECT_EQ(texts.back().find("( ("), std::string::npos) << texts.back();
}

}  // namespace attached_steps_test
