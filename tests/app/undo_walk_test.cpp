// Undo, Redo and drags leave the figure the standing commands make: in every window kind with
// steps, seeded random sequences of commands (dialogs answered as proposed), runs of Undo and Redo
// and drags of points end with the figure a fresh window makes from the commands that stand and
// the drags alone (undo_walk.h). A few seeds of each kind run here; more with
// UNDO_WALK_SEEDS=N (seeds 1..N of every kind; UNDO_WALK_KIND=name for one kind, UNDO_WALK_FIRST=s
// to start at seed s,
// UNDO_WALK_LENGTH=n actions a sequence, UNDO_WALK_DRAGS=0 walks them without drags,
// UNDO_WALK_COUNTS=1 prints the counts of each kind,
// UNDO_WALK_TRACE=1 each action as it runs, UNDO_WALK_KEEP=folder keeps both saves of a fault).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "resources/resource_library.h"
#include "small_figures.h"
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

// The seeds every run walks, of every kind (more with UNDO_WALK_SEEDS), and seeds of one kind
// that once found a fault there.
constexpr std::uint32_t kFixedSeeds[] = {1, 2, 4};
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
    for (const std::uint32_t seed : kFixedSeeds) seeds.emplace_back(kind, seed);
  }
  for (const std::uint32_t seed : kSpaceSeedsWithoutDrags) seeds.emplace_back(kSpaceWalk, kWithoutDrags + seed);
  return seeds;
}
constexpr int kSequenceLength = 24;

class UndoWalk : public small_figures::SmallFigures {
 protected:
  undo_walk::WindowKind Kind(const WalkKind& k) {
    undo_walk::WindowKind kind;
    kind.name = k.figure.name;
    kind.open = [this, &k] { return OpenKind(k.figure); };
    kind.close = [this](view::TQELWin* w) { Close(w); };
    if (k.figure.halfPlane) kind.savedPoints = small_figures::PointsInDisk;
    kind.commands = CommandsUnder(k);
    kind.drags = k.drags;
    kind.folder = folder_;
    kind.extension = k.figure.extension;
    return kind;
  }

  // Walks the seeds of the kind; the faults are failures, named with their sequences.
  undo_walk::Counts WalkSeeds(const WalkKind& k, std::uint32_t first, std::uint32_t last, int length, int& held,
                              int& sequences, bool drags = true) {
    undo_walk::WindowKind kind = Kind(k);
    kind.drags = kind.drags && drags;
    undo_walk::Counts total;
    for (std::uint32_t seed = first; seed <= last; ++seed) {
      const undo_walk::Outcome o = undo_walk::Walk(kind, seed, undo_walk::RandomSequence(kind, seed, length));
      ++sequences;
      total.commands += o.counts.commands;
      total.undos += o.counts.undos;
      total.redos += o.counts.redos;
      total.drags += o.counts.drags;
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
    fprintf(stderr, "undo walk counts %s: %d sequences, %d commands, %d undo, %d redo, %d drags, %d held\n",
            k.figure.name, sequences, c.commands, c.undos, c.redos, c.drags, held);
  }
};

class UndoWalkSeeds : public UndoWalk, public testing::WithParamInterface<std::tuple<int, std::uint32_t>> {};

TEST_P(UndoWalkSeeds, UndoRedoAndDragsLeaveTheFigureTheStandingCommandsMake) {
  const WalkKind& k = kWalkKinds[std::get<0>(GetParam())];
  const bool drags = std::get<1>(GetParam()) < kWithoutDrags;
  const std::uint32_t seed = std::get<1>(GetParam()) % kWithoutDrags;
  int held = 0, sequences = 0;
  const undo_walk::Counts counts = WalkSeeds(k, seed, seed, kSequenceLength, held, sequences, drags);
  Report(k, sequences, counts, held);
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
                                               EnvNumber("UNDO_WALK_DRAGS", 1) != 0);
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
};

TEST_F(UndoWalk, SequencesThatOnceLeftAnotherFigure) {
  for (const FixedSequence& s : kFixedSequences) {
    const WalkKind& k = kWalkKinds[s.kind];
    const undo_walk::Outcome o = undo_walk::Walk(Kind(k), s.seed, s.actions);
    EXPECT_TRUE(o.comparable) << s.what << "\n" << o.log;
    EXPECT_EQ(o.fault, "") << s.what << " (" << k.figure.name << ")\n" << o.log;
  }
}

}  // namespace

