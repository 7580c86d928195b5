// A polyhedron pasted as a text headed "KV3FACES": its points, then one face step per face; texts
// without the header are coordinates, and a face naming a point the paste does not make is refused
// before anything is made.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cube_window.h"
#include "engine/figure_tables.h"
#include "platform/clipboard.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "support/isolated_folders.h"

namespace {

using ImportWindowPtr = std::unique_ptr<solidview::TGeom3Win, cube_window::Closing>;

class FaceListImport : public IsolatedFolders {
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

  ImportWindowPtr window;
};

TEST_F(FaceListImport, ATetrahedronsCornerComesWithItsTwoTriangles) {
  solidview::TGeom3Win& w = *window;
  ASSERT_EQ(w.ImportPointsText("KV3FACES1 2 3\\1 3 4\\ 0 0 0 1 0 0 0 1 0 0 0 1"), 0);
  EXPECT_EQ(w.tables().last_point, 3);
  EXPECT_EQ(w.tables().xyz[3].z, 1);
  ASSERT_EQ(w.solid().last_face, 1);
  EXPECT_EQ(w.solid().faces[0].count, 3);
  EXPECT_EQ(w.solid().faces[1].vertices[0], 0);
  EXPECT_EQ(w.solid().faces[1].vertices[1], 2);
  EXPECT_EQ(w.solid().faces[1].vertices[2], 3);
  // Four point steps and two face steps; undone and redone, the faces come back.
  ASSERT_EQ(w.history().steps.size(), 6u);
  EXPECT_EQ(w.history().steps.back().kind, 380);
  w.ReplayConstruction(true);
  EXPECT_EQ(w.solid().last_face, 1);
}

TEST_F(FaceListImport, TextsThatAreNotFaceListsAreReadAsCoordinates) {
  struct Case {
    const char* what;
    const char* text;
    int points;
  };
  const Case cases[] = {
      // Every number counts, the 3 of the header and the face's numbers too.
      {"a lower-case header", "kv3faces1 2 3\\ 0 0 0 1 0 0 0 1 0", 4},
      {"22 characters or fewer", "KV3FACES1 2 3\\ 1 2 3 4", 2},
      {"no backslash", "KV3FACES 1 2 3 4 5 6 7 8 9", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = window->tables().last_point;
    const int faces = window->solid().last_face;
    EXPECT_EQ(window->ImportPointsText(c.text), 0);
    EXPECT_EQ(window->tables().last_point, before + c.points);
    EXPECT_EQ(window->solid().last_face, faces);
  }
  // Without a backslash the text is read from its 9th character on: the first point is (1,2,3).
  EXPECT_EQ(window->tables().xyz[6].x, 1);
  EXPECT_EQ(window->tables().xyz[6].z, 3);
}

TEST_F(FaceListImport, AFaceOnAPointThePasteDoesNotMakeRefusesEverything) {
  solidview::TGeom3Win& w = *window;
  ASSERT_EQ(w.ImportPointsText("1 1 1"), 0);
  const std::size_t steps = w.history().steps.size();
  EXPECT_EQ(w.ImportPointsText("KV3FACES1 2 5\\ 0 0 0 1 0 0 0 1 0 0 0 1"), 6);
  EXPECT_EQ(w.tables().last_point, 0);
  EXPECT_EQ(w.solid().last_face, -1);
  EXPECT_EQ(w.history().steps.size(), steps);
  // Numbered from the first point the paste makes, not from the first point of the figure.
  ASSERT_EQ(w.ImportPointsText("KV3FACES1 2 3\\ 0 0 0 1 0 0 0 1 0"), 0);
  EXPECT_EQ(w.solid().faces[0].vertices[0], 1);
  EXPECT_EQ(w.solid().faces[0].vertices[2], 3);
}

TEST_F(FaceListImport, APasteThatCannotBeReadWholeMakesNothingAndLosesNothing) {
  solidview::TGeom3Win& w = *window;
  ASSERT_EQ(w.ImportPointsText("1 1 1 2 2 2"), 0);
  ASSERT_EQ(w.UndoRedo(0, true), 1);
  ASSERT_EQ(w.history().redo.size(), 1u);
  w.fileMsg.modified = 0;
  struct Case {
    const char* what;
    const char* text;
    int code;  // 0: whatever the expression reader answers
  };
  const Case cases[] = {
      {"the third point's x is no number", "0 0 0 1 0 0 5- 0 0", 0},
      {"a polyhedron whose last coordinate is no number", "KV3FACES1 2 3\\ 0 0 0 1 0 0 0 1 -", 0},
      {"fewer than three numbers", "1 2", engine::kMsgNothingToDo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int code = w.ImportPointsText(c.text);
    if (c.code == 0) {
      EXPECT_GT(code, 0);
    } else {
      EXPECT_EQ(code, c.code);
    }
    EXPECT_EQ(w.tables().last_point, 0);
    EXPECT_EQ(w.solid().last_face, -1);
    EXPECT_EQ(w.history().steps.size(), 1u);
    EXPECT_EQ(w.history().redo.size(), 1u);
    EXPECT_EQ(w.fileMsg.modified, 0);
  }
  // Points that would not all fit are refused before the first is made.
  w.tables().last_point = static_cast<std::int16_t>(engine::kLastPointLimit - 1);
  EXPECT_EQ(w.ImportPointsText("1 1 1 2 2 2"), 116);
  EXPECT_EQ(w.tables().last_point, engine::kLastPointLimit - 1);
  w.tables().last_point = 0;
  EXPECT_EQ(w.history().redo.size(), 1u);
}

TEST_F(FaceListImport, PointPasteCoordinatesBringsAnOctahedronFromTheClipboard) {
  platform::CopyTextToClipboard(
      "KV3FACES1 3 5\\1 5 4\\1 4 6\\1 6 3\\2 5 3\\2 4 5\\2 6 4\\2 3 6\\\r\n"
      "1 0 0\r\n-1 0 0\r\n0 1 0\r\n0 -1 0\r\n0 0 1\r\n0 0 -1\r\n");
  ASSERT_TRUE(window->DispatchCommand(734));
  EXPECT_EQ(window->tables().last_point, 5);
  EXPECT_EQ(window->solid().last_face, 7);
  EXPECT_EQ(window->history().steps.size(), 14u);
}

TEST_F(FaceListImport, AClosedFaceIsStoredOpenAndAFaceOfFewerThanThreePointsIsRefused) {
  solidview::TGeom3Win& w = *window;
  // As a file would read it back: E F G, not E F G E.
  ASSERT_EQ(w.ImportPointsText("KV3FACES1 2 3 1\\0 0 0 1 0 0 0 1 0"), 0);
  ASSERT_EQ(w.history().steps.back().kind, 380);
  EXPECT_EQ(w.history().steps.back().operands[39], 3);
  EXPECT_EQ(w.solid().faces[0].count, 3);
  const std::size_t steps = w.history().steps.size();
  for (const char* text : {"KV3FACES1 1 1 1 1\\0 0 0 1 0 0 0 1 0", "KV3FACES1 2 1 2\\0 0 0 1 0 0 0 1 0"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(w.ImportPointsText(text), 6);
    EXPECT_EQ(w.history().steps.size(), steps);
    EXPECT_EQ(w.tables().last_point, 2);
  }
}

}  // namespace
