// The fields of the 3-D dialogs that read a length, an angle or a factor: a number or a measuring
// term that gives one is built as typed; anything else is refused with the message that says why,
// and the figure stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cube_window.h"
#include "space_file_window.h"
#include "platform/scripted_responder.h"
#include "solidview/command_table.h"
#include "solidview/geom3_win.h"

namespace {

using Unit = solidview::TGeomRWin::UnitDialog;
using StepDialogKind = solidview::TGeomRWin::StepDialog;
using SphereDialogKind = solidview::TGeomRWin::SphereDialog;

constexpr int kTypedBoxCmd = 610;
constexpr int kTypedTetrahedronCmd = 613;
constexpr int kTypedVertexTypeCmd = 614;
constexpr int kTypedCubePyramidCmd = 659;
constexpr int kTypedSphereArrayCmd = 660;
constexpr int kTypedRegularPolygonCmd = 707;
constexpr int kTypedTranslateCmd = 751;
constexpr int kTypedRotateCmd = 752;
constexpr int kTypedNormalTranslateCmd = 757;
constexpr int kTypedDilateCmd = 754;
constexpr int kTypedMarkButton = 91;

// Types the text into one field of a dialog and presses OK or mark; the messages shown.
using Entry = std::function<std::vector<std::string>(solidview::TGeom3Win&, const std::string&)>;

Entry Modal(int command, const char* dialog, int field) {
  return [=](solidview::TGeom3Win& w, const std::string& text) {
    platform::ScriptedResponder script;
    script.FillAndPress(dialog, {{field, text}}, platform::IDOK).AnswerMessage(platform::IDOK);
    w.DispatchCommand(command);
    return script.Messages();
  };
}

std::vector<std::string> MarkWith(engine::TDoUndoDlg* dialog, int field, const std::string& text) {
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  if (dialog == nullptr) return {"no dialog"};
  // The dialog stays open: the field gets its text back for the next case.
  const std::string proposed = dialog->GetItemText(field);
  dialog->SetItemText(field, text);
  dialog->PressButton(kTypedMarkButton);
  dialog->SetItemText(field, proposed);
  return script.Messages();
}

Entry Staying(Unit which, int field) {
  return [=](solidview::TGeom3Win& w, const std::string& text) {
    return MarkWith(w.ShowUnitDialog(which), field, text);
  };
}

Entry Hinge(int field) {
  return [=](solidview::TGeom3Win& w, const std::string& text) {
    w.DispatchCommand(solidview::kCmdDihedral);
    return MarkWith(w.stepDialog(StepDialogKind::kHinge), field, text);
  };
}

Entry OnSphere(SphereDialogKind which, int field) {
  return [=](solidview::TGeom3Win& w, const std::string& text) {
    return MarkWith(w.ShowSphereDialog(which), field, text);
  };
}

struct TypedField {
  const char* name;
  bool length;  // a length must be above 0; an angle or a factor may take any sign
  Entry enter;
};

const TypedField kTypedFields[] = {
    {"box length", true, Modal(kTypedBoxCmd, "BLOCK", 211)},
    {"box width", true, Modal(kTypedBoxCmd, "BLOCK", 212)},
    {"box height", true, Modal(kTypedBoxCmd, "BLOCK", 213)},
    {"tetrahedron edge AB", true, Modal(kTypedTetrahedronCmd, "GENTET", 211)},
    {"tetrahedron edge AD", true, Modal(kTypedTetrahedronCmd, "GENTET", 216)},
    {"vertex type length", true, Modal(kTypedVertexTypeCmd, "ONEV", 217)},
    {"pyramid of cubes edge", true, Modal(kTypedCubePyramidCmd, "CUBEPYR", 212)},
    {"array of spheres radius", true, Modal(kTypedSphereArrayCmd, "SPHLATT", 212)},
    {"regular polygon edge", true, Modal(kTypedRegularPolygonCmd, "REGPOLY", 212)},
    {"unit cylinder radius", true, Modal(solidview::kCmdUnitCylinder, "CYLI", 211)},
    {"unit cylinder height", false, Modal(solidview::kCmdUnitCylinder, "CYLI", 212)},  // below its base too
    {"prism edge", true, Staying(Unit::kPrism, 212)},
    {"prism height", true, Staying(Unit::kPrism, 213)},
    {"pyramid edge", true, Staying(Unit::kPyramid, 212)},
    {"pyramid height", true, Staying(Unit::kPyramid, 213)},
    {"antiprism edge", true, Staying(Unit::kAntiprism, 212)},
    {"antiprism height", true, Staying(Unit::kAntiprism, 213)},
    {"polar polyhedron radius", true, Staying(Unit::kSpherical, 213)},
    {"dilation factor", false, Modal(kTypedDilateCmd, "DIL3D", 213)},
    {"rotation angle", false, Modal(kTypedRotateCmd, "ROT3D", 212)},
    {"translation multiple", false, Modal(kTypedTranslateCmd, "VECBOX", 211)},
    {"normal translation distance", false, Modal(kTypedNormalTranslateCmd, "NORMAL", 212)},
    {"latitude circle", false, OnSphere(SphereDialogKind::kLatitude, 213)},
    {"meridian longitude", false, OnSphere(SphereDialogKind::kMeridian, 214)},
    {"point latitude", false, OnSphere(SphereDialogKind::kLatLong, 214)},
    {"point longitude", false, OnSphere(SphereDialogKind::kLatLong, 215)},
    {"dihedral angle", false, Hinge(213)},
};

class TypedValues : public cube_window::WindowTest {
 protected:
  void SetUp() override {
    cube_window::WindowTest::SetUp();
    w = cube_window::OpenUnitCube("typed.kv3");
    ASSERT_TRUE(w);
  }
  void TearDown() override {
    w.reset();
    cube_window::WindowTest::TearDown();
  }

