// Spheres, circumspheres, hemispheres, sphere segments and inspheres.
#include "solid/sphere_steps.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "kernel/frames3.h"
#include "kernel/polygon_measures3.h"
#include "kernel/vector3.h"
#include "solid/counted_solid_operands.h"
#include "solid/surface_description.h"

namespace solid {

namespace {

using kernel::SurfaceRecord;

// Description items: a point's name, the step's texts.
constexpr std::int16_t kName = 6;
constexpr std::int16_t kFirstText = 1;

constexpr std::int16_t kWordRadius = 169;
constexpr std::int16_t kWordCircumcenter = 212;
constexpr std::int16_t kWordIncenter = 213;
constexpr std::int16_t kWordTangency = 214;
constexpr std::int16_t kWordAt = 179;
constexpr std::int16_t kWordSphere = 744;
constexpr std::int16_t kWordHemisphere = 745;

// Operand 2 picks the mode, and the same value is the number of points DoSphere reserves: 0 for a
// centre and a point on the sphere, 1 for a centre and a radius (the pole is added), 2 for a free
// sphere (anchor and pole are added).
constexpr int kSphereByPoint = 0;
constexpr int kSphereByRadius = 1;
constexpr int kFreeSphere = 2;

// Parameters of a sphere record: the level of the cutting plane and the height kept.
constexpr Real kWholeSphere = -1;
constexpr Real kHemisphere = 0;

SurfaceRecord Sphere(int centre, int pole, Real r, Real level, Real height) {
  SurfaceRecord s;
  kernel::InitSurfaceRecord(s, kernel::kSurfaceSphere, static_cast<std::int16_t>(centre),
                            static_cast<std::int16_t>(pole), r, level, height, 0, -1, -1);
  return s;
}

// Callers pass last as 0 for a hemisphere's base and −1 for a sphere segment's.
SurfaceRecord BaseDisk(int centre, int pole, Real r, Real last, int rim) {
  SurfaceRecord s;
  kernel::InitSurfaceRecord(s, kernel::kSurfaceDisk, static_cast<std::int16_t>(centre),
                            static_cast<std::int16_t>(pole), r, 1, last, last, static_cast<std::int16_t>(rim),
                            -1);
  return s;
}

bool TooSmall(Real r) {
  // The test is negated so that a NaN radius also counts as too small.
  return !(r >= kernel::NullTolerance);
}

// "; radius <the typed radius>"
void AppendRadius(DescriptionItems& items) {
  items.Chars("; ").Word(kWordRadius).Chars(" ").Item(kFirstText);
}

// "<centre> = <word> (ABCD)": items 10 to 13 name the points of operands 0 to 3.
void AppendTetrahedronCentre(DescriptionItems& items, int centre, std::int16_t word) {
  items.Item(kName, centre).Chars(" = ").Word(word).Chars(" (");
  items.Item(10).Item(11).Item(12).Item(13).Chars(")");
}

// The step's first four point operands; false when one of them is missing.
bool FourPointOperands(SurfaceStep& step, std::array<int, 4>& v) {
  for (int k = 0; k < 4; ++k) {
    // Stops at the first missing operand, leaving the later entries of v unset.
    v[static_cast<std::size_t>(k)] = step.PointOperand(k);
    if (v[static_cast<std::size_t>(k)] < 0) return false;
  }
  return true;
}

}  // namespace

int DoSphere(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out) {
  const kernel::ConstructionRecord& record = *engine.current();
  // Read as a signed 16-bit value, so a large stored value is an unknown mode rather than a huge
  // count.
  const int mode = static_cast<std::int16_t>(record.operands[2]);
  const bool known = mode >= kSphereByPoint && mode <= kFreeSphere;
  // An unknown mode reserves no points. Begin runs first, and the mode is refused after it.
  SurfaceStep step(engine, model, {known ? mode : 0, 0, 1});
  step.NumberOldFigure(1);
  if (const int code = step.Begin(); code != 0) return code;
  if (!known) return step.Fail(engine::kMsgInconsistentData);
  // Every point given must exist, and the ones the mode builds on must be given.
  const int centre = step.PointOperand(0);
  const int second = step.PointOperand(1);
  const bool given0 = record.operands[0] != kernel::kNoOperand;
  const bool given1 = record.operands[1] != kernel::kNoOperand;
  // Any point operand that is given must be found, whatever the mode.
  if ((given0 && centre < 0) || (given1 && second < 0)) return step.Fail(engine::kMsgCouldNotFind);
  // Then come the mode's own needs: every mode but the free sphere needs the centre, and the
  // by-point sphere also needs the second point.
  if ((mode != kFreeSphere && centre < 0) || (mode == kSphereByPoint && second < 0)) {
    return step.Fail(engine::kMsgCouldNotFind);
  }
  engine::FigureTables& t = step.tables();

  int c = centre;
  int pole = second;
  Real r = 0;
  if (mode == kSphereByPoint) {
    // By point, the radius is the distance from the centre to the given point, which serves as the
    // pole, and no text is read.
    r = kernel::Dist3(t.xyz[c], t.xyz[pole]);
  } else {
    if (const int code = step.Compile(record.text[0], r, TextRule::kRefusePositive); code != 0) {
      return step.Fail(code);
    }
    if (TooSmall(r)) return step.Fail(engine::kMsgPositiveValue);
    const Point3 up{0, 0, r};
    if (mode == kSphereByRadius) {
      // The added pole takes the centre's own tag, so it joins the centre's solid.
      pole = step.AddPoint(t.xyz[c] + up, static_cast<std::uint16_t>(t.attrs[c].tag));
    } else {
      const std::uint16_t tag = step.NewSolidTag();
      // Only while building does place choose the centre, inside the cube ±r.
      c = step.AddAnchor(step.building() ? place({-r, -r, -r}, {r, r, r}) : Point3{}, tag);
      // If the anchor fails, pole stays −1 and the shared test below refuses the step.
      pole = c < 0 ? -1 : step.AddPoint(t.xyz[c] + up, tag);
    }
    if (pole < 0) return step.Fail(engine::kMsgNoMoreRoom);
  }
  // Every mode ends in a whole sphere: level −1 and height 2r.
  step.AddSurface(Sphere(c, pole, r, kWholeSphere, 2 * r), 0);

  // "CP = sphere", and "; radius 3" for a typed radius.
  if (out != nullptr) {
    DescriptionItems items;
    items.Item(kName, c).Item(kName, pole).Chars(" = ").Word(kWordSphere);
    if (mode != kSphereByPoint) AppendRadius(items);
    step.Describe(out, items.Ended());
  }
  return 0;
}

// Operands 0 to 3 are the tetrahedron's vertices. The step adds the centre O and one sphere record
// whose pole is the first vertex.
int DoCircumsphere(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {1, 0, 1});
  step.NumberOldFigure(1);
  if (const int code = step.Begin(); code != 0) return code;
  std::array<int, 4> v{};
  if (!FourPointOperands(step, v)) return step.Fail(engine::kMsgCouldNotFind);
  engine::FigureTables& t = step.tables();
  Point3 centre;
  // A nonzero code from Circumsphere3 is a message number and is passed to Fail as it is.
  if (const int code = kernel::Circumsphere3(t.xyz[v[0]], t.xyz[v[1]], t.xyz[v[2]], t.xyz[v[3]], centre);
      code != 0) {
    return step.Fail(code);
  }
  const int o = step.AddPoint(centre, step.SharedTag(v[0], v[1], v[2], v[3]));
  if (o < 0) return step.Fail(engine::kMsgNoMoreRoom);
  // The radius is measured from the added point, after it is stored.
  const Real r = kernel::Dist3(t.xyz[v[0]], t.xyz[o]);
  step.AddSurface(Sphere(o, v[0], r, kWholeSphere, 2 * r), 0);
  // "O = circumcenter (ABCD)"
  if (out != nullptr) {
    DescriptionItems items;
    AppendTetrahedronCentre(items, o, kWordCircumcenter);
    step.Describe(out, items.Ended());
  }
  return 0;
}

