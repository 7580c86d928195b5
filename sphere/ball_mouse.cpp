// The mouse buttons of the spherical window by toolbar mode: segments, lines and circles dragged
// from point to point over a rubber band, new points and their deletion under the right button,
// points dragged over the ball (free, bound to their arc or circle, or turning their rigid figure)
// and turned about the rotation centre, and the labels' positions; while the fill dialog picks
// with the mouse, a left press names its point in the dialog instead. Every mouse move of a drag
// runs again the steps downstream of what moved and repaints only what moved.
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/spherical_kernels.h"
#include "engine/step_contract.h"
#include "engine/step_dependencies.h"
#include "kernel/frames3.h"
#include "kernel/sphere_kernels.h"
#include "kernel/vector3.h"
#include "plane/drag_repaint_window.h"
#include "plane/fill_dlg.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/modal_loop.h"
#include "platform/modeless_dialogs.h"
#include "sphere/geom_s_win.h"
#include "view/dc_figure_painter.h"

namespace sphere {

namespace {

using kernel::Point3;
using kernel::Real;
using platform::PointI;

constexpr int kModeSegments = 120;
constexpr int kModeCircles = 121;
constexpr int kModeDragVertices = 122;
constexpr int kModeText = 123;
constexpr int kModePaste = 124;
constexpr int kModeCoordinates = 125;
constexpr int kModeRotation = 126;
constexpr int kModeLines = 128;
constexpr int kModeEvaluatedText = 129;

constexpr int kSegmentKind = 111;
constexpr int kLineKind = 116;
constexpr int kCircleKind = 91;
constexpr int kMovablePointKind = 121;
constexpr int kMsgOutOfLabels = 116;
constexpr int kLabelPositions = 5;
// The rubber band: 101 points along it, colour 0, width 1, solid.
constexpr int kBandSteps = 101;
const view::LinePen kBandPen{view::InkColor::Index(0), 1, view::kLineSolid};
constexpr Real kNullAxis = 1e-16L;
constexpr Point3 kOrigin{0, 0, 0};

std::int16_t Op(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

void TGeomSWin::OnMouseDown(const platform::MouseEvent& e) {
  if (pickerActive) return;
  const bool left = e.button == platform::MouseButton::Left;
  if (!left && e.button != platform::MouseButton::Right) return;
  const PointI mouse{e.x, e.y};
  if (left && PickingFillDialog() != nullptr) {
    PickPointIntoDialog(mouse);
    return;
  }
  switch (qelWin.currentTool) {
    case kModeSegments:
    case kModeCircles:
    case kModeLines:
      if (left) {
        DragSegmentOrCircle(mouse);
      } else if (const int r = NewPointAtMouse(mouse); r >= kPointUnderMouse) {
        if (const int d = DeletePointStep(r - kPointUnderMouse); d > 0) Msg(d);
      } else if (r > 0) {
        Msg(r);
      }
      return;
    case kModeDragVertices:
      if (left) DragVertices(mouse);
      else CycleLabelPosition(mouse);
      return;
    case kModeText:
      if (!left && RelabelPoint(mouse) != -1) return;
      // A label under the mouse goes before the texts beneath it, as in the plane.
      if (left && DragLabel(mouse)) return;
      TGeomQWin::OnMouseDown(e);
      return;
    case kModePaste:
    case kModeEvaluatedText:
      TGeomQWin::OnMouseDown(e);
      return;
    case kModeCoordinates:
      if (left) {
        TrackPointCoordinates(mouse);
      } else if (const int p = PointAtMouse(mouse, pickDistance); p >= 0) {
        if (const int r = EditCoordinates(p); r > 0) Msg(r);
      }
      return;
    case kModeRotation:
      if (left) DragRotation(mouse);
      else SetRotationCenter(mouse);
      return;
    default:
      // Rays are not drawn on the ball.
      return;
  }
}

// --- Segments, lines and circles -------------------------------------------------------------

void TGeomSWin::DragSegmentOrCircle(PointI mouse) {
  const int a = PointAtMouse(mouse, pickDistance);
  if (a < 0) return;
  const int mode = qelWin.currentTool;
  const Point3 A = tables().xyz[static_cast<std::size_t>(a)];
  // The picture as it stands; each mouse move puts it back and draws the band over it.
  platform::Bitmap still(ClientWidth(), ClientHeight());
  PaintInto(*still.CreateDC());
  Point3 last;
  bool onBall = false;
  const bool released = platform::RunLeftButtonDrag(*this, [&](const platform::MouseEvent& e) {
    const std::unique_ptr<platform::DC> dc = GetDC();
    if (dc) dc->DrawBitmap({0, 0, still.width(), still.height()}, still, {0, 0}, platform::RasterOp::Copy);
    Point3 q;
    if (!SightLineHit({e.x, e.y}, q)) return;
    last = q;
    onBall = true;
    if (!dc) return;
    view::DcFigurePainter painter(*dc, mapping, DcRules());
    if (mode == kModeCircles) {
      std::array<Point3, 3> band{};
      Real latitude = 0;
      kernel::AxisFrame3(A, q, band, latitude);
      DrawArc(painter, band[0], band[1], band[2], 0, 2 * kernel::Pi, kBandSteps, kBandPen, {});
      return;
    }
    std::array<Point3, 3> side{};
    Real angle = 0;
    if (engine::GreatCircleSideFrame3(A, q, side, angle) != engine::kGeometryOk) return;
    DrawArc(painter, kOrigin, side[0], side[1], 0, mode == kModeLines ? 2 * kernel::Pi : angle, kBandSteps, kBandPen,
            {});
  });
  if (IsDestroyed()) return;
  if (released && onBall) {
    engine::FigureTables& t = tables();
    int b = t.FindPoint3DNear(last, pickDistance);
    if (mode != kModeCircles) {
      if (b >= 0 && b != a) {
        if (const int l = FindLineThrough(a, b); l < 0) {
          history().BeginStep(static_cast<kernel::StepKind>(mode == kModeLines ? kLineKind : kSegmentKind), Op(a),
                              Op(b), -1);
          SetStepAttributes(3);
          if (const int r = RunNewStep(); r > 0) Msg(r);
        } else if (deletionByRedrawing) {
          DeleteLineStep(a, b, l);
        }
      }
    } else if (b != a) {
      bool made = true;
      if (b < 0) {
        // Released on the bare ball: a movable point there, when a label and room are left.
        const int label = t.FindFreeLabel();
        const int refusal = label < 0                              ? kMsgOutOfLabels
                            : t.last_point >= engine::kLastPointLimit ? engine::kMsgNoMoreRoom
                                                                       : 0;
        if (refusal == 0) {
          t.xyz[static_cast<std::size_t>(t.last_point + 1)] = last;
          history().BeginStep(kMovablePointKind, Op(label));
          if (const int r = RunNewStep(); r > 0) {
            Msg(r);
            made = false;
          }
          b = t.last_point;
        } else {
          Msg(refusal);
          made = false;
        }
      }
      if (made) {
        if (const int c = FindCircle(a, b, -1.0L); c < 0) {
          history().BeginStep(static_cast<kernel::StepKind>(kCircleKind), Op(a), Op(b), -1);
          SetStepAttributes(3);
          if (const int r = RunNewStep(); r > 0) Msg(r);
        } else if (deletionByRedrawing) {
          NewCircleDeletionStep(c);
        }
      }
      RefreshDialogLists();
    }
  }
  SetupMenuChecks(false);
  UpdateProjection(-1);
  wing.pictureValid = 0;
  Invalidate(false);
}

// --- Dragging and rotation -------------------------------------------------------------------

std::vector<std::uint16_t> TGeomSWin::PointsTagged(int tag) const {
  const engine::FigureTables& t = tables();
  std::vector<std::uint16_t> points;
  for (int k = 0; k <= t.last_point; ++k) {
    if (t.PointExists(k) && t.attrs[static_cast<std::size_t>(k)].tag == tag) points.push_back(static_cast<std::uint16_t>(k));
  }
  return points;
}

void TGeomSWin::RunBallDrag(PointI press, int point, std::span<const std::uint16_t> moved, bool everything,
                            const std::function<bool(const Point3&, bool)>& move) {
  engine::FigureTables& t = tables();
  // The steps to run at every move: those downstream of the moved points, and the steps that
  // place bound points from their parameters.
  std::vector<int> positions;
  bool relabelled = false;  // a relabel or swap follows them: every move runs the whole history
  if (everything) {
    moving.MarkAll();
  } else {
    engine::DragSteps found = PressDrag(moved);
    positions = std::move(found.positions);
    relabelled = found.relabelled;
  }
  engine::PointNameRecord& name = t.names[static_cast<std::size_t>(point)];
  const std::uint8_t labelShown = name.shown;
  name.shown = dragLabel;
  FreeTrail();
  RecordTrailSample();
  dragging = 1;
  UpdateProjection(-1);
  // Only what moves is painted again at every move, over the picture of what stays.
  plane::WindowDragLayers layers(*this, drawLayer, moving);
  plane::DragRepaint picture(layers, dragLabel ? point : -1);
  if (const std::unique_ptr<platform::DC> dc = GetDC()) picture.Begin(*dc);
  platform::RunLeftButtonDrag(*this, [&](const platform::MouseEvent& e) {
    Point3 q;
    if (!SightLineHit({e.x, e.y}, q)) return;
    if (!move(q, e.x != press.x || e.y != press.y)) return;
    PrepareStepEngine();
    const int ran = everything ? ReplayConstruction(true) : stepEngine.ReplaySteps(positions, relabelled);
    UpdateProjection(-1);
    RecordTrailSample();
    const std::unique_ptr<platform::DC> dc = GetDC();
    if (!everything && ran != static_cast<int>(positions.size())) {
      // A step made more or fewer objects than before: the whole figure runs, and is painted as
      // moving, from now on.
      everything = true;
      moving.MarkAll();
      if (dc) picture.Begin(*dc);
    } else if (dc) {
      picture.Frame(*dc);
    }
    DrawGraphs();
    RecordDataRow();
  });
  moving = {};
  drawLayer = plane::DrawLayer::kAll;
  dragging = 0;
  if (IsDestroyed()) return;
  if (point <= t.last_point) t.names[static_cast<std::size_t>(point)].shown = labelShown;
  SetupMenuChecks(false);
  SetModified();
  wing.pictureValid = 0;
  Invalidate(false);
}

void TGeomSWin::DragVertices(PointI mouse) {
  const int p = PointAtMouse(mouse, pickDistance);
  if (p < 0) return;
  engine::FigureTables& t = tables();
  const Point3 start = t.xyz[static_cast<std::size_t>(p)];
  const engine::PointAttrRecord attr = t.attrs[static_cast<std::size_t>(p)];
  const int tag = attr.tag;
  const int segment = attr.words[0];
  const int circle = attr.words[1];
  const bool bound = segment >= 0 || circle >= 0;
  const bool turnsAll = !bound && (tag < 0 || wholeFigure != 0);
  // Rigid figures turn from where they stood at the press, so rounding does not pile up.
  std::vector<Point3> pressed;
  if (!bound && !turnsAll && tag != 0) pressed.assign(t.xyz.begin(), t.xyz.begin() + (t.last_point + 1));
  // The whole figure turns with the places Undo keeps for Redo.
  FigurePlaces pressedFigure;
  if (turnsAll) pressedFigure = PlacesOfFigure();
  // The open lists follow once, where the drag leaves the figure, not at every move.
  const ListsHold hold(*this);
  std::vector<std::uint16_t> moved{static_cast<std::uint16_t>(p)};
  if (!bound && !turnsAll && tag > 0) moved = PointsTagged(tag);

  auto move = [&](const Point3& q, bool movedMouse) {
    if (segment >= 0) {
      SnapPointToSide(p, segment, q, movedMouse);
      return movedMouse;
    }
    if (circle >= 0) {
      SnapPointToCircle(p, circle, q, movedMouse);
      return movedMouse;
    }
    if (!movedMouse) return false;
    if (tag == 0 && !turnsAll) {
      t.xyz[static_cast<std::size_t>(p)] = q;
      return true;
    }
    Point3 axis = kernel::Cross3(start, q);
    if (kernel::Dist3(axis, kOrigin) <= kNullAxis) return false;
    kernel::Normalize3(axis);
    const Real angle = kernel::AngleAt3(start, kOrigin, q);
    const Real c = std::cos(angle);
    const Real s = std::sin(angle);
    if (turnsAll) {
      MoveWholeFigure(pressedFigure,
                      [&](kernel::Point2&, Point3& place) { place = kernel::RotateAboutAxis3(axis, c, s, place); });
    } else {
      for (const std::uint16_t k : moved) t.xyz[k] = kernel::RotateAboutAxis3(axis, c, s, pressed[k]);
    }
    return true;
  };
  RunBallDrag(mouse, p, moved, turnsAll, move);
}

void TGeomSWin::SetRotationCenter(PointI mouse) {
  Point3 q;
  if (!SightLineHit(mouse, q)) return;
  const int near = tables().FindPoint3DNear(q, pickDistance);
  rotationCenter = near >= 0 ? tables().xyz[static_cast<std::size_t>(near)] : q;
}

void TGeomSWin::DragRotation(PointI mouse) {
  const int p = PointAtMouse(mouse, pickDistance);
  if (p < 0) return;
  engine::FigureTables& t = tables();
  const engine::PointAttrRecord attr = t.attrs[static_cast<std::size_t>(p)];
  if (kernel::TaxiDist3(rotationCenter, t.xyz[static_cast<std::size_t>(p)]) < mapping.unitsPerPixelX) return;
  if (attr.tag < 0 || attr.words[0] >= 0 || attr.words[1] >= 0) return;
  std::vector<std::uint16_t> moved{static_cast<std::uint16_t>(p)};
  if (attr.tag > 0) moved = PointsTagged(attr.tag);
  const Point3 centre = rotationCenter;
  auto move = [&](const Point3& q, bool) {
    // Turns from where the point stands now: the angle at the centre from it to the mouse.
    const Real angle = kernel::SphericalAngleAt3(t.xyz[static_cast<std::size_t>(p)], centre, q, false);
    if (angle == 0) return false;
    const Real c = std::cos(angle);
    const Real s = std::sin(angle);
    for (const std::uint16_t k : moved) t.xyz[k] = kernel::RotateAboutAxis3(centre, c, s, t.xyz[k]);
    return true;
  };
  RunBallDrag(mouse, p, moved, false, move);
}

// --- Labels and dialogs ------------------------------------------------------------------------

bool TGeomSWin::CycleLabelPosition(PointI mouse) {
  const int p = PointAtMouse(mouse, pickDistance);
  if (p < 0) return false;
  engine::PointNameRecord& name = tables().names[static_cast<std::size_t>(p)];
  if (!name.shown) name.marker = static_cast<std::uint16_t>((name.marker + 1) % kLabelPositions);
  name.shown = name.shown ? 0 : 1;
  SetModified();
  wing.pictureValid = 0;
  Invalidate(false);
  return true;
}

void TGeomSWin::PickPointIntoDialog(PointI mouse) { PutPointIntoFillDialog(PointAtMouse(mouse, pickDistance)); }

void TGeomSWin::RefreshDialogLists() {
  if (dragging) return;
  TGeomQWin::RefreshDialogLists();
  FillListChanged();
}

}  // namespace sphere