  // What a refused field must leave as it was.
  struct Figure {
    std::size_t steps;
    int lastPoint, lastFace, lastSurface;
    bool operator==(const Figure&) const = default;
  };
  Figure Now() const {
    return {w->history().steps.size(), w->tables().last_point, w->solid().last_face, w->solid().last_surface};
  }

  cube_window::Ptr w;
};

// The texts and the message each gets in any field; a length also refuses 0 and below. The cube's
// points are A to D and A' to D': P, Q, R and E name none.
TEST_F(TypedValues, EveryFieldRefusesWhatGivesNoNumberItCanBuildAndChangesNothing) {
  const struct {
    std::string typed;
    const char* message;
    bool lengthOnly;
  } cases[] = {
      {"pqr", "cannot understand", false},
      {"1e-300", "cannot understand", false},  // the expressions read 1 times E, less 300
      {"1e400", "cannot understand", false},
      {"", "cannot understand", false},
      {std::string(300, '9'), "out of bounds", false},  // the field keeps a number far too large
      {"10^13", "out of bounds", false},
      {"-2", "positive value?", true},
      {"0", "positive value?", true},
  };
  for (const TypedField& field : kTypedFields) {
    for (const auto& c : cases) {
      if (c.lengthOnly && !field.length) continue;
      const Figure before = Now();
      EXPECT_EQ(field.enter(*w, c.typed), std::vector<std::string>{c.message}) << field.name << ": " << c.typed;
      EXPECT_TRUE(Now() == before) << field.name << ": " << c.typed;
    }
  }
}

// What is typed is built: a length as a measuring term (the area of the square ABCD) and a
// number a step keeps whole.
TEST_F(TypedValues, ABoxIsBuiltOfTheLengthsTyped) {
  platform::ScriptedResponder script;
  script.FillAndPress("BLOCK", {{211, "abcd"}, {212, "0.25"}, {213, "2"}}, platform::IDOK);
  w->DispatchCommand(kTypedBoxCmd);
  EXPECT_TRUE(script.Messages().empty());
  const engine::FigureTables& t = w->tables();
  ASSERT_EQ(t.last_point, 15);
  const kernel::Point3 first = t.xyz[8];
  const kernel::Point3 far = t.xyz[14];
  EXPECT_NEAR(static_cast<double>(far.x - first.x), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(far.y - first.y), 0.25, 1e-15);
  EXPECT_NEAR(static_cast<double>(far.z - first.z), 2.0, 1e-15);
}

}  // namespace

namespace typed_far_moves {

// A translation (by a multiple of a vector, or along a plane's normal) so far beyond the figure
// that the larger model would take its points for one is refused as out of bounds and builds
// nothing; a far one the points stay apart in saves and opens again as it was, every point with
// its place and its label.
TEST_F(TypedValues, AFarTranslationIsRefusedOrSavesAndOpensAsItWas) {
  const std::string path = (std::filesystem::temp_directory_path() / "far-translation.kv3").string();
  const struct {
    bool normal;
    const char* typed;
    int code;
  } cases[] = {
      {false, "100000000", 17}, {false, "123456789", 17}, {true, "100000000", 17},
      {true, "-3000000000", 17},      {false, "10000", 0},       {true, "250000", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.normal ? "normal " : "") + c.typed);
    w = cube_window::OpenUnitCube("typed.kv3");
    ASSERT_TRUE(w);
    const Figure before = Now();
    int code = 0;
    {
      platform::ScriptedResponder script;
      code = c.normal ? w->NormalTranslateStep("ABC", c.typed, "A-D'") : w->TranslateStep3(c.typed, "AB", "A-D'");
    }
    ASSERT_EQ(code, c.code);
    if (code != 0) {
      EXPECT_TRUE(Now() == before);
      continue;
    }
    const engine::FigureTables saved = w->tables();
    space_file_window::SaveAs(*w, path);
    {
      platform::ScriptedResponder script;
      ASSERT_EQ(space_file_window::Open(*w, path), 0);
    }
    space_file_window::ExpectSamePoints(saved, w->tables());
    space_file_window::ExpectSavedAgainAlike(*w, path);
  }
  std::filesystem::remove(path);
}

}  // namespace typed_far_moves
