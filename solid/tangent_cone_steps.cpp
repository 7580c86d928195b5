// The circles of contact of tangent cones.
#include "solid/tangent_cone_steps.h"

#include <array>
#include <cstdint>

#include "kernel/cone_spheres3.h"
#include "solid/surface_description.h"
#include "solid/surface_step.h"

namespace solid {

namespace {

constexpr int kMsgNothingToShow = 10;

// The circle's centre and rim point added, then its record: axis towards axisPoint, see-through
// (a circle of contact hides nothing), its frame spanned by the radius to the rim. The record's
// index, or -1 when the tables are full.
int AddContactCircle(SurfaceStep& step, const kernel::ContactCircle3& circle, int axisPoint,
                     std::uint16_t tag, int offset) {
  const int centre = step.AddPoint(circle.centre, tag);
  const int rim = centre < 0 ? -1 : step.AddPoint(circle.rim, tag);
  if (rim < 0) return -1;
  kernel::SurfaceRecord s;
  kernel::InitSurfaceRecord(s, kernel::kSurfaceCircle, static_cast<std::int16_t>(centre),
                            static_cast<std::int16_t>(axisPoint), circle.radius, 1, -1, -1,
                            static_cast<std::int16_t>(rim), -1);
  s.transparent = 1;
  return step.AddSurface(s, offset);
}

}  // namespace

int DoTangentConeCircle(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {2, 0, 1});
  step.NumberOldFigure(1);
  if (const int code = step.Begin(); code != 0) return code;
  // A the sphere's centre, B a point of it, C the apex.
  const int a = step.PointOperand(0);
  const int b = step.PointOperand(1);
  const int c = step.PointOperand(2);
  if (a < 0 || b < 0 || c < 0) return step.Fail(engine::kMsgCouldNotFind);
  const engine::FigureTables& t = step.tables();
  kernel::ContactCircle3 circle;
  if (!kernel::TangentConeCircle(t.xyz[a], t.xyz[b], t.xyz[c], circle)) {
    return step.Fail(engine::kMsgInconsistentData);
  }
  const int k = AddContactCircle(step, circle, c, step.SharedTag(a, c), 0);
  if (k < 0) return step.Fail(engine::kMsgNoMoreRoom);
  if (out != nullptr) *out = DescribeSurface(engine, k);
  return 0;
}

int DoCommonConeCircles(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {4, 0, 2});
  step.NumberOldFigure(2);
  if (const int code = step.Begin(); code != 0) return code;
  // The sphere about A through B and the sphere about C through D.
  std::array<int, 4> p{};
  for (std::size_t k = 0; k < p.size(); ++k) {
    p[k] = step.PointOperand(static_cast<int>(k));
    if (p[k] < 0) return step.Fail(engine::kMsgCouldNotFind);
  }
  const auto [a, b, c, d] = p;
  const engine::FigureTables& t = step.tables();
  kernel::ContactCircle3 first;
  kernel::ContactCircle3 second;
  if (!kernel::CommonConeCircles(t.xyz[a], t.xyz[b], t.xyz[c], t.xyz[d], step.record().flag != 0, first,
                                 second)) {
    return step.Fail(kMsgNothingToShow);
  }
  // Each circle's axis runs towards the other sphere's centre.
  const std::uint16_t tag = step.SharedTag(a, b, c, d);
  const int k1 = AddContactCircle(step, first, c, tag, 0);
  const int k2 = k1 < 0 ? -1 : AddContactCircle(step, second, a, tag, 1);
  if (k2 < 0) return step.Fail(engine::kMsgNoMoreRoom);
  if (out != nullptr) *out = DescribeSurface(engine, k1) + " " + DescribeSurface(engine, k2);
  return 0;
}

}  // namespace solid
