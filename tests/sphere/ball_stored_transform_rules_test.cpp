// Rotations and reflections on the ball whose image of a chosen point fell on a point already there:
// a file saved by the program that kept no slot for such an image, and the same figure made now.
// When a drag parts the image from the point, the step keeps its other images, lines and circles
// in their places, and the points placed on them and the segments built on those stay; only what
// the step made through the parted image goes while they are apart. Each file opened, dragged,
// undone, redone, saved and opened again, and dragged back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/step_marks.h"
#include "engine/windows/do_undo_dlg.h"
#include "kernel/byte_io.h"
#include "kernel/file_bytes.h"
#include "kernel/line_circle_records.h"
#include "kernel/vector3.h"
#include "platform/scripted_responder.h"
#include "solidview/space_file_window.h"
#include "sphere/geom_sm_win.h"
#include "sphere/sphere_figure_file.h"
#include "ball_window.h"
#include "support/figure_dump.h"
#include "support/isolated_folders.h"
#include "support/mouse_drag.h"
#include "support/source_paths.h"

namespace ball_stored_transform_rules {

using kernel::Point3;
using kernel::Real;
using platform::PointI;

constexpr int kCmdUndo = 98;
constexpr int kCmdRedo = 94;
constexpr int kCmdDragVertices = 122;
constexpr int kCmdRotate = 752;
constexpr int kCmdMirror = 753;
constexpr int kPlaceOnLineKind = 201;
constexpr int kPlaceOnCircleKind = 202;
constexpr Real kOnTolerance = static_cast<Real>(1e-9);

// The plane's (x, y) laid on the ball about the north pole.
Point3 On(Real x, Real y) {
  Point3 p{static_cast<Real>(0.3L) * x, static_cast<Real>(0.3L) * y, 1};
  kernel::Normalize3(p);
  return p;
}

// Every point (existing or not, with its label and place), line and circle of the ball, one a line,
// as the plane's dump writes its lines and circles.
std::string DumpBall(const engine::FigureTables& t) {
  const auto number = [](Real x) { return figure_dump::Number(x, figure_dump::Digits::kPrinted); };
  std::string out;
  for (int i = 0; i <= t.last_point; ++i) {
    const Point3& p = t.xyz[static_cast<std::size_t>(i)];
    out += "P" + std::to_string(i) + (t.exists[i] ? " 1 " : " 0 ") + std::to_string(t.names[i].label) + " " +
           number(p.x) + " " + number(p.y) + " " + number(p.z) + "\n";
  }
  const std::string plane = figure_dump::Dump(t);
  const std::size_t points = plane.find("\nP" + std::to_string(t.last_point) + " ");
  return out + plane.substr(plane.find('\n', points + 1) + 1);
}

using Ball = ball_window::Ball;

class BallStoredTransformRules : public IsolatedFolders {
 protected:
  static std::string Previous(const std::string& name) {
    return test_support::SourceRoot() + "/tests/sphere/data/previous/" + name;
  }
};

PointI Pixel(const sphere::TGeomSWin& w, const Point3& p) {
  const engine::PixelPoint q = w.PointToScreen(p);
  return {q.x, q.y};
}

// Presses the left button on point p in vertex-drag mode, moves half way and lets go at `to`.
void Drag(sphere::TGeomSWin& w, int p, const Point3& to) {
  ASSERT_TRUE(w.DispatchCommand(kCmdDragVertices));
  const Point3 from = w.tables().xyz[static_cast<std::size_t>(p)];
  Point3 half = from + to;
  kernel::Normalize3(half);
  test_support::DragMouse(w, {Pixel(w, from), {Pixel(w, half), Pixel(w, to)}, Pixel(w, to)});
}

// Whether p lies on line l (its great circle) or circle c as drawn.
bool OnLine(const engine::FigureTables& t, int l, const Point3& p) {
  const kernel::IndexList& list = t.lines[l].points;
  Point3 normal = kernel::Cross3(t.xyz[list.entries[0]], t.xyz[list.entries[1]]);
  kernel::Normalize3(normal);
  return std::fabs(kernel::Dot3(normal, p)) < kOnTolerance;
}
bool OnCircle(const engine::FigureTables& t, int c, const Point3& p) {
  const kernel::CircleRecord& circle = t.circles[c];
  const Point3& pole = t.xyz[circle.centre];
  return std::fabs(kernel::Dot3(pole, p) - kernel::Dot3(pole, t.xyz[circle.points[0]])) < kOnTolerance;
}

// Every line and circle names existing points, each on it; every point placed on a line or a
// circle stands there, listed on it.
::testing::AssertionResult ListsHoldTheirPoints(const sphere::TGeomSWin& w) {
  const engine::FigureTables& t = w.tables();
  const auto named = [&](int p) { return p <= t.last_point && t.exists[static_cast<std::size_t>(p)] != 0; };
  for (int l = 0; l <= t.last_line; ++l) {
    const kernel::SegmentRecord& line = t.lines[l];
    if (!line.exists) continue;
    for (int k = 0; k < line.points.count; ++k) {
      const int p = line.points.entries[k];
      if (!named(p) || !OnLine(t, l, t.xyz[p])) return ::testing::AssertionFailure() << "line " << l << " lists " << p;
    }
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[c];
    if (!circle.exists) continue;
    if (!named(circle.centre)) return ::testing::AssertionFailure() << "circle " << c << " about " << circle.centre;
    for (int k = 0; k < circle.count; ++k) {
      const int p = circle.points[k];
      if (p == kernel::kNoListedPoint) continue;
      if (!named(p) || !OnCircle(t, c, t.xyz[p])) return ::testing::AssertionFailure() << "circle " << c << " lists " << p;
    }
  }
  const std::vector<engine::StepEnds>& ends = w.stepEngine.ends;
  const auto& steps = w.history().steps;
  for (std::size_t i = 0; i < steps.size() && i < ends.size(); ++i) {
    const kernel::ConstructionRecord& step = steps[i];
    if (step.kind != kPlaceOnLineKind && step.kind != kPlaceOnCircleKind) continue;
    const int p = ends[i].points;
    const int object = step.operands[2];
    const auto p16 = static_cast<std::uint16_t>(p);
    const bool stands = step.kind == kPlaceOnLineKind
                            ? t.lines[object].exists && kernel::IndexListFind(t.lines[object].points, p16) >= 0
                            : t.circles[object].exists && kernel::CirclePointFind(t.circles[object], p16) >= 0;
    if (named(p) && !stands) return ::testing::AssertionFailure() << "point " << p << " is off its object";
  }
  return ::testing::AssertionSuccess();
}

// The transformation step of the figure.
std::size_t TransformStep(const sphere::TGeomSWin& w) {
  const auto& steps = w.history().steps;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].kind == 146 || steps[i].kind == 147) return i;
  }
  return steps.size();
}

