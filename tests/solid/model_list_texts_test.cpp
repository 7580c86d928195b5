// The lists of faces and of curves and surfaces shown in the text windows of the window in space.
#include "solid/model_list_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sphere_step_fixture.h"

namespace model_list_texts_test {

// Builds faces by hand on the shared fixture so the list texts can be checked against exact
// strings.
class ModelLists : public sphere_test::SphereStepFixture {
 protected:
  // Points A to L, none of them steps.
  ModelLists() {
    // The list texts print vertex k by its point's label, so indices 0 to 11 read A to L.
    for (int i = 0; i < 12; ++i) engine.AddPoint3D({0, 0, static_cast<kernel::Real>(i)}, 0, -1);
  }

  // Each call fills the slot after last_face and repeats the first vertex after the last to close
  // the walk.
  void Face(const std::vector<std::uint16_t>& vertices, bool visible = true) {
    kernel::FaceRecord& f = engine.solid.faces[static_cast<std::size_t>(++engine.solid.last_face)];
    f.count = static_cast<std::int16_t>(vertices.size());
    for (std::size_t k = 0; k < vertices.size(); ++k) f.vertices[k] = vertices[k];
    f.vertices[vertices.size()] = vertices[0];
    f.visible = visible ? 1 : 0;
  }
};

TEST_F(ModelLists, FacesListTheirCountsInAColumnAsWideAsTheLargestNeeds) {
  Face({0, 1, 2, 3});
  Face({4, 5, 6}, false);
  Face({1, 2});
  engine::ObjectListText list = solid::FaceListText(engine.solid, engine.tables);
  // Only visible faces are listed and counted, and the count column is padded to the widest "(n)"
  // over all faces, hidden ones included.
  EXPECT_EQ(list.text, "(4) ABCD\r\n(2) BC\r\n");
  EXPECT_EQ(list.count, 2);
  EXPECT_EQ(engine::ObjectListCaption(list, "faces"), "2 faces");

  // A hidden face of ten vertices widens the column all the same.
  Face({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false);
  list = solid::FaceListText(engine.solid, engine.tables);
  EXPECT_EQ(list.text, "(4)  ABCD\r\n(2)  BC\r\n");
  Face({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  list = solid::FaceListText(engine.solid, engine.tables);
  EXPECT_EQ(list.text, "(4)  ABCD\r\n(2)  BC\r\n(11) ABCDEFGHIJK\r\n");
}

TEST_F(ModelLists, AListStopsOnceItsTextReachesItsLimit) {
  std::vector<std::uint16_t> vertices;
  // Twenty-four vertices, A to L twice, make each line "(24) " plus 24 letters plus CRLF, 31
  // characters.
  for (std::uint16_t k = 0; k < 24; ++k) vertices.push_back(k % 12);
  for (int i = 0; i < engine::kFaceCapacity; ++i) Face(vertices);
  const engine::ObjectListText list = solid::FaceListText(engine.solid, engine.tables);
  const std::size_t line = std::string("(24) ABCDEFGHIJKLABCDEFGHIJKL\r\n").size();
  ASSERT_LT(list.count, engine::kFaceCapacity);
  // The list stops at the first line whose end reaches kCurveListLimit and keeps that line whole,
  // so the count is the limit divided by 31, rounded up.
  EXPECT_EQ(list.count, static_cast<int>((engine::kCurveListLimit + line - 1) / line));
  EXPECT_EQ(list.text.size(), static_cast<std::size_t>(list.count) * line);
  EXPECT_EQ(list.slots, list.count);
}

TEST_F(ModelLists, SurfacesListTheActiveOnesByTheirDescriptions) {
  // last_surface is inclusive, and surface 1 stays inactive, so only 0 and 2 are described.
  engine.solid.last_surface = 2;
  engine.solid.surfaces[0].active = 1;
  engine.solid.surfaces[2].active = 1;
  const engine::ObjectListText list =
      solid::SurfaceListText(engine.solid, [](int i) { return "element " + std::to_string(i); });
  EXPECT_EQ(list.text, "element 0\r\nelement 2\r\n");
  EXPECT_EQ(list.count, 2);
}

}  // namespace model_list_texts_test
