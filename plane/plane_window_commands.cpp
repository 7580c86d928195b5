// Commands of the plane window that act on the whole figure or on the window's settings: point
// coordinates (the axes come on first), the coordinate editor or, in the Poincare disk, centring a
// vertex, autoextend, and the enablers of the equation dialogs and the coordinate editor.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/selected_point_maps.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "engine/visible_point.h"
#include "kernel/construction_record.h"
#include "kernel/number_text.h"
#include "kernel/text_utils.h"
#include "kernel/vector2.h"
#include "platform/message_box.h"
#include "plane/geom_e_win.h"
#include "plane/whole_figure_motion.h"

namespace plane {

namespace {

constexpr int kCmdPointCoordinates = 789;
constexpr int kStringCenter = 171;
constexpr int kCentreTextChars = 20;
constexpr int kCentreLabels = 10;
// A parameter this close to an end of its segment counts as outside it.
constexpr kernel::Real kSegmentEnd = 1e-16L;

}  // namespace

bool TGeomEWin::WindowCommand(int id) {
  switch (id) {
    case kCmdPointCoordinates:
      if (!axes.axesShown) ToggleAxes();
      ShowCoordinateDialog();
      return true;
    case kCmdGridCoordinates:
      if (!hyperbolic) {
        CmGridCoordinates();
      } else if (!halfPlane) {
        CentreVertex();
      }
      return true;
    case kCmdAutoextend: ToggleAutoextend(); return true;
    default: return false;
  }
}

int TGeomEWin::CentreVertex() {
  // The first point of the figure.
  std::string text;
  tables().ListPointNames(text, 1);
  if (AskValue(kStringCenter, kStringCenter, text, kCentreTextChars) != platform::IDOK) return -1;
  engine::FigureTables& t = tables();
  std::array<std::uint16_t, kCentreLabels + 1> named;
  named.fill(0xFFFF);
  if (t.ParsePointList(text, named, kCentreLabels) < 0) return -1;
  const int vertex = named[0];
  if (!t.PointExists(vertex)) return -1;
  // The motion that takes the vertex to the centre (a point where it stands goes exactly there);
  // a second named point then turns the figure about the centre until it lies on the positive x
  // axis.
  const kernel::Point2 from = t.xy[vertex];
  const auto toCentre = [from](kernel::Point2& p) {
    if (p == from) {
      p = {0, 0};
    } else {
      engine::DiskTranslate(from, {0, 0}, {std::span<kernel::Point2>(&p, 1), {}, 0, 0});
    }
  };
  kernel::Real turn = 0;
  const int second = named[1];
  if (second != vertex && t.PointExists(second)) {
    kernel::Point2 p = t.xy[second];
    toCentre(p);
    if (std::hypot(p.x, p.y) > kSegmentEnd) turn = -std::atan2(p.y, p.x);
  }
  const auto motion = [&](kernel::Point2& p) {
    toCentre(p);
    if (turn != 0) engine::RotateDilateSelected(model(), {0, 0}, 1, turn, {std::span<kernel::Point2>(&p, 1), {}, 0, 0});
  };
  // The open lists follow once the figure is made again where the motion took it.
  const ListsHold hold(*this);
  if (!WholeFigureMotion().Carry(*this, motion)) return -1;
  SetModified();
  wing.pictureValid = 0;
  Invalidate(false);
  return vertex;
}

void TGeomEWin::ToggleAutoextend() {
  autoExtend = !autoExtend;
  if (!autoExtend) {
    // Points on segments go back inside them.
    engine::FigureTables& t = tables();
    for (int i = 0; i <= t.last_point; ++i) {
      engine::PointAttrRecord& attr = t.attrs[i];
      if (attr.words[0] >= 0 && (attr.value < kSegmentEnd || attr.value > 1 - kSegmentEnd)) attr.value = 0.5L;
    }
  }
  // Meetings beyond the ends of segments come or go with the switch at once, as a replay of the
  // file or of Undo and Redo makes them.
  ReplayConstruction(true);
  SetupMenuChecks(false);
  wing.pictureValid = 0;
  Invalidate(false);
}

}  // namespace plane
