// The corner of regular polygons at a vertex.
#include "solid/vertex_type_step.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "kernel/frames3.h"
#include "kernel/vector3.h"
#include "kernel/vertex_figure.h"
#include "solid/counted_solid_operands.h"

namespace solid {

namespace {

constexpr int kPolygonCountOperand = 0;
constexpr int kPointCountOperand = 10;
constexpr int kColourOperand = 11;
constexpr int kFewestPolygons = 3;
constexpr int kMostPolygons = 5;
constexpr int kWordVertexType = 743;
constexpr std::int16_t kPointNameItem = 6;

// The polygon sizes of the step and what they make (not in bounds: no sizes when the count is out).
struct Corner {
  std::array<int, kMostPolygons> sizes{};
  int count = 0;
  MadeCounts made;
};

// A polygon count outside 3..5 leaves the count at 0 and the sizes at zero. Each polygon adds p -
// 3 points beyond the apex and its two neighbours, so three squares make 1 + 3 + 1 + 1 + 1 = 7
// points and 3 faces. A side count out of range still adds to the totals but marks them out of
// bounds.
Corner ReadCorner(const kernel::ConstructionRecord& record) {
  Corner corner;
  const int n = SignedOperand(record, kPolygonCountOperand);
  corner.made.inBounds = n >= kFewestPolygons && n <= kMostPolygons;
  if (!corner.made.inBounds) return corner;
  corner.count = n;
  corner.made.points = 1 + n;
  corner.made.faces = n;
  for (int k = 0; k < n; ++k) {
    const int p = SignedOperand(record, k + 1);
    corner.sizes[static_cast<std::size_t>(k)] = p;
    if (p < kFewestSides || p > kMostSides) corner.made.inBounds = false;
    corner.made.points += p - 3;
  }
  return corner;
}

}  // namespace

int DoVertexType(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out) {
  const kernel::ConstructionRecord& record = *engine.current();
  const Corner corner = ReadCorner(record);
  const int stored = SignedOperand(record, kPointCountOperand);
  SolidStep step(engine, model, {std::max(stored, 0), corner.made.faces, 0});
  if (const int code = BeginWithStoredCounts(step, corner.made, stored); code != 0) return code;
  const int n = corner.count;
  const auto sizes = std::span(corner.sizes).first(static_cast<std::size_t>(n));

  Real e = 0;
  if (const int code = EvaluateLength(engine, record.text[0], e); code != 0) return step.Fail(code);
  if (!(e >= kShortestLength)) return step.Fail(engine::kMsgPositiveValue);
  const Real rho = record.parameters[0];
  // r is the radius of the circle through the neighbours. Each neighbour lies an edge length e
  // from the apex and r from the axis, so s2 is its squared height above the apex.
  const Real r = rho * e;
  const Real s2 = e * e - r * r;
  if (!(s2 >= kShortestLength)) return step.Fail(engine::kMsgPositiveValue);
  std::array<Real, kMostPolygons> angles{};
  // Fills the turn between consecutive neighbours around the axis; false when the polygons cannot
  // close around the vertex.
  if (!kernel::VertexFigureAngles(sizes, rho, angles)) return step.Fail(engine::kMsgInconsistentData);
  const Real s = std::sqrt(s2);

  const std::uint16_t tag = step.NewSolidTag();
  const Point3 placed = step.building() ? place({-r, -r, 0}, {r, r, s}) : Point3{};
  const int apex = step.AddAnchor(placed, tag);
  if (apex < 0) return step.Fail(engine::kMsgNoMoreRoom);
  // The neighbours are built from the apex as it stands in the table, so they follow the apex
  // wherever it lies.
  const Point3 v = step.tables().xyz[apex];
  Real a = 0;
  for (int k = 0; k < n; ++k) {
    // a adds up the angles, so neighbour k + 1 lies angles[k] further round the circle than
    // neighbour k.
    if (step.AddPoint(v + Point3{r * std::cos(a), r * std::sin(a), s}, tag) < 0) {
      return step.Fail(engine::kMsgNoMoreRoom);
    }
    a += angles[static_cast<std::size_t>(k)];
  }

  // Each polygon from its two edges at the apex: every further vertex is the one before the last
  // reflected in the line through the polygon's centre and the last.
  const std::uint16_t colour = FaceColourOperand(record, kColourOperand);
  for (int k = 0; k < n; ++k) {
    const int p = sizes[static_cast<std::size_t>(k)];
    const int here = apex + 1 + k;
    // The index wraps, so the last polygon shares its second edge with the first neighbour.
    const int next = apex + 1 + (k + 1) % n;
    std::array<std::uint16_t, kMostSides> face{};
    face[0] = static_cast<std::uint16_t>(next);
    face[1] = static_cast<std::uint16_t>(apex);
    face[2] = static_cast<std::uint16_t>(here);
    const engine::FigureTables& t = step.tables();
    const Real sinHalf = std::sin(kernel::Pi / p);
    // For a regular p-gon, the centre is v plus the sum of the two edge vectors times 1 / (4
    // sin^2(pi/p)). For a square this factor is 1/2, giving the midpoint of the diagonal; for a
    // triangle it is 1/3, giving the centroid.
    const Point3 centre = v + (1 / (4 * sinHalf * sinHalf)) * ((t.xyz[here] - v) + (t.xyz[next] - v));
    Point3 previous = v;
    Point3 current = t.xyz[here];
    // For a triangle the loop does not run: its face is just the apex and two neighbours.
    for (int j = 3; j < p; ++j) {
      Point3 foot{};
      Real along = 0;
      kernel::ProjectOnLine3(previous, centre, current, foot, along);
      // foot is the projection of previous onto the line, so 2 * foot - previous is previous
      // reflected in that line.
      const Point3 further = 2 * foot - previous;
      const int index = step.AddPoint(further, tag);
      if (index < 0) return step.Fail(engine::kMsgNoMoreRoom);
      face[static_cast<std::size_t>(j)] = static_cast<std::uint16_t>(index);
      previous = current;
      current = further;
    }
    step.AddFace(std::span(face).first(static_cast<std::size_t>(p)), colour);
  }

  DescriptionItems items;
  // The apex's name, the word and the sizes in order, separated by commas, for example (3,4,3,4).
  items.Item(kPointNameItem, static_cast<std::int16_t>(apex)).Chars(" = ").Word(kWordVertexType).Chars("(");
  for (int k = 0; k < n; ++k) {
    if (k > 0) items.Chars(",");
    items.Number(sizes[static_cast<std::size_t>(k)]);
  }
  step.Describe(out, items.Chars(")").Ended());
  return 0;
}

}  // namespace solid
