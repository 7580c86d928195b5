// Every command of every window kind with figure files, run on a small figure where it has
// something to do with its dialogs answered as proposed: each one that adds or changes a step (in
// the windows whose figures have no steps, that changes the file they save) leaves a figure that,
// saved, opens again in a fresh window with the same steps and the same points, bit for bit, and
// saves again to the same bytes, also after every step is undone and redone. A share of a walk in
// which no command changed the figure takes the kind's figure as opened round instead, and a share
// that took no figure round fails (ROUNDTRIP_TRACE=1 names each command as
// it runs; ROUNDTRIP_COUNTS=1 prints the counts of each walk).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/windows/geom10_win.h"
#include "kernel/random.h"
#include "platform/scripted_responder.h"
#include "small_figures.h"
#include "support/figure_roundtrip.h"

namespace {

using namespace launched_windows;
using small_figures::SmallFigureKind;
using small_figures::SmallFigures;

// Not run: Units > Random > Coasters draws until a key is pressed; File > New and Open put the
// figure away; File > Password locks the files the walk opens; the model switch is walked as the
// window kind it leads to.
constexpr int kWalkSkipsCoasters = 7778, kWalkSkipsNew = 78, kWalkSkipsOpen = 59, kWalkSkipsPassword = 76;

const SmallFigureKind kKinds[] = {
    {"plane", kPlane, ".kv2"},
    {"disk", kHyperbolic, ".kvh"},
    {"halfplane", kHyperbolic, ".kvh", true},
    {"space", kSolid, ".kv3"},
    {"ball", kSpherical, ".kvs"},
    {"voronoi", kVoronoi, ".vor"},
    {"kites", kKites, ".kit"},
    {"rhombs", kRhombs, ".rho"},
    {"guess", kGuess, ".kv2"},
    {"rgb", kRgb, ".kv2"},
    {"tessellations", kClassicTessellations, ".kv2"},
    {"hyperbolic-tessellations", kHyperbolicTessellations, ".kvh"},
    {"spherical-tessellations", kSphericalTessellations, ".kvs"},
};

// Each walk is split into this many test cases, so that each takes a few seconds.
constexpr int kShares = 4;

class FigureRoundTrip : public SmallFigures, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(FigureRoundTrip, EveryCommandThatChangesTheStepsLeavesAFigureThatComesBackAsSaved) {
  const SmallFigureKind& k = kKinds[std::get<0>(GetParam())];
  // The random units place their figures alike in every run.
  kernel::SeedRandom(static_cast<std::uint32_t>(1 + std::get<1>(GetParam())));
  figure_roundtrip::WindowKind kind;
  kind.name = k.name;
  kind.open = [this, &k] { return OpenKind(k); };
  kind.openFile = [this](const std::string& path) { return OpenFile(path); };
  kind.close = [this](view::TQELWin* w) { Close(w); };
  if (k.halfPlane) kind.savedPoints = small_figures::PointsInDisk;
  kind.extension = k.extension;
  kind.folder = folder_;
  kind.skip = {kWalkSkipsCoasters, kWalkSkipsNew, kWalkSkipsOpen, kWalkSkipsPassword, small_figures::kCmdHalfPlane};
  kind.first = std::get<1>(GetParam());
  kind.step = kShares;

  const std::vector<figure_roundtrip::Outcome> outcomes = figure_roundtrip::Walk(kind);
  int changed = 0, held = 0;
  for (const figure_roundtrip::Outcome& o : outcomes) {
    if (!o.wentRound()) continue;
    ++changed;
    if (o.fault.empty()) {
      ++held;
      continue;
    }
    ADD_FAILURE() << k.name << ": " << o.command << " " << o.path << ": " << o.fault;
  }
  if (std::getenv("ROUNDTRIP_COUNTS")) {
    fprintf(stderr, "roundtrip counts %s share %d: %zu run, %d went round, %d held\n", k.name, kind.first,
            outcomes.size(), changed, held);
  }
  // A share of the walk in which no figure went round has checked nothing.
  EXPECT_GT(changed, 0) << k.name << ": no figure went round";
}

INSTANTIATE_TEST_SUITE_P(EveryKindWithFiles, FigureRoundTrip,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kKinds))),
                                          testing::Range(0, kShares)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& walk) {
                           std::string name = kKinds[std::get<0>(walk.param)].name;
                           for (char& c : name) if (c == '-') c = '_';
                           return name + "_" + std::to_string(std::get<1>(walk.param));
                         });

}  // namespace
