// On the ball a turn and a reflection keep the slots of the images of the chosen points a drag (here
// a slider) took away, and of the lines and circles through them: made while a source is gone, they
// make, once it comes back, the objects they make with it there, in the same slots under the same
// names, and a segment drawn on an image stays on it; Undo, Redo and the file agree.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kernel/vector3.h"
#include "platform/scripted_responder.h"
#include "solidview/space_file_window.h"
#include "sphere/geom_sm_win.h"
#include "support/figure_dump.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"
#include "ball_steps.h"
#include "ball_trig.h"
#include "ball_window.h"

namespace ball_gone_source_slots {

using kernel::Point3;
using kernel::Real;
using BallGoneSourceSlots = IsolatedFolders;

using ball_steps::kDegree;
using ball_steps::LatLong;
using ball_steps::FreePoint;
using ball_steps::RunStep;
constexpr int kCmdUndo = 98;
constexpr int kCmdRedo = 94;

// A(10, 10), B(-40, 20), C(30, 30); the circle about C whose radius is the slider (its defining
// point F); G(-20, 75); the segment FG and the circle about G through F. The slider at 0 takes F,
// FG and the circle away; back at 0.5 they come back.
struct Figure {
  int a = -1, b = -1, f = -1, g = -1, fg = -1, aboutG = -1;
};

Figure MakeFigure(sphere::TGeomSWin& w) {
  Figure fig;
  fig.a = FreePoint(w, LatLong(10, 10));
  fig.b = FreePoint(w, LatLong(-40, 20));
  const int c = FreePoint(w, LatLong(30, 30));
  w.sliderValues()[0].value = 0.5L;
  EXPECT_EQ(RunStep(w, 92, {c, 0, -1}, {"#"}), 0);
  fig.f = w.tables().last_point;
  fig.g = FreePoint(w, LatLong(-20, 75));
  EXPECT_EQ(RunStep(w, 111, {fig.f, fig.g, -1}), 0);
  fig.fg = w.tables().last_line;
  EXPECT_EQ(RunStep(w, 91, {fig.g, fig.f, -1}), 0);
  fig.aboutG = w.tables().last_circle;
  return fig;
}

void TakeF(sphere::TGeomSWin& w, const Figure& fig, bool away) {
  w.sliderValues()[0].value = away ? 0 : 0.5L;
  w.ReplayConstruction(true);
  ASSERT_EQ(w.tables().PointExists(fig.f), !away);
}

std::string Names(const sphere::TGeomSWin& w, const std::vector<int>& points) {
  std::string text;
  for (const int p : points) w.tables().AppendPointName(text, p);
  return text;
}

struct BallStep {
  const char* name;
  std::function<int(sphere::TGeomSWin&, const Figure&, const std::string&)> make;
};

// The figure, the step (made while F is gone or not), a segment from the image of G to A, and F
// back at the end.
void MakeAroundGoneF(sphere::TGeomSWin& w, const BallStep& kind, bool madeWhileGone, Figure& fig) {
  fig = MakeFigure(w);
  const std::string chosen = Names(w, {fig.f, fig.g});
  if (madeWhileGone) TakeF(w, fig, true);
  ASSERT_EQ(kind.make(w, fig, chosen), 0);
  const int gImage = w.transformImages.image_of[static_cast<std::size_t>(fig.g)];
  ASSERT_GT(gImage, fig.g);
  ASSERT_EQ(RunStep(w, 111, {gImage, fig.a, -1}), 0);
  if (!madeWhileGone) TakeF(w, fig, true);
  TakeF(w, fig, false);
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

TEST_F(BallGoneSourceSlots, AStepMadeWhileASourceIsGoneMakesWhatItMakesWithTheSourceOnceItComesBack) {
  const BallStep kinds[] = {
      {"rotate", [](sphere::TGeomSWin& w, const Figure& fig,
                    const std::string& chosen) { return RunStep(w, 146, {fig.a}, {"30", "1", chosen}); }},
      {"reflect", [](sphere::TGeomSWin& w, const Figure& fig,
                     const std::string& chosen) { return RunStep(w, 147, {fig.a, fig.b}, {"", chosen}); }},
  };
  for (const BallStep& kind : kinds) {
    SCOPED_TRACE(kind.name);
    ball_window::Ball made = ball_window::NewBall("made.kvs");
    Figure madeFig;
    MakeAroundGoneF(*made, kind, false, madeFig);
    ball_window::Ball gone = ball_window::NewBall("gone.kvs");
    Figure fig;
    MakeAroundGoneF(*gone, kind, true, fig);
    const engine::FigureTables& t = gone->tables();
    const std::vector<int>& image = gone->transformImages.image_of;
    const int fImage = image[static_cast<std::size_t>(fig.f)];
    ASSERT_TRUE(t.PointExists(fImage));
    EXPECT_EQ(Names(*gone, {fImage}), Names(*gone, {fig.f}) + "'");
    // The image of the segment FG and of the circle about G through F.
    EXPECT_GT(engine::FindLineThrough(t, fImage, image[static_cast<std::size_t>(fig.g)]), fig.fg);
    const int circleImage = gone->transformImages.circle_image_of[static_cast<std::size_t>(fig.aboutG)];
    ASSERT_GT(circleImage, fig.aboutG);
    ASSERT_LE(circleImage, t.last_circle);
    EXPECT_TRUE(t.circles[static_cast<std::size_t>(circleImage)].exists);
    EXPECT_EQ(DumpOnBall(t), DumpOnBall(made->tables()));

    const std::string path = (folder_ / "gone.kvs").string();
    space_file_window::SaveAs(*gone, path);
    const std::string saved = figure_dump::ReadText(path);
    ball_window::Ball opened = ball_window::NewBall("opened.kvs");
    ASSERT_EQ(space_file_window::Open(*opened, path), 0);
    EXPECT_EQ(DumpOnBall(opened->tables()), DumpOnBall(t)) << "opened";
    ASSERT_TRUE(gone->DispatchCommand(kCmdUndo));
    ASSERT_TRUE(gone->DispatchCommand(kCmdRedo));
    space_file_window::SaveAs(*gone, path);
    EXPECT_EQ(figure_dump::ReadText(path), saved) << "undone and redone";
    for (sphere::TGeomSWin* w : {&*made, &*gone, &*opened}) w->fileMsg.modified = 0;
  }
}

// A turn about a chosen point H made after F: H is its own image, in both windows, whether the
// turn was made while F was gone or not, once F is back; the file keeps it so.
TEST_F(BallGoneSourceSlots, AnImageAfterTheSlotOfAGoneSourceStaysThePointItFellOn) {
  const auto makeAround = [](sphere::TGeomSWin& w, bool madeWhileGone) {
    const Figure fig = MakeFigure(w);
    const int h = FreePoint(w, LatLong(5, -30));
    const std::string chosen = Names(w, {fig.f, fig.g, h});
    if (madeWhileGone) TakeF(w, fig, true);
    EXPECT_EQ(RunStep(w, 146, {h}, {"30", "1", chosen}), 0);
    if (!madeWhileGone) TakeF(w, fig, true);
    TakeF(w, fig, false);
    return h;
  };
  ball_window::Ball made = ball_window::NewBall("made.kvs");
  const int h = makeAround(*made, false);
  ball_window::Ball gone = ball_window::NewBall("gone.kvs");
  ASSERT_EQ(makeAround(*gone, true), h);
  for (sphere::TGeomSWin* w : {&*made, &*gone}) {
    EXPECT_EQ(w->transformImages.image_of[static_cast<std::size_t>(h)], h);
  }
  EXPECT_EQ(DumpOnBall(gone->tables()), DumpOnBall(made->tables()));

  const std::string path = (folder_ / "gone.kvs").string();
  space_file_window::SaveAs(*gone, path);
  ball_window::Ball opened = ball_window::NewBall("opened.kvs");
  ASSERT_EQ(space_file_window::Open(*opened, path), 0);
  EXPECT_EQ(DumpOnBall(opened->tables()), DumpOnBall(made->tables())) << "opened";
  for (sphere::TGeomSWin* w : {&*made, &*gone, &*opened}) w->fileMsg.modified = 0;
}

// The same figure saved by the program that kept the points images fell on for the standing chosen
// points only opens as it was saved: the image of H a point of its own beside H.
TEST_F(BallGoneSourceSlots, AnEarlierTurnMadeWhileASourceWasGoneOpensAsSaved) {
  constexpr int kH = 5;
  constexpr int kImageOfH = 8;
  ball_window::Ball opened = ball_window::NewBall("opened.kvs");
  ASSERT_EQ(space_file_window::Open(
                *opened, test_support::SourceRoot() + "/tests/sphere/data/previous/ball-turn-made-while-a-source-was-gone.kvs"),
            0);
  const engine::FigureTables& t = opened->tables();
  EXPECT_EQ(opened->transformImages.image_of[static_cast<std::size_t>(kH)], kImageOfH);
  ASSERT_TRUE(t.PointExists(kImageOfH));
  EXPECT_LT(kernel::Dist3(t.xyz[static_cast<std::size_t>(kImageOfH)], t.xyz[static_cast<std::size_t>(kH)]), 1e-15L);
  opened->fileMsg.modified = 0;
}

}  // namespace ball_gone_source_slots
