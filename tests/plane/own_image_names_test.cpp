// The empty slot of an image a construction makes a point already there (the centre of a turn, a
// point on the mirror, a point on the circle of inversion) shows its label without holding it,
// whether the step runs or not: a later image of that point takes the same name in the window that
// made the figure, in one that opened its file while the step could not run, and after Undo and
// Redo there. Ordinary figures keep the names they always had.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "kernel/random.h"
#include "kernel/step_revisions.h"
#include "kernel/vector2.h"
#include "plane_window.h"
#include "support/isolated_folders.h"

namespace own_image_names {

using kernel::Real;
using plane_test::PlaneWindow;

using OwnImageNames = IsolatedFolders;

constexpr int kSegment = 111;
constexpr int kLinesMeet = 103;
constexpr int kRotate = 146;
constexpr int kCmdUndo = 98;
constexpr int kCmdRedo = 94;
constexpr int kCmdRandomTriangle = 712;

// The name of every point slot, with a mark for the empty ones.
std::string Slots(const engine::FigureTables& t) {
  std::string out;
  for (int i = 0; i <= t.last_point; ++i) {
    std::string name;
    t.GetPointName(i, name);
    out += name + (t.exists[static_cast<std::size_t>(i)] ? " " : "(empty) ");
  }
  return out;
}

std::string NameOf(const engine::FigureTables& t, int i) {
  std::string name;
  t.GetPointName(i, name);
  return name;
}

enum class Construction { kTurn, kReflection, kInversion };

struct Case {
  const char* what;
  std::uint8_t window;  // 0 the plane, 1 the disk, 2 the half-plane
  Construction construction;
};

// A and B, C and D: AB and CD mirror images of each other in the line x = 0 (so they cross on it in
// every model), E where they meet, F a point off them. The construction makes E its own image; a
// drag of C takes E away, so the step cannot run. The index of E.
struct Figure {
  int a = -1, c = -1, e = -1, f = -1;
  std::size_t steps = 0;  // the steps before the construction
};

void MakeFigure(PlaneWindow& w, Construction construction, Figure& made) {
  made.a = w.FreePoint(-0.3L, 0.3L);
  const int b = w.FreePoint(0.3L, 0.7L);
  made.c = w.FreePoint(-0.3L, 0.7L);
  const int d = w.FreePoint(0.3L, 0.3L);
  ASSERT_EQ(w.Step(kSegment, {made.a, b}), 0);
  const int ab = w.tables().last_line;
  ASSERT_EQ(w.Step(kSegment, {made.c, d}), 0);
  const int cd = w.tables().last_line;
  ASSERT_EQ(w.Step(kLinesMeet, {made.a, b, made.c, d, ab, cd}), 0);
  made.e = w.tables().last_point;
  made.f = w.FreePoint(0.1L, 0.2L);
  made.steps = w.history().steps.size();
  switch (construction) {
    case Construction::kTurn:
      ASSERT_EQ(w.Step(kRotate, {made.e}, {"90", "1", "A-F"}), 0);
      break;
    case Construction::kReflection: {
      std::string line = "EF";
      std::string objects = "A-F";
      ASSERT_EQ(w.DoReflect(line, objects), 0);
      break;
    }
    case Construction::kInversion:
      ASSERT_EQ(w.InvertStep("FE", "A-E"), 0);
      break;
  }
  ASSERT_EQ(w.transformImages.image_of[static_cast<std::size_t>(made.e)], made.e);
}

// Takes E away by a drag of C: CD no longer meets AB, and the step cannot run.
void TakeAwayTheMeeting(PlaneWindow& w, const Figure& made) {
  ASSERT_NO_FATAL_FAILURE(plane_test::DragPoint(w, made.c, {0.25L, 0.32L}));
  ASSERT_FALSE(w.tables().PointExists(made.e)) << Slots(w.tables());
}

// A later turn of the points A to E about A: the slot of the image of E (gone) is named as the
// turn names it. Its index.
int TurnLater(PlaneWindow& w, const Figure& made) {
  const int before = w.tables().last_point;
  EXPECT_EQ(w.Step(kRotate, {made.a}, {"30", "1", "A-E"}), 0);
  return before + 1 + (made.e - made.a);
}

class OwnImageSlots : public OwnImageNames, public testing::WithParamInterface<Case> {};

TEST_P(OwnImageSlots, NameALaterImageAlikeOnEveryPath) {
  const Case& c = GetParam();
  PlaneWindow w(c.window);
  Figure made;
  ASSERT_NO_FATAL_FAILURE(MakeFigure(w, c.construction, made));
  ASSERT_NO_FATAL_FAILURE(TakeAwayTheMeeting(w, made));
  const std::string file = (folder_ / "figure.kvh").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, file));

  PlaneWindow opened(c.window);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
  ASSERT_EQ(Slots(opened.tables()), Slots(w.tables()));

  // The same figure with the step undone and redone while it cannot run.
  PlaneWindow redone(c.window);
  Figure again;
  ASSERT_NO_FATAL_FAILURE(MakeFigure(redone, c.construction, again));
  ASSERT_NO_FATAL_FAILURE(TakeAwayTheMeeting(redone, again));
  ASSERT_TRUE(redone.DispatchCommand(kCmdUndo));
  ASSERT_TRUE(redone.DispatchCommand(kCmdRedo));
  ASSERT_EQ(Slots(redone.tables()), Slots(w.tables()));

  const std::string gone = NameOf(w.tables(), made.e);
  for (PlaneWindow* v : {&w, &opened, &redone}) {
    const int image = TurnLater(*v, made);
    EXPECT_EQ(NameOf(v->tables(), image), gone + "'");
  }
  EXPECT_EQ(Slots(opened.tables()), Slots(w.tables()));
  EXPECT_EQ(Slots(redone.tables()), Slots(w.tables()));
  for (PlaneWindow* v : {&w, &opened, &redone}) v->fileMsg.modified = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Constructions, OwnImageSlots,
    testing::Values(Case{"turn_plane", 0, Construction::kTurn}, Case{"turn_disk", 1, Construction::kTurn},
                    Case{"turn_half_plane", 2, Construction::kTurn},
                    Case{"reflection_plane", 0, Construction::kReflection},
                    Case{"reflection_disk", 1, Construction::kReflection},
                    Case{"reflection_half_plane", 2, Construction::kReflection},
                    Case{"inversion_plane", 0, Construction::kInversion},
                    Case{"inversion_disk", 1, Construction::kInversion},
                    Case{"inversion_half_plane", 2, Construction::kInversion}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.what); });

