// Other > Lists > Condense: the history written anew as tabled vertices, face steps and element
// steps that rebuild the model shown before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cube_window.h"
#include "platform/scripted_responder.h"
#include "solidview/command_table.h"

namespace condense_test {

// A point as the figure shows it: its name and its coordinates, compared exactly.
struct PointLook {
  std::string name;
  kernel::Real x = 0, y = 0, z = 0;
  bool operator==(const PointLook&) const = default;
};

PointLook LookOf(solidview::TGeom3Win& w, int i) {
  PointLook look;
  w.tables().GetPointName(i, look.name);
  const kernel::Point3& p = w.tables().xyz[static_cast<std::size_t>(i)];
  look.x = p.x;
  look.y = p.y;
  look.z = p.z;
  return look;
}

// A face as the figure shows it: its vertices' names, colour and opacity.
std::string FaceLook(solidview::TGeom3Win& w, const kernel::FaceRecord& f) {
  std::string look;
  for (int k = 0; k < f.count; ++k) w.AppendPointName(look, f.vertices[static_cast<std::size_t>(k)]);
  return look + " " + std::to_string(f.colour) + (f.transparent != 0 ? "t" : "o");
}

std::vector<std::string> FaceLooks(solidview::TGeom3Win& w) {
  std::vector<std::string> looks;
  for (const kernel::FaceRecord& f : w.solid().Faces())
    if (f.visible != 0) looks.push_back(FaceLook(w, f));
  return looks;
}

std::vector<std::string> ElementLooks(solidview::TGeom3Win& w) {
  std::vector<std::string> looks;
  for (int i = 0; i <= w.solid().last_surface; ++i) {
    const kernel::SurfaceRecord& r = w.solid().surfaces[static_cast<std::size_t>(i)];
    if (r.active == 0) continue;
    std::string look = std::to_string(r.kind);
    for (std::int16_t p : r.points) {
      std::string name;
      if (p >= 0) w.tables().GetPointName(p, name);
      look += " " + name;
    }
    look += " " + std::to_string(r.param0) + " " + std::to_string(r.colour);
    looks.push_back(look);
  }
  return looks;
}

class Condense : public cube_window::WindowTest {
 protected:
  // The cube A..D, A'..D' (0 to 7), a face on A, B and A' (0, 1, 4), one sphere about A and one
  // about B by radius (each adds its point, 8 and 9), a colour and an opacity step; then D
  // (point 3) removed.
  static cube_window::Ptr Figure() {
    cube_window::Ptr w = cube_window::OpenUnitCube("condense.kv3");
    const std::vector<std::uint16_t> abe{0, 1, 4};
    EXPECT_EQ(w->NewFaceStep(abe, "", 7), 0);
    EXPECT_EQ(w->NewSphereStep("A", "1", "", true), 0);
    EXPECT_EQ(w->NewSphereStep("B", "2", "", true), 0);
    EXPECT_EQ(w->NewOpacityStep(false, 1), 0);
    w->CmAllFacesColor();
    // D alone cut off by the plane y = 0.9 and its side removed.
    EXPECT_EQ(w->SliceByEquation("D", "0", "1", "0", "0.9", "D", true, 0), 0);
    EXPECT_EQ(w->tables().last_point, 9);
    return w;
  }
};

TEST_F(Condense, TheShortHistoryRebuildsTheSameModelOnDenselyNumberedPoints) {
  cube_window::Ptr w = Figure();
  ASSERT_EQ(w->tables().exists[3], 0);
  std::vector<PointLook> points;
  for (int i = 0; i <= 9; ++i)
    if (i != 3) points.push_back(LookOf(*w, i));
  // The faces on D go with it.
  std::vector<std::string> faces;
  for (const kernel::FaceRecord& f : w->solid().Faces()) {
    const bool onD = std::find(f.vertices.begin(), f.vertices.begin() + f.count, 3) != f.vertices.begin() + f.count;
    if (f.visible != 0 && !onD) faces.push_back(FaceLook(*w, f));
  }
  const std::vector<std::string> elements = ElementLooks(*w);
  ASSERT_EQ(elements.size(), 2u);
  w->ClearModified();

  ASSERT_TRUE(w->Condense());
  const engine::StepHistory& h = w->history();
  ASSERT_EQ(h.steps.size(), 1 + faces.size() + elements.size());
  EXPECT_EQ(h.steps[0].kind, 423);
  EXPECT_EQ(h.steps[0].operands[0], 8);
  for (std::size_t k = 0; k < h.steps.size(); ++k) {
    const int kind = k == 0 ? 423 : k <= faces.size() ? 380 : 354;
    EXPECT_EQ(h.steps[k].kind, kind) << k;
    EXPECT_NE(kernel::JoinConstructionText(h.steps[k]).find("condense.kv3"), std::string::npos) << k;
  }
  EXPECT_TRUE(w->fileMsg.modified);

  // Replayed again (as when the file is read), the model is the one before, point for point.
  w->ReplayConstruction(true);
  ASSERT_EQ(w->tables().last_point, 8);
  for (int i = 0; i <= 8; ++i) {
    EXPECT_EQ(LookOf(*w, i), points[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(w->tables().attrs[static_cast<std::size_t>(i)].tag, 1) << i;
  }
  EXPECT_EQ(FaceLooks(*w), faces);
  EXPECT_EQ(ElementLooks(*w), elements);
  // The face on old 0, 1 and 4 stands on new 0, 1 and 3.
  const auto abe = std::find_if(w->solid().Faces().begin(), w->solid().Faces().end(),
                                [](const kernel::FaceRecord& f) { return f.count == 3; });
  ASSERT_NE(abe, w->solid().Faces().end());
  EXPECT_EQ(std::vector<int>(abe->vertices.begin(), abe->vertices.begin() + 3), (std::vector<int>{0, 1, 3}));

  // Saved and read again, the tabled points keep their names.
  const std::string path = (folder_ / "condense.kv3").string();
  w->fileMsg.fileName = path;
  w->fileMsg.named = 1;
  ASSERT_TRUE(w->Save());
  cube_window::Ptr read = cube_window::OpenUnitCube("other.kv3");
  read->fileMsg.fileName = path;
  ASSERT_EQ(read->LoadFile(), 0);
  ASSERT_EQ(read->tables().last_point, 8);
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(LookOf(*read, i), points[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(FaceLooks(*read), faces);
}

TEST_F(Condense, ACancelledSaveQuestionOrARefusedPasswordChangesNothing) {
  cube_window::Ptr w = Figure();
  const std::size_t steps = w->history().steps.size();
  platform::ScriptedResponder script;
  w->fileMsg.modified = 1;
  script.OnDialog("YNCMBOX", [](platform::Dialog& d) { d.PressButton(platform::IDCANCEL); });
  EXPECT_FALSE(w->Condense());
  EXPECT_EQ(w->history().steps.size(), steps);
  EXPECT_TRUE(w->fileMsg.modified);

  w->ClearModified();
  w->historyHeader = "a box";
  w->authorData.permissions = shell::kGuardHistory;
  w->authorData.password = "pw";
  w->authorData.unlocked = 0;
  script.FillAndPress("ASKPW", {{211, "wrong"}}, platform::IDOK).AnswerMessage(platform::IDOK);
  w->DispatchCommand(solidview::kCmdCondense);
  EXPECT_EQ(w->history().steps.size(), steps);
  EXPECT_EQ(w->tables().last_point, 9);

  // With the password the figure is condensed and stays protected.
  script.FillAndPress("ASKPW", {{211, "pw"}}, platform::IDOK);
  EXPECT_TRUE(w->Condense());
  EXPECT_EQ(w->history().steps[0].kind, 423);
  EXPECT_EQ(w->authorData.password, "pw");
  EXPECT_EQ(w->authorData.permissions, shell::kGuardHistory);
  EXPECT_EQ(w->historyHeader, "a box");
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(script.Unexpected().empty());
}

}  // namespace condense_test