// After the drag that parts the image of C from B: every point, line and circle that stood when
// the figure was opened stands, with its label, but for the transformation's lines through B, the
// points placed on them and the lines through those points.
::testing::AssertionResult NothingElseGoes(const sphere::TGeomSWin& w, const engine::FigureTables& opened) {
  const engine::FigureTables& t = w.tables();
  if (t.last_point != opened.last_point || t.last_line != opened.last_line || t.last_circle != opened.last_circle) {
    return ::testing::AssertionFailure() << "other table ends";
  }
  const std::size_t i = TransformStep(w);
  const std::vector<engine::StepEnds>& ends = w.stepEngine.ends;
  const auto& steps = w.history().steps;
  if (i == 0 || i >= ends.size()) return ::testing::AssertionFailure() << "no transformation";
  std::vector<int> goes{1};
  const auto names = [&goes](const kernel::IndexList& list) {
    for (const int p : goes) {
      if (kernel::IndexListFind(list, static_cast<std::uint16_t>(p)) >= 0) return true;
    }
    return false;
  };
  std::vector<bool> lineMayGo(static_cast<std::size_t>(t.last_line + 1), false);
  for (int l = ends[i - 1].lines + 1; l <= ends[i].lines; ++l) lineMayGo[l] = names(opened.lines[l].points);
  goes.clear();
  for (std::size_t k = i + 1; k < steps.size() && k < ends.size(); ++k) {
    if (steps[k].kind == kPlaceOnLineKind && lineMayGo[steps[k].operands[2]]) goes.push_back(ends[k].points);
  }
  for (int p = 0; p <= t.last_point; ++p) {
    if (!opened.exists[p]) continue;
    const bool mayGo = std::find(goes.begin(), goes.end(), p) != goes.end();
    if (!t.exists[p] && !mayGo) return ::testing::AssertionFailure() << "point " << p << " is gone";
    if (t.exists[p] && t.names[p].label != opened.names[p].label) {
      return ::testing::AssertionFailure() << "point " << p << " renamed";
    }
  }
  for (int l = 0; l <= t.last_line; ++l) {
    const kernel::SegmentRecord& line = opened.lines[l];
    const bool mayGo = lineMayGo[l] || names(line.points);
    if (line.exists && !mayGo && !t.lines[l].exists) return ::testing::AssertionFailure() << "line " << l << " is gone";
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    if (opened.circles[c].exists && !t.circles[c].exists) return ::testing::AssertionFailure() << "circle " << c << " is gone";
  }
  return ::testing::AssertionSuccess();
}

