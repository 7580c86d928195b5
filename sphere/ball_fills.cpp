// Filled regions on the ball: the fill dialog of the plane windows, and the fills drawn as the
// observer sees them: a spherical polygon through listed points, or the sector of a circle's arc
// (the whole cap for a full circle), each cut at the horizon and closed along it.
#include <cmath>
#include <memory>

#include "kernel/vector3.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

constexpr std::uint16_t kVertexListEnd = 0x8000;
constexpr kernel::Real kRadiansPerDegree = kernel::Pi / 180;
constexpr std::uint32_t kShapePolygon = 4;

}  // namespace

void TGeomSWin::ShowFillDialog() {
  if (!fillDialog_) fillDialog_ = std::make_unique<plane::TFillDlg>(this, conicLists());
  if (fillDialog_->IsCreated()) fillDialog_->Refresh();
  fillDialog_->Show();
}

void TGeomSWin::FillListChanged() {
  if (ListsWait()) {
    FigureChanged();
    return;
  }
  // The lists stay as they are while a point is dragged.
  if (fillDialog_ && !dragging) fillDialog_->FollowFigure();
}

void TGeomSWin::FollowFigure() {
  TGeomQWin::FollowFigure();
  FillListChanged();
}

bool TGeomSWin::FillFaceSphere(view::FigurePainter& painter, const kernel::FillRecord& face) {
  const engine::FigureTables& t = tables();
  std::vector<kernel::Point3>& vertices = fillWork_.vertices;
  vertices.clear();
  for (const std::uint16_t index : face.vertices) {
    if (index >= kVertexListEnd) break;
    if (!t.PointExists(index)) return false;
    vertices.push_back(t.xyz[index]);
  }
  fill.shapeKind = kShapePolygon;
  fillWork_.polygon.Set(vertices);
  return FillBallRegion(painter, fillWork_.polygon, face);
}

bool TGeomSWin::FillCircleRegion(view::FigurePainter& painter, const kernel::FillRecord& record) {
  const engine::FigureTables& t = tables();
  const int i = record.circle;
  if (i < 0 || i > t.last_circle || !t.circles[static_cast<std::size_t>(i)].exists) return false;
  const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(i)];
  if (circle.count < 1 || !t.PointExists(circle.centre) || !t.PointExists(circle.points[0])) return false;
  // The circle's frame from where its pole and first point stand now.
  const kernel::Point3& K = t.xyz[circle.centre];
  const kernel::Point3& B = t.xyz[circle.points[0]];
  const kernel::Point3 C = kernel::Dot3(K, B) * K;
  const kernel::Point3 U = B - C;
  const kernel::Point3 V = kernel::Cross3(K, U);
  const bool whole = circle.full_circle != 0;
  if (!whole) fill.shapeKind = engine::kShapeSector;
  fillWork_.sector.Set(K, C, U, V, 0, circle.arc_angle * kRadiansPerDegree, whole);
  return FillBallRegion(painter, fillWork_.sector, record);
}

bool TGeomSWin::FillBallRegion(view::FigurePainter& painter, const kernel::BallRegion& region,
                               const kernel::FillRecord& record) {
  fillWork_.tracer.Trace(observer, horizon, region, fillWork_.outline);
  std::vector<kernel::Point2>& projected = fillWork_.projected;
  projected.clear();
  for (const kernel::Point3& p : fillWork_.outline) projected.push_back(ProjectToView(p));
  return FillPolygonShape(painter, projected, true, record.style, 0, -1, record.word214);
}

}  // namespace sphere
