// The images a turn or a reflection of the ball makes by construction are found through an index of
// the history's meetings that is kept while the history keeps its shape: whatever state the figure
// is in, whatever order the steps ask in, and after a motion, an Undo or a new step, they are the
// ones a plain read of every step before the transformation finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "kernel/line_circle_records.h"
#include "kernel/vector3.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"
#include "sphere/ball_images_by_construction.h"
#include "sphere/geom_sm_win.h"
#include "ball_steps.h"
#include "ball_trig.h"
#include "ball_window.h"

namespace ball_antipode_index {

using kernel::Point3;
using kernel::Real;

using ball_steps::kDegree;
using ball_steps::LatLong;
using ball_steps::FreePoint;
using ball_steps::RunStep;
constexpr int kCmdUndo = 98;
constexpr int kLineKind = 116;
constexpr int kTurnKind = 146;
constexpr int kMirrorKind = 147;

// What every run found before the index: each meeting of the steps before the transformation read
// at every run, the pairs it made collected, and the points fixed grown over them until none is
// added.
bool ListedOn(const engine::FigureTables& t, int line, int p) {
  if (line < 0 || line > t.last_line || !t.lines[static_cast<std::size_t>(line)].exists) return false;
  return kernel::IndexListFind(t.lines[static_cast<std::size_t>(line)].points, static_cast<std::uint16_t>(p)) >= 0;
}

std::vector<int> ReadEveryStep(const engine::StepEngine& e) {
  const engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.history.current;
  std::vector<int> image(static_cast<std::size_t>(std::max(t.last_point + 1, 0)), -1);
  const auto fix = [&](int p) {
    if (t.PointExists(p)) image[static_cast<std::size_t>(p)] = p;
  };
  const auto fixed = [&](int p) { return p >= 0 && static_cast<std::size_t>(p) < image.size() && image[static_cast<std::size_t>(p)] == p; };
  const int a = plane::Op(step, 0);
  const int b = plane::Op(step, 1);
  if (step.kind == kTurnKind) {
    fix(a);
  } else {
    if (!t.PointExists(a) || !t.PointExists(b)) return image;
    fix(a);
    fix(b);
    for (int l = 0; l <= t.last_line; ++l) {
      if (!ListedOn(t, l, a) || !ListedOn(t, l, b)) continue;
      const kernel::IndexList& list = t.lines[static_cast<std::size_t>(l)].points;
      for (int k = 0; k < list.count; ++k) fix(list.entries[static_cast<std::size_t>(k)]);
    }
  }
  std::vector<std::pair<int, int>> pairs;
  const std::size_t known = std::min({plane::StepPosition(e), e.ends.size(), e.history.steps.size()});
  for (std::size_t i = 0; i < known; ++i) {
    const kernel::ConstructionRecord& meeting = e.history.steps[i];
    if (meeting.kind != 103) continue;
    const int common = plane::Op(meeting, 6);
    const int first = plane::Op(meeting, 4);
    const int second = plane::Op(meeting, 5);
    if (!t.PointExists(common) || !ListedOn(t, first, common) || !ListedOn(t, second, common)) continue;
    for (int q = std::max(i == 0 ? 0 : e.ends[i - 1].points + 1, 0); q <= e.ends[i].points; ++q) {
      if (t.PointExists(q) && ListedOn(t, first, q) && ListedOn(t, second, q) &&
          kernel::TaxiDist3(t.xyz[static_cast<std::size_t>(q)], t.xyz[static_cast<std::size_t>(common)]) > 1) {
        pairs.emplace_back(common, q);
      }
    }
  }
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [p, q] : pairs) {
      if (fixed(p) != fixed(q)) {
        fix(fixed(p) ? q : p);
        grew = true;
      }
    }
  }
  return image;
}

std::string Names(const sphere::TGeomSWin& w, const std::vector<int>& points) {
  std::string text;
  for (const int p : points) w.tables().AppendPointName(text, p);
  return text;
}

// Meets the whole great circles through the first two points and through the other two; the points
// the meeting made.
std::vector<int> Meet(sphere::TGeomSWin& w, int a, int b, int c, int d) {
  std::string first = Names(w, {a, b});
  std::string second = Names(w, {c, d});
  const int before = w.tables().last_point;
  EXPECT_EQ(w.DoLineIntersection(first, second), 0);
  std::vector<int> made;
  for (int i = before + 1; i <= w.tables().last_point; ++i) {
    if (w.tables().PointExists(i)) made.push_back(i);
  }
  return made;
}

// Makes the step at position i the one running, as a replay does.
void RunAt(engine::StepEngine& e, std::size_t i) {
  e.history.current = &*std::next(e.history.StepsToRun().begin(), static_cast<std::ptrdiff_t>(i));
}

// Every turn and reflection of the history asked in turn, the last first and then the first first,
// through one memory: each finds what a read of every step before it finds.
void ExpectEveryTransformationAgrees(sphere::TGeomSWin& w, sphere::BallImagesMemory& memory,
                                     std::vector<int>& room, const std::string& state) {
  engine::StepEngine& e = w.stepEngine;
  std::vector<std::size_t> asked;
  for (std::size_t i = e.history.steps.size(); i-- > 0;) {
    const int kind = e.history.steps[i].kind;
    if (kind == kTurnKind || kind == kMirrorKind) asked.push_back(i);
  }
  ASSERT_FALSE(asked.empty());
  asked.insert(asked.end(), asked.rbegin(), asked.rend());
  for (const std::size_t i : asked) {
    RunAt(e, i);
    const std::vector<int> read = ReadEveryStep(e);
    sphere::BallImagesByConstruction(e, memory, room);
    EXPECT_EQ(room, read) << state << ", the step at " << i;
  }
  e.history.current = nullptr;
}

