// Undo, Redo and drags leave the figure the standing commands make: in every window kind with
// steps, seeded random sequences of commands (dialogs answered as proposed), runs of Undo and Redo
// and drags of points end with the figure a fresh window makes from the commands that stand and
// the drags alone (undo_walk.h). A few seeds of each kind run here; more with
// UNDO_WALK_SEEDS=N (seeds 1..N of every kind; UNDO_WALK_KIND=name for one kind, UNDO_WALK_FIRST=s
// to start at seed s,
// UNDO_WALK_LENGTH=n actions a sequence, UNDO_WALK_DRAGS=0 walks them without drags,
// UNDO_WALK_EDITS=0 draws them from the commands that add steps alone (the sequences walked before
// the edits were drawn),
// UNDO_WALK_COUNTS=1 prints the counts of each kind,
// UNDO_WALK_TRACE=1 each action as it runs, UNDO_WALK_KEEP=folder keeps both saves of a fault).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "kernel/fill_trace_records.h"
#include "plane/fill_dlg.h"
#include "plane/mac_win.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/modeless_dialogs.h"
#include "resources/resource_library.h"
#include "small_figures.h"
#include "solidview/command_table.h"
#include "solidview/curv_dlg.h"
#include "solidview/face_dlg.h"
#include "sphere/geom_s_win.h"
#include "support/figure_roundtrip.h"
#include "support/menu_walk.h"
#include "support/undo_walk.h"