// A step of the revision before keeps its figure's names as they were: the window that opened the
// file takes the label the turn's empty slot alone shows as held, and the later image of E takes
// another name there.
TEST_F(OwnImageNames, ATurnOfTheRevisionBeforeReplaysAsItWasSaved) {
  PlaneWindow w(1);
  Figure made;
  ASSERT_NO_FATAL_FAILURE(MakeFigure(w, Construction::kTurn, made));
  w.history().StepAt(made.steps).revision =
      static_cast<kernel::StepRevision>(kernel::RevisionOf(kernel::kRevisionOwnImageSlotsHoldNoLabel) - 1);
  ASSERT_NO_FATAL_FAILURE(TakeAwayTheMeeting(w, made));
  const std::string file = (folder_ / "figure.kvh").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
  PlaneWindow opened(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
  const std::string gone = NameOf(w.tables(), made.e);
  EXPECT_EQ(NameOf(w.tables(), TurnLater(w, made)), gone + "'");
  EXPECT_EQ(NameOf(opened.tables(), TurnLater(opened, made)), gone + "_0");
  w.fileMsg.modified = 0;
  opened.fileMsg.modified = 0;
}

// A triangle inverted in its circumcircle is its own image, A, B and C in their empty slots; a
// copy of it after that is A'B'C', in the window that made it and in one that opened its file.
TEST_F(OwnImageNames, ACopyAfterAnInversionInTheCircumcircleKeepsItsPrimes) {
  PlaneWindow w(1);
  kernel::SeedRandom(5);
  ASSERT_TRUE(w.DispatchCommand(kCmdRandomTriangle));
  ASSERT_EQ(w.Step(131, {0, 1, 2, -1, -1, -1}), 0);
  ASSERT_EQ(w.InvertStep("DA", "A-D"), 0);
  const std::string file = (folder_ / "figure.kvh").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
  PlaneWindow opened(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
  for (PlaneWindow* v : {&w, &opened}) {
    const int before = v->tables().last_point;
    ASSERT_EQ(plane_test::DuplicateStep(*v, "ABC", "0.5"), 0);
    EXPECT_EQ(NameOf(v->tables(), before + 1) + NameOf(v->tables(), before + 2) + NameOf(v->tables(), before + 3),
              "A'B'C'");
    v->fileMsg.modified = 0;
  }
}

}  // namespace own_image_names
