// Every motion of the whole figure of a hyperbolic window (Edit > Center vertex, a drag of a point
// that cannot move, which takes the figure along) moves it as one: every point keeps its distance
// from every other, points at typed coordinates and copied or attached figures included; where a
// figure cannot follow, both refuse alike, naming the point, and leave it as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/circle_places.h"
#include "engine/drawn_circles.h"
#include "engine/figure_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "kernel/number_text.h"
#include "kernel/plane_primitives.h"
#include "kernel/random.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "support/hyperbolic_test_support.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace whole_figure_motion {
namespace {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using WholeFigureMotion = IsolatedFolders;

constexpr int kCmdCentreVertex = 759;
constexpr int kNone = 0xFFFF;
constexpr Real kKept = 1e-9L;

// Edit > Center vertex answered with the point's name: the messages it showed.
std::vector<std::string> CentreVertex(PlaneWindow& w, int vertex) {
  std::string name;
  w.tables().AppendPointName(name, vertex);
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, name}}, platform::IDOK);
  script.AnswerMessage(platform::IDOK);
  EXPECT_TRUE(w.DispatchCommand(kCmdCentreVertex));
  return script.Messages();
}

// A drag of point p to `to` (in the model shown), as the mouse makes it: the messages it showed.
std::vector<std::string> Drag(PlaneWindow& w, int p, Point2 to) {
  platform::PointI from;
  platform::PointI end;
  EXPECT_TRUE(w.WorldToPixel(w.tables().xy[p], from) && w.WorldToPixel(to, end)) << "point " << p;
  w.DispatchCommand(plane::kModeDragVertices);
  return test_support::DragMouse(w, {from, {test_support::Halfway(from, end)}, end});
}

// The hyperbolic distance between every two points the window shows (a centre a circle of the
// drawing is drawn about is none), with the points that exist.
struct Distances {
  std::vector<bool> shown;
  std::vector<Real> apart;
};

Distances DistancesOf(const PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  const std::vector<std::uint8_t> drawingOnly = engine::PointsOfTheDrawingOnly(t, w.model());
  Distances d;
  for (int i = 0; i <= t.last_point; ++i) {
    const auto k = static_cast<std::size_t>(i);
    d.shown.push_back(t.PointExists(i) && !(k < drawingOnly.size() && drawingOnly[k] != 0));
  }
  for (std::size_t i = 0; i < d.shown.size(); ++i) {
    for (std::size_t j = i + 1; j < d.shown.size(); ++j) {
      d.apart.push_back(d.shown[i] && d.shown[j] ? engine::HyperbolicDistance(w.model(), t.xy[i], t.xy[j]) : 0);
    }
  }
  return d;
}

// "" when the figure moved as one from `before`, else the first pair that did not.
std::string MovedAsOne(const Distances& before, const PlaneWindow& w) {
  const Distances now = DistancesOf(w);
  if (now.shown != before.shown) return "other points shown";
  std::size_t k = 0;
  for (std::size_t i = 0; i < now.shown.size(); ++i) {
    for (std::size_t j = i + 1; j < now.shown.size(); ++j, ++k) {
      if (!(std::fabs(now.apart[k] - before.apart[k]) <= kKept)) {
        return "points " + std::to_string(i) + " and " + std::to_string(j) + " " + std::to_string(double(before.apart[k])) +
               " apart, now " + std::to_string(double(now.apart[k]));
      }
    }
  }
  return "";
}

// "" when the window holds exactly the places it held.
std::string Unchanged(const engine::FigureTables& before, const engine::FigureTables& now) {
  if (now.last_point != before.last_point || now.last_circle != before.last_circle) return "other tables";
  for (int i = 0; i <= now.last_point; ++i) {
    if (now.exists[i] != before.exists[i] || (now.exists[i] && !(now.xy[i] == before.xy[i]))) {
      return "point " + std::to_string(i) + " changed";
    }
  }
  return "";
}

// "" when Undo and Redo of the last step, and the figure saved to `path` and opened, give back
// the figure the window shows, else what differs first.
std::string KeptByUndoRedoAndFile(PlaneWindow& w, const std::string& path) {
  const auto differs = [](const engine::FigureTables& a, const engine::FigureTables& b) -> std::string {
    if (a.last_point != b.last_point) return "other points";
    for (int i = 0; i <= a.last_point; ++i) {
      if (a.exists[i] != b.exists[i]) return "point " + std::to_string(i) + " came or went";
      if (a.exists[i] && !(kernel::Dist2(a.xy[i], b.xy[i]) <= kKept)) return "point " + std::to_string(i) + " moved";
    }
    return "";
  };
  const engine::FigureTables shown = w.tables();
  if (!w.DispatchCommand(98) || !w.DispatchCommand(94)) return "no Undo and Redo";
  if (std::string d = differs(shown, w.tables()); !d.empty()) return "after Undo and Redo, " + d;
  if (!plane_test::SaveFigureTo(w, path)) return "not saved";
  PlaneWindow opened(1);
  if (plane_test::ReadFigureFrom(opened, path) != 0) return "not opened";
  std::string d = differs(shown, opened.tables());
  opened.Destroy();
  return d.empty() ? "" : "opened, " + d;
}