namespace {

using namespace launched_windows;
using small_figures::SmallFigureKind;
using undo_walk::Action;

struct WalkKind {
  SmallFigureKind figure;
  const char* menu;
  // The top menus whose commands the sequences draw from.
  std::vector<std::string_view> menus;
  bool drags;
};

const std::vector<std::string_view> kPlaneMenus{"Units", "Point", "Line", "Circle", "Transf"};

const WalkKind kWalkKinds[] = {
    {{"plane", kPlane, ".kv2"}, "GEO2MENU", kPlaneMenus, true},
    {{"disk", kHyperbolic, ".kvh"}, "GEOHMENU", kPlaneMenus, true},
    {{"halfplane", kHyperbolic, ".kvh", true}, "GEOHMENU", kPlaneMenus, true},
    {{"space", kSolid, ".kv3"}, "GEO3MENU", {"Units", "Point", "Linear", "Curved", "Transf"}, true},
    {{"ball", kSpherical, ".kvs"}, "GEOSMENU", kPlaneMenus, true},
    {{"guess", kGuess, ".kv2"}, "GUESSMENU", {"Point", "Line", "Circle", "Transf"}, true},
};

// Not drawn: Units > Random > Coasters draws until a key is pressed; Paste coordinates reads the
// clipboard; Transf > Save labels is an option, Attribute copy and Fill copy copy settings without
// a step; the conics of Units > Conics are kept beside the steps, not as steps.
const std::vector<int> kNotDrawn{7778, 734, 1158, 827, 828, 1167, 1168, 719, 844};

// The edits the sequences draw from besides, where the kind's menu has them: Edit > Labels (not
// their colour, which opens the colour window), Delete, Coordinates or Center vertex, Highlights
// and the fill regions' buttons; in space the element editors' buttons, Coordinates, Condense,
// Remove extra steps and the colours of all faces; the macro window's Apply and Undo.
constexpr int kEditCommands[] = {220, 783, 823, 826, 737, 1112, 927, 928,                     // Edit > Labels
                                 741, 758, 742, 1160, 113,                                      // Edit > Delete
                                 759,                                                           // Coordinates, Center vertex
                                 784, 786, 971, 846, 847, 848, 849,                             // Edit > Highlights
                                 solidview::kCmdCoordinates, solidview::kCmdCondense, solidview::kCmdRemoveExtraSteps,
                                 solidview::kCmdAllFacesColour, solidview::kCmdTransparentFacesAll};

undo_walk::Edit Pressing(int command, int button, const char* name, int list = 0) {
  undo_walk::Edit edit;
  edit.command = command;
  edit.button = button;
  edit.name = name;
  edit.list = list;
  return edit;
}

undo_walk::Edit FillMaking(bool before) {
  undo_walk::Edit edit = Pressing(788, plane::kFillMake, before ? "make before" : "make after", plane::kFillList);
  edit.radio = before ? plane::kFillBefore : plane::kFillAfter;
  edit.otherRadio = before ? plane::kFillAfter : plane::kFillBefore;
  edit.points = plane::kFillVertices;
  return edit;
}

const undo_walk::Edit kDialogEdits[] = {
    FillMaking(false),
    FillMaking(true),
    Pressing(788, plane::kFillDeleteOne, "delete one", plane::kFillList),
    Pressing(solidview::kCmdLinearElements, solidview::kFaceDlgDelete, "delete", solidview::kFaceDlgList),
    Pressing(solidview::kCmdLinearElements, solidview::kFaceDlgTransparent, "transparent", solidview::kFaceDlgList),
    Pressing(solidview::kCmdLinearElements, solidview::kFaceDlgCentral, "central", solidview::kFaceDlgList),
    Pressing(solidview::kCmdLinearElements, solidview::kFaceDlgMidpoint, "midpoint", solidview::kFaceDlgList),
    Pressing(solidview::kCmdLinearElements, solidview::kFaceDlgUndo, "undo", solidview::kFaceDlgList),
    Pressing(solidview::kCmdCurvedElements, solidview::kCurvDlgDelete, "delete", solidview::kCurvDlgList),
    Pressing(solidview::kCmdCurvedElements, solidview::kCurvDlgUndelete, "undelete", solidview::kCurvDlgList),
    Pressing(solidview::kCmdCurvedElements, solidview::kCurvDlgTransparent, "transparent", solidview::kCurvDlgList),
};

// Whether the kind's menu has the command.
bool InMenu(const WalkKind& kind, int id) {
  std::function<bool(const std::vector<resources::MenuItem>&)> find = [&](const auto& items) {
    for (const resources::MenuItem& item : items) {
      if (item.kind == resources::MenuItem::Kind::Command && item.id == id) return true;
      if (item.kind == resources::MenuItem::Kind::Popup && find(item.children)) return true;
    }
    return false;
  };
  return find(resources::LoadMenu(kind.menu).items);
}

std::vector<undo_walk::Edit> EditsOf(const WalkKind& kind) {
  std::vector<undo_walk::Edit> edits;
  for (const int id : kEditCommands) {
    if (!InMenu(kind, id)) continue;
    undo_walk::Edit edit;
    edit.command = id;
    edits.push_back(edit);
  }
  for (const undo_walk::Edit& edit : kDialogEdits) {
    if (InMenu(kind, edit.command)) edits.push_back(edit);
  }
  if (InMenu(kind, plane::kCmdApplyMacro)) {
    for (const int id : {plane::kCmdApplyMacro, plane::kCmdUndoMacro}) {
      undo_walk::Edit edit;
      edit.command = id;
      edit.companion = true;
      edits.push_back(edit);
    }
  }
  return edits;
}

// The commands under the named top menus, in menu order.
std::vector<int> CommandsUnder(const WalkKind& kind) {
  std::vector<int> commands;
  std::function<void(const std::vector<resources::MenuItem>&)> collect = [&](const auto& items) {
    for (const resources::MenuItem& item : items) {
      if (item.kind == resources::MenuItem::Kind::Popup) collect(item.children);
      if (item.kind == resources::MenuItem::Kind::Command &&
          std::find(kNotDrawn.begin(), kNotDrawn.end(), item.id) == kNotDrawn.end()) {
        commands.push_back(item.id);
      }
    }
  };
  for (const resources::MenuItem& top : resources::LoadMenu(kind.menu).items) {
    std::string name;
    for (char c : top.text) {
      if (c != '&') name += c;
    }
    if (top.kind == resources::MenuItem::Kind::Popup &&
        std::find(kind.menus.begin(), kind.menus.end(), name) != kind.menus.end()) {
      collect(top.children);
    }
  }
  return commands;
}

int EnvNumber(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atoi(text) : otherwise;
}

// The seeds every run walks, of each kind in kWalkKinds' order (more with UNDO_WALK_SEEDS), and
// seeds of one kind that once found a fault there. Each compares a figure that its commands, edits
// and Undo made: Center vertex in the disk (1, 8), fills in the plane (6, 7, 14), on the ball (7,
// 11, 15) and in the guessing game (1, 10), the labels' edits in the disk and the half-plane, a
// label Letters on/off hides after it was drawn in the guessing game (6), Remove extra steps in
// space (13). A 0 fills a short row. The fixed sequences below take Macro Apply and Undo, Condense
// and the rest.
constexpr std::uint32_t kFixedSeeds[][4] = {{6, 7, 14},  {1, 8, 10},  {3, 4, 11},
                                            {7, 13, 16}, {7, 11, 15}, {1, 5, 6, 10}};
constexpr int kSpaceWalk = 3;  // in kWalkKinds
// Seeds of space walked without drags (the sequences they draw then), as they once failed.
constexpr std::uint32_t kSpaceSeedsWithoutDrags[] = {
    21,  // a replayed library solid stood a unit of the last place away from the one built
    22,  // Last repeat numbered the images of curved elements one past the serial counter
    38,  // Undo left the observer where the larger figure had put it
};
// A seed walked without drags goes by this number and more in the test's name.
constexpr std::uint32_t kWithoutDrags = 1000;

// Every kind with the fixed seeds, then the seeds of one kind.
std::vector<std::tuple<int, std::uint32_t>> WalkedSeeds() {
  std::vector<std::tuple<int, std::uint32_t>> seeds;
  for (int kind = 0; kind < static_cast<int>(std::size(kWalkKinds)); ++kind) {
    for (const std::uint32_t seed : kFixedSeeds[kind]) {
      if (seed != 0) seeds.emplace_back(kind, seed);
    }
  }
  for (const std::uint32_t seed : kSpaceSeedsWithoutDrags) seeds.emplace_back(kSpaceWalk, kWithoutDrags + seed);
  return seeds;
}
constexpr int kSequenceLength = 24;

class UndoWalk : public small_figures::SmallFigures {
 protected:
  // The kind's window for the walk; `edits`: the sequences draw edits besides its commands.
  undo_walk::WindowKind Kind(const WalkKind& k, bool edits = true) {
    undo_walk::WindowKind kind;
    kind.name = k.figure.name;
    kind.open = [this, &k] { return OpenKind(k.figure); };
    kind.close = [this](view::TQELWin* w) {
      // The macro window first: it belongs to the launcher, not to its target.
      if (const auto macro = macros_.find(w); macro != macros_.end()) {
        macro->second->Destroy();
        macros_.erase(macro);
        platform::Application::ProcessPendingEvents();
      }
      Close(w);
    };
    kind.companion = [this](view::TQELWin& w) { return OpenMacroWindow(w); };
    if (k.figure.halfPlane) kind.savedPoints = small_figures::PointsInDisk;
    kind.commands = CommandsUnder(k);
    if (edits) kind.edits = EditsOf(k);
    kind.drags = k.drags;
    kind.folder = folder_;
    kind.extension = k.figure.extension;
    return kind;
  }

