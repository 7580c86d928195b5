// On the ball a turn and a reflection make the image of a chosen point the point their construction
// makes it: a turn's centre and its antipode, a reflection's points on its great circle and their
// antipodes. No search within rounding decides it, so a motion that leaves such a point off its
// place by more than rounding, or takes away a point that stood on it, keeps the image where it is;
// the figure is the same after Undo and Redo, saved and opened, and moved back. A step saved before
// replays by the search it was made by.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/step_marks.h"
#include "kernel/file_bytes.h"
#include "kernel/vector3.h"
#include "solidview/space_file_window.h"
#include "sphere/geom_sm_win.h"
#include "support/figure_dump.h"
#include "support/isolated_folders.h"
#include "ball_steps.h"
#include "ball_trig.h"
#include "ball_window.h"

namespace ball_images_by_construction {

using kernel::Point3;
using kernel::Real;
using BallImagesByConstruction = IsolatedFolders;

using ball_steps::kDegree;
using ball_steps::LatLong;
using ball_steps::FreePoint;
constexpr int kCmdUndo = 98;
constexpr int kCmdRedo = 94;
constexpr int kLineKind = 116;
constexpr int kTurnKind = 146;
constexpr int kMirrorKind = 147;
// The revision before the ball's images were decided by construction.
constexpr kernel::StepRevision kSearchedRevision = 25;

// A step made as a command makes it, or as a program of the revision given made it.
int RunStep(sphere::TGeomSWin& w, int kind, std::vector<int> ops, std::vector<std::string> texts = {},
            kernel::StepRevision revision = kernel::kCurrentStepRevision) {
  kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
  for (std::size_t i = 0; i < ops.size(); ++i) step.operands[i] = static_cast<std::uint16_t>(ops[i]);
  w.SetStepAttributes(3);
  for (std::size_t i = 0; i < texts.size(); ++i) step.text[i] = texts[i];
  if (revision != kernel::kCurrentStepRevision) {
    kernel::ConstructionRecord older = step;
    older.revision = revision;
    engine::WriteNewStepMarks(older, engine::MarkWindowOf(w.stepEngine.model, w.stepEngine.dimension));
    w.history().BeginCopiedStep(older);
  }
  return w.RunNewStep();
}

std::string Names(const sphere::TGeomSWin& w, const std::vector<int>& points) {
  std::string text;
  for (const int p : points) w.tables().AppendPointName(text, p);
  return text;
}

// The points that exist after `before`.
std::vector<int> MadeAfter(const sphere::TGeomSWin& w, int before) {
  std::vector<int> made;
  for (int i = before + 1; i <= w.tables().last_point; ++i) {
    if (w.tables().PointExists(i)) made.push_back(i);
  }
  return made;
}

// The places of the points on the ball, to the last bit, with the figure's dump.
std::string DumpOnBall(const engine::FigureTables& t) {
  std::string out = figure_dump::Dump(t, figure_dump::Digits::kExact);
  for (int i = 0; i <= t.last_point; ++i) {
    if (!t.exists[static_cast<std::size_t>(i)]) continue;
    const Point3& p = t.xyz[static_cast<std::size_t>(i)];
    for (const Real x : {p.x, p.y, p.z}) out += figure_dump::Number(x, figure_dump::Digits::kExact) + " ";
    out += "\n";
  }
  return out;
}

void MoveTo(sphere::TGeomSWin& w, int p, const Point3& place) {
  w.tables().xyz[static_cast<std::size_t>(p)] = place;
  w.ReplayConstruction(true);
}

// A figure with a transformation, the points whose images its construction makes, a free point
// and the place a motion takes it to, and the image of one of those points as the search of a
// step of kSearchedRevision finds it after that motion: a check of what it finds.
struct Figure {
  std::vector<int> own;
  int mover = -1;
  Point3 movedTo;
  int searched = -1;
  std::function<void(const sphere::TGeomSWin&, int image)> searchedImageMoved;
};

// A(60, 10) and the whole great circles AB and AC meet again at D, A's antipode; F off them. A, B,
// D and F turned a quarter turn about A, their angular distances from it halved. B then moves to a
// millionth of its distance from A: the great circle AB, known from two points so close, puts D
// off the antipode by more than rounding, and a turn with a factor below 1 carries such a point a
// quarter of the way round the ball.
Figure TurnAboutAWithItsAntipode(sphere::TGeomSWin& w, kernel::StepRevision revision) {
  const int a = FreePoint(w, LatLong(60, 10));
  const int b = FreePoint(w, LatLong(20, 40));
  const int c = FreePoint(w, LatLong(10, -50));
  EXPECT_EQ(RunStep(w, kLineKind, {a, b, -1}), 0);
  EXPECT_EQ(RunStep(w, kLineKind, {a, c, -1}), 0);
  std::string ab = Names(w, {a, b});
  std::string ac = Names(w, {a, c});
  const int before = w.tables().last_point;
  EXPECT_EQ(w.DoLineIntersection(ab, ac), 0);
  const std::vector<int> made = MadeAfter(w, before);
  EXPECT_EQ(made.size(), 1U);
  const int d = made.empty() ? -1 : made[0];
  const int f = FreePoint(w, LatLong(-10, 100));
  EXPECT_EQ(RunStep(w, kTurnKind, {a}, {"90", "0.5", Names(w, {a, b, d, f})}, revision), 0);
  const Point3 A = w.tables().xyz[static_cast<std::size_t>(a)];
  const Point3 B = w.tables().xyz[static_cast<std::size_t>(b)];
  Figure fig{{a, d}, b, ball_trig::UnitOf(A + static_cast<Real>(1e-6L) * (B - A)), d, {}};
  fig.searchedImageMoved = [A](const sphere::TGeomSWin& moved, int image) {
    // A point of its own a quarter of the way round the ball from A.
    ASSERT_TRUE(moved.tables().PointExists(image));
    EXPECT_NEAR(kernel::Dot3(moved.tables().xyz[static_cast<std::size_t>(image)], A), 0, 1e-3L);
  };
  return fig;
}

// A(0, 0) and B(0, 60) on the equator, G a free point at (0, 30), then X placed on the great circle
// AB at G's place; the whole great circles AB and AE meet again at A's antipode. A, X, the
// antipode and H(30, 20) mirrored in the equator. G then moves away to (20, 30): a search for a point at X's
// image found G first.
Figure MirrorInTheEquator(sphere::TGeomSWin& w, kernel::StepRevision revision) {
  const int a = FreePoint(w, LatLong(0, 0));
  const int b = FreePoint(w, LatLong(0, 60));
  const int e = FreePoint(w, LatLong(40, -20));
  const int g = FreePoint(w, LatLong(0, 30));
  EXPECT_EQ(RunStep(w, kLineKind, {a, b, -1}), 0);
  EXPECT_EQ(RunStep(w, kLineKind, {a, e, -1}), 0);
  EXPECT_EQ(w.PlaceClickedPoint(LatLong(0, 30)), 0);
  const int x = w.tables().last_point;
  std::string ab = Names(w, {a, b});
  std::string ae = Names(w, {a, e});
  const int before = w.tables().last_point;
  EXPECT_EQ(w.DoLineIntersection(ab, ae), 0);
  const std::vector<int> made = MadeAfter(w, before);
  EXPECT_EQ(made.size(), 1U);
  const int antipode = made.empty() ? -1 : made[0];
  const int h = FreePoint(w, LatLong(30, 20));
  EXPECT_EQ(RunStep(w, kMirrorKind, {a, b}, {"", Names(w, {a, x, antipode, h})}, revision), 0);
  Figure fig{{a, x, antipode}, g, LatLong(20, 30), x, {}};
  const Point3 X = w.tables().xyz[static_cast<std::size_t>(x)];
  fig.searchedImageMoved = [X, x](const sphere::TGeomSWin& moved, int image) {
    // Parted from G, the image stands beside X as a second point there.
    ASSERT_TRUE(moved.tables().PointExists(image));
    EXPECT_NE(image, x);
    EXPECT_LT(kernel::TaxiDist3(moved.tables().xyz[static_cast<std::size_t>(image)], X), 1e-15L);
  };
  return fig;
}

struct Case {
  const char* name;
  Figure (*make)(sphere::TGeomSWin&, kernel::StepRevision);
};
const Case kCases[] = {
    {"turn about a point and its antipode", TurnAboutAWithItsAntipode},
    {"mirror in a great circle through points", MirrorInTheEquator},
};

::testing::AssertionResult OwnImages(const sphere::TGeomSWin& w, const Figure& fig) {
  const std::vector<int>& image = w.transformImages.image_of;
  for (const int p : fig.own) {
    if (!w.tables().PointExists(p) || image[static_cast<std::size_t>(p)] != p) {
      return ::testing::AssertionFailure() << "the image of " << p << " is " << image[static_cast<std::size_t>(p)];
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(BallImagesByConstruction, AMotionKeepsTheImagesTheConstructionMakesByEveryPath) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ball_window::Ball w = ball_window::NewBall("made.kvs");
    const Figure fig = c.make(*w, kernel::kCurrentStepRevision);
    const engine::FigureTables& t = w->tables();
    EXPECT_TRUE(engine::KeepsImageSlots(w->history().steps.back()));
    EXPECT_TRUE(OwnImages(*w, fig)) << "made";
    const std::string made = DumpOnBall(t);
    const std::string madePath = (folder_ / "made.kvs").string();
    space_file_window::SaveAs(*w, madePath);
    const kernel::Bytes madeFile = *kernel::ReadFileBytes(madePath);
    const Point3 from = t.xyz[static_cast<std::size_t>(fig.mover)];

    MoveTo(*w, fig.mover, fig.movedTo);
    EXPECT_TRUE(OwnImages(*w, fig)) << "moved";
    const std::string moved = DumpOnBall(t);
    ASSERT_TRUE(w->DispatchCommand(kCmdUndo));
    ASSERT_TRUE(w->DispatchCommand(kCmdRedo));
    EXPECT_EQ(DumpOnBall(t), moved) << "undone and redone";
    EXPECT_TRUE(OwnImages(*w, fig)) << "undone and redone";

    const std::string movedPath = (folder_ / "moved.kvs").string();
    space_file_window::SaveAs(*w, movedPath);
    ball_window::Ball opened = ball_window::NewBall("opened.kvs");
    ASSERT_EQ(space_file_window::Open(*opened, movedPath), 0);
    EXPECT_EQ(DumpOnBall(opened->tables()), moved) << "opened";
    EXPECT_TRUE(OwnImages(*opened, fig)) << "opened";

    MoveTo(*opened, fig.mover, from);
    EXPECT_EQ(DumpOnBall(opened->tables()), made) << "moved back";
    space_file_window::SaveAs(*opened, madePath);
    EXPECT_EQ(*kernel::ReadFileBytes(madePath), madeFile) << "saved moved back";
    for (sphere::TGeomSWin* window : {&*w, &*opened}) window->fileMsg.modified = 0;
  }
}

// The same figures with the step of the revision before: its images are what the search found,
// made and after the motion, also saved and opened.
TEST_F(BallImagesByConstruction, AStepOfAnEarlierRevisionReplaysByItsSearch) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ball_window::Ball w = ball_window::NewBall("earlier.kvs");
    Figure fig = c.make(*w, kSearchedRevision);
    EXPECT_EQ(w->history().steps.back().revision, kSearchedRevision);
    MoveTo(*w, fig.mover, fig.movedTo);
    const int image = w->transformImages.image_of[static_cast<std::size_t>(fig.searched)];
    fig.searchedImageMoved(*w, image);

    const std::string path = (folder_ / "earlier.kvs").string();
    space_file_window::SaveAs(*w, path);
    ball_window::Ball opened = ball_window::NewBall("opened.kvs");
    ASSERT_EQ(space_file_window::Open(*opened, path), 0);
    EXPECT_EQ(opened->history().steps.back().revision, kSearchedRevision);
    EXPECT_EQ(DumpOnBall(opened->tables()), DumpOnBall(w->tables())) << "opened";
    EXPECT_EQ(opened->transformImages.image_of[static_cast<std::size_t>(fig.searched)], image);
    for (sphere::TGeomSWin* window : {&*w, &*opened}) window->fileMsg.modified = 0;
  }
}

}  // namespace ball_images_by_construction