// Points at typed coordinates A(0.3, 0.2), B(0.1, -0.3), C(-0.2, 0.1), segments AB, AC; free points
// D(-0.5, -0.3), E(-0.2, -0.5), F(-0.5, -0.5), G(-0.2, -0.3), segments DE, FG and their meeting H,
// which cannot move: its index.
int TypedPointsAndAMeeting(PlaneWindow& w) {
  for (const Point2 p : {Point2{0.3L, 0.2L}, {0.1L, -0.3L}, {-0.2L, 0.1L}}) {
    const Point2 at = engine_test::InModel(w.model(), p);
    EXPECT_EQ(w.Step(122, {}, {kernel::FixedText(at.x, 0, 20), kernel::FixedText(at.y, 0, 20)},
                     w.model().HalfPlane ? engine::kTypedInHalfPlane : 0),
              0);
  }
  EXPECT_EQ(w.Step(111, {0, 1, kNone, 0, 0, 0}), 0);
  EXPECT_EQ(w.Step(111, {0, 2, kNone, 0, 0, 0}), 0);
  for (const Point2 p : {Point2{-0.5L, -0.3L}, {-0.2L, -0.5L}, {-0.5L, -0.5L}, {-0.2L, -0.3L}}) {
    const Point2 at = engine_test::InModel(w.model(), p);
    w.FreePoint(at.x, at.y);
  }
  EXPECT_EQ(w.Step(111, {3, 4, kNone, 0, 0, 0}), 0);
  EXPECT_EQ(w.Step(111, {5, 6, kNone, 0, 0, 0}), 0);
  EXPECT_EQ(w.Step(103, {3, 4, 5, 6, 2, 3}), 0);
  EXPECT_LT(w.tables().attrs[7].tag, 0);
  return 7;
}

// A drag of the meeting H takes every point along, those at typed coordinates too, in the disk and
// in the half-plane; Edit > Center vertex H does the same.
TEST_F(WholeFigureMotion, PointsAtTypedCoordinatesGoWithEveryMotion) {
  for (const bool halfPlane : {false, true}) {
    for (const bool centred : {false, true}) {
      if (halfPlane && centred) continue;
      SCOPED_TRACE(std::string(halfPlane ? "half-plane" : "disk") + (centred ? ", centred" : ", dragged"));
      PlaneWindow w(1);
      if (halfPlane) w.ToggleHalfPlane();
      w.SetView(halfPlane ? 0 : 0, halfPlane ? 1 : 0, 2, 2, false);
      w.UpdateView();
      const int h = TypedPointsAndAMeeting(w);
      if (HasFailure()) return;
      const Distances before = DistancesOf(w);
      const Point2 from = w.tables().xy[h];
      if (centred) {
        EXPECT_EQ(CentreVertex(w, h), std::vector<std::string>{});
      } else {
        EXPECT_EQ(Drag(w, h, from + Point2{0.15L, 0.1L}), std::vector<std::string>{});
        EXPECT_GT(kernel::Dist2(w.tables().xy[h], from), 0.05L);
      }
      EXPECT_EQ(MovedAsOne(before, w), "");
      w.fileMsg.modified = 0;
    }
  }
}