  // The macro window of the target, its macro defined: given A, B and C, it draws the segment AB
  // and the circle about C through A (in space the segment or face ABC and the foot of the
  // perpendicular from C to AB) and fills the triangle ABC, and returns A, B and C.
  view::TQELWin* OpenMacroWindow(view::TQELWin& target) {
    auto* linked = dynamic_cast<plane::TMacWin*>(&target);
    plane::TMacWin* macro = linked != nullptr ? linked->OpenMacroWindow() : nullptr;
    if (macro == nullptr) return nullptr;
    macros_[&target] = macro;
    const bool space = macro->dimension() > 2 && dynamic_cast<sphere::TGeomSWin*>(macro) == nullptr;
    const bool ball = dynamic_cast<sphere::TGeomSWin*>(macro) != nullptr;
    if (space || ball) {
      for (const char* z : {"0.9", "0.5", "-0.2"}) small_figures::AddSpacePoint(*macro, "0.3", z, "0.6");
    } else {
      for (const auto& p : {std::pair{0.1L, 0.5L}, std::pair{0.4L, 0.7L}, std::pair{-0.2L, 0.85L}}) {
        small_figures::AddPlanePoint(*macro, p.first, p.second);
      }
    }
    if (space) {
      for (const int id : {771, 670}) figure_roundtrip::RunAsProposed(*macro, id);
      for (platform::Dialog* dialog : platform::ModelessDialogs(*macro)) dialog->Hide();
    } else {
      small_figures::AddStep(*macro, 111, 0, 1);
      small_figures::AddStep(*macro, 91, 2, 0);
      kernel::FillRecord fill;
      kernel::InitFillRecord(fill);
      fill.mode = kernel::kFillPolygon;
      fill.vertices.fill(kernel::kFillListEnd);
      for (std::uint16_t k = 0; k < 3; ++k) fill.vertices[k] = k;
      macro->fills.push_back(fill);
    }
    macro->macroInputs = {0, 1, 2};
    macro->macroOutputs = {0, 1, 2};
    macro->SetMacroStepRange({3, static_cast<std::int16_t>(macro->history().steps.size() - 1)});
    macro->RebuildMacroCaption();
    platform::Application::ProcessPendingEvents();
    return macro;
  }

