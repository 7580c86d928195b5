// One figure by every path (twin_walk.h): seeded walks over the plane, disk and half-plane
// windows' commands that make images and copies and plain constructions, with drags, fork at a
// random point into a twin window (the file saved and opened, the last commands undone and
// redone, Center vertex against a drag of the same point to the centre, the model switched there
// and back), run the rest in both, and compare the figures after every action and their files at
// the end.
//
// The seeds below run with every test run. A longer run is one command:
//   TWIN_WALK_SEEDS=200 QT_QPA_PLATFORM=offscreen build/test/tests/plane_tests --gtest_filter='TwinWalk.MoreSeeds*'
// walks seeds 1..200 of every window and path over the everyday commands (TWIN_WALK_NARROW=1:
// only those that make images and copies and the plain constructions, as the seeds below;
// TWIN_WALK_MODEL=plane|disk|half-plane and TWIN_WALK_FORK=0..3 for one of them: 0 save and open,
// 1 undo and redo, 2 Center vertex against a drag, 3 the model there and back; TWIN_WALK_FIRST=s
// to start at seed s, TWIN_WALK_LENGTH=n actions a walk); TWIN_WALK_TRACE=1 prints each action as
// it runs, TWIN_WALK_SUMMARY=1 one line a walk (what it did, how long it took, the actions that
// changed nothing and why, the fault), TWIN_WALK_KEEP=folder keeps both files of a walk whose files
// differ. TWIN_WALK_HELD=1 runs the held walks too, TWIN_WALK_SLOW=1 the slow ones in a sanitizer
// build. A walk that finds a fault shrinks to a fixed walk with
//   TWIN_WALK_SHRINK="half-plane 0 80" ... --gtest_filter='TwinWalk.Shrink*'
// (the model, the path, the seed and the length, as above; "fixed n" shrinks the nth fixed walk
// further; TWIN_WALK_SHRINK_FAULT=text keeps to a fault whose text holds it).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plane_window.h"
#include "support/isolated_folders.h"
#include "support/twin_walk.h"

namespace {

using twin_walk::Fork;
using twin_walk::Model;

constexpr int kWalkLength = 14;

struct SeededWalk {
  Model model;
  Fork fork;
  std::uint32_t seed;
  // A walk that finds a fault another change mends: the class of the fault. It runs when
  // kRunHeldWalks is set (or TWIN_WALK_HELD=1); until then it is skipped and says why.
  const char* held = nullptr;
};

// Switched on once the faults the held walks find are mended.
constexpr bool kRunHeldWalks = false;

// Every window with every path it has, and the walks that found faults in them.
constexpr SeededWalk kSeededWalks[] = {
    {Model::kPlane, Fork::kSaveAndOpen, 1},
    {Model::kPlane, Fork::kSaveAndOpen, 2},
    {Model::kPlane, Fork::kUndoAndRedo, 1},
    {Model::kPlane, Fork::kUndoAndRedo, 2},
    {Model::kDisk, Fork::kSaveAndOpen, 3},
    {Model::kDisk, Fork::kUndoAndRedo, 1},
    {Model::kDisk, Fork::kCentreAndDrag, 1},
    {Model::kDisk, Fork::kCentreAndDrag, 2},
    {Model::kDisk, Fork::kModelThereAndBack, 1},
    {Model::kHalfPlane, Fork::kSaveAndOpen, 1},
    {Model::kHalfPlane, Fork::kUndoAndRedo, 1},
    // A copy dragged after the commands after it were undone and redone.
    {Model::kHalfPlane, Fork::kUndoAndRedo, 3},
    {Model::kHalfPlane, Fork::kModelThereAndBack, 1},
    // The same reflection, or the same lines cut, asked again in a dialog with texts it applied
    // before other steps: the walked window's dialog once remembered them and said "nothing to do",
    // while the reopened window's new dialog made the step or said "lines meet at G".
    {Model::kPlane, Fork::kSaveAndOpen, 4},
    {Model::kDisk, Fork::kSaveAndOpen, 9},
    {Model::kHalfPlane, Fork::kSaveAndOpen, 7},
    {Model::kDisk, Fork::kSaveAndOpen, 12},
    {Model::kHalfPlane, Fork::kSaveAndOpen, 10},
    // The same attach or reflection pressed again in a kept dialog with only drags, failed
    // commands or the save between: the walked window's dialog once took it for a double press.
    {Model::kPlane, Fork::kSaveAndOpen, 23},
    {Model::kHalfPlane, Fork::kSaveAndOpen, 14},
    {Model::kHalfPlane, Fork::kSaveAndOpen, 25},
    // Points once named by the order the window's history took.
    {Model::kPlane, Fork::kUndoAndRedo, 23},
    {Model::kDisk, Fork::kUndoAndRedo, 25},
    // An empty slot named otherwise by the window that saved the figure than by the one that opened
    // it, once a drag's replay gave way to a whole one before the window had replayed whole.
    {Model::kDisk, Fork::kSaveAndOpen, 35},
    // The drag of a fixed point once left a point at typed coordinates where it was; Center vertex
    // moved it with the figure.
    {Model::kDisk, Fork::kCentreAndDrag, 21},
    // Two labels swapped, one of the points taken away by a drag, then the file saved and opened:
    // the opened window once named the points after it otherwise.
    {Model::kHalfPlane, Fork::kSaveAndOpen, 23},
};

class TwinWalk : public IsolatedFolders {
 protected:
  twin_walk::Windows Windows() {
    twin_walk::Windows windows;
    windows.open = [](Model model, bool startFigure) -> plane::TGeomEWin* {
      auto* w = new plane_test::PlaneWindow(model == Model::kPlane ? 0 : 1);
      w->qelWin.writeSettings = 0;
      if (!startFigure) return w;
      // Six points A..F inside the unit disk, the triangle ABC, the segment DE and the circle about
      // F through D.
      const kernel::Real xy[][2] = {{-0.5L, -0.3L}, {0.4L, -0.35L}, {0.05L, 0.5L},
                                    {0.3L, 0.25L},  {-0.25L, 0.15L}, {0.5L, 0.1L}};
      for (const auto& p : xy) w->FreePoint(p[0], p[1]);
      w->Step(111, {0, 1});
      w->Step(111, {1, 2});
      w->Step(111, {2, 0});
      w->Step(111, {3, 4});
      w->Step(91, {5, 3});
      if (model == Model::kHalfPlane) w->DispatchCommand(plane::kCmdUpperHalfPlane);
      w->fileMsg.modified = 0;
      return w;
    };
    windows.close = [](plane::TGeomEWin* w) {
      w->Destroy();
      delete w;
    };
    windows.folder = folder_;
    return windows;
  }