// Ctrl+T's random triangle ABC, its circumcircle (centre D), the circle about A through C, E placed
// on that circle and F on the circumcircle, the figure ABC attached to DF (G the image of C):
// every vertex is centred, the figure moving as one.
TEST_F(WholeFigureMotion, EveryVertexOfAFigureWithAnAttachedCopyIsCentred) {
  // The images of A and B are D and F themselves: their slots, 6 and 7, stay empty; 8 is G, 9 the
  // empty slot of the centre of the copy of the circumcircle (about D, which has no image), 10 the
  // centre of the copy of the circle about A.
  for (const int vertex : {0, 1, 2, 3, 4, 5, 8, 10}) {
    SCOPED_TRACE("centred on point " + std::to_string(vertex));
    PlaneWindow w(1);
    w.SetView(0, 0, 2, 2, false);
    w.UpdateView();
    kernel::SeedRandom(4);
    {
      platform::ScriptedResponder script;
      script.AcceptProposalsWhenUnscripted();
      w.DispatchCommand(712);
    }
    ASSERT_EQ(w.tables().last_point, 2);
    ASSERT_EQ(w.Step(131, {0, 1, 2, kNone, kNone, kNone}), 0);  // D
    ASSERT_EQ(w.Step(91, {0, 2, kNone, 0, 0, 0}), 0);
    const engine::FigureTables& t = w.tables();
    // A point a radian along circle c from the point it was drawn through.
    const auto onCircle = [&](int c) {
      const kernel::CircleRecord& r = t.circles[static_cast<std::size_t>(c)];
      return engine::TurnedAlongCircle(t, w.model(), c, t.xy[r.centre], t.xy[r.points[0]], 1.0L);
    };
    ASSERT_EQ(w.PointOnObjectAtMouse(onCircle(1)), 0);  // E
    ASSERT_EQ(w.PointOnObjectAtMouse(onCircle(0)), 0);  // F
    ASSERT_EQ(t.last_point, 5);
    std::string figure = "ABC";
    std::string chain = "DF";
    ASSERT_EQ(w.DoAttachFigure(figure, chain, nullptr, 1), 0);
    ASSERT_EQ(t.last_point, 10);
    const Distances before = DistancesOf(w);
    EXPECT_EQ(CentreVertex(w, vertex), std::vector<std::string>{});
    EXPECT_LT(std::hypot(t.xy[vertex].x, t.xy[vertex].y), kKept);
    EXPECT_EQ(MovedAsOne(before, w), "");
    EXPECT_EQ(KeptByUndoRedoAndFile(w, (folder_ / "centred.kvh").string()), "");
    w.fileMsg.modified = 0;
  }
}

// The disk with A(0, 0.3), B(0.3, 0.3) and G(-0.4, -0.2), and a figure of a source window attached
// by Edit > Import onto AB: a circle with a point on it and a segment with a point on it. Center
// vertex A moves it as one; so does a drag of the image of C turned 30 degrees about A, a point
// that cannot move.
TEST_F(WholeFigureMotion, AnImportedAttachmentGoesWithEveryMotion) {
  PlaneWindow w(1);
  w.SetView(0, 0, 2, 2, false);
  w.UpdateView();
  w.FreePoint(0, 0.3L);
  w.FreePoint(0.3L, 0.3L);
  w.FreePoint(-0.4L, -0.2L);
  {
    plane_test::LinkedWindow source(w.OpenSourceWindow());
    ASSERT_NE(source, nullptr);
    source->SetView(0, 0, 3, 3, false);
    source->UpdateView();
    plane_test::FreePointIn(*source, 0, 0);
    plane_test::FreePointIn(*source, 1, 0);
    ASSERT_EQ(plane_test::StepIn(*source, 91, {0, 1, kNone, 0, 0, 0}), 0);
    ASSERT_EQ(source->PointOnObjectAtMouse(Point2{0.6L, 0.8L}), 0);
    plane_test::FreePointIn(*source, -1, -2);
    plane_test::FreePointIn(*source, 1, -2);
    ASSERT_EQ(plane_test::StepIn(*source, 111, {3, 4, kNone, 0, 0, 0}), 0);
    ASSERT_EQ(source->PointOnObjectAtMouse(Point2{0.3L, -2}), 0);
    platform::ScriptedResponder script;
    script.FillAndPress("TWOINPUT", {{211, "AB"}, {212, "AB"}}, platform::IDOK);
    ASSERT_EQ(source->AttachImport(false), 0);
  }
  const engine::FigureTables& t = w.tables();
  ASSERT_GT(t.last_point, 4);
  Distances before = DistancesOf(w);
  EXPECT_EQ(CentreVertex(w, 0), std::vector<std::string>{});
  EXPECT_EQ(MovedAsOne(before, w), "");
  EXPECT_EQ(KeptByUndoRedoAndFile(w, (folder_ / "centred.kvh").string()), "");
  const int c = 3;
  ASSERT_TRUE(t.PointExists(c));
  std::string cName;
  t.GetPointName(c, cName);
  ASSERT_EQ(w.Step(146, {c}, {"30", "1", "A"}), 0);
  const int turned = t.last_point;
  ASSERT_LT(t.attrs[turned].tag, 0);
  before = DistancesOf(w);
  const Point2 from = t.xy[turned];
  EXPECT_EQ(Drag(w, turned, from + Point2{0.1L, -0.1L}), std::vector<std::string>{});
  EXPECT_GT(kernel::Dist2(t.xy[turned], from), 0.05L);
  EXPECT_EQ(MovedAsOne(before, w), "");
  EXPECT_EQ(KeptByUndoRedoAndFile(w, (folder_ / "dragged.kvh").string()), "");
  w.fileMsg.modified = 0;
}

std::string Fixture(const char* name) { return test_support::SourceRoot() + "/tests/plane/data/previous/" + name; }

