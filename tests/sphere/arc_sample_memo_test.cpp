// The arcs kept from one paint of a drag's moving objects to the next: an arc is answered from
// the memo only at its own place, with the very inputs it was sampled from (as view points or as
// pixels), in the same view and pixels; any change of the arc or of the view has it sampled again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sphere/arc_sample_memo.h"

namespace {

using sphere::ArcInputs;
using sphere::ArcSampleMemo;
using sphere::ArcView;

ArcView MemoView() {
  ArcView view;
  view.frame.observer = {3, 1, 2};
  view.frame.sight = {3, 1, 2};
  view.frame.kx = 2;
  view.frame.ky = 2;
  view.observer = {3, 1, 2};
  view.box = {-1.5L, 1.5L, -1.2L, 1.2L};
  view.displayMode = 0;
  return view;
}

ArcInputs MemoArc(int k) {
  return {{0, 0, 0}, {1, 0, 0}, {0, 1, static_cast<kernel::Real>(k)}, 0, 1.5L, 40 + k};
}

// Samples the arcs in a pass: true for each arc the memo answered; each arc sampled leaves its
// index as its one point.
std::vector<bool> Pass(ArcSampleMemo& memo, const ArcView& view, const std::vector<ArcInputs>& arcs) {
  memo.BeginPass(view);
  std::vector<bool> recalled;
  for (std::size_t k = 0; k < arcs.size(); ++k) {
    const auto [samples, known] = memo.Next(arcs[k]);
    if (known) {
      EXPECT_EQ(samples->flags.size(), 1u);
    } else {
      EXPECT_TRUE(samples->flags.empty());
      EXPECT_TRUE(samples->pixels.empty() && samples->runEnds.empty());
      samples->points.push_back({static_cast<kernel::Real>(k), 0});
      samples->flags.push_back(1);
      samples->pixels.push_back({static_cast<int>(k), 0});
      samples->runEnds.push_back(1);
    }
    recalled.push_back(known);
  }
  return recalled;
}

TEST(ArcSampleMemo, RecallsOnlyTheSameArcAtItsPlaceInTheSameView) {
  const std::vector<ArcInputs> arcs = {MemoArc(0), MemoArc(1), MemoArc(2)};
  const std::vector<bool> none(3, false);
  const std::vector<bool> all(3, true);
  struct Change {
    std::string what;
    std::function<void(ArcView&, std::vector<ArcInputs>&)> apply;
    std::vector<bool> recalled;
  };
  const Change changes[] = {
      {"nothing", [](ArcView&, std::vector<ArcInputs>&) {}, all},
      {"the observer", [](ArcView& v, std::vector<ArcInputs>&) { v.observer.z += 1e-15L; }, none},
      {"the frame", [](ArcView& v, std::vector<ArcInputs>&) { v.frame.ky *= 2; }, none},
      {"the view box", [](ArcView& v, std::vector<ArcInputs>&) { v.box.xmax += 0.1L; }, none},
      {"the display mode", [](ArcView& v, std::vector<ArcInputs>&) { v.displayMode = 3; }, none},
      {"the pixel scale", [](ArcView& v, std::vector<ArcInputs>&) { v.pixelsPerUnitY += 1; }, none},
      {"the client size", [](ArcView& v, std::vector<ArcInputs>&) { v.height += 1; }, none},
      {"a print offset", [](ArcView& v, std::vector<ArcInputs>&) { v.offsetX = 30; }, none},
      {"pixels asked for", [](ArcView&, std::vector<ArcInputs>& a) { a[1].pixels = true; }, {true, false, true}},
      {"a centre", [](ArcView&, std::vector<ArcInputs>& a) { a[1].M.x = 1e-18L; }, {true, false, true}},
      {"a frame vector", [](ArcView&, std::vector<ArcInputs>& a) { a[2].V.y = 0.5L; }, {true, true, false}},
      {"a start", [](ArcView&, std::vector<ArcInputs>& a) { a[0].t0 = 0.1L; }, {false, true, true}},
      {"an end", [](ArcView&, std::vector<ArcInputs>& a) { a[1].t1 = 6; }, {true, false, true}},
      {"a step count", [](ArcView&, std::vector<ArcInputs>& a) { a[2].n = -a[2].n; }, {true, true, false}},
      {"the order", [](ArcView&, std::vector<ArcInputs>& a) { std::swap(a[0], a[1]); }, {false, false, true}},
  };
  for (const Change& change : changes) {
    ArcSampleMemo memo;
    EXPECT_EQ(Pass(memo, MemoView(), arcs), none) << change.what;
    ArcView view = MemoView();
    std::vector<ArcInputs> changed = arcs;
    change.apply(view, changed);
    EXPECT_EQ(Pass(memo, view, changed), change.recalled) << change.what;
    // What the second pass sampled again is recalled by a third one.
    EXPECT_EQ(Pass(memo, view, changed), all) << change.what;
  }
}

TEST(ArcSampleMemo, AnArcWhollyBehindTheBallIsRecalledWithNoSamplesAndClearForgetsAll) {
  ArcSampleMemo memo;
  memo.BeginPass(MemoView());
  EXPECT_FALSE(memo.Next(MemoArc(0)).second);  // left empty: nothing of it is seen
  memo.BeginPass(MemoView());
  const auto [samples, known] = memo.Next(MemoArc(0));
  EXPECT_TRUE(known);
  EXPECT_TRUE(samples->flags.empty());
  memo.Clear();
  memo.BeginPass(MemoView());
  EXPECT_FALSE(memo.Next(MemoArc(0)).second);
}

// Every field of what an arc's samples depend on is part of the memo's key: a change of any one of
// them alone has the arc sampled again.
TEST(ArcSampleMemo, EveryFieldOfTheViewAndOfTheArcIsPartOfTheKey) {
  using ViewChange = void (*)(ArcView&);
  const ViewChange viewChanges[] = {
      [](ArcView& v) { v.frame.observer.x += 1; }, [](ArcView& v) { v.frame.centre.y += 1; },
      [](ArcView& v) { v.frame.sight.z += 1; },    [](ArcView& v) { v.frame.rxy2 += 1; },
      [](ArcView& v) { v.frame.rxy += 1; },        [](ArcView& v) { v.frame.r += 1; },
      [](ArcView& v) { v.frame.kx += 1; },         [](ArcView& v) { v.frame.ky += 1; },
      [](ArcView& v) { v.frame.kinv += 1; },       [](ArcView& v) { v.frame.u.x += 1; },
      [](ArcView& v) { v.frame.v.z += 1; },        [](ArcView& v) { v.observer.y += 1; },
      [](ArcView& v) { v.box.xmin -= 1; },         [](ArcView& v) { v.box.ymin -= 1; },
      [](ArcView& v) { v.box.ymax += 1; },         [](ArcView& v) { v.displayMode = 1; },
      [](ArcView& v) { v.pixelsPerUnitX += 1; },   [](ArcView& v) { v.width += 1; },
      [](ArcView& v) { v.offsetY += 1; },
  };
  for (std::size_t k = 0; k < std::size(viewChanges); ++k) {
    ArcSampleMemo memo;
    Pass(memo, MemoView(), {MemoArc(0)});
    ArcView view = MemoView();
    viewChanges[k](view);
    EXPECT_EQ(Pass(memo, view, {MemoArc(0)}), std::vector<bool>{false}) << "view field " << k;
  }
  using ArcChange = void (*)(ArcInputs&);
  const ArcChange arcChanges[] = {
      [](ArcInputs& a) { a.M.y += 1; }, [](ArcInputs& a) { a.M.z += 1; }, [](ArcInputs& a) { a.U.y += 1; },
      [](ArcInputs& a) { a.U.z += 1; }, [](ArcInputs& a) { a.V.x += 1; }, [](ArcInputs& a) { a.t1 += 1; },
      [](ArcInputs& a) { a.n += 1; },
  };
  for (std::size_t k = 0; k < std::size(arcChanges); ++k) {
    ArcSampleMemo memo;
    Pass(memo, MemoView(), {MemoArc(0)});
    ArcInputs arc = MemoArc(0);
    arcChanges[k](arc);
    EXPECT_EQ(Pass(memo, MemoView(), {arc}), std::vector<bool>{false}) << "arc field " << k;
  }
}

}  // namespace