  // Walks the seed; a fault is a failure that names the walk, where it forked, the action after
  // which the figures first differ and the object that differs, with the walk's log.
  twin_walk::Outcome WalkSeed(Model model, Fork fork, std::uint32_t seed, int length,
                              twin_walk::Repertoire repertoire = twin_walk::Repertoire::kImagesAndPlain) {
    const twin_walk::Walk walk = twin_walk::RandomWalk(model, fork, seed, length, repertoire);
    const twin_walk::Outcome outcome = twin_walk::Run(walk, Windows());
    EXPECT_EQ(outcome.fault, "") << outcome.log;
    return outcome;
  }
};

int EnvNumber(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atoi(text) : otherwise;
}

// The everyday commands, or with TWIN_WALK_NARROW=1 those of the seeds above.
twin_walk::Repertoire RepertoireFromEnvironment() {
  return EnvNumber("TWIN_WALK_NARROW", 0) != 0 ? twin_walk::Repertoire::kImagesAndPlain
                                               : twin_walk::Repertoire::kEveryday;
}

class TwinWalkSeeds : public TwinWalk, public testing::WithParamInterface<SeededWalk> {};

TEST_P(TwinWalkSeeds, EveryPathLeavesTheSameFigure) {
  const SeededWalk& s = GetParam();
  if (s.held != nullptr && !kRunHeldWalks && EnvNumber("TWIN_WALK_HELD", 0) == 0) GTEST_SKIP() << "held: " << s.held;
  const twin_walk::Outcome outcome = WalkSeed(s.model, s.fork, s.seed, kWalkLength);
  // The walk took its path and made images: a renamed menu or a refused command cannot leave a
  // walk that compares nothing.
  EXPECT_TRUE(outcome.forked) << outcome.log;
  EXPECT_GE(outcome.images, 1) << outcome.log;
}

std::string SeedName(const testing::TestParamInfo<SeededWalk>& info) {
  std::string name = std::string(twin_walk::ModelName(info.param.model)) + "_" +
                     std::to_string(static_cast<int>(info.param.fork)) + "_" + std::to_string(info.param.seed) +
                     (info.param.held != nullptr ? "_held" : "");
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Seeded, TwinWalkSeeds, testing::ValuesIn(kSeededWalks), SeedName);

twin_walk::Action Command(int id, std::vector<std::pair<int, std::string>> typed = {}) {
  twin_walk::Action a;
  a.command = id;
  a.typed = std::move(typed);
  return a;
}

// The command with these rows chosen in its first dialog's list boxes.
[[maybe_unused]] twin_walk::Action Rows(twin_walk::Action a, std::vector<std::pair<int, std::string>> rows) {
  a.rows = std::move(rows);
  return a;
}

// The command with rows of its first dialog's lists of one choice counted from the end (0 the last).
[[maybe_unused]] twin_walk::Action LastRows(twin_walk::Action a, std::vector<std::pair<int, int>> rows) {
  a.lastRows = std::move(rows);
  return a;
}

// The command with these buttons of its first dialog checked or cleared.
[[maybe_unused]] twin_walk::Action Checks(twin_walk::Action a, std::vector<std::pair<int, bool>> checks) {
  a.checks = std::move(checks);
  return a;
}

// The meeting of kind 171 to 177 of the two objects, by index.
[[maybe_unused]] twin_walk::Action Meeting(int kind, int first, int second) {
  twin_walk::Action a;
  a.kind = twin_walk::Action::Kind::kMeeting;
  a.command = kind;
  a.first = first;
  a.second = second;
  return a;
}

twin_walk::Action Drag(const char* point, int dx, int dy) {
  twin_walk::Action a;
  a.kind = twin_walk::Action::Kind::kDrag;
  a.point = point;
  a.dx = dx;
  a.dy = dy;
  return a;
}

struct FixedWalk {
  const char* what;
  twin_walk::Walk walk;
  const char* held = nullptr;
  // A walk that takes minutes under the sanitizers: it runs in optimised builds only (./kv.sh walk
  // runs the fixed walks too), or with TWIN_WALK_SLOW=1.
  bool slow = false;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

twin_walk::Walk Fixed(Model model, Fork fork, std::size_t forkAt, std::vector<twin_walk::Action> actions,
                      bool startFigure = true) {
  twin_walk::Walk walk;
  walk.model = model;
  walk.fork = fork;
  walk.forkAt = forkAt;
  walk.actions = std::move(actions);
  walk.startFigure = startFigure;
  return walk;
}

using twin_walk::EditAt;

twin_walk::Walk Seeded(twin_walk::Walk walk, std::uint32_t seed) {
  walk.seed = seed;
  return walk;
}

// Walks a user took that once left another figure by one path.
const FixedWalk kFixedWalks[] = {
    // A segment, its Apollonian circle, a translation undone and redone, a triangle by its sides
    // and a drag that takes a translated point out of the disk and back.
    {"translation undone and redone, then a triangle",
     Fixed(Model::kDisk, Fork::kUndoAndRedo, 3,
           {Command(705), Command(768, {{EditAt(0), "A"}, {EditAt(1), "B"}, {EditAt(2), "2.0"}}),
            Command(751, {{EditAt(0), "A-E"}, {EditAt(1), "AB"}}), Command(704), Drag("A", 60, 0), Drag("A", 60, 0),
            Drag("A", -120, 0)},
           false)},
    // An inversion whose images leave the disk as the figure is dragged, undone and redone.
    {"inversion undone and redone, its images dragged out of the disk",
     Fixed(Model::kDisk, Fork::kUndoAndRedo, 1, {Command(802), Drag("F", 50, 40), Drag("F", 40, 30)})},
    // Glide reflections, an Apollonian circle and its meeting with a line, and a reflection made
    // again after the file was saved and opened: the first drag of the saving window replays the
    // reflections whole, and their empty slots must keep the labels the opened window gives them.
    {"reflections of a figure with gone images, saved and opened, then dragged",
     Seeded(Fixed(Model::kDisk, Fork::kSaveAndOpen, 6,
                  {Drag("A", 47, -29), Command(756), Command(768), Command(781), Command(756), Command(753),
                   Command(753), Drag("B", -45, -43), Drag("B", 45, 43)}),
            35)},
    // An inversion and a copy of its images, a point of each renamed (two labels swapped, or one
    // point relabelled), then a drag that takes the renamed image of B away, saved and opened: the
    // empty slot keeps the label the inversion gave it up to the renaming, in the window that opened
    // the file as in the one that saved it, so the points after it keep their names.
    {"a swapped point taken away by a drag, saved and opened",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 4,
                  {Command(802, {{EditAt(0), "A-F"}, {EditAt(1), "FD"}}),
                   Command(95, {{EditAt(0), "A-E'"}, {EditAt(1), "1.0"}}),
                   Command(1112, {{EditAt(0), "H"}, {EditAt(1), "N"}}), Drag("B", 53, -46), Drag("A", 20, 10)}),
            23)},
    {"a relabelled point taken away by a drag, saved and opened",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 4,
                  {Command(802, {{EditAt(0), "A-F"}, {EditAt(1), "FD"}}),
                   Command(95, {{EditAt(0), "A-E'"}, {EditAt(1), "1.0"}}),
                   Command(1112, {{EditAt(0), "H"}, {EditAt(1), "Z"}}), Drag("B", 53, -46), Drag("A", 20, 10)}),
            23)},
    // A segment run on past one end after a turn copied it, then drags of the turned triangle: a
    // drag that runs the toggle of AB's end again runs the step that made AB first, so the end keeps
    // its state as in the reopened window's whole replay.
    {"an extension of a segment after a turn copied it, then drags",
     Seeded(Fixed(Model::kPlane, Fork::kSaveAndOpen, 6,
                  {Command(704, {{EditAt(0), "4.0"}, {EditAt(1), "5.0"}, {EditAt(2), "6.0"}}),
                   Command(752, {{EditAt(0), "180.0"}, {EditAt(1), "I"}, {EditAt(2), "1.0"}, {EditAt(3), "A-I"}}),
                   Command(772, {{EditAt(0), "AB"}}), Drag("H", 6, -44), Drag("I", 18, 0), Drag("I", -18, 0)}),
            84)},
    // A turn about K makes K its own image; K taken away by a drag, so that the turn cannot run,
    // and the file saved and opened then; a glide reflection after it names the image of K alike in
    // both windows: the turn's empty slot shows K' without holding it in each.
    {"a turn about a point, saved and opened while it cannot run, then a glide reflection",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 5,
                  {Drag("B", 58, -28), Command(768, {{211, "E"}, {212, "F"}, {213, "2.0"}}),
                   Command(781, {{211, "AB"}}),
                   Command(752, {{211, "180.0"}, {212, "K"}, {213, "1.0"}, {214, "A-K"}}), Drag("B", -58, 28),
                   Command(756, {{211, "A-I'"}, {212, "AB"}})}),
            12)},
    // A macro made in a macro window and applied to three points, and a figure of a source window
    // attached onto a side: the steps they leave in the window are its figure by every path.
    {"a macro applied and a figure attached, saved and opened, then dragged",
     Fixed(Model::kDisk, Fork::kSaveAndOpen, 2,
           {Command(1115, {{EditAt(0), "DEF"}}), Command(1172, {{EditAt(0), "AB"}, {EditAt(1), "BC"}}),
            Drag("D", 20, 10), Drag("B", -15, 12)})},
    // An inversion of the triangle's sides, then all lines (or one side) taken away, then a drag of
    // the point that sets the circle of inversion: the drag's replay once read the sides as the
    // later deletion left them and lost the images a whole replay makes of them.
    {"an inversion of lines taken away after it, then a drag of its circle",
     Seeded(Fixed(Model::kPlane, Fork::kUndoAndRedo, 3,
                  {Command(802, {{EditAt(0), "A-I"}, {EditAt(1), "FD"}}), Command(1160), Drag("D", 55, -18)}),
            137)},
    {"an inversion of a line taken away after it, then a drag of its circle",
     Seeded(Fixed(Model::kPlane, Fork::kUndoAndRedo, 3,
                  {Command(802, {{EditAt(0), "A-I"}, {EditAt(1), "FD"}}), Command(742, {{EditAt(0), "AB"}}),
                   Drag("D", 55, -18)}),
            137)},
    // A translation along AB carries A onto B; the side CA taken away after it, then a drag.
    {"a translation along a side, a side taken away, then a drag, saved and opened",
     Seeded(Fixed(Model::kDisk, Fork::kSaveAndOpen, 3,
                  {Command(751, {{211, "A-F"}, {212, "AB"}}), Command(742, {{211, "CA"}}), Drag("D", -3, 6)}),
            20)},
    // In the half-plane, whose file holds the disk's places, a line meets a circle at an end of the
    // line that stands on the circle though neither lists it: a point of a circle of an array on the
    // next one, met by the tangent from it to another circle; an image on the glide-reflected
    // circumcircle, met by a line through it and another image. The meeting is that end in both
    // windows, not a new point on top of it in one and none in the other.
    {"the tangent from a point of an array met with the next circle, in the half-plane",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 3,
                  {Command(663, {{211, "3"}, {212, "4"}, {213, "0.50"}}), Command(705, {{211, "1.0"}}),
                   Command(803, {{211, "H"}}), Command(781, {{211, "HG_0"}})}),
            80)},
    {"a line through two images met with a circle, in the half-plane",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 3,
                  {Command(751, {{211, "A-F"}, {212, "AB"}}), Command(761, {{211, "ABC"}}),
                   Command(756, {{211, "A-E\""}, {212, "AB"}}), Command(781, {{211, "B'C'"}})}),
            88)},
    // In the half-plane, whose file holds the disk's places, the circumcircles of ABC and BDE meet
    // at B, a vertex of both that neither lists as the other does, and once more: the meeting is B
    // in both windows, not a new point on top of it, also as B is dragged.
    {"two circumcircles through a common vertex met, in the half-plane",
     Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 3,
           {Command(761, {{211, "ABC"}}), Command(761, {{211, "BDE"}}),
            Rows(Command(782), {{293, "center G; through A"}, {294, "center H; through B"}}), Drag("B", 12, -9),
            Drag("B", -12, 9)})},
    // An angle measured at the home places of the measurements, a copy dragged after the file was
    // saved and opened, then an Apollonian circle that widens the view: the measurement, tied to the
    // frame, was scaled from the places it had before the save in one window and from those the
    // file holds in the other, and the figures saved to bytes a rounding apart.
    {"a measurement scaled by a wider view after a save and open",
     Seeded(Fixed(Model::kPlane, Fork::kSaveAndOpen, 7,
                  {Command(752, {{211, "180.0"}, {212, "F"}, {213, "1.0"}, {214, "A-F"}}),
                   Command(809, {{211, "AB"}, {212, "BC"}}),
                   Command(883, {{211, "5.0"}, {212, "60.0"}, {213, "3.0"}}), Command(760, {{211, "<IHE'"}}),
                   Drag("I", 55, -20), Drag("H", 29, 58),
                   Command(95, {{211, "A-E'"}, {212, "1.0"}}), Drag("C_0", 49, 49),
                   Command(768, {{211, "I'"}, {212, "J'"}, {213, "2.0"}})}),
            90)},
    // A turn, then Last repeat in a window that opened the file saved after it: the turn is the
    // last step there too, and can be repeated.
    {"a turn repeated after the file was saved and opened",
     Fixed(Model::kPlane, Fork::kSaveAndOpen, 1, {Command(752), Command(352)})},
    // Turns by nothing keep empty slots for the circles' images, and a drag replays them: the
    // window that saved the file once listed those slots with what an earlier run had left in them,
    // the one that opened it as empty, so the circle a dialog's row stood for differed.
    {"empty circle slots listed alike after a drag, saved and opened, in the half-plane",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 11,
                  {Drag("D", -39, -56), Drag("D", 39, 56), Command(776, {{211, "AB"}, {212, "C"}}),
                   Command(754, {{211, "0.0"}, {212, "G"}, {213, "0.5"}, {214, "A-G"}}),
                   Command(753, {{211, "AB"}, {212, "A-F'"}}),
                   Rows(Command(781, {{211, "BC"}}), {{293, "center F'; through D'"}}),
                   Command(710, {{211, "1.0"}, {212, "60.0"}, {213, "1.6"}}),
                   Rows(Command(781, {{211, "B'C'"}}), {{293, "center F'; through D'HI"}}),
                   Command(752, {{211, "0.0"}, {212, "O"}, {213, "1.0"}, {214, "A-F\""}}),
                   Command(752, {{211, "0.0"}, {212, "O"}, {213, "1.0"}, {214, "A-F\""}}), Drag("D", 56, 43),
                   Rows(Command(1135), {{293, "center F\"; through D\" [not used] #3"},
                                        {293, "center F; through D [not used] #10"},
                                        {293, "center P_8; through N_8 [not used]"}})}),
            2)},
    // Turns, a copy, a translation and a reflection of a figure in the half-plane, saved and opened,
    // then a drag of an image that carries the whole figure to a billionth above the edge: a circle
    // of radius 1 there is a billionth across, and the radius takes on the rounding of its centre,
    // which the file (of the disk's places) and the drag leave otherwise in the two windows, at the
    // scale of the model there.
    {"the copy of a circle carried to the edge of the half-plane, saved and opened",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 7,
                  {Command(763, {{211, "F"}, {212, ""}, {213, "1.00"}, {214, "A"}, {215, ""}, {216, "120.00"}}),
                   Rows(Command(781, {{211, "BC"}}), {{293, "center F; through G"}}),
                   Command(700, {{211, "30.0"}, {212, "40.0"}, {213, "50.0"}}), Drag("L", 15, 27),
                   Command(772, {{211, "CA"}}),
                   Command(752, {{211, "180.0"}, {212, "L"}, {213, "1.0"}, {214, "A-L"}}),
                   Command(775, {{211, "AB"}, {212, "G"}}), Command(1112, {{211, "H'"}, {212, "F'"}}),
                   Command(95, {{211, "A-K'"}, {212, "1.0"}}), Command(751, {{211, "A-K\""}, {212, "AB"}}),
                   Command(752, {{211, "180.0"}, {212, "R'"}, {213, "1.0"}, {214, "A-K\"_0"}}),
                   Command(753, {{211, "AB"}, {212, "A-K\"_1"}}), Drag("M'", -8, 33)}),
            70)},
    // An arc through F' and H' at right angles to the circle about F', a geodesic, is drawn about a
    // point of the edge of the half-plane; inverted in FD and back, that point comes onto the edge
    // again: no point of the plane in either window, whichever side the rounding put it.
    {"an inversion that takes a point back onto the edge of the half-plane, saved and opened",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 4,
                  {Command(712), Command(753, {{211, "AB"}, {212, "A-I"}}),
                   Rows(Command(889, {{211, "F'H'"}}), {{293, "1: center F'; through D'"}}), Drag("A", -35, 8),
                   Command(802, {{211, "A-I\""}, {212, "FD"}}), Command(802, {{211, "A-P\""}, {212, "FD"}})}),
            178)},
    // The right-angled arc's dialog opened on a figure of one circle, then again after an inversion
    // made more: the kept dialog chooses a circle as one opened afresh on the figure does.
    {"the right-angled arc's dialog shown again after a second circle came, saved and opened",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 1,
                  {Command(889, {{211, ""}}), Command(802, {{211, "A-G\""}, {212, "FD"}}), Command(889, {{211, ""}})}),
            213)},
    // Reflected in AB with Save labels off, B has an image B' of its own at its place; AB and B'C'
    // meet there, and the meeting, a new point on AB at the place of B, goes after B on AB, however
    // the rounding of the file puts the two.
    {"a meeting of a side with a line through the image of a point of the mirror, saved and opened",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 3,
                  {Command(1156), Drag("B", 25, 18), Command(1158), Command(753, {{211, "AB"}, {212, "A-H"}}),
                   Command(780, {{211, "AB"}, {212, "B'C'"}}), Drag("A", -44, 9)}),
            189)},
    // The inversion's images of I and J, which stand on its circle, are I and J themselves, and
    // their slots hold no names; a drag takes I and J away (their slots then keep I' and J') and
    // brings them back: the drag's replay once left the names held, so the glide reflection after it
    // named the images of I and J otherwise than the window that opened the saved file.
    {"points on the circle of inversion taken away by a drag and back, then a glide reflection",
     Seeded(Fixed(Model::kPlane, Fork::kSaveAndOpen, 11,
                  {Drag("B", -17, -1), Drag("A", -22, -57), Command(808, {{211, "4"}, {212, "AB"}}),
                   Drag("A", 47, -16), Drag("A", -47, 16), Drag("B", -45, 9), Command(781, {{211, "GH"}}),
                   Command(802, {{211, "A-J"}, {212, "FD"}}), Drag("B", -12, 47), Drag("B", 12, -47),
                   Command(756, {{211, "1.0"}, {212, "AB"}, {213, "A-H'"}})}),
            14)},
    // A circle filled and Transf > Fill copy turned off, the file saved and opened, then a copy:
    // the window that opened the file once took Fill copy as on and copied the fill.
    {"a fill with Fill copy off, saved and opened, then a copy",
     Fixed(Model::kDisk, Fork::kSaveAndOpen, 2,
           {Checks(Rows(Command(788), {{294, "center F; through D"}}), {{252, true}, {251, false}}), Command(828),
            Command(95, {{211, "A-F"}, {212, "1.0"}})})},
    // A copy of the triangle with its circumcircle, A dragged so that the circumcircle and its copy
    // go, the file saved and opened, then B dragged so that they come back: the window that made the
    // copy once drew the copy of the circle about the centre it had kept from before, the window that
    // opened the file (which holds nothing for a copy not drawn) by the copy's map, a rounding apart.
    {"a copy with its circumcircle gone at the save, back after it",
     Seeded(Fixed(Model::kDisk, Fork::kSaveAndOpen, 4,
                  {Drag("B", 19, 52), Command(761, {{211, "ABC"}}), Command(95, {{211, "A-E\"_1"}, {212, "1.0"}}),
                   Drag("A", 49, -26), Drag("B", 46, -24)}),
            183)},
    // A line met with a circle where one meeting lies beyond the segment, then Autoextend switched
    // on, saved and opened: the window that switched it on once left that meeting out until the
    // next drag, while the one that opened the file, which keeps the option, made it.
    {"a meeting beyond a segment, Autoextend switched on, saved and opened, in the half-plane",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 3,
                  {Command(798, {{211, "1.6"}, {212, "1.0"}, {213, "1.0"}}), Command(781, {{211, "HI"}}),
                   Command(1156)}),
            330)},
    // An array of circles, a reflection, an inversion, an arc at right angles to a circle drawn about
    // a point of the edge of the half-plane, a dilation about E_1, a point of the arc, then a drag:
    // the dilated arc, a circle of the drawing, lists E_1 whichever run made it. The whole replay
    // once measured E_1 from a circle of the window about the same centre and left it out, while the
    // drag's replay measured it from the circle of the drawing its last run had marked.
    {"an arc about a point of the edge dilated, then dragged, saved and opened, in the half-plane",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 7,
                  {Command(664, {{211, "3"}, {212, "1.00"}}), Command(753, {{211, "AB"}, {212, "A-R"}}),
                   Command(802, {{211, "A-R'"}, {212, "FD"}}), Command(761, {{211, "ABC"}}),
                   Rows(Command(889, {{211, "A_1B_1"}}), {{293, "35: center B_1; through A"}}),
                   Command(754, {{211, "0.0"}, {212, "E_1"}, {213, "0.5"}, {214, "A-R\""}}), Drag("I", 45, -40)}),
            365)},
    // A horocycle met with a circle, then two inversions in JH, a drag there and back, saved and
    // opened: the drag leaves two empty slots of the second inversion showing the label of a point
    // made before them, which the file holds under one label for all three; the window that opened
    // it once took the last of them for the one holding the label and named it otherwise.
    {"two inversions of a horocycle's meetings, dragged there and back, saved and opened, in the half-plane",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 8,
                  {Command(789, {{211, "0.0"}, {212, "1.0"}}), Command(768, {{211, "F"}, {212, "G"}, {213, "2.0"}}),
                   Command(836, {{211, "CA"}, {212, "A"}}), Meeting(176, 1, 0),
                   Command(802, {{211, "A-M"}, {212, "JH"}}), Command(802, {{211, "A-M\""}, {212, "JH"}}),
                   Drag("A", 40, 32), Drag("A", -40, -32)}),
            396)},
    // Tangents from a point to a circle, then the same dialog shown again after the save and open:
    // the kept dialog proposes a circle as the one the opened window shows afresh does.
    {"the tangents dialog shown again after a save and open",
     Seeded(Fixed(Model::kPlane, Fork::kSaveAndOpen, 2,
                  {Command(753, {{211, "AB"}, {212, "A-H"}}),
                   Rows(Command(803, {{211, "E"}}), {{293, "center F'; through D'G'H'"}}), Command(803, {{211, "E"}})}),
            5)},
    // Autoextend switched on after a line met a circle only beyond its drawn part: the meeting
    // comes at once, as the window that opened the file (or undid and redid the last command) has it.
    {"Autoextend switched on after a meeting beyond a segment, saved and opened",
     Seeded(Fixed(Model::kDisk, Fork::kSaveAndOpen, 7,
                  {Command(789, {{211, "0.0"}, {212, "0.0"}}), Drag("F", -43, 43), Command(761, {{211, "ABC"}}),
                   Command(704, {{211, "1.0"}, {212, "1.3"}, {213, "1.6"}}), Command(1134, {{211, "ABC"}}),
                   Rows(Command(781, {{211, "AL"}}), {{293, "center F; through D"}}), Command(1156)}),
            27)},
    {"Autoextend switched on after a meeting beyond a segment, undone and redone",
     Seeded(Fixed(Model::kDisk, Fork::kUndoAndRedo, 3,
                  {Command(95, {{211, "A-F"}, {212, "1.0"}}),
                   Rows(Command(781, {{211, "D'E'"}}), {{293, "center F; through D"}}), Command(1156)}),
            57)},
    // Common perpendiculars asked again after every line was taken away: the dialog kept from the
    // first time says "nothing to do" as the one the opened window shows afresh does.
    {"common perpendiculars asked again with no lines left, saved and opened",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 1,
                  {Command(665, {{211, "BC DE"}, {212, "DE"}}), Command(1160), Command(665, {{211, ""}, {212, "DE"}})}),
            68)},
    // A copy of a translated and reflected figure in the half-plane, then a copy of that, A' dragged
    // (the first copy moves whole, more sources of the second are gone, so the points it makes for
    // its copies of circles take other slots), saved and opened: the window that dragged once wrote
    // the places of those centres into what it kept for other circles, by the slots of an earlier
    // run, and drew the copy of a circle about another circle's centre.
    {"a copy of reflected images dragged, saved and opened, in the half-plane",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 7,
                  {Command(95, {{211, "A-F"}, {212, "1.0"}}), Command(720),
                   Rows(Command(781, {{211, "AB"}}), {{293, "center G; through D'"}}),
                   Command(751, {{211, "A-F'"}, {212, "AB"}}), Command(753, {{211, "AB"}, {212, "A-F\""}}),
                   Command(95, {{211, "A-F\"_0"}, {212, "1.0"}}), Drag("A'", 43, -46)}),
            14)},
    // A long walk of the plane with swapped labels, inversions and many images, then drags: an
    // empty slot of the last reflection comes to show the label a slot before it holds, which the
    // file holds under one label for both; the window that opened it once took the later slot for
    // the one holding the label and named it, and the points after it, otherwise.
    {"an empty slot showing an earlier slot's label after a long walk, saved and opened",
     Seeded(Fixed(Model::kPlane, Fork::kSaveAndOpen, 30, {Command(712),
                 Command(704, {{211, "4.0"}, {212, "5.0"}, {213, "6.0"}}),
                 Command(751, {{211, "1.0"}, {212, "AB"}, {213, "A-L"}}), Drag("B", -21, -28), Drag("B", 21, 28),
                 Command(1112, {{211, "D'"}, {212, "Y_88"}}), Command(1112, {{211, "D"}, {212, "J'"}}), Command(782),
                 Command(761, {{211, "ABC"}}), Command(711, {{211, "5"}, {212, "2"}, {213, "1.000"}}),
                 Command(802, {{211, "A-L'"}, {212, "FJ'"}}), Command(712),
                 Command(802, {{211, "A-L\""}, {212, "FJ'"}}),
                 Command(768, {{211, "W_16"}, {212, "Z_16"}, {213, "2.0"}}),
                 Rows(Command(1135), {{293, "center A; through ; arc 0.00000 degrees [not used] #26"},
                                      {293, "center A; through ; arc 0.00000 degrees [not used] #29"}}),
                 Command(809, {{211, "AB"}, {212, "BC"}}), Command(708, {{211, "5.0"}, {212, "60.0"}, {213, "8.0"}}),
                 Drag("I_17", 43, -10), Command(1112, {{211, "N_13"}, {212, "Y_87"}}), Drag("J'", 41, -55),
                 Rows(Command(781, {{211, "GH"}}), {{293, "center F; through J'G_17"}}),
                 Command(802, {{211, "A-V\"_15"}, {212, "FJ'"}}), Command(753, {{211, "AB"}, {212, "A-V\"_15"}}),
                 Drag("A", -53, 50), Drag("B", 44, 20), Command(780, {{211, "BC"}, {212, "J'E"}}), Drag("C", -26, 22),
                 Drag("J'", 46, -17), Drag("A", 50, -20), Drag("A", 7, 19)}), 18),
     nullptr, true},
    // A line met with a horocycle, a copy of the figure dragged, saved and opened, then a drag back:
    // the meeting's other branch comes back, and the image of the branch that was gone when the copy
    // was made follows it. The copy of the circle it drew on the run that placed that follower is
    // kept as the file holds it, by the window that ran it and by the one that opened the file, so
    // that the drag back draws it about the same centre in both (it once stood 0.0017 apart).
    {"a meeting with a horocycle, a copy dragged, saved and opened, then a drag back",
     Seeded(Fixed(Model::kDisk, Fork::kSaveAndOpen, 7,
                  {Drag("C", 10, 46), Command(836, {{211, "DE"}, {212, "E"}}), Meeting(175, 2, 0), Drag("C", 58, 40),
                   Command(95, {{211, "A-I"}, {212, "1.0"}}), Drag("C'", -48, -48), Drag("A", 23, -52),
                   Drag("A", -23, 52)}),
            85)},
    // A long walk of the disk with copies, macros and turns, then a copy of the whole figure, saved
    // and opened at once: the copy's map cannot place the centres of the copies of some circles of
    // the figure, and the copy makes no point for them, nor an empty slot. The opened window reads
    // the centres of the copy's circles from the file by slot and gives those circles the slots of
    // the centres after them, so that circles the saving window does not draw stand about points at
    // (0, 0) (slots it holds empty) and the others are drawn about the wrong centres. No action can
    // be left out without losing the fault.
    {"a gone point that opens at the centre after a long walk, saved and opened",
     Seeded(Fixed(Model::kDisk, Fork::kSaveAndOpen, 27, {Command(95, {{211, "A-F"}, {212, "1.0"}}),
                       Command(769, {{211, "C'FF'"}}), Command(836, {{211, "DE"}, {212, "E"}}),
                       Command(753, {{211, "AB"}, {212, "A-F'"}}), Command(705, {{211, "1.0"}}),
                       Command(756, {{211, "A-F\""}, {212, "AB"}}), Command(758),
                       Command(789, {{211, "0.0"}, {212, "0.0"}}), Command(1115, {{211, "I'D'_0B_0"}}), Command(731),
                       Drag("A", -32, -49), Drag("B", 7, 26), Command(95, {{211, "A-F\"_0"}, {212, "1.0"}}),
                       Rows(Command(1136, {{211, ""}}), {{293, "center G; through D'"}, {293, "center M; through K"}}),
                       Command(665, {{211, "D_0E_0 BC"}, {212, "A'B'"}}), Command(835, {{211, "AB"}, {212, "C"}}),
                       Command(782), Command(753, {{211, "AB"}, {212, "A-F'"}}),
                       Command(752, {{211, "180.0"}, {212, "P'"}, {213, "1.0"}, {214, "A-F\"_0"}}),
                       Command(760, {{211, "D_1M"}}),
                       Command(752, {{211, "180.0"}, {212, "N\""}, {213, "1.0"}, {214, "A-F\"_1"}}),
                       Command(742, {{211, "N_2L_2"}}), Command(1115, {{211, "G'G_0H"}}),
                       Command(751, {{211, "A-F\"_2"}, {212, "AB"}}), Command(760, {{211, "F_8F'_0"}}),
                       Command(802, {{211, "A-F\"_3"}, {212, "FD"}}),
                       Command(95, {{211, "A-G\"_6"}, {212, "1.0"}})}),
            46),
     "a copy's circle its map cannot place read from the file by the slot of the next one"},
    // A copy of a figure with a point J that a drag takes away and brings back: while J is gone, the
    // empty slot of its image under a reflection in a line through it falls in the copy's list, so
    // the images after it are read as followers of their sources for that run. The file saved then
    // holds them where they followed; the window that made the copy once kept their earlier places
    // beside the step and put them back there when J came back, while the window that opened the
    // file left them where the copy's map put them.
    {"images of a copy read as followers while a point is gone, saved and opened, the point back",
     Seeded(Fixed(Model::kPlane, Fork::kSaveAndOpen, 11,
                  {Command(794, {{211, "DE"}, {212, "1/2"}}), Command(766, {{211, "GBC"}}),
                   Command(776, {{211, "AB"}, {212, "C"}}), Command(780, {{211, "AB"}, {212, "CI"}}),
                   Command(753, {{211, "AB"}, {212, "A-J"}}), Command(809, {{211, "AB"}, {212, "BC"}}),
                   Command(712), Command(802, {{211, "A-I'"}, {212, "FD"}}), Command(1158),
                   Command(95, {{211, "A-I\""}, {212, "1.0"}}), Drag("A", -35, 28), Drag("C", -34, 37)}),
            302)},
    // A reflection, an Apollonian circle on two of its images and a copy of them, A dragged, the file
    // saved and opened, then C dragged: every run of the copy places the image of a point that was
    // gone when it was made by its map, and the centres of its copies of circles once came from the
    // copy's first run in the window that made it and from the map in the one that opened the file,
    // the last bits apart.
    {"a copy of reflected points and their Apollonian circle, dragged after a save and open",
     Seeded(Fixed(Model::kDisk, Fork::kSaveAndOpen, 4,
                  {Command(753, {{211, "AB"}, {212, "A-F"}}), Command(768, {{211, "E'"}, {212, "F'"}, {213, "2.0"}}),
                   Command(95, {{211, "A-F'"}, {212, "1.0"}}), Drag("A", 22, 58), Drag("C", -37, 21)}),
            602)},
    // A copy, then the tangent from A' to a circle chosen in the dialog, then the same command
    // again: the kept dialog proposes a circle as the one the opened window shows afresh does, so
    // both make a second tangent.
    {"the tangent from a point asked again after a save and open",
     Seeded(Fixed(Model::kDisk, Fork::kSaveAndOpen, 2,
                  {Command(95, {{211, "A-F"}, {212, "1.0"}}),
                   Rows(Command(803, {{211, "A'"}}), {{293, "center G; through D'"}}), Command(803, {{211, "A'"}})}),
            520)},
    // A horocycle through E and its meeting with a side, then Center vertex of the meeting against
    // a drag of it to the centre.
    {"a meeting of a side and a horocycle centred and dragged to the centre",
     Seeded(Fixed(Model::kDisk, Fork::kCentreAndDrag, 2,
                  {Command(836, {{211, "DE"}, {212, "E"}}), Meeting(175, 2, 0)}),
            92)},
    // The dilated arc about a point of the edge of the half-plane above, after the model there and
    // back: the disk's replay and the half-plane's list E_1 on it as the drag did.
    {"an arc about a point of the edge dilated, then dragged, the model there and back",
     Seeded(Fixed(Model::kHalfPlane, Fork::kModelThereAndBack, 7,
                  {Command(664, {{211, "3"}, {212, "1.00"}}), Command(753, {{211, "AB"}, {212, "A-R"}}),
                   Command(802, {{211, "A-R'"}, {212, "FD"}}), Command(761, {{211, "ABC"}}),
                   Rows(Command(889, {{211, "A_1B_1"}}), {{293, "35: center B_1; through A"}}),
                   Command(754, {{211, "0.0"}, {212, "E_1"}, {213, "0.5"}, {214, "A-R\""}}), Drag("I", 45, -40)}),
            365)},
    // Two lines of the half-plane drawn as arcs that meet at an end of one of them, saved and opened:
    // the window that opened the file once put the meeting a rounding past that end and said "no
    // intersection", where the one that saved it had made the meeting.
    {"two lines meeting at the end of a segment, saved and opened, in the half-plane",
     Seeded(Fixed(Model::kHalfPlane, Fork::kSaveAndOpen, 25,
                  {Drag("F", -55, -2), Command(670, {{211, "CA"}, {212, "A"}}), Drag("B", 35, -40), Command(1160),
                   Command(752, {{211, "180.0"}, {212, "F"}, {213, "1.0"}, {214, "A-F"}}), Command(742, {{211, ""}}),
                   Command(802, {{211, "A-E'"}, {212, "FD"}}), Command(809),
                   Command(752, {{211, "180.0"}, {212, "E\""}, {213, "1.0"}, {214, "A-E\""}}), Drag("F", 8, 5),
                   Drag("F", -8, -5), Command(789, {{211, "0.0"}, {212, "1.0"}}),
                   Checks(Rows(Command(788, {{211, "A'E_0A'_0S"}}), {{294, "center F; through D"}}),
                          {{251, true}, {252, false}}),
                   Command(704, {{211, "1.0"}, {212, "1.3"}, {213, "1.6"}}), Command(705, {{211, "1.0"}}),
                   Drag("U", 10, 11), Command(809, {{211, "UV"}, {212, "VW"}}),
                   Command(95, {{211, "A-D\"_0"}, {212, "1.0"}}), Command(1158), Drag("A", 12, 51),
                   Command(1112, {{211, "M_1"}, {212, "W'_71"}}), Command(756, {{211, "A-D\"_1"}, {212, "AB"}}),
                   Command(712), Command(723, {{211, "T'_0S_4E'_1"}}), Command(751, {{211, "A-W\"_71"}, {212, "AB"}}),
                   Command(753, {{211, "AB"}, {212, "A-W\"_72"}}), Command(780, {{211, "G_4H_4"}, {212, "M'_7N'_7"}})}),
            77)},
    // Turns and reflections whose images fall on points, a drag, a random triangle, then Randomize,
    // and the last command undone and redone: Randomize once gave the turn's empty slots the first
    // free labels, held, so the triangle's points took other names than the replay of Undo and Redo
    // gives them.
    {"Randomize after turns with empty slots, then the last command undone and redone",
     Seeded(Fixed(Model::kHalfPlane, Fork::kUndoAndRedo, 9,
                  {Command(752, {{211, "180.0"}, {212, "F"}, {213, "1.0"}, {214, "A-F"}}),
                  Command(752, {{211, "180.0"}, {212, "E'"}, {213, "1.0"}, {214, "A-E'"}}),
                  Command(753, {{211, "AB"}, {212, "A-D\""}}), Command(756, {{211, "A-D\"_0"}, {212, "AB"}}),
                  Command(761, {{211, "ABC"}}),
                  Command(752, {{211, "180.0"}, {212, "H_0"}, {213, "1.0"}, {214, "A-D\"_1"}}), Drag("A", 42, -21),
                  Command(712), Command(720)}), 89)},
};