// An older copy of a circle saved without the word of its rules, in the disk and in the half-plane,
// and the meeting of two segments made after it: a drag of the meeting takes the figure along as
// Center vertex does.
TEST_F(WholeFigureMotion, AnOlderCopyGoesWithADragOfAMeetingMadeAfterIt) {
  for (const char* file : {"disk-duplicate-of-circle-without-revision.kvh", "halfplane-duplicate-of-circle-without-revision.kvh"}) {
    SCOPED_TRACE(file);
    PlaneWindow w(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(w, Fixture(file)), 0);
    if (std::string(file).starts_with("halfplane")) w.ToggleHalfPlane();
    w.SetView(w.model().HalfPlane ? 0 : 0, w.model().HalfPlane ? 1 : 0, 2, 2, false);
    w.UpdateView();
    std::vector<int> q;
    for (const Point2 p : {Point2{-0.3L, -0.3L}, {0.3L, 0.3L}, {-0.3L, 0.3L}, {0.3L, -0.3L}}) {
      const Point2 at = engine_test::InModel(w.model(), p);
      q.push_back(w.FreePoint(at.x, at.y));
    }
    const engine::FigureTables& t = w.tables();
    ASSERT_EQ(w.Step(111, {q[0], q[1], kNone, 0, 0, 0}), 0);
    ASSERT_EQ(w.Step(111, {q[2], q[3], kNone, 0, 0, 0}), 0);
    ASSERT_EQ(w.Step(103, {q[0], q[1], q[2], q[3], t.last_line - 1, t.last_line}), 0);
    const int meeting = t.last_point;
    const Distances before = DistancesOf(w);
    EXPECT_EQ(Drag(w, meeting, t.xy[meeting] + Point2{0.1L, 0.05L}), std::vector<std::string>{});
    EXPECT_EQ(MovedAsOne(before, w), "");
    w.fileMsg.modified = 0;
  }
}

// Figures that cannot move as one: an older copy of an arc drawn from the image of its end, which
// no copy that stays whole draws (its point D falls behind), and a point A at typed coordinates
// whose x is an expression of the animation's parameter. With the meeting of two segments made
// after them, Center vertex and a drag of the meeting refuse alike, naming the same point, and
// leave the figure as it was.
TEST_F(WholeFigureMotion, AFigureThatCannotMoveAsOneIsRefusedByEveryMotionAlike) {
  struct Case {
    const char* name;
    std::function<void(PlaneWindow&)> make;
    const char* refused;
  };
  const Case cases[] = {
      {"older copy of an arc",
       [](PlaneWindow& w) {
         ASSERT_EQ(plane_test::ReadFigureFrom(w, Fixture("disk-duplicate-of-arc-from-its-end-keeping-its-similarity.kvh")), 0);
       },
       "cannot move with the figure: D"},
      {"point at an expression",
       [](PlaneWindow& w) {
         ASSERT_EQ(w.Step(122, {}, {"0.1*#", "0.2"}), 0);
         w.FreePoint(0.4L, 0.1L);
       },
       "cannot move with the figure: A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaneWindow w(1);
    c.make(w);
    if (HasFatalFailure()) return;
    w.SetView(0, 0, 2, 2, false);
    w.UpdateView();
    const engine::FigureTables& t = w.tables();
    std::vector<int> q;
    for (const Point2 p : {Point2{-0.3L, -0.2L}, {0.3L, 0.4L}, {-0.3L, 0.4L}, {0.3L, -0.2L}}) q.push_back(w.FreePoint(p.x, p.y));
    ASSERT_EQ(w.Step(111, {q[0], q[1], kNone, 0, 0, 0}), 0);
    ASSERT_EQ(w.Step(111, {q[2], q[3], kNone, 0, 0, 0}), 0);
    ASSERT_EQ(w.Step(103, {q[0], q[1], q[2], q[3], t.last_line - 1, t.last_line}), 0);
    const int meeting = t.last_point;
    const engine::FigureTables before = t;
    const std::vector<std::string> texts(w.history().steps[0].text.begin(), w.history().steps[0].text.end());
    EXPECT_EQ(CentreVertex(w, 1), std::vector<std::string>{c.refused});
    EXPECT_EQ(Unchanged(before, t), "");
    EXPECT_EQ(Drag(w, meeting, t.xy[meeting] + Point2{0.1L, 0.05L}), std::vector<std::string>{std::string("message: ") + c.refused});
    EXPECT_EQ(Unchanged(before, t), "");
    EXPECT_EQ(std::vector<std::string>(w.history().steps[0].text.begin(), w.history().steps[0].text.end()), texts);
    w.fileMsg.modified = 0;
  }
}

}  // namespace
}  // namespace whole_figure_motion