// A(0,0) at the pole, B(0,2), C(2,0), D(2,1), E(1,2) laid on the ball about it; CD, DE; the circle
// about D through E; C, D and E turned a quarter turn about A (mirrored in AF, F(1,1)), so that C's
// image falls on B; a point on the last image line with segments to A and B, and one on the image
// circle with a segment to A. The drag moves B to (0,3).
struct Figure {
  const char* name;
  bool rotate;
};

const std::vector<Figure>& Figures() {
  static const std::vector<Figure> kFigures = {
      {"ball-rotate-image-on-a-point.kvs", true},
      {"ball-mirror-image-on-a-point.kvs", false},
  };
  return kFigures;
}

void Points(sphere::TGeomSWin& w, const std::vector<Point3>& places) {
  for (const Point3& p : places) {
    engine::FigureTables& t = w.tables();
    t.xyz[static_cast<std::size_t>(t.last_point + 1)] = p;
    w.history().BeginStep(121);
    ASSERT_EQ(w.RunNewStep(), 0);
  }
}

void Segments(sphere::TGeomSWin& w, const std::string& names) {
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, names}}, 1);
  ASSERT_TRUE(w.DispatchCommand(771));
}

std::string Name(const sphere::TGeomSWin& w, int p) {
  std::string n;
  w.tables().GetPointName(p, n);
  return n;
}

// The figure of the file made now through the window's commands, as a user makes it.
void MakeFigure(sphere::TGeomSWin& w, bool rotate) {
  Points(w, {On(0, 0), On(0, 2), On(2, 0), On(2, 1), On(1, 2)});
  Segments(w, "CD");
  Segments(w, "DE");
  w.history().BeginStep(91, 3, 4);  // the circle about D through E
  w.SetStepAttributes(3);
  ASSERT_EQ(w.RunNewStep(), 0);
  engine::FigureTables& t = w.tables();
  if (rotate) {
    platform::ScriptedResponder script;
    script.FillAndPress("ROTDIL", {{211, "90"}, {212, "A"}, {213, "1"}, {214, "CDE"}}, 1);
    ASSERT_TRUE(w.DispatchCommand(kCmdRotate));
  } else {
    Points(w, {On(1, 1)});
    ASSERT_TRUE(w.DispatchCommand(kCmdMirror));
    engine::TDoUndoDlg* d = w.mirrorDialog();
    ASSERT_NE(d, nullptr);
    d->SetItemText(211, "AF");
    d->SetItemText(212, "CDE");
    ASSERT_TRUE(d->Mark());
  }
  int last = t.last_line;
  while (!t.lines[last].exists) --last;
  const kernel::SegmentRecord& l = t.lines[last];
  Point3 mid = t.xyz[l.points.entries[0]] + t.xyz[l.points.entries[1]];
  kernel::Normalize3(mid);
  ASSERT_EQ(w.PlaceClickedPoint(mid), 0);
  const int f = t.last_point;
  Segments(w, Name(w, f) + "A");
  if (rotate) Segments(w, Name(w, f) + "B");
  const kernel::CircleRecord& c = t.circles[t.last_circle];
  const Point3 pole = t.xyz[c.centre];
  const Point3 along = kernel::Dot3(pole, t.xyz[c.points[0]]) * pole;
  const Point3 u = t.xyz[c.points[0]] - along;
  const Real a = static_cast<Real>(2.2L);
  Point3 g = along + std::cos(a) * u + std::sin(a) * kernel::Cross3(pole, u);
  kernel::Normalize3(g);
  ASSERT_EQ(w.PlaceClickedPoint(g), 0);
  Segments(w, Name(w, t.last_point) + "A");
}