  // Walks the seeds of the kind; the faults are failures, named with their sequences.
  undo_walk::Counts WalkSeeds(const WalkKind& k, std::uint32_t first, std::uint32_t last, int length, int& held,
                              int& sequences, bool drags = true, bool edits = true) {
    undo_walk::WindowKind kind = Kind(k, edits);
    kind.drags = kind.drags && drags;
    undo_walk::Counts total;
    for (std::uint32_t seed = first; seed <= last; ++seed) {
      const undo_walk::Outcome o = undo_walk::Walk(kind, seed, undo_walk::RandomSequence(kind, seed, length));
      ++sequences;
      total.Add(o.counts);
      if (std::getenv("UNDO_WALK_COUNTS") != nullptr) {
        fprintf(stderr, "undo walk %s seed %u: %d commands, %d edits, %d undo, %d redo, %d drags, %s\n",
                k.figure.name, seed, o.counts.commands, o.counts.edits, o.counts.undos, o.counts.redos, o.counts.drags,
                !o.fault.empty() ? "fault" : o.counts.compared != 0 ? "compared" : "not compared");
      }
      if (o.fault.empty()) {
        held += o.comparable ? 1 : 0;
        continue;
      }
      ADD_FAILURE() << k.figure.name << " seed " << seed << ": " << o.fault << "\n" << o.log;
    }
    return total;
  }

  void Report(const WalkKind& k, int sequences, const undo_walk::Counts& c, int held) {
    if (std::getenv("UNDO_WALK_COUNTS") == nullptr) return;
    fprintf(stderr,
            "undo walk counts %s: %d sequences, %d commands, %d edits (%d moved points, %d took back the last "
            "command, %d changed steps), %d undo, %d redo, %d drags, %d compared, %d held\n",
            k.figure.name, sequences, c.commands, c.edits, c.motions, c.takenBack, c.renumbered, c.undos, c.redos,
            c.drags, c.compared, held);
    for (const auto& [group, n] : c.byMenu) fprintf(stderr, "  %s: %d\n", group.c_str(), n);
  }