// A free hemisphere of typed radius: three new points (centre, pole, rim) and two records, the cap
// as record 0 and its base disk as record 1.
int DoHemisphere(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out) {
  SurfaceStep step(engine, model, {3, 0, 2});
  step.NumberOldFigure(2);
  if (const int code = step.Begin(); code != 0) return code;
  Real r = 0;
  if (const int code = step.Compile(step.record().text[0], r, TextRule::kRefusePositiveOrMinus4); code != 0) {
    return step.Fail(code);
  }
  if (TooSmall(r)) return step.Fail(engine::kMsgPositiveValue);
  engine::FigureTables& t = step.tables();
  const std::uint16_t tag = step.NewSolidTag();
  // The hemisphere stands on the plane of its base.
  const int c = step.AddAnchor(step.building() ? place({-r, -r, 0}, {r, r, r}) : Point3{}, tag);
  if (c < 0) return step.Fail(engine::kMsgNoMoreRoom);
  const Point3 centre = t.xyz[c];
  const int pole = step.AddPoint(centre + Point3{0, 0, r}, tag);
  // The rim point lies r along x from the centre, in the base plane.
  const int rim = step.AddPoint(centre + Point3{r, 0, 0}, tag);
  // Both points are attempted before the single test.
  if (pole < 0 || rim < 0) return step.Fail(engine::kMsgNoMoreRoom);
  step.AddSurface(Sphere(c, pole, r, kHemisphere, r), 0);
  step.AddSurface(BaseDisk(c, pole, r, 0, rim), 1);
  // "CR = hemisphere; radius 2"
  if (out != nullptr) {
    DescriptionItems items;
    items.Item(kName, c).Item(kName, rim).Chars(" = ").Word(kWordHemisphere);
    AppendRadius(items);
    step.Describe(out, items.Ended());
  }
  return 0;
}

