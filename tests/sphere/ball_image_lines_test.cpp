// The image lines a turn or a reflection of the ball makes at every move of a drag are found through
// the lines that list each point, kept from one move to the next: the figure a drag leaves is the one
// a whole replay makes with the points where the drag left them, through drags of different points,
// an Undo and a new step.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "kernel/line_circle_records.h"
#include "sphere/geom_sm_win.h"
#include "ball_steps.h"
#include "ball_trig.h"
#include "ball_window.h"

namespace ball_image_lines {

using kernel::Point3;

using ball_steps::FreePoint;
using ball_steps::LatLong;
using ball_steps::RunStep;
constexpr int kCmdUndo = 98;
constexpr int kLineKind = 116;
constexpr int kTurnKind = 146;
constexpr int kMirrorKind = 147;

std::string Names(const sphere::TGeomSWin& w, const std::vector<int>& points) {
  std::string text;
  for (const int p : points) w.tables().AppendPointName(text, p);
  return text;
}

// What a run leaves of the figure, bit for bit: the points, their places, and what every line lists.
struct Figure {
  int lastPoint = -1;
  int lastLine = -1;
  std::vector<std::uint8_t> exists;
  std::vector<std::uint8_t> places;
  std::vector<std::vector<std::uint16_t>> lines;  // an empty list for a line that does not stand

  bool operator==(const Figure&) const = default;
};

Figure Take(const engine::FigureTables& t) {
  Figure f;
  f.lastPoint = t.last_point;
  f.lastLine = t.last_line;
  for (int p = 0; p <= t.last_point; ++p) {
    const auto i = static_cast<std::size_t>(p);
    f.exists.push_back(t.exists[i]);
    std::uint8_t bytes[3 * sizeof(kernel::Real)] = {};
    // Only the value bytes of each coordinate: the padding of an extended real is nobody's.
    for (int k = 0; k < 3; ++k) {
      const kernel::Real c = k == 0 ? t.xyz[i].x : k == 1 ? t.xyz[i].y : t.xyz[i].z;
      std::memcpy(bytes + k * sizeof(kernel::Real), &c, 10 < sizeof(kernel::Real) ? 10 : sizeof(kernel::Real));
    }
    f.places.insert(f.places.end(), std::begin(bytes), std::end(bytes));
  }
  for (int l = 0; l <= t.last_line; ++l) {
    const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(l)];
    std::vector<std::uint16_t> listed;
    if (line.exists) listed.assign(line.points.entries.begin(), line.points.entries.begin() + line.points.count);
    f.lines.push_back(std::move(listed));
  }
  return f;
}

// Drags `point` through the places, keeping what each move leaves; then runs the whole figure with
// the point at each place again and expects the same.
void ExpectDragAsWholeReplay(sphere::TGeomSWin& w, int point, const std::vector<Point3>& places,
                             const std::string& state) {
  engine::FigureTables& t = w.tables();
  const auto i = static_cast<std::size_t>(point);
  const Point3 start = t.xyz[i];
  const std::uint16_t moved[] = {static_cast<std::uint16_t>(point)};
  const engine::DragSteps steps = w.PressDrag(moved);
  std::vector<Figure> dragged;
  for (const Point3& place : places) {
    t.xyz[i] = place;
    w.stepEngine.ReplaySteps(steps.positions, steps.relabelled);
    dragged.push_back(Take(t));
  }
  w.moving = {};
  for (std::size_t k = 0; k < places.size(); ++k) {
    t.xyz[i] = places[k];
    w.ReplayConstruction(true);
    EXPECT_TRUE(Take(t) == dragged[k]) << state << ", move " << k;
  }
  t.xyz[i] = start;
  w.ReplayConstruction(true);
}

// Great circles BC, EF and XE, and the meeting of BC and XE, stand below A and the lines through
// it; turns and reflections of points on them (A, B, C, E, the meeting point) draw image lines
// through the images of every line listing two of them. A drag of A runs the transformations over
// the lines kept from move to move; a drag of X moves a point those lines list.
TEST(BallImageLines, DragsMakeWhatWholeReplaysMake) {
  ball_window::Ball w = ball_window::NewBall("image_lines.kvs");
  const int b = FreePoint(*w, LatLong(20, 40));
  const int c = FreePoint(*w, LatLong(10, -50));
  const int e = FreePoint(*w, LatLong(-20, 120));
  const int f = FreePoint(*w, LatLong(-40, 170));
  const int x = FreePoint(*w, LatLong(35, -100));
  for (const auto& [p, q] : {std::pair{b, c}, {e, f}, {x, e}}) ASSERT_EQ(RunStep(*w, kLineKind, {p, q, -1}), 0);
  const int before = w->tables().last_point;
  std::string first = Names(*w, {b, c});
  std::string second = Names(*w, {x, e});
  ASSERT_EQ(w->DoLineIntersection(first, second), 0);
  std::vector<int> chosen = {b, c, e};
  for (int p = before + 1; p <= w->tables().last_point; ++p) {
    if (w->tables().PointExists(p)) chosen.push_back(p);
  }
  ASSERT_GE(chosen.size(), 4U);
  const int a = FreePoint(*w, LatLong(60, 10));
  chosen.insert(chosen.begin(), a);
  for (const int p : {b, c}) ASSERT_EQ(RunStep(*w, kLineKind, {a, p, -1}), 0);
  const std::string names = Names(*w, chosen);
  const int linesBefore = w->tables().last_line;
  ASSERT_EQ(RunStep(*w, kTurnKind, {a}, {"40", "0.8", names}), 0);
  ASSERT_EQ(RunStep(*w, kMirrorKind, {a, b}, {"", names}), 0);
  ASSERT_EQ(RunStep(*w, kTurnKind, {chosen.back()}, {"30", "1", names}), 0);
  ASSERT_EQ(RunStep(*w, kMirrorKind, {b, c}, {"", names}), 0);
  ASSERT_GT(w->tables().last_line, linesBefore + 4);

  const std::vector<Point3> nearA = {LatLong(55, 10), LatLong(50, 15), LatLong(45, 25), LatLong(55, 10)};
  ExpectDragAsWholeReplay(*w, a, nearA, "A dragged");
  ExpectDragAsWholeReplay(*w, x, {LatLong(30, -95), LatLong(25, -80)}, "X dragged");
  ExpectDragAsWholeReplay(*w, a, nearA, "A dragged after X");

  // Two steps undone, and a reflection in the great circle EF made in their places.
  for (int k = 0; k < 2; ++k) ASSERT_TRUE(w->DispatchCommand(kCmdUndo));
  ExpectDragAsWholeReplay(*w, a, nearA, "A dragged after an Undo");
  ASSERT_EQ(RunStep(*w, kMirrorKind, {e, f}, {"", names}), 0);
  ExpectDragAsWholeReplay(*w, a, nearA, "A dragged after a new step");
  ExpectDragAsWholeReplay(*w, b, {LatLong(22, 42), LatLong(25, 35)}, "B dragged");
}

}  // namespace ball_image_lines
