// Which images of a magnified copy follow their sources: an image whose source was gone when the
// copy was made has no place of its own, and follows its source by the copy's map whenever the
// source is there. The step keeps which they are, so the window that made the copy, a window that
// opened its file, and Undo and Redo all make the same figure from it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "kernel/construction_record.h"
#include "kernel/random.h"
#include "kernel/vector2.h"
#include "plane_window.h"
#include "saved_figure_replay.h"
#include "platform/scripted_responder.h"
#include "support/hyperbolic_test_support.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace copy_followers {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using CopyFollowers = IsolatedFolders;

constexpr int kNone = 0xFFFF;
constexpr int kCmdCentreVertex = 759;
using saved_figure_replay::kCmdRedo;
using saved_figure_replay::kCmdUndo;
constexpr Real kSame = static_cast<Real>(1e-9);

std::string Label(PlaneWindow& w, int p) {
  std::string name;
  w.tables().GetPointName(p, name);
  return name;
}

// Both windows show the same figure: the same points there, under the same labels, at the same
// places.
void ExpectSameFigure(PlaneWindow& w, PlaneWindow& v) {
  const engine::FigureTables& t = w.tables();
  const engine::FigureTables& u = v.tables();
  ASSERT_EQ(t.last_point, u.last_point);
  ASSERT_EQ(t.last_circle, u.last_circle);
  for (int i = 0; i <= t.last_point; ++i) {
    ASSERT_EQ(t.PointExists(i), u.PointExists(i)) << Label(w, i);
    if (!t.PointExists(i)) continue;
    EXPECT_EQ(Label(w, i), Label(v, i));
    EXPECT_LT(kernel::Dist2(t.xy[static_cast<std::size_t>(i)], u.xy[static_cast<std::size_t>(i)]), kSame) << Label(w, i);
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    EXPECT_EQ(t.circles[static_cast<std::size_t>(c)].exists, u.circles[static_cast<std::size_t>(c)].exists) << "circle " << c;
  }
}

// The triangles ABC and DEF in the disk, the centre G of the circle through A, B and C, A to G
// inverted in the circle about G through A, and a turned copy of A to I made while I (the centre of
// an arc the disk does not hold) is gone.
void MakeInvertedTriangles(PlaneWindow& w) {
  const Point2 at[] = {{-0.53508L, -0.43961L}, {0.09056L, -0.61133L}, {0.24995L, 0.56520L},
                       {-0.41294L, -0.45979L}, {-0.19182L, -0.58748L}, {0.60106L, 0.14369L}};
  for (const Point2& p : at) w.FreePoint(p.x, p.y);
  for (const auto& [p, q] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}}) {
    ASSERT_EQ(w.Step(111, {p, q, kNone, 0, 0, 0}), 0);
  }
  ASSERT_EQ(w.Step(131, {0, 1, 2, -1, -1, -1}), 0);
  ASSERT_EQ(w.InvertStep("GA", "A-G"), 0);
  kernel::SeedRandom(1);
  ASSERT_EQ(plane_test::DuplicateStep(w, "A-I", "1.0", true), 0);
}

void DragA(PlaneWindow& w, Point2 disk) { plane_test::DragPoint(w, 0, engine_test::InModel(w.model(), disk)); }

const Point2 kBringsIBack[] = {{0.2296L, 0.5543L}, {-0.1366L, 0.6865L}};
const Point2 kThenTo[] = {{0.2296L, 0.5543L}, {-0.1366L, 0.6865L}, {0.8L, 0}};

void CentreVertexA(PlaneWindow& w) {
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, "A"}}, platform::IDOK);
  w.DispatchCommand(kCmdCentreVertex);
  ASSERT_TRUE(script.Messages().empty()) << script.Messages().front();
}

// The copy made while I is gone (now, or by an earlier program that kept in its file neither the
// followers nor the motions of the whole figure: that figure centred on A), the figure centred on A
// or not; A dragged so that
// I, and with it the copy's image of I, come; saved (shown in the disk or the half-plane) and opened
// in a second window; then A dragged alike in both, to where I' moves with I: the windows agree at
// every place. Undo and Redo of a later step make the same figure again.
TEST_F(CopyFollowers, AnImageThatFollowsItsSourceFollowsItInAWindowThatOpenedTheFile) {
  struct Case {
    const char* name;
    bool earlier;
    bool centred;
    bool halfPlane;
  };
  const Case cases[] = {{"made now", false, false, false},
                        {"made now, saved in the half-plane", false, false, true},
                        {"made now, centred", false, true, false},
                        {"saved earlier, centred", true, true, false},
                        {"saved earlier, centred, saved in the half-plane", true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneWindow w(1);
    if (c.earlier) {
      ASSERT_EQ(plane_test::ReadFigureFrom(
                    w, test_support::SourceRoot() + "/tests/plane/data/made/disk-triangles-inverted-about-the-centre-and-copied.kvh"),
                0);
      ASSERT_LT(w.history().steps.back().revision, kernel::RevisionOf(kernel::kRevisionCopyKeepsItsMotion));
    } else {
      ASSERT_NO_FATAL_FAILURE(MakeInvertedTriangles(w));
    }
    const int i = 14;
    ASSERT_EQ(Label(w, i), "I");
    ASSERT_FALSE(w.tables().PointExists(i));
    if (c.centred) {
      ASSERT_NO_FATAL_FAILURE(CentreVertexA(w));
    }
    for (const Point2& to : kBringsIBack) DragA(w, to);
    // (In the earlier figure I stays away: the copy of the circle through A, B and C goes and comes.)
    ASSERT_EQ(w.tables().PointExists(i), !c.earlier);
    if (c.halfPlane) w.ToggleHalfPlane();
    const std::string file = (folder_ / "copied.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    // A figure opens in the disk.
    if (c.halfPlane) w.ToggleHalfPlane();
    PlaneWindow opened(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    ExpectSameFigure(w, opened);
    for (const Point2& to : kThenTo) {
      SCOPED_TRACE("A at " + std::to_string(static_cast<double>(to.x)) + ", " + std::to_string(static_cast<double>(to.y)));
      for (PlaneWindow* v : {&w, &opened}) DragA(*v, to);
      ExpectSameFigure(w, opened);
    }
    const engine::FigureTables& t = w.tables();
    const std::vector<Point2> places(t.xy.begin(), t.xy.begin() + t.last_point + 1);
    ASSERT_EQ(w.Step(111, {0, 3, kNone, 0, 0, 0}), 0);
    w.DispatchCommand(kCmdUndo);
    w.DispatchCommand(kCmdRedo);
    for (int p = 0; p < static_cast<int>(places.size()); ++p) {
      if (t.PointExists(p)) {
        EXPECT_LT(kernel::Dist2(t.xy[static_cast<std::size_t>(p)], places[static_cast<std::size_t>(p)]), kSame) << Label(w, p);
      }
    }
    w.fileMsg.modified = 0;
    opened.fileMsg.modified = 0;
  }
}


}  // namespace copy_followers
