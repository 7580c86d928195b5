// The cosines and sines of the arcs' walks kept from one paint to the next: each arc's place
// answers with the start, step, end and ends in double of its own angles, taken again when any of them changed
// (a zero of the other sign included), and arcs beyond what the tables hold are served too.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/figure_tables.h"
#include "kernel/rotation_walk.h"
#include "sphere/arc_trig_memo.h"

namespace {

using kernel::Real;

struct Angles {
  Real first;
  Real step;
  Real last;
};

// Asks the memo for the arcs in one pass and checks every answer against the angles' own.
void TrigPass(sphere::ArcTrigMemo& memo, const std::vector<Angles>& arcs) {
  memo.BeginPass();
  for (const Angles& a : arcs) {
    sphere::ArcTrig& trig = memo.Next(a.first, a.step, a.last);
    const kernel::WalkStart expected = kernel::StartOfWalk(a.first, a.step);
    ASSERT_EQ(trig.Start().cosFirst, expected.cosFirst);
    ASSERT_EQ(trig.Start().sinFirst, expected.sinFirst);
    ASSERT_EQ(std::signbit(trig.Start().sinFirst), std::signbit(expected.sinFirst));
    ASSERT_EQ(trig.Start().cosStep, expected.cosStep);
    ASSERT_EQ(trig.Start().sinStep, expected.sinStep);
    Real c = 0;
    Real s = 0;
    trig.End(c, s);
    ASSERT_EQ(c, std::cos(a.last));
    ASSERT_EQ(s, std::sin(a.last));
    const kernel::ArcEnds ends = kernel::MeasureArcEnds(a.first, a.last);
    ASSERT_EQ(trig.Ends().cosFrom, ends.cosFrom);
    ASSERT_EQ(trig.Ends().sinTo, ends.sinTo);
    ASSERT_EQ(trig.Ends().sweep, ends.sweep);
  }
}

TEST(ArcTrigMemo, EachPlaceAnswersForItsOwnAnglesOnly) {
  sphere::ArcTrigMemo memo;
  std::vector<Angles> arcs = {{0, 0.01L, 1.2L}, {0.5L, -0.02L, 6.2L}, {0, 0.003L, 2 * kernel::Pi}};
  TrigPass(memo, arcs);
  TrigPass(memo, arcs);
  arcs[0].last = 1.25L;
  arcs[1].step = -0.021L;
  arcs[2].first = -0.0L;  // the sine of the first angle keeps its sign
  TrigPass(memo, arcs);
  std::swap(arcs[0], arcs[2]);
  TrigPass(memo, arcs);
}

TEST(ArcTrigMemo, ArcsBeyondTheTablesShareAPlaceAndStayRight) {
  sphere::ArcTrigMemo memo;
  std::vector<Angles> arcs;
  const int count = engine::kLastLineLimit + engine::kLastCircleLimit + 10;
  for (int k = 0; k < count; ++k) arcs.push_back({0, 1e-4L * (k + 1), 0.01L * (k % 600)});
  TrigPass(memo, arcs);
  TrigPass(memo, arcs);
}

}  // namespace
