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
#include "plane/geom_e_win.h"
#include "platform/scripted_responder.h"
#include "launched_windows.h"
#include "support/figure_roundtrip.h"

namespace {

using namespace launched_windows;

// View > Upper half-plane, Units > Polyhedral > Box.
constexpr int kCmdHalfPlane = 909, kCmdBox = 610;
// Not run: Units > Random > Coasters draws until a key is pressed; File > New and Open put the
// figure away; File > Password locks the files the walk opens; the model switch is walked as the
// window kind it leads to.
constexpr int kWalkSkipsCoasters = 7778, kWalkSkipsNew = 78, kWalkSkipsOpen = 59, kWalkSkipsPassword = 76;

struct KindCase {
  const char* name;
  int launcher;
  const char* extension;
  bool halfPlane = false;
};

const KindCase kKinds[] = {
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

void AddPlanePoint(engine::TGeom10Win& w, kernel::Real x, kernel::Real y) {
  engine::FigureTables& t = w.tables();
  t.xy[static_cast<std::size_t>(t.last_point + 1)] = {x, y};
  w.history().BeginStep(121, static_cast<std::int16_t>(t.FindFreeLabel()));
  ASSERT_EQ(w.RunNewStep(), 0);
}

void AddSpacePoint(engine::TGeom10Win& w, const char* x, const char* y, const char* z) {
  engine::DialogTexts texts{x, y, z, "", ""};
  ASSERT_EQ(w.DoPointFromCoordinates3D(texts, 2), 0);
}

void AddStep(engine::TGeom10Win& w, int kind, int a, int b) {
  w.history().BeginStep(static_cast<kernel::StepKind>(kind), static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
  ASSERT_EQ(w.RunNewStep(), 0);
}

// Six points A..F, the triangle ABC, the segment DE and the circle about F through D; the
// coordinates lie inside the unit disk, so the hyperbolic window takes them too.
void PlaneFigure(engine::TGeom10Win& w) {
  const kernel::Real xy[][2] = {{-0.5L, -0.3L}, {0.4L, -0.35L}, {0.05L, 0.5L},
                                {0.3L, 0.25L},  {-0.25L, 0.15L}, {0.5L, 0.1L}};
  for (const auto& p : xy) AddPlanePoint(w, p[0], p[1]);
  AddStep(w, 111, 0, 1);
  AddStep(w, 111, 1, 2);
  AddStep(w, 111, 2, 0);
  AddStep(w, 111, 3, 4);
  AddStep(w, 91, 5, 3);
}

class FigureRoundTrip : public LaunchedWindows, public testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  view::TQELWin* OpenKind(const KindCase& k) {
    view::TQELWin* w = Launch(k.launcher);
    if (w == nullptr) return w;
    auto* g = dynamic_cast<engine::TGeom10Win*>(w);
    if (k.launcher == kPlane || k.launcher == kHyperbolic) {
      PlaneFigure(*g);
      if (k.halfPlane) w->DispatchCommand(kCmdHalfPlane);
    } else if (k.launcher == kSolid) {
      platform::ScriptedResponder script;
      script.AcceptProposalsWhenUnscripted();
      w->DispatchCommand(kCmdBox);
      AddSpacePoint(*g, "0.3", "0.2", "0.9");
    } else if (k.launcher == kSpherical) {
      for (const char* z : {"0.9", "0.5", "-0.2", "0.1"}) AddSpacePoint(*g, "0.3", z, "0.6");
      AddStep(*g, 111, 0, 1);
      AddStep(*g, 111, 1, 2);
      AddStep(*g, 91, 3, 0);
    }
    if (g != nullptr) g->wing.pictureValid = 0;
    w->fileMsg.modified = 0;
    return w;
  }

  // Takes down the window and every window opened after it.
  void Close(view::TQELWin* w) {
    auto& opened = frame_->opened;
    const auto at = std::find(opened.begin(), opened.end(), w);
    for (auto it = at; it != opened.end(); ++it) (*it)->Destroy();
    opened.erase(at, opened.end());
    platform::Application::ProcessPendingEvents();
  }
};

TEST_P(FigureRoundTrip, EveryCommandThatChangesTheStepsLeavesAFigureThatComesBackAsSaved) {
  const KindCase& k = kKinds[std::get<0>(GetParam())];
  // The random units place their figures alike in every run.
  kernel::SeedRandom(static_cast<std::uint32_t>(1 + std::get<1>(GetParam())));
  figure_roundtrip::WindowKind kind;
  kind.name = k.name;
  kind.open = [this, &k] { return OpenKind(k); };
  kind.openFile = [this](const std::string& path) -> view::TQELWin* {
    const std::size_t count = frame_->opened.size();
    frame_->OpenByExtension(path);
    return frame_->opened.size() > count ? frame_->opened.back() : nullptr;
  };
  kind.close = [this](view::TQELWin* w) { Close(w); };
  if (k.halfPlane) {
    kind.savedPoints = [](view::TQELWin& w) {
      kernel::Bytes points;
      dynamic_cast<plane::TGeomEWin&>(w).WithFigureInDisk([&] { points = figure_roundtrip::PointBytes(w); });
      return points;
    };
  }
  kind.extension = k.extension;
  kind.folder = folder_;
  kind.skip = {kWalkSkipsCoasters, kWalkSkipsNew, kWalkSkipsOpen, kWalkSkipsPassword, kCmdHalfPlane};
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
