// Figures in space and on the ball come back as they were: saved, opened in a fresh window and
// saved again they hold the same points to the last bit and the same bytes; every step undone and
// redone gives the same bytes; a command repeated after an undo acts as it did the first time;
// Undo and Redo on the way give the figure the commands make without them.
// The Units commands run with their dialogs' own texts, as a user pressing OK runs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cube_window.h"
#include "engine/windows/do_undo_dlg.h"
#include "engine/windows/geom10_win.h"
#include "kernel/file_bytes.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dialog.h"
#include "platform/modeless_dialogs.h"
#include "platform/scripted_responder.h"
#include "resources/resource_script.h"
#include "solidview/geom3_win.h"
#include "space_file_window.h"
#include "sphere/geom_sm_win.h"
#include "support/source_paths.h"

namespace {

constexpr int kMenuUndo = 98;
constexpr int kMenuRedo = 94;
constexpr int kMenuBox = 610;
constexpr int kMenuLineToLine = 665;
// Space: Units > Surface > Sphere, Transf > Mirror.
constexpr int kMenuSphere = 633;
constexpr int kMenuMirror = 753;
// The ball: Units > Random > Triangle and Isosceles triangle, Line > Perpendiculars > General.
constexpr int kMenuRandomTriangle = 712;
constexpr int kMenuIsosceles = 873;
constexpr int kMenuPerpendiculars = 776;

// Answers every dialog and message as proposed (Enter, OK); file dialogs are cancelled.
class OkEverywhere : public platform::ScriptedResponder {
 public:
  OkEverywhere() { AcceptProposalsWhenUnscripted(); }
};

std::string BytesOf(const std::string& path) {
  const std::optional<kernel::Bytes> bytes = kernel::ReadFileBytes(path);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string SavedFigure(const std::string& name) {
  return test_support::SourceRoot() + "/tests/" + name;
}

// The window painted as the screen paints it after each command.
void Paint(view::TQELWin& w) {
  platform::Bitmap picture(std::max(w.ClientWidth(), 1), std::max(w.ClientHeight(), 1));
  w.PaintInto(*picture.CreateDC());
}

struct FigureWindowClosing {
  void operator()(view::TQELWin* w) const {
    w->fileMsg.modified = 0;
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;
  }
};
using Window = std::unique_ptr<engine::TGeom10Win, FigureWindowClosing>;

template <class Kind>
Window NewWindow(const char* title) {
  Window w(new Kind(nullptr, title));
  w->qelWin.writeSettings = 0;
  w->Create();
  w->Show();
  return w;
}

Window NewSpace() { return NewWindow<solidview::TGeom3Win>("figure.kv3"); }
// A ball with one point, so that the step of a command can be undone.
Window NewBall() {
  Window w = NewWindow<sphere::TGeomSMWin>("figure.kvs");
  engine::DialogTexts texts{"0.3", "0.9", "0.6", "", ""};
  EXPECT_EQ(w->DoPointFromCoordinates3D(texts, 2), 0);
  return w;
}

// A command (or Undo, Redo) chosen from the menu, every dialog it shows taken as proposed (a
// construction dialog left open builds from what it proposes, as Enter does, and is put away),
// then the window painted as the screen paints it.
void Command(engine::TGeom10Win& w, int command) {
  auto shown = [&w] {
    std::vector<platform::Dialog*> dialogs;
    for (platform::Dialog* dialog : platform::ModelessDialogs(w)) {
      if (dialog->IsVisible()) dialogs.push_back(dialog);
    }
    return dialogs;
  };
  const std::vector<platform::Dialog*> before = shown();
  {
    OkEverywhere ok;
    w.DispatchCommand(command);
    for (platform::Dialog* dialog : shown()) {
      if (std::find(before.begin(), before.end(), dialog) == before.end()) dialog->PressKey(resources::kKeyEnter);
    }
  }
  for (platform::Dialog* dialog : shown()) dialog->Hide();
  Paint(w);
}

// Two tables hold the same points to the last bit.
void ExpectSameBits(const std::vector<kernel::Point3>& before, const engine::FigureTables& t) {
  ASSERT_EQ(t.last_point + 1, static_cast<int>(before.size()));
  for (std::size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(space_file_window::SameBits(t.xyz[i].x, before[i].x) &&
                space_file_window::SameBits(t.xyz[i].y, before[i].y) &&
                space_file_window::SameBits(t.xyz[i].z, before[i].z));
  }
}

// Units > Polyhedral > Box with its texts (1, 1, 1), then the dialog of Linear > Perpendiculars >
// Line to Line.
engine::TDoUndoDlg* BoxWithLineToLine(engine::TGeom10Win& w) {
  {
    OkEverywhere ok;
    w.DispatchCommand(kMenuBox);
  }
  w.DispatchCommand(kMenuLineToLine);
  return w.commonPerpendicularDialog();
}

class FiguresComeBack : public cube_window::WindowTest {
 protected:
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  // Saved, opened in a fresh window of the kind: the same points to the last bit, the same steps,
  // and saved again the same bytes.
  void ExpectOpensAsSaved(engine::TGeom10Win& w, const std::function<Window()>& fresh, const std::string& path) {
    Paint(w);
    space_file_window::SaveAs(w, path);
    const std::string first = BytesOf(path);
    Window opened = fresh();
    ASSERT_EQ(space_file_window::Open(*opened, path), 0);
    Paint(*opened);
    EXPECT_EQ(opened->history().steps.size(), w.history().steps.size());
    space_file_window::ExpectSamePoints(w.tables(), opened->tables());
    space_file_window::SaveAs(*opened, path);
    EXPECT_TRUE(BytesOf(path) == first) << "saved again otherwise";
  }

  // Every step undone and redone, the window painted after each as the screen does, then saved:
  // the same bytes as before.
  void ExpectUndoAllRedoAllAlike(engine::TGeom10Win& w, const std::string& path) {
    Paint(w);
    space_file_window::SaveAs(w, path);
    const std::string before = BytesOf(path);
    const std::size_t steps = w.history().steps.size();
    int undone = 0;
    while (w.UndoRedo(0, true) != 0) {
      Paint(w);
      ++undone;
    }
    ASSERT_GT(undone, 0);
    for (int k = 0; k < undone; ++k) {
      ASSERT_EQ(w.UndoRedo(-1, true), 1);
      Paint(w);
    }
    EXPECT_EQ(w.history().steps.size(), steps);
    EXPECT_TRUE(w.history().redo.empty());
    space_file_window::SaveAs(w, path);
    const std::string after = BytesOf(path);
    EXPECT_TRUE(after == before) << "undone and redone otherwise";
    if (after != before && std::getenv("KEEP_UNDO_REDO")) {
      kernel::WriteFileAtomically("/tmp/sf-before", kernel::Bytes(before.begin(), before.end()));
      kernel::WriteFileAtomically("/tmp/sf-after", kernel::Bytes(after.begin(), after.end()));
    }
  }
};

// --- What the writer writes the reader takes ---------------------------------------------------

TEST_F(FiguresComeBack, TheCommonPerpendicularOfTwoLinesOfABoxOpensAgain) {
  // A file an earlier version saved: its step keeps the four points of the two lines.
  Window old = NewSpace();
  ASSERT_EQ(space_file_window::Open(*old, SavedFigure("solidview/data/saved/box-with-common-perpendicular.kv3")), 0);
  ASSERT_FALSE(old->history().steps.empty());
  EXPECT_EQ(old->history().steps.back().kind, 139);
  ExpectOpensAsSaved(*old, NewSpace, PathOf("old.kv3"));

  // The same figure made now: Box 1, 1, 1, then Line to Line with EB and AC.
  Window w = NewSpace();
  engine::TDoUndoDlg* dialog = BoxWithLineToLine(*w);
  ASSERT_NE(dialog, nullptr);
  const int before = w->tables().last_point;
  dialog->SetItemText(engine::kDoUndoFirstEdit, "EB");
  dialog->SetItemText(engine::kDoUndoFirstEdit + 1, "AC");
  dialog->PressButton(engine::kDoUndoMark);
  ASSERT_EQ(w->tables().last_point, before + 2);
  ExpectOpensAsSaved(*w, NewSpace, PathOf("made.kv3"));
}

// A sphere about B through C dilated by one half about A and again by Last repeat, saved by an
// earlier version, whose dilations copied every curved element at its own size: the copies open
// at that size and the figure saves to the same bytes; its Last repeat, and a dilation by 3 made
// now with its Last repeat, make images of the size the factor gives.
TEST_F(FiguresComeBack, ASphereDilatedByAnEarlierVersionOpensAsSaved) {
  constexpr int kMenuDilate = 754;
  constexpr int kMenuLastRepeat = 352;
  Window w = NewSpace();
  ASSERT_EQ(space_file_window::Open(*w, SavedFigure("solidview/data/saved/dilated-sphere-and-last-repeat.kv3")), 0);
  const engine::SolidTables& s = w->solid();
  ASSERT_EQ(s.last_surface, 2);
  for (int k = 0; k <= 2; ++k) EXPECT_EQ(s.surfaces[static_cast<std::size_t>(k)].param0, 1) << k;
  ExpectOpensAsSaved(*w, NewSpace, PathOf("old-dilation.kv3"));
  ExpectUndoAllRedoAllAlike(*w, PathOf("old-dilation.kv3"));

  // Last repeat of the earlier version's step, then a dilation and its Last repeat.
  Command(*w, kMenuLastRepeat);
  {
    platform::ScriptedResponder script;
    script.FillAndPress("DIL3D", {{211, "BC"}, {212, "A"}, {213, "3"}}, platform::IDOK);
    w->DispatchCommand(kMenuDilate);
    EXPECT_TRUE(script.Messages().empty());
  }
  Command(*w, kMenuLastRepeat);
  ASSERT_EQ(s.last_surface, 5);
  for (const auto& [k, radius] : {std::pair{3, 0.5L}, {4, 3.0L}, {5, 9.0L}}) {
    EXPECT_NEAR(s.surfaces[static_cast<std::size_t>(k)].param0, radius, 1e-15L) << k;
  }
  ExpectOpensAsSaved(*w, NewSpace, PathOf("new-dilation.kv3"));
}

// --- A step replayed gives what it made --------------------------------------------------------

TEST_F(FiguresComeBack, RegularPolygonsSavedByAnEarlierVersionOpenAndSaveAgainAlike) {
  struct Case {
    const char* file;
    std::function<Window()> fresh;
  };
  for (const Case& c : {Case{"solidview/data/saved/cube-regular-polygon.kv3", NewSpace},
                        Case{"sphere/data/ball-regular-polygon.kvs", NewBall}}) {
    SCOPED_TRACE(c.file);
    Window w = c.fresh();
    ASSERT_EQ(space_file_window::Open(*w, SavedFigure(c.file)), 0);
    ExpectOpensAsSaved(*w, c.fresh, PathOf(std::filesystem::path(c.file).filename().string()));
  }
}

// Each Units command with its dialog's texts on the unit cube in space and on an empty ball: the
// figure opens as saved, and undone and redone it is the same.
TEST_F(FiguresComeBack, UnitsOpenAsSavedAndComeBackFromUndo) {
  struct Case {
    int command;
    std::function<Window()> fresh;
    const char* file;
  };
  auto cube = [] { return Window(cube_window::OpenUnitCube("figure.kv3").release()); };
  std::vector<Case> cases;
  // Box, tetrahedron, vertex type, random tetrahedron, pyramid of cubes, sphere, hemisphere,
  // cylinder, cone, frustum, disk, the arrays of spheres and the regular polygon in space.
  for (const int command : {610, 613, 614, 1207, 659, 633, 634, 632, 631, 635, 626, 660, 661, 662, 707}) {
    cases.push_back({command, cube, "units.kv3"});
  }
  // On the ball: the random triangle, circle, inscribed and convex polygons, isosceles triangle,
  // right triangle, kite and rhombus, the triangles from data, the segment and the regular polygon.
  for (const int command : {712, 706, 714, 715, 873, 713, 722, 875, 700, 703, 704, 798, 705, 876}) {
    cases.push_back({command, NewBall, "units.kvs"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Window w = c.fresh();
    const std::size_t before = w->history().steps.size();
    {
      OkEverywhere ok;
      w->DispatchCommand(c.command);
      EXPECT_TRUE(ok.Messages().empty()) << ok.Messages().front();
    }
    ASSERT_EQ(w->history().steps.size(), before + 1);
    ExpectOpensAsSaved(*w, c.fresh, PathOf(c.file));
    ExpectUndoAllRedoAllAlike(*w, PathOf(c.file));
  }
}

// --- Undo and Redo -----------------------------------------------------------------------------

TEST_F(FiguresComeBack, FortyStepsUndoneAndRedoneGiveBackThePointsLabelsAndSteps) {
  // A tetrahedron with its inscribed sphere and six measurements, then 38 boxes.
  Window w = NewSpace();
  ASSERT_EQ(space_file_window::Open(*w, SavedFigure("solidview/data/saved/insphere-and-38-boxes.kv3")), 0);
  ASSERT_EQ(w->history().steps.size(), 40U);
  Paint(*w);
  const engine::FigureTables& t = w->tables();
  const std::vector<kernel::Point3> points(t.xyz.begin(), t.xyz.begin() + t.last_point + 1);
  const std::vector<engine::PointNameRecord> names(t.names.begin(), t.names.begin() + t.last_point + 1);
  const std::deque<kernel::ConstructionRecord> steps = w->history().steps;
  for (int k = 0; k < 40; ++k) {
    w->DispatchCommand(kMenuUndo);
    Paint(*w);
  }
  for (int k = 0; k < 40; ++k) {
    w->DispatchCommand(kMenuRedo);
    Paint(*w);
  }
  // The points to the last bit, their labels and label boxes, and the steps.
  ASSERT_EQ(t.last_point + 1, static_cast<int>(points.size()));
  for (int i = 0; i <= t.last_point; ++i) {
    SCOPED_TRACE(i);
    const auto k = static_cast<std::size_t>(i);
    EXPECT_TRUE(space_file_window::SameBits(t.xyz[k].x, points[k].x) && space_file_window::SameBits(t.xyz[k].y, points[k].y) &&
                space_file_window::SameBits(t.xyz[k].z, points[k].z));
    EXPECT_EQ(t.names[k].label, names[k].label);
    EXPECT_EQ(t.names[k].left, names[k].left);
    EXPECT_EQ(t.names[k].width, names[k].width);
    EXPECT_EQ(t.names[k].height, names[k].height);
  }
  ASSERT_EQ(w->history().steps.size(), steps.size());
  for (std::size_t k = 0; k < steps.size(); ++k) {
    EXPECT_EQ(w->history().steps[k].operands, steps[k].operands);
    EXPECT_EQ(w->history().steps[k].text, steps[k].text);
  }
  // Every view refit on the way rescaled the measurements tied to the frame; back in the view
  // they were saved in, they stand where they stood, and the figure saves to the same bytes.
  ExpectUndoAllRedoAllAlike(*w, PathOf("forty.kv3"));
}

TEST_F(FiguresComeBack, LineToLineRepeatedAfterAnUndoActsAsTheFirstTime) {
  Window w = NewSpace();
  engine::TDoUndoDlg* dialog = BoxWithLineToLine(*w);
  ASSERT_NE(dialog, nullptr);
  auto mark = [&] {
    dialog->SetItemText(engine::kDoUndoFirstEdit, "EB");
    dialog->SetItemText(engine::kDoUndoFirstEdit + 1, "AC");
    dialog->PressButton(engine::kDoUndoMark);
  };
  const int box = w->tables().last_point;
  mark();
  ASSERT_EQ(w->tables().last_point, box + 2);
  const kernel::Point3 foot = w->tables().xyz[static_cast<std::size_t>(box + 1)];
  const std::size_t steps = w->history().steps.size();
  {
    OkEverywhere ok;
    mark();  // the same texts again: nothing to do
    EXPECT_EQ(ok.Messages().size(), 1U);
  }
  // Ctrl+Z from the window, then the same lines: the perpendicular is made again.
  ASSERT_TRUE(w->DispatchCommand(kMenuUndo));
  ASSERT_EQ(w->history().steps.size(), steps - 1);
  {
    OkEverywhere ok;
    mark();
    EXPECT_TRUE(ok.Messages().empty()) << ok.Messages().front();
  }
  ASSERT_EQ(w->history().steps.size(), steps);
  ASSERT_EQ(w->tables().last_point, box + 2);
  EXPECT_TRUE(space_file_window::SameBits(w->tables().xyz[static_cast<std::size_t>(box + 1)].x, foot.x));
  // Undone and redone, the step stands as it was made; the user did something else since the
  // texts were applied, so they act again, as in a dialog opened afresh on the figure.
  ASSERT_TRUE(w->DispatchCommand(kMenuUndo));
  ASSERT_TRUE(w->DispatchCommand(kMenuRedo));
  ASSERT_EQ(w->history().steps.size(), steps);
  EXPECT_TRUE(space_file_window::SameBits(w->tables().xyz[static_cast<std::size_t>(box + 1)].x, foot.x));
  {
    OkEverywhere ok;
    mark();
    EXPECT_TRUE(ok.Messages().empty());
  }
  EXPECT_EQ(w->history().steps.size(), steps + 1);
}

TEST_F(FiguresComeBack, AFarObserverStaysWhereItIsThroughUndoAndRedo) {
  // Two boxes, the observer as far off as the two allow: the one box left by an Undo would have
  // it brought nearer, and the Redo would not take it back.
  Window w = NewSpace();
  for (int k = 0; k < 2; ++k) {
    OkEverywhere ok;
    w->DispatchCommand(kMenuBox);
  }
  kernel::Point3& observer = dynamic_cast<solidview::TGeom3Win&>(*w).observer;
  const kernel::Point3 near = observer;
  observer = static_cast<kernel::Real>(1 << 11) * near;
  w->Update(true);
  const kernel::Point3 kept = observer;
  ASSERT_NE(kept.x, near.x);
  ExpectUndoAllRedoAllAlike(*w, PathOf("far.kv3"));
  EXPECT_EQ(observer.x, kept.x);
}

// --- Undo and Redo give back what the commands make without them ------------------------------

TEST_F(FiguresComeBack, AMirrorUndoneAndRedoneKeepsTheSerialsItTook) {
  // A box and a sphere, mirrored, then a second sphere: once straight, once with the mirror
  // undone and redone before the second sphere. The new sphere takes the serial after the
  // mirror's image of the first (3), and the file keeps it as the last one stamped.
  auto figure = [this](bool undoRedo) {
    Window w = NewSpace();
    w->MoveTo({40, 40, 800, 600});  // the two files alike where they keep the window's place
    Command(*w, kMenuBox);
    Command(*w, kMenuSphere);
    Command(*w, kMenuMirror);
    EXPECT_EQ(w->history().steps.back().kind, 447);
    if (undoRedo) {
      Command(*w, kMenuUndo);
      Command(*w, kMenuRedo);
    }
    Command(*w, kMenuSphere);
    EXPECT_EQ(w->solid().object_counter, 3);
    EXPECT_EQ(w->history().steps.back().operands[38], 3);
    space_file_window::SaveAs(*w, PathOf("figure.kv3"));
    return BytesOf(PathOf("figure.kv3"));
  };
  const std::string straight = figure(false);
  const std::string redone = figure(true);
  EXPECT_TRUE(redone == straight);
}

TEST_F(FiguresComeBack, ARedoneStepOnTheBallPutsItsPointsWhereTheyStood) {
  // A figure undone back to the start, then an isosceles triangle and its general perpendiculars;
  // the perpendiculars undone and redone stand where they stood, to the last bit. The triangle is
  // random: a few of them.
  for (int trial = 0; trial < 8; ++trial) {
    SCOPED_TRACE(trial);
    Window w = NewBall();
    Command(*w, kMenuRandomTriangle);
    Command(*w, kMenuRandomTriangle);
    while (w->UndoRedo(0, true) != 0) Paint(*w);
    Command(*w, kMenuIsosceles);
    Command(*w, kMenuPerpendiculars);
    const engine::FigureTables& t = w->tables();
    const std::vector<kernel::Point3> made(t.xyz.begin(), t.xyz.begin() + t.last_point + 1);
    Command(*w, kMenuUndo);
    Command(*w, kMenuRedo);
    ExpectSameBits(made, t);
  }
}

}  // namespace