// Opened (or made), dragged, undone, redone, saved and opened again, and dragged back.
void DragUndoRedoSave(Ball& w, const std::string& saved) {
  const engine::FigureTables& t = w->tables();
  EXPECT_TRUE(ListsHoldTheirPoints(*w));
  const engine::FigureTables openedTables = t;
  const std::string opened = DumpBall(t);
  const Point3 from = t.xyz[1];

  Drag(*w, 1, On(0, 3));
  ASSERT_NE(t.xyz[1], from);
  EXPECT_TRUE(NothingElseGoes(*w, openedTables)) << "dragged";
  EXPECT_TRUE(ListsHoldTheirPoints(*w)) << "dragged";
  const std::string dragged = DumpBall(t);

  ASSERT_TRUE(w->DispatchCommand(kCmdUndo));
  EXPECT_TRUE(ListsHoldTheirPoints(*w)) << "undone";
  ASSERT_TRUE(w->DispatchCommand(kCmdRedo));
  EXPECT_EQ(DumpBall(t), dragged) << "redone";

  space_file_window::SaveAs(*w, saved);
  Ball again = ball_window::NewBall("again.kvs");
  ASSERT_EQ(space_file_window::Open(*again, saved), 0);
  EXPECT_EQ(DumpBall(again->tables()), dragged) << "opened again";
  again->tables().xyz[1] = from;
  again->ReplayConstruction(true);
  EXPECT_EQ(DumpBall(again->tables()), opened) << "dragged back";
}

// The file as saved, and as the original layout keeps it, without the counts of its steps: its
// first replay learns which images fell on points, so that saved, opened and saved again it gives
// the same bytes.
TEST_F(BallStoredTransformRules, AFileOfAnEarlierProgramKeepsTheImagesBesideOneThatParts) {
  for (const Figure& f : Figures()) {
    for (const bool withCounts : {true, false}) {
      SCOPED_TRACE(std::string(f.name) + (withCounts ? "" : " without counts"));
      std::string path = Previous(f.name);
      if (!withCounts) {
        const kernel::Bytes bytes = *kernel::ReadFileBytes(path);
        sphere::SphereFigureFile file;
        kernel::ByteReader in(bytes);
        ASSERT_EQ(sphere::ReadSphereFigureFile(in, 0, file), 0);
        for (kernel::ConstructionRecord& step : file.history) step.extra_words.fill(kernel::kNoOperand);
        kernel::ByteWriter out;
        sphere::WriteSphereFigureFile(out, file);
        path = (folder_ / "without-counts.kvs").string();
        ASSERT_TRUE(kernel::WriteFileAtomically(path, out.Take()));
      }
      Ball w = ball_window::NewBall("opened.kvs");
      ASSERT_EQ(space_file_window::Open(*w, path), 0);
      // As the program that saved it showed it.
      EXPECT_TRUE(figure_dump::SameWithinRounding(figure_dump::ReadText(Previous(f.name) + ".opened"),
                                                  DumpBall(w->tables())));
      {
        const std::string saved = (folder_ / "saved.kvs").string();
        space_file_window::SaveAs(*w, saved);
        Ball again = ball_window::NewBall("again.kvs");
        ASSERT_EQ(space_file_window::Open(*again, saved), 0);
        space_file_window::ExpectSavedAgainAlike(*again, saved);
      }
      DragUndoRedoSave(w, (folder_ / f.name).string());
    }
  }
}

TEST_F(BallStoredTransformRules, AFigureMadeNowKeepsTheImagesBesideOneThatParts) {
  for (const Figure& f : Figures()) {
    SCOPED_TRACE(f.name);
    Ball w = ball_window::NewBall("made.kvs");
    MakeFigure(*w, f.rotate);
    EXPECT_TRUE(engine::KeepsImageSlots(w->history().steps[TransformStep(*w)]));
    DragUndoRedoSave(w, (folder_ / f.name).string());
  }
}

}  // namespace ball_stored_transform_rules
