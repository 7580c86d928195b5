#pragma once
// The press that starts a drag of point 0, as the window's own press makes it, in whatever window
// a benchmark drags in (a plane, the ball): the steps each move runs again found, what they move
// marked.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/windows/geom09_win.h"
#include "floor_ratio.h"

namespace bench {

template <class Window>
engine::DragSteps PressDrag(Window& w) {
  const std::uint16_t moved[] = {0};
  return w.PressDrag(moved);
}

// The same press with nothing kept from an earlier one: what the first press after the figure
// changed its shape costs. `finder` reads the whole history at every press, as the window's own
// finder does once the shape changed; like the window's, it keeps its buffers from one press to
// the next.
template <class Window>
engine::DragSteps PressDragAfresh(Window& w, engine::DownstreamFinder& finder) {
  const std::uint16_t moved[] = {0};
  engine::DragSteps steps;
  steps.positions = engine::DragReplayPositions(finder, w.history(), w.stepEngine.ends, moved, &w.tables());
  steps.relabelled = finder.Relabels();
  w.MarkMovingObjects(steps.positions, moved);
  return steps;
}

// The first press after a whole replay of the figure, as after an Undo, an open or a motion of the
// whole figure: the replay (untimed) noted what the press needs of each step. The CPU seconds of
// one timed press.
template <class Window>
double TimePressesAfterAReplay(benchmark::State& state, Window& w) {
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.ReplayConstruction(false);
    state.ResumeTiming();
    const double start = ThreadSeconds();
    benchmark::DoNotOptimize(PressDrag(w));
    seconds += ThreadSeconds() - start;
  }
  return state.iterations() == 0 ? 0 : seconds / static_cast<double>(state.iterations());
}

// The press after one step was made, as a user makes a step and then drags: the step a swap of the
// labels of points 1 and 2 (any figure has room for it), the press that of point 0. The steps made
// are taken back (untimed) every few presses, the first press after that untimed too (it reads the
// whole history again). The CPU seconds of one timed press.
template <class Window>
double TimePressesAfterAStep(benchmark::State& state, Window& w) {
  constexpr int kBatch = 16;
  double seconds = 0;
  int made = 0;
  engine::TGeomWin::StepBlock block;
  for (auto _ : state) {
    state.PauseTiming();
    if (made == 0) {
      block = w.BeginStepBlock();
      PressDrag(w);
    }
    kernel::ConstructionRecord& swap = w.history().BeginStep(123);
    swap.operands[0] = 1;
    swap.operands[1] = 2;
    const int refused = w.RunNewStep();
    state.ResumeTiming();
    if (refused > 0) {
      state.SkipWithError("the swap of labels was refused");
      break;
    }
    const double start = ThreadSeconds();
    benchmark::DoNotOptimize(PressDrag(w));
    seconds += ThreadSeconds() - start;
    if (++made == kBatch) {
      state.PauseTiming();
      w.RefuseStepBlock(std::move(block));
      made = 0;
      state.ResumeTiming();
    }
  }
  if (made > 0) w.RefuseStepBlock(std::move(block));
  return state.error_occurred() || state.iterations() == 0 ? 0 : seconds / static_cast<double>(state.iterations());
}

}  // namespace bench
