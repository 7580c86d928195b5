#pragma once
// The small figures the walks over the windows' commands start from: six points A..F in the plane
// and hyperbolic windows (the triangle ABC, the segment DE, the circle about F through D), a box
// and a point in space, four points with two segments and a circle on the ball; the other kinds
// start as the launcher opens them.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/windows/geom10_win.h"
#include "launched_windows.h"
#include "plane/geom_e_win.h"
#include "platform/scripted_responder.h"
#include "support/figure_roundtrip.h"
#include "view/qel_win.h"

namespace small_figures {

// View > Upper half-plane, Units > Polyhedral > Box.
inline constexpr int kCmdHalfPlane = 909, kCmdBox = 610;

struct SmallFigureKind {
  const char* name;
  int launcher;
  const char* extension;
  bool halfPlane = false;
};

inline void AddPlanePoint(engine::TGeom10Win& w, kernel::Real x, kernel::Real y) {
  engine::FigureTables& t = w.tables();
  t.xy[static_cast<std::size_t>(t.last_point + 1)] = {x, y};
  w.history().BeginStep(121, static_cast<std::int16_t>(t.FindFreeLabel()));
  ASSERT_EQ(w.RunNewStep(), 0);
}

inline void AddSpacePoint(engine::TGeom10Win& w, const char* x, const char* y, const char* z) {
  engine::DialogTexts texts{x, y, z, "", ""};
  ASSERT_EQ(w.DoPointFromCoordinates3D(texts, 2), 0);
}

inline void AddStep(engine::TGeom10Win& w, int kind, int a, int b) {
  w.history().BeginStep(static_cast<kernel::StepKind>(kind), static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
  ASSERT_EQ(w.RunNewStep(), 0);
}

// Six points A..F, the triangle ABC, the segment DE and the circle about F through D; the
// coordinates lie inside the unit disk, so the hyperbolic window takes them too.
inline void PlaneFigure(engine::TGeom10Win& w) {
  const kernel::Real xy[][2] = {{-0.5L, -0.3L}, {0.4L, -0.35L}, {0.05L, 0.5L},
                                {0.3L, 0.25L},  {-0.25L, 0.15L}, {0.5L, 0.1L}};
  for (const auto& p : xy) AddPlanePoint(w, p[0], p[1]);
  AddStep(w, 111, 0, 1);
  AddStep(w, 111, 1, 2);
  AddStep(w, 111, 2, 0);
  AddStep(w, 111, 3, 4);
  AddStep(w, 91, 5, 3);
}

// The points of a half-plane window as its file holds them: in the disk.
inline kernel::Bytes PointsInDisk(view::TQELWin& w) {
  kernel::Bytes points;
  dynamic_cast<plane::TGeomEWin&>(w).WithFigureInDisk([&] { points = figure_roundtrip::PointBytes(w); });
  return points;
}

class SmallFigures : public launched_windows::LaunchedWindows {
 protected:
  // A window of the kind as the launcher opens it, with its small figure, shown and unmodified.
  view::TQELWin* OpenKind(const SmallFigureKind& k) {
    using namespace launched_windows;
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

  // Opens the file in a fresh window, as the launcher opens a file by its extension; null when no
  // window took it.
  view::TQELWin* OpenFile(const std::string& path) {
    const std::size_t count = frame_->opened.size();
    frame_->OpenByExtension(path);
    return frame_->opened.size() > count ? frame_->opened.back() : nullptr;
  }
};

}  // namespace small_figures
