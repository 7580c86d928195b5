// The regular polygon in space.
#include "solid/regular_polygon_step.h"

#include <array>
#include <cstdint>

#include "kernel/regular_polygons.h"
#include "solid/counted_solid_operands.h"

namespace solid {

namespace {

constexpr int kCountOperand = 0;
constexpr int kColourOperand = 3;
constexpr int kWordRegularPolygon = 181;
constexpr int kWordLength = 163;
constexpr std::int16_t kFirstTextItem = 1;
// The free points that hold the polygon.
constexpr int kAnchors = 3;
// The first vertices of a new polygon lie this far from where it is placed, per edge length.
constexpr Real kPlacementPerEdge = static_cast<Real>(0.6);

}  // namespace

// Three free points hold the polygon. RegularPolygonFrame3 works out all n vertices from them, the
// edge and parameters 1 and 2, and one face spans them.
int DoRegularPolygon3D(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place,
                       std::string* out) {
  const kernel::ConstructionRecord& record = *engine.current();
  const int n = record.operands[kCountOperand];
  SolidStep step(engine, model, {n, 1, 0});
  if (const int code = BeginWithSideCount(step, n); code != 0) return code;
  Real e = 0;
  if (const int code = EvaluateLength(engine, record.text[0], e); code != 0) return step.Fail(code);
  if (!(e >= kShortestLength)) return step.Fail(engine::kMsgPositiveValue);
  const Real divisor = record.parameters[2];
  // Parameter 3 must be at least 1e-16. Otherwise the step fails with message 6 and builds
  // nothing.
  if (!(divisor >= kShortestLength)) return step.Fail(engine::kMsgInconsistentData);

  std::array<Point3, kAnchors> placed{};
  if (step.building()) {
    // With e = 5 and parameter 3 equal to 1, d = 3. The three anchors then lie 3 to the right of,
    // 3 above and 3 to the left of the placed point.
    const Real d = kPlacementPerEdge * e / divisor;
    const Point3 a = place({-d, -d, 0}, {d, d, static_cast<Real>(0.1)});
    placed = {{{a.x + d, a.y, a.z}, {a.x, a.y + d, a.z}, {a.x - d, a.y, a.z}}};
  }
  const std::uint16_t tag = step.NewSolidTag();
  const int first = step.first_point();
  for (const Point3& p : placed) {
    if (step.AddAnchor(p, tag) < 0) return step.Fail(engine::kMsgNoMoreRoom);
  }

  // The whole polygon from the three free points; the second and third move onto it.
  std::array<Point3, kMostSides> v{};
  engine::FigureTables& t = step.tables();
  // Only the first three slots come from the table; the frame function fills the others.
  for (int i = 0; i < kAnchors; ++i) v[static_cast<std::size_t>(i)] = t.xyz[first + i];
  const auto polygon = std::span(v).first(static_cast<std::size_t>(n));
  kernel::RegularPolygonFrame3(polygon, e, record.parameters[0], record.parameters[1]);
  // The first anchor stays where it is. The second and third get the places the frame function
  // gave them on the polygon.
  for (int i = 1; i < kAnchors; ++i) t.xyz[first + i] = v[static_cast<std::size_t>(i)];
  // The n−3 vertices after the anchors become new points, and for n = 3 there are none.
  if (!AddPointRun(step, polygon.subspan(kAnchors), tag)) return step.Fail(engine::kMsgNoMoreRoom);
  engine.randomize_allowed = 1;

  // A single face runs over all n points in table order.
  AddRangeFace(step, first, n, FaceColourOperand(record, kColourOperand));

  DescriptionItems items;
  items.Names(n)
      .Chars(" = ")
      .Word(kWordRegularPolygon)
      .Chars("(")
      .Number(n)
      .Chars("; ")
      .Word(kWordLength)
      .Chars(" ");
  step.Describe(out, items.Item(kFirstTextItem).Chars(")").Ended());
  return 0;
}

}  // namespace solid
