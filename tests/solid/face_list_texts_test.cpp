// Backslash face lists: vertices numbered from a base, colours after "#", the bounds of a face.
#include "solid/face_list_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace face_list_texts_test {

struct ListCase {
  const char* text;
  int code;
  std::vector<std::vector<int>> faces;  // vertices, then the colour last
};

// The numbers 1 to 25, each followed by a blank, then a closing backslash: one face of twenty-five
// vertices.
std::string TwentyFiveNumbers() {
  std::string text;
  for (int v = 1; v <= 25; ++v) text += std::to_string(v) + " ";
  return text + "\\";
}

TEST(FaceListText, FacesVerticesAndColoursAreReadFromBase) {
  const std::vector<ListCase> cases = {
      {"1 2 3\\", 0, {{0, 1, 2, 5}}},
      {"1 2 #7 3\\", 0, {{0, 1, 2, 7}}},
      {"1 2#7 3\\", 0, {{0, 1, 2, 7}}},
      {"1 2 #0\\", 0, {{0, 1, 0}}},
      {"1,2;3;4\\5 6 7 #12\\ trailing 9", 0, {{0, 1, 2, 3, 5}, {4, 5, 6, 12}}},
      {"1 2 3", 0, {}},
      {"1\\1 2\\", 6, {}},
      {"1 2 #61\\", 6, {}},
      {"1 2 7879\\", 6, {}},
      {"1 2 99999999999999\\", 6, {}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.text);
    // With base -1 the text's vertex 1 becomes index 0, and 5 is the colour of a face without "#":
    // "1 2 3\\" gives vertices 0, 1, 2 with colour 5.
    const solid::ParsedFaces parsed = solid::ParseFacesList(c.text, -1, 5);
    EXPECT_EQ(parsed.code, c.code);
    ASSERT_EQ(parsed.faces.size(), c.faces.size());
    for (std::size_t f = 0; f < c.faces.size(); ++f) {
      const kernel::FaceRecord& face = parsed.faces[f];
      const std::vector<int>& want = c.faces[f];
      // Each wanted row ends in its colour, so the face's count is one less than the row's length.
      ASSERT_EQ(face.count, static_cast<int>(want.size()) - 1);
      for (int k = 0; k < face.count; ++k) EXPECT_EQ(face.vertices[static_cast<std::size_t>(k)], want[k]);
      // The stored list is closed: the slot after the last vertex repeats the first.
      EXPECT_EQ(face.vertices[static_cast<std::size_t>(face.count)], face.vertices[0]);
      EXPECT_EQ(face.visible, 1);
      EXPECT_EQ(face.colour, want.back());
    }
  }
}

TEST(FaceListText, AFaceOfTwentyFiveVerticesRefusesTheWholeList) {
  // The valid faces before and after the one of twenty-five are dropped too: the list comes back
  // empty with code 4.
  const solid::ParsedFaces parsed = solid::ParseFacesList("1 2 3\\" + TwentyFiveNumbers() + "4 5 6\\", -1, 1);
  EXPECT_EQ(parsed.code, 4);
  EXPECT_TRUE(parsed.faces.empty());
  // Twenty-four is a face.
  EXPECT_EQ(solid::ParseFacesList(TwentyFiveNumbers().substr(2), -1, 1).faces.at(0).count, 24);
}

TEST(FaceListText, ABlankGoesBeforeEveryHashThatFollowsNone) {
  EXPECT_EQ(solid::CopyFaceListText("1 2#3 #4\\##"), "1 2 #3 #4\\ # #");
}

}  // namespace face_list_texts_test