class TwinWalkFixed : public TwinWalk, public testing::WithParamInterface<std::size_t> {};

TEST_P(TwinWalkFixed, EveryPathLeavesTheSameFigure) {
  const FixedWalk& f = kFixedWalks[GetParam()];
  if (f.held != nullptr && !kRunHeldWalks && EnvNumber("TWIN_WALK_HELD", 0) == 0) GTEST_SKIP() << "held: " << f.held;
  if (f.slow && kSanitized && EnvNumber("TWIN_WALK_SLOW", 0) == 0) GTEST_SKIP() << "slow under the sanitizers: " << f.what;
  const twin_walk::Outcome outcome = twin_walk::Run(f.walk, Windows());
  EXPECT_EQ(outcome.fault, "") << f.what << "\n" << outcome.log;
  EXPECT_TRUE(outcome.forked) << f.what << "\n" << outcome.log;
}

INSTANTIATE_TEST_SUITE_P(Fixed, TwinWalkFixed, testing::Range<std::size_t>(0, std::size(kFixedWalks)));

TEST_F(TwinWalk, MoreSeedsFromTheEnvironment) {
  const int seeds = EnvNumber("TWIN_WALK_SEEDS", 0);
  if (seeds <= 0) GTEST_SKIP() << "TWIN_WALK_SEEDS not set";
  const char* onlyModel = std::getenv("TWIN_WALK_MODEL");
  const int onlyFork = EnvNumber("TWIN_WALK_FORK", -1);
  const int length = EnvNumber("TWIN_WALK_LENGTH", kWalkLength);
  const twin_walk::Repertoire repertoire = RepertoireFromEnvironment();
  const bool summary = EnvNumber("TWIN_WALK_SUMMARY", 0) != 0;
  for (const Model model : {Model::kPlane, Model::kDisk, Model::kHalfPlane}) {
    if (onlyModel != nullptr && std::string_view(onlyModel) != twin_walk::ModelName(model)) continue;
    for (const Fork fork : {Fork::kSaveAndOpen, Fork::kUndoAndRedo, Fork::kCentreAndDrag, Fork::kModelThereAndBack}) {
      if (!twin_walk::HasFork(model, fork) || (onlyFork >= 0 && onlyFork != static_cast<int>(fork))) continue;
      for (int seed = EnvNumber("TWIN_WALK_FIRST", 1); seed <= seeds; ++seed) {
        const auto start = std::chrono::steady_clock::now();
        const twin_walk::Outcome outcome = WalkSeed(model, fork, static_cast<std::uint32_t>(seed), length, repertoire);
        if (summary) {
          const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
          std::fprintf(stderr, "%s\n", twin_walk::Summary(outcome, took.count()).c_str());
        }
      }
    }
  }
}