int Fixed(const std::vector<int>& image) {
  int fixed = 0;
  for (std::size_t p = 0; p < image.size(); ++p) fixed += image[p] == static_cast<int>(p) ? 1 : 0;
  return fixed;
}

// A(60, 10): the whole great circles AB and AC meet again at D, A's antipode; DE and DF meet again
// at a second point at A's place, A2; BC and EF meet where no point was listed. Turns about A and
// about a meeting point of BC and EF, reflections in AB and in BC. B and E move; a drag runs the
// steps of A again and again; the last three steps are undone and the whole great circle AE, its
// meeting with AB and a turn about that meeting point made in their places.
TEST(BallAntipodeIndex, FindsWhatAReadOfEveryStepFindsInEveryState) {
  ball_window::Ball w = ball_window::NewBall("antipodes.kvs");
  const int a = FreePoint(*w, LatLong(60, 10));
  const int b = FreePoint(*w, LatLong(20, 40));
  const int c = FreePoint(*w, LatLong(10, -50));
  const int e = FreePoint(*w, LatLong(-20, 120));
  const int f = FreePoint(*w, LatLong(-40, 170));
  for (const auto& [p, q] : {std::pair{a, b}, {a, c}, {b, c}, {e, f}}) ASSERT_EQ(RunStep(*w, kLineKind, {p, q, -1}), 0);
  const std::vector<int> antipodeOfA = Meet(*w, a, b, a, c);
  ASSERT_EQ(antipodeOfA.size(), 1U);
  const int d = antipodeOfA[0];
  for (const int p : {e, f}) ASSERT_EQ(RunStep(*w, kLineKind, {d, p, -1}), 0);
  const std::vector<int> twinOfA = Meet(*w, d, e, d, f);
  ASSERT_EQ(twinOfA.size(), 1U);
  const std::vector<int> crossings = Meet(*w, b, c, e, f);
  ASSERT_FALSE(crossings.empty());
  const std::string chosen = Names(*w, {a, b, d, twinOfA[0], e, crossings[0]});
  ASSERT_EQ(RunStep(*w, kTurnKind, {a}, {"40", "0.8", chosen}), 0);
  ASSERT_EQ(RunStep(*w, kMirrorKind, {a, b}, {"", chosen}), 0);
  ASSERT_EQ(RunStep(*w, kMirrorKind, {b, c}, {"", chosen}), 0);
  ASSERT_EQ(RunStep(*w, kTurnKind, {crossings[0]}, {"30", "1", chosen}), 0);

  sphere::BallImagesMemory memory;
  std::vector<int> room;
  ExpectEveryTransformationAgrees(*w, memory, room, "made");
  // The turn about A fixes A, its antipode and the twin of A that D's meeting made.
  engine::StepEngine& engine = w->stepEngine;
  for (std::size_t i = 0; i < engine.history.steps.size(); ++i) {
    if (engine.history.steps[i].kind != kTurnKind) continue;
    RunAt(engine, i);
    sphere::BallImagesByConstruction(engine, memory, room);
    EXPECT_EQ(Fixed(room), 3);
    engine.history.current = nullptr;
    break;
  }

  engine::FigureTables& t = w->tables();
  t.xyz[static_cast<std::size_t>(b)] = ball_trig::UnitOf(LatLong(25, 45));
  w->ReplayConstruction(true);
  ExpectEveryTransformationAgrees(*w, memory, room, "B moved");
  // E onto the great circle BC: the meetings of EF stand elsewhere.
  t.xyz[static_cast<std::size_t>(e)] = -t.xyz[static_cast<std::size_t>(c)];
  w->ReplayConstruction(true);
  ExpectEveryTransformationAgrees(*w, memory, room, "E moved");

  const std::uint16_t moved[] = {static_cast<std::uint16_t>(a)};
  const engine::DragSteps steps = w->PressDrag(moved);
  for (int k = 1; k <= 3; ++k) {
    t.xyz[static_cast<std::size_t>(a)] = ball_trig::UnitOf(LatLong(60 - 5 * k, 10));
    engine.ReplaySteps(steps.positions, steps.relabelled);
    ExpectEveryTransformationAgrees(*w, memory, room, "dragged " + std::to_string(k));
  }
  w->moving = {};

  // Three steps undone and three others made in their places: a meeting where a reflection stood.
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(w->DispatchCommand(kCmdUndo));
  ASSERT_EQ(RunStep(*w, kLineKind, {a, e, -1}), 0);
  const std::vector<int> again = Meet(*w, a, e, a, b);
  ASSERT_EQ(again.size(), 1U);
  ASSERT_EQ(RunStep(*w, kTurnKind, {again[0]}, {"10", "1", Names(*w, {a, d, again[0], e})}), 0);
  ExpectEveryTransformationAgrees(*w, memory, room, "steps undone and made");
  // The turn about A's second antipode fixes it, A, D and A2.
  RunAt(engine, engine.history.steps.size() - 1);
  sphere::BallImagesByConstruction(engine, memory, room);
  engine.history.current = nullptr;
  EXPECT_EQ(Fixed(room), 4);
}

}  // namespace ball_antipode_index