// Operands are the centre C and the pole P; text 1 is the fraction f. The step adds the base
// centre B and a rim point, the cap as record 0 and its base disk as record 1.
int DoSphereSegment(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {2, 0, 2});
  step.NumberOldFigure(2);
  if (const int code = step.Begin(); code != 0) return code;
  const int c = step.PointOperand(0);
  const int pole = step.PointOperand(1);
  if (c < 0 || pole < 0) return step.Fail(engine::kMsgCouldNotFind);
  // The fraction of the diameter the cap keeps, measured from the pole.
  Real f = 0;
  if (const int code = step.Compile(step.record().text[0], f, TextRule::kRefuseNonZero); code != 0) {
    return step.Fail(code);
  }
  // f must lie between the tolerance and 1 minus it, so 0, 1 and NaN are refused.
  if (TooSmall(f) || !(f + kernel::NullTolerance <= 1)) return step.Fail(engine::kMsgPositiveValue);
  engine::FigureTables& t = step.tables();
  const Point3 d = t.xyz[c] - t.xyz[pole];
  const Real r = std::sqrt(kernel::Dot3(d, d));
  Point3 across, unused;
  kernel::OrthoBasis3(d, across, unused, false);
  const std::uint16_t tag = step.SharedTag(c, pole);
  // B = P + 2f(C − P): with r 2 and f 0.25, B lies 1 from the pole.
  const int base = step.AddPoint(t.xyz[pole] + (2 * f) * d, tag);
  if (base < 0) return step.Fail(engine::kMsgNoMoreRoom);
  const int sphere = step.AddSurface(Sphere(c, pole, r, 1 - 2 * f, 2 * f * r), 0);
  // The base radius is √(r² − (r − 2fr)²) = 2r√(f(1 − f)); the example gives 4√0.1875 ≈ 1.732.
  const Real rho = 2 * r * std::sqrt(f * (1 - f));
  kernel::ScaleTo3(across, rho);
  const int rim = step.AddPoint(t.xyz[base] + across, tag);
  if (rim < 0) return step.Fail(engine::kMsgNoMoreRoom);
  step.AddSurface(BaseDisk(base, pole, rho, -1, rim), 1);
  // The text describes the sphere record, not the disk.
  if (out != nullptr) *out = DescribeSurface(engine, sphere);
  return 0;
}

// Operands 0 to 3 are the tetrahedron's vertices. Five points are reserved, for the incentre and
// four tangency points.
int DoInsphere(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {5, 0, 1});
  step.NumberOldFigure(1);
  if (const int code = step.Begin(); code != 0) return code;
  std::array<int, 4> v{};
  if (!FourPointOperands(step, v)) return step.Fail(engine::kMsgCouldNotFind);
  engine::FigureTables& t = step.tables();
  const Point3 &a = t.xyz[v[0]], &b = t.xyz[v[1]], &c = t.xyz[v[2]], &d = t.xyz[v[3]];
  // Four vertices in one plane bound no solid: refused as the circumsphere refuses them.
  if (std::fabs(kernel::Det3(b - a, c - a, d - a)) < kernel::NullTolerance) {
    return step.Fail(kernel::kCoplanarPointsMessage);
  }
  std::array<Point3, 5> found{};
  // Insphere3 fills five points. found[0] becomes the centre and found[1] a point on the sphere,
  // since the radius below is their distance.
  kernel::Insphere3(a, b, c, d, found[0], found[1], found[2], found[3], found[4]);
  const std::uint16_t tag = step.SharedTag(v[0], v[1], v[2], v[3]);
  std::array<int, 5> p{};
  for (std::size_t k = 0; k < found.size(); ++k) {
    // Points are added in found order, and any failure ends the step.
    p[k] = step.AddPoint(found[k], tag);
    if (p[k] < 0) return step.Fail(engine::kMsgNoMoreRoom);
  }
  const Real r = kernel::Dist3(t.xyz[p[0]], t.xyz[p[1]]);
  step.AddSurface(Sphere(p[0], p[1], r, kWholeSphere, 2 * r), 0);
  // "I = incenter (ABCD); tangency at T3T2T1T4"
  if (out != nullptr) {
    DescriptionItems items;
    AppendTetrahedronCentre(items, p[0], kWordIncenter);
    items.Chars("; ").Word(kWordTangency).Word(kWordAt).Chars(" ");
    // The tangency points are named in the order p[3], p[2], p[1], p[4].
    items.Item(kName, p[3]).Item(kName, p[2]).Item(kName, p[1]).Item(kName, p[4]);
    step.Describe(out, items.Ended());
  }
  return 0;
}

}  // namespace solid