// TWIN_WALK_SHRINK="model fork seed [length]" (model plane|disk|half-plane, fork 0..3), or "fixed n"
// for the nth fixed walk above, walks that seed and leaves out actions while the walk still finds
// a fault; it prints the shorter walk as a fixed walk for the table above.
TEST_F(TwinWalk, ShrinkFromTheEnvironment) {
  const char* what = std::getenv("TWIN_WALK_SHRINK");
  if (what == nullptr) GTEST_SKIP() << "TWIN_WALK_SHRINK not set";
  char modelName[16] = {};
  int fork = 0;
  unsigned seed = 1;
  int length = kWalkLength;
  twin_walk::Walk walk;
  if (std::sscanf(what, "fixed %u", &seed) == 1) {
    // "fixed n": the nth fixed walk, shrunk further.
    ASSERT_LT(seed, std::size(kFixedWalks));
    walk = kFixedWalks[seed].walk;
  } else {
    ASSERT_GE(std::sscanf(what, "%15s %d %u %d", modelName, &fork, &seed, &length), 3);
    Model model = Model::kDisk;
    for (const Model m : {Model::kPlane, Model::kDisk, Model::kHalfPlane}) {
      if (std::string_view(modelName) == twin_walk::ModelName(m)) model = m;
    }
    walk = twin_walk::RandomWalk(model, static_cast<Fork>(fork), seed, length, RepertoireFromEnvironment());
  }
  const char* fault = std::getenv("TWIN_WALK_SHRINK_FAULT");
  const twin_walk::Walk shorter =
      twin_walk::Shrink(walk, Windows(), EnvNumber("TWIN_WALK_RUNS", 200), fault != nullptr ? fault : "");
  const twin_walk::Outcome outcome = twin_walk::Run(shorter, Windows());
  std::printf("%s\n%s\n%s", twin_walk::WalkCode(shorter).c_str(), outcome.fault.c_str(), outcome.log.c_str());
}

}  // namespace