  std::map<view::TQELWin*, view::TQELWin*> macros_;
};

class UndoWalkSeeds : public UndoWalk, public testing::WithParamInterface<std::tuple<int, std::uint32_t>> {};

TEST_P(UndoWalkSeeds, UndoRedoAndDragsLeaveTheFigureTheStandingCommandsMake) {
  const WalkKind& k = kWalkKinds[std::get<0>(GetParam())];
  const bool drags = std::get<1>(GetParam()) < kWithoutDrags;
  const std::uint32_t seed = std::get<1>(GetParam()) % kWithoutDrags;
  int held = 0, sequences = 0;
  // The sequences walked without drags are those that once failed: they draw from the commands
  // alone, as they did then.
  const undo_walk::Counts counts = WalkSeeds(k, seed, seed, kSequenceLength, held, sequences, drags, drags);
  Report(k, sequences, counts, held);
  // A fixed seed compares a figure made by commands and Undo: a renamed menu or a refused
  // command cannot leave a walk of drags that passes.
  EXPECT_EQ(counts.compared, 1) << "not compared";
  EXPECT_GE(counts.commands, 1);
  EXPECT_GE(counts.undos, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryKindWithSteps, UndoWalkSeeds, testing::ValuesIn(WalkedSeeds()),
                         [](const testing::TestParamInfo<std::tuple<int, std::uint32_t>>& walk) {
                           const std::uint32_t seed = std::get<1>(walk.param);
                           return std::string(kWalkKinds[std::get<0>(walk.param)].figure.name) + "_" +
                                  std::to_string(seed % kWithoutDrags) + (seed >= kWithoutDrags ? "_without_drags" : "");
                         });

// UNDO_WALK_SEEDS=N walks seeds 1..N of every kind (or of UNDO_WALK_KIND; from UNDO_WALK_FIRST).
TEST_F(UndoWalk, MoreSeedsFromTheEnvironment) {
  const int seeds = EnvNumber("UNDO_WALK_SEEDS", 0);
  if (seeds <= 0) GTEST_SKIP() << "UNDO_WALK_SEEDS not set";
  const char* only = std::getenv("UNDO_WALK_KIND");
  for (const WalkKind& k : kWalkKinds) {
    if (only != nullptr && std::string_view(only) != k.figure.name) continue;
    int held = 0, sequences = 0;
    const undo_walk::Counts counts = WalkSeeds(k, static_cast<std::uint32_t>(EnvNumber("UNDO_WALK_FIRST", 1)),
                                               static_cast<std::uint32_t>(seeds),
                                               EnvNumber("UNDO_WALK_LENGTH", kSequenceLength), held, sequences,
                                               EnvNumber("UNDO_WALK_DRAGS", 1) != 0, EnvNumber("UNDO_WALK_EDITS", 1) != 0);
    Report(k, sequences, counts, held);
  }
}

Action Command(std::string path) {
  Action a;
  a.path = std::move(path);
  return a;
}
Action Undo() {
  Action a;
  a.kind = Action::Kind::Undo;
  return a;
}
Action Redo() {
  Action a;
  a.kind = Action::Kind::Redo;
  return a;
}
Action Drag(std::uint32_t pick, int dx, int dy) {
  Action a;
  a.kind = Action::Kind::Drag;
  a.pick = pick;
  a.dx = dx;
  a.dy = dy;
  return a;
}
Action Drag(const char* point, int dx, int dy) {
  Action a = Drag(std::uint32_t{0}, dx, dy);
  a.point = point;
  return a;
}
// A command with the texts typed into its first dialog.
Action Typed(std::string path, std::vector<std::pair<int, std::string>> texts) {
  Action a = Command(std::move(path));
  a.typed.push_back(std::move(texts));
  return a;
}
// Edit > Highlights > Fill regions: "fill" through the points, after (or before) the fill at the
// entry of the list (-1: none chosen), and "delete one" of the fill at the entry.
Action Fill(const char* points, bool before, int entry = -1) {
  Action a;
  a.edit = FillMaking(before);
  a.points = points;
  a.entry = entry;
  return a;
}
Action DeleteFill(int entry) {
  Action a;
  a.edit = Pressing(788, plane::kFillDeleteOne, "delete one", plane::kFillList);
  a.entry = entry;
  return a;
}
// A command of the macro window, with the texts typed into its first dialog.
Action Macro(int id, std::vector<std::pair<int, std::string>> texts = {}) {
  Action a;
  a.edit.command = id;
  a.edit.companion = true;
  if (!texts.empty()) a.typed.push_back(std::move(texts));
  return a;
}

struct FixedSequence {
  const char* what;
  int kind;  // in kWalkKinds
  std::vector<Action> actions;
  // The seed of the commands' random numbers.
  std::uint32_t seed = 1;
};

// Sequences that once left another figure than their commands make.
const FixedSequence kFixedSequences[] = {
    // The point of an undone step left its parameter in its slot for the next point there.
    {"random point on a circle undone", 1, {Command("Point > Random point > on Circle"), Undo(), Command("Units > Triangle > SAS")}},
    // A refused step left the parameter of the point it would have made.
    {"point on a polygon refused",
     0,
     {Command("Units > Grid"), Command("Point > on Polygon"), Command("Units > Random > Convex polygon")}},
    {"inversion undone after drags",
     2,
     {Command("Circle > Apollonian"), Command("Transf > Translate"), Drag(1, 12, -7), Command("Transf > Glide-reflect"),
      Drag(2, -9, 15), Command("Transf > Invert"), Drag(3, 20, 4), Drag(4, -6, -11), Undo(), Drag(5, 8, 8)}},
    // The labels of a reflection's images after drags, and a refused excircle undone (the saved
    // label block once differed from a fresh window's).
    {"reflection after drags on the ball, excircle undone",
     4,
     {Command("Point > Intersection > Line-Line"), Drag(0u, 12, -7), Drag(1u, -9, 15), Command("Transf > Mirror"),
      Drag(2, 20, 4), Command("Circle > Excircle"), Undo()}},
    {"rotation after drags on the ball, undone and redone",
     4,
     {Command("Point > Intersection > Line-Circle"), Drag(0u, 25, 10), Command("Transf > Rotate"), Drag(3, -15, -20),
      Undo(), Redo()}},
    // A drag of a fixed point turns the whole ball: the points an undone step kept for Redo turn
    // with it, and the step comes back where the turn took the rest of the figure.
    {"chain of circles undone, the whole ball turned, redone",
     4,
     {Command("Units > Chain of circles"), Undo(), Drag("A", 4, 31), Redo()}},
    // A drag that leaves the triangle without a circumcircle, its step undone before it: the
    // centre it cannot make keeps no place of the history (where Undo found it, or where the drag
    // last made it).
    {"circumcircle undone before a drag that leaves it out, redone",
     2,
     {Command("Circle > Circumcircle"), Command("Circle > Excircle"), Undo(), Undo(), Drag("A", 20, -15), Redo()}},
    // A coordinate slide in space between commands, one of them undone.
    {"slides in space between commands",
     3,
     {Command("Units > Polyhedral > Classics"), Drag(1, 30, 5), Command("Transf > Translate"), Drag(4, -20, 12),
      Undo(), Drag(2, 10, -3), Command("Curved > Cone")}},
    // A drag ran a transformation again whose images now fell on other points: its images and
    // the places it holds for those it could not make kept the labels they had, where a whole
    // replay gives them others.
    {"inversion undone after drags, the walked figure's labels",
     2,
     {Command("Circle > Apollonian"), Command("Transf > Translate"), Drag("A", -23, 30), Command("Transf > Glide-reflect"),
      Drag("F", -24, 22), Command("Transf > Invert"), Drag("A", -29, -12), Drag("A", -14, 13), Undo(),
      Drag("B", 18, -21)}},
    {"inversion undone after drags, the fresh figure's labels",
     2,
     {Command("Circle > Apollonian"), Command("Transf > Translate"), Drag("B", 25, -4), Command("Transf > Glide-reflect"),
      Drag("B", -8, -1), Command("Transf > Invert"), Drag("A", 24, -7), Drag("B", 27, -27), Undo(),
      Drag("C", 8, -19)}},
    // The stepped pyramid's faces with a vertex in the middle of a side first: their planes were
    // those their slots held, the undone pyramid's, and hid labels a fresh window shows.
    {"pyramid of cubes undone, made again after a rotation",
     3,
     {Command("Units > Polyhedral > Pyramid of cubes"), Undo(), Command("Transf > Rotate"),
      Command("Units > Polyhedral > Pyramid of cubes")},
     19},
    // A slide left the model's box where it was before; the Undo measured it again, the fresh
    // window did not, and the two saw the labels from other middles.
    {"slide, Undo past the first step", 3, {Drag("D", -12, -8), Undo()}, 27},
    // A rectangular array run again took its steps anew from its handles and moved its points by
    // their last bits.
    {"array of circles after a drag, undone and redone",
     0,
     {Command("Point > Coordinates"), Command("Transf > Mirror"), Command("Units > Array of circles > Rectangular"),
      Drag("A", -9, -14), Undo(), Redo()}},
    // The image of a point that is not there kept the place where it last was.
    {"reflection undone across a drag, redone in the half-plane",
     2,
     {Drag("A", -19, 6), Drag("A", 3, 3), Command("Line > Perpendiculars > General"), Command("Transf > Reflect"),
      Drag("A", 15, 10), Undo(), Drag("A", -4, 3), Redo()}},
    {"mirror undone across a drag, redone in the plane",
     0,
     {Command("Point > Special > Fermat point"), Command("Units > Triangle > HL"), Drag("A", -9, -19),
      Command("Transf > Mirror"), Drag("A", -7, -8), Undo(), Drag("A", -1, -3), Redo()}},
    {"kite undone across a drag, redone in the half-plane",
     2,
     {Command("Line > Perpendiculars > Altitudes"), Drag("A", 17, -13), Command("Transf > Rotate"), Drag("A", -5, 7),
      Command("Units > Duplicate"), Command("Line > Perpendiculars > General"), Drag("A", -9, -20), Drag("A", 13, -11),
      Command("Transf > Rotate"), Drag("A", 20, -9), Drag("A", 15, 10), Command("Units > Polygon > Kite"),
      Drag("A", -2, -20), Undo(), Drag("A", 4, -12), Redo()}},
    // Undo cut the fill list at the length it had when the translation ran: after the user took a
    // fill away it left an image fill on points that were gone, which new points then took;
    // after the user put one at the head it took the user's own fill.
    {"fills, a translation, a fill taken away, Undo, new points",
     0,
     {Fill("ABC", false), Fill("DEF", false), Typed("Transf > Translate", {{211, "1.0"}, {212, "AB"}, {213, "A-F"}}),
      DeleteFill(0), Undo(), Command("Point > Coordinates"), Command("Point > Coordinates")}},
    {"fills, a translation, a fill put at the head, Undo, new points",
     0,
     {Fill("ABC", false), Fill("DEF", false), Typed("Transf > Translate", {{211, "1.0"}, {212, "AB"}, {213, "A-F"}}),
      Fill("ACE", true, 0), Undo(), Command("Point > Coordinates"), Command("Point > Coordinates")}},
    // Macro Undo took the application back and left its steps to Redo, without its fill.
    {"macro applied, taken back by Macro Undo, Redo", 0,
     {Macro(plane::kCmdApplyMacro, {{211, "ABC"}}), Macro(plane::kCmdUndoMacro), Redo(),
      Macro(plane::kCmdApplyMacro), Undo(), Redo()}},
    {"macro applied on the ball, taken back, Redo", 4,
     {Macro(plane::kCmdApplyMacro), Macro(plane::kCmdUndoMacro), Redo(), Macro(plane::kCmdApplyMacro), Undo(), Redo()}},
    {"macro applied in space, taken back, Redo", 3,
     {Macro(plane::kCmdApplyMacro), Macro(plane::kCmdUndoMacro), Redo(), Macro(plane::kCmdApplyMacro), Undo(), Redo()}},
    // Center vertex moved the figure and left the places an undone step kept for Redo where they
    // were.
    {"random triangle undone, Center vertex, Redo", 1,
     {Command("Units > Random > Triangle"), Undo(), Command("Edit > Center vertex"), Redo()}},
    // Remove extra steps renumbered the history under the state kept by step number: the
    // convexity a rotation turned off came back on with its Undo.
    {"colours, a rotation by an axis word, Remove extra steps, Undo, Redo", 3,
     {Command("Other > Colors > All faces"), Typed("Transf > Rotate", {{211, "B"}, {212, "45"}, {213, "zz"}}),
      Command("Other > Colors > All faces"), Command("Other > Lists > Remove extra steps"), Undo(), Undo(), Redo()}},
    // Redo gives an inversion back with the image fills it made, after a fill made while it was
    // undone: the fresh window makes the inversion where it was made and the fill at the place it
    // took in the list (made after the fill, the inversion would have made an image of it too).
    {"inversion undone, a fill made, the inversion redone", 5,
     {Command("Transf > Invert"), Undo(), Fill("CSP", false), Redo()}},
    // Redo put a translation's fills back at the place they had stood at, which a fill made after
    // it took once the fill before them was deleted: they come back before the fills made after
    // the step, in the plane, on the ball and in the guessing game.
    {"a fill, a translation, a fill, Undo, the first fill deleted, Redo", 0,
     {Fill("ABC", false), Typed("Transf > Translate", {{211, "1.0"}, {212, "AB"}, {213, "A-F"}}), Fill("ACE", false),
      Undo(), DeleteFill(0), Redo()}},
    {"a fill, a rotation on the ball, a fill, Undo, the first fill deleted, Redo", 4,
     {Fill("ABC", false), Command("Transf > Rotate"), Fill("ABD", false), Undo(), DeleteFill(0), Redo()}},
    {"a fill, a translation in the guessing game, a fill, Undo, the first fill deleted, Redo", 5,
     {Fill("ABC", false), Typed("Transf > Translate", {{211, "1.0"}, {212, "AB"}, {213, "A-F"}}), Fill("ACB", false),
      Undo(), DeleteFill(0), Redo()}},
    // Two commands redone after edits made while both were undone: the fresh window makes them
    // after the edits in the order they were made (the second once went before the first, whose
    // point it is made on).
    {"a perpendicular and a circle about its point undone, an edit, both redone", 5,
     {Command("Line > Perpendiculars > General"), Command("Circle > Radius-center"), Undo(), Undo(),
      Command("Edit > Labels > Letters on/off"), Command("Edit > Labels > Letters on/off"), Redo(), Redo()}},
    // Tangent circles list their points of contact on the sides of their triangle, which other
    // steps made: a drag ran the tangent circles again without the side, which then listed the
    // point twice, and to the rotation before them as a point not made yet. Undo after the drag
    // gave another figure than the drag after Undo.
    {"a rotation, tangent circles on its triangle, tangents, a drag, Undo", 4,
     {Command("Units > Random > Triangle"), Typed("Point > Triangle > Orthocenter", {{211, "EBC"}}),
      Typed("Transf > Rotate", {{211, "180"}, {212, "H"}, {213, "1.0"}, {214, "A-H"}}),
      Typed("Circle > Tangent circles", {{211, "EBC"}}), Command("Line > Tangents > Point-circle"), Drag("E", 6, 4),
      Undo()}},
    // Condense writes the history anew; Undo takes its steps back to the first and Redo makes them
    // again.
    {"Condense, a command, Undo into the condensed steps, Redo", 3,
     {Command("Other > Lists > Condense"), Command("Units > Polyhedral > Antiprism"), Undo(), Undo(), Redo()}},
};

// Each sequence a case of its own, so that the shards share them.
class UndoWalkSequences : public UndoWalk, public testing::WithParamInterface<std::size_t> {};

TEST_P(UndoWalkSequences, OnceLeftAnotherFigure) {
  const FixedSequence& s = kFixedSequences[GetParam()];
  const WalkKind& k = kWalkKinds[s.kind];
  const undo_walk::Outcome o = undo_walk::Walk(Kind(k), s.seed, s.actions);
  EXPECT_TRUE(o.comparable) << s.what << "\n" << o.log;
  EXPECT_EQ(o.fault, "") << s.what << " (" << k.figure.name << ")\n" << o.log;
  // It compared a figure made by its commands (and its Undo).
  const auto has = [&](Action::Kind kind) {
    return std::any_of(s.actions.begin(), s.actions.end(), [&](const Action& a) { return a.kind == kind; });
  };
  EXPECT_EQ(o.counts.compared, 1) << s.what << "\n" << o.log;
  if (has(Action::Kind::Command)) {
    EXPECT_GE(o.counts.commands, 1) << s.what << "\n" << o.log;
  }
  if (has(Action::Kind::Undo)) {
    EXPECT_GE(o.counts.undos, 1) << s.what << "\n" << o.log;
  }
}

INSTANTIATE_TEST_SUITE_P(FixedSequences, UndoWalkSequences, testing::Range<std::size_t>(0, std::size(kFixedSequences)),
                         [](const testing::TestParamInfo<std::size_t>& sequence) {
                           std::string name = kWalkKinds[kFixedSequences[sequence.param].kind].figure.name;
                           return name + "_" + std::to_string(sequence.param);
                         });

}  // namespace
