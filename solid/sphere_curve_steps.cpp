// Circles of latitude, meridians, great circles, disks and points at a latitude and longitude.
#include "solid/sphere_curve_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kernel/conics3.h"
#include "kernel/frames3.h"
#include "kernel/surface_frames.h"
#include "kernel/text_utils.h"
#include "kernel/vector3.h"
#include "solid/counted_solid_operands.h"
#include "solid/surface_description.h"

namespace solid {

namespace {

using kernel::SurfaceRecord;

// Description items: a point's name, the step's texts.
constexpr std::int16_t kName = 6;
constexpr std::int16_t kFirstText = 1;
constexpr std::int16_t kSecondText = 2;

constexpr std::int16_t kWordAt = 179;
constexpr std::int16_t kWordCircle = 201;
constexpr std::int16_t kWordSphere = 744;
constexpr std::int16_t kWordLatitude = 746;
constexpr std::int16_t kWordLongitude = 747;
constexpr std::int16_t kWordMeridian = 766;

// Degrees times this give radians, so a typed 30 becomes about 0.5236 before sin and cos are
// taken.
constexpr Real kRadiansPerDegree = 0.017453292519943295L;
// DoMeridian refuses a longitude whose magnitude passes this; both 180 and −180 are still
// accepted.
constexpr Real kLongitudeLimit = 180;
// A negative operand 8 keeps the angles in the texts one by one; otherwise the texts are one
// comma list.
constexpr std::size_t kTextsJoinedOperand = 8;

// "sphere CN", then "(G)" for the reference point G of the longitudes.
void AppendSphere(DescriptionItems& items, int c, int n, int g = -1) {
  items.Word(kWordSphere).Chars(" ").Item(kName, c).Item(kName, n);
  if (g >= 0) items.Chars("(").Item(kName, g).Chars(")");
}

// The angle texts of the step: count of them, each from its own text or from the joined list.
std::vector<std::string> AngleTexts(const kernel::ConstructionRecord& step, int count) {
  // Operands are read as signed 16-bit values here, so a stored value of 32768 or more counts as
  // negative and selects the separate texts.
  if (static_cast<std::int16_t>(step.operands[kTextsJoinedOperand]) < 0) {
    // The record must hold at least count texts; the first count are taken unchanged.
    return {step.text.begin(), step.text.begin() + count};
  }
  const std::string joined = kernel::JoinConstructionText(step);
  // With one angle the joined text is used whole, so nothing is split; with two it is cut into
  // count pieces at its commas.
  return count == 1 ? std::vector<std::string>{joined} : kernel::SplitCommaList(joined, count);
}

// The sphere frame of a longitude: v towards the reference point's meridian (longitude 0), u
// towards longitude 90, both across the axis a = N - C. Null when G lies on the axis.
void LongitudeFrame(const Point3& a, const Point3& b, Point3& u, Point3& v) {
  // u = a × b stands across both the axis and G's direction.
  u = kernel::Cross3(a, b);
  // v = u × a equals b(a·a) − a(a·b), the part of b across the axis stretched by |a|², so it
  // points to G's side: with a = (0,0,1) and b = (1,0,0), u = (0,1,0) and v = (1,0,0). Neither is
  // unit length, so callers scale or normalize them.
  v = kernel::Cross3(u, a);
}

SurfaceRecord CurveOnSphere(std::int16_t kind, int p0, int p1, Real a, Real b, Real c, int p2, int p3) {
  SurfaceRecord s;
  // The slot between the three values and the last two points is always −1; callers pass −1 for a
  // point they lack.
  kernel::InitSurfaceRecord(s, kind, static_cast<std::int16_t>(p0), static_cast<std::int16_t>(p1), a, b, c,
                            -1, static_cast<std::int16_t>(p2), static_cast<std::int16_t>(p3));
  // A curve on a sphere hides nothing.
  s.transparent = 1;
  return s;
}

}  // namespace

// Operand 0 is the centre C and operand 1 the pole N; phi is the latitude in degrees. The circle's
// centre L sits at C + sin(phi)(N − C) with radius cos(phi)|CN|: with phi 30 and |CN| 2, L lies 1
// from C towards N and the radius is about 1.732.
int DoLatitudeCircle(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {1, 0, 1});
  step.NumberOldFigure(1);
  if (const int code = step.Begin(); code != 0) return code;
  const int c = step.PointOperand(0);
  const int n = step.PointOperand(1);
  // Either point missing ends the step before the angle is read.
  if (c < 0 || n < 0) return step.Fail(engine::kMsgCouldNotFind);
  Real phi = 0;
  const std::vector<std::string> texts = AngleTexts(step.record(), 1);
  if (const int code = step.Compile(texts[0], phi, TextRule::kRefusePositiveOrMinus4); code != 0) {
    return step.Fail(code);
  }
  engine::FigureTables& t = step.tables();
  const Point3 a = t.xyz[n] - t.xyz[c];
  const Real radians = phi * kRadiansPerDegree;
  // L takes the tag C and N share, and its index is kept in the circle's record together with N
  // and C.
  const int l = step.AddPoint(t.xyz[c] + std::sin(radians) * a, step.SharedTag(c, n));
  if (l < 0) return step.Fail(engine::kMsgNoMoreRoom);
  // A negative phi puts L on the far side of C from N and still gives a positive radius, since
  // cosine is even.
  const Real rho = std::cos(radians) * std::sqrt(kernel::Dot3(a, a));
  step.AddSurface(CurveOnSphere(kernel::kSurfaceLatitudeCircle, l, n, rho, 1, phi, -1, c), 0);
  // "L = circle (latitude 30 , sphere CN)"
  if (out != nullptr) {
    DescriptionItems items;
    items.Item(kName, l).Chars(" = ").Word(kWordCircle).Chars(" (").Word(kWordLatitude).Chars(" ");
    AppendSphere(items.Item(kFirstText).Chars(" , "), c, n);
    step.Describe(out, items.Chars(")").Ended());
  }
  return 0;
}

// Operands are the centre C, the reference point G and the pole N. The step adds one point M on
// the equator at longitude lambda, and a meridian record through C and N that also keeps M and G.
int DoMeridian(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {1, 0, 1});
  step.NumberOldFigure(1);
  if (const int code = step.Begin(); code != 0) return code;
  const int c = step.PointOperand(0);
  const int g = step.PointOperand(1);
  const int n = step.PointOperand(2);
  if (c < 0 || g < 0 || n < 0) return step.Fail(engine::kMsgCouldNotFind);
  Real lambda = 0;
  const std::vector<std::string> texts = AngleTexts(step.record(), 1);
  if (const int code = step.Compile(texts[0], lambda, TextRule::kRefusePositiveOrMinus4); code != 0) {
    return step.Fail(code);
  }
  // Checked before any geometry: 200 is refused, −180 is kept.
  if (std::fabs(lambda) > kLongitudeLimit) return step.Fail(engine::kMsgOutOfBounds);
  engine::FigureTables& t = step.tables();
  const Point3 centre = t.xyz[c];
  const Point3 a = t.xyz[n] - centre;
  const Real r = std::sqrt(kernel::Dot3(a, a));
  Point3 u, v;
  LongitudeFrame(a, t.xyz[g] - centre, u, v);
  // Both frame vectors are scaled to the sphere's radius r = |CN|, so the equator point lands on
  // the sphere.
  kernel::ScaleTo3(u, r);
  kernel::ScaleTo3(v, r);
  const Real radians = lambda * kRadiansPerDegree;
  Point3 onEquator;
  // v is paired with the cosine of lambda and u with the sine, the same order as the by-hand mix
  // in DoLatLongPoint.
  kernel::PointInFrame3(centre, v, u, std::cos(radians), std::sin(radians), onEquator);
  const int m = step.AddPoint(onEquator, step.SharedTag(c, n));
  if (m < 0) return step.Fail(engine::kMsgNoMoreRoom);
  step.AddSurface(CurveOnSphere(kernel::kSurfaceMeridian, c, n, r, 0.5L, lambda, m, g), 0);
  // "CM = meridian (longitude 30 , sphere CN(G))"
  if (out != nullptr) {
    DescriptionItems items;
    items.Item(kName, c).Item(kName, m).Chars(" = ").Word(kWordMeridian).Chars(" (").Word(kWordLongitude);
    AppendSphere(items.Chars(" ").Item(kFirstText).Chars(" , "), c, n, g);
    step.Describe(out, items.Chars(")").Ended());
  }
  return 0;
}

// Operands 0 to 2 are the centre C and two points P and Q. The step adds no point, only one
// record, and describes it from that record.
int DoGreatCircle(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {0, 0, 1});
  step.NumberOldFigure(1);
  if (const int code = step.Begin(); code != 0) return code;
  const int c = step.PointOperand(0);
  const int p = step.PointOperand(1);
  const int q = step.PointOperand(2);
  if (c < 0 || p < 0 || q < 0) return step.Fail(engine::kMsgCouldNotFind);
  const engine::FigureTables& t = step.tables();
  // Operand 3: none for the whole circle, 0 for the shorter arc from P to Q, 1 for the longer.
  const int variant = static_cast<std::int16_t>(step.record().operands[3]);
  // Values from 2 on are refused. A missing operand reads negative as int16 and gives the whole
  // circle.
  if (variant > 1) return step.Fail(engine::kMsgInconsistentData);
  const auto kind = static_cast<std::int16_t>(variant < 0 ? kernel::kSurfaceGreatCircle
                                                          : kernel::kSurfaceGreatCircleArc + variant);
  // A negative k means no record was added, and the update is then skipped.
  const int k = step.AddSurface(CurveOnSphere(kind, c, -1, 0, 1, -1, p, q), 0);
  // The arcs too take their radius and extent here (the general frame update leaves them).
  if (k >= 0) kernel::UpdateGreatCircle(engine.solid.surfaces[static_cast<std::size_t>(k)], t.xyz);
  if (out != nullptr) *out = DescribeSurface(engine, k);
  return 0;
}

// A disk is either free, built around a new anchor, or fixed, on an existing centre (operand 0)
// and axis point (operand 1). Text 1 is its radius in both cases.
int DoDisk(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out) {
  const kernel::ConstructionRecord& record = *engine.current();
  // Operand 0 is read as a signed 16-bit value; a negative value means free.
  const bool free = static_cast<std::int16_t>(record.operands[0]) < 0;
  // A failed disk keeps the room its command reserved: operand 2 points (at most a free disk's 3).
  constexpr int kFreeDiskPoints = 3;
  // Example: a negative operand reserves 0 points, and 7 reserves 3.
  const int reserved = std::clamp<int>(static_cast<std::int16_t>(record.operands[2]), 0, kFreeDiskPoints);
  SurfaceStep step(engine, model, {reserved, 0, 1});
  step.NumberOldFigure(1);
  if (const int code = step.Begin(); code != 0) return code;
  engine::FigureTables& t = step.tables();
  // The room test counts the points this disk adds before any is added: three for a free disk
  // (anchor, axis point, rim) and one for a fixed one.
  if (t.last_point + (free ? kFreeDiskPoints : 1) > engine::kLastPointLimit)
    return step.Fail(engine::kMsgNoMoreRoom);
  int d = -1;
  int axis = -1;
  if (!free) {
    d = step.PointOperand(0);
    axis = step.PointOperand(1);
    if (d < 0 || axis < 0) return step.Fail(engine::kMsgCouldNotFind);
  }
  Real rho = 0;
  if (const int code = step.Compile(record.text[0], rho, TextRule::kRefusePositiveOrMinus4); code != 0) {
    return step.Fail(code);
  }
  Point3 across;
  std::uint16_t rimTag = 0;
  if (free) {
    const std::uint16_t tag = step.NewSolidTag();
    // Only while the step is built does place choose the anchor, from a box ±rho wide and 0.1
    // high; at other runs a zero point is passed.
    d = step.AddAnchor(step.building() ? place({-rho, -rho, 0}, {rho, rho, 0.1L}) : Point3{}, tag);
    // The axis point stands one unit above the anchor. A failed anchor leaves axis at −1, which
    // the next test catches.
    axis = d < 0 ? -1 : step.AddPoint(t.xyz[d] + Point3{0, 0, 1}, tag);
    if (axis < 0) return step.Fail(engine::kMsgNoMoreRoom);
    // A free disk lies in the xy plane, so its rim point is rho along x.
    across = {rho, 0, 0};
    rimTag = tag;
  } else {
    Point3 unused;
    // For a fixed disk, OrthoBasis3 gives a direction across the axis, which is then scaled to the
    // radius.
    kernel::OrthoBasis3(t.xyz[axis] - t.xyz[d], across, unused, false);
    kernel::ScaleTo3(across, rho);
    // The rim shares the tag of the centre and axis point, while a free disk's rim takes the new
    // solid's tag.
    rimTag = step.SharedTag(d, axis);
  }
  const int rim = step.AddPoint(t.xyz[d] + across, rimTag);
  if (rim < 0) return step.Fail(engine::kMsgNoMoreRoom);
  SurfaceRecord disk;
  kernel::InitSurfaceRecord(disk, kernel::kSurfaceDisk, static_cast<std::int16_t>(d),
                            static_cast<std::int16_t>(axis), rho, 1, -1, -1, static_cast<std::int16_t>(rim),
                            -1);
  const int k = step.AddSurface(disk, 0);
  if (out != nullptr) *out = DescribeSurface(engine, k);
  return 0;
}

// Operands are the centre C, the reference point G and the pole N; the texts give latitude, then
// longitude. The step adds only the point M and no surface record, and the longitude has no bound
// check here.
int DoLatLongPoint(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {1, 0, 0});
  if (const int code = step.Begin(); code != 0) return code;
  const int c = step.PointOperand(0);
  const int g = step.PointOperand(1);
  const int n = step.PointOperand(2);
  if (c < 0 || g < 0 || n < 0) return step.Fail(engine::kMsgCouldNotFind);
  const std::vector<std::string> texts = AngleTexts(step.record(), 2);
  Real phi = 0;
  Real lambda = 0;
  if (const int code = step.Compile(texts[0], phi, TextRule::kRefusePositiveOrMinus4); code != 0) {
    return step.Fail(code);
  }
  if (const int code = step.Compile(texts[1], lambda, TextRule::kRefusePositiveOrMinus4); code != 0) {
    return step.Fail(code);
  }
  engine::FigureTables& t = step.tables();
  const Point3 centre = t.xyz[c];
  const Point3 a = t.xyz[n] - centre;
  Point3 u, v;
  LongitudeFrame(a, t.xyz[g] - centre, u, v);
  // Unlike DoMeridian, the frame is made unit length, and the radius |CN| is applied in h instead.
  kernel::Normalize3(u);
  kernel::Normalize3(v);
  const Real lat = phi * kRadiansPerDegree;
  const Real lon = lambda * kRadiansPerDegree;
  // h is the radius vector in the equator plane at the longitude.
  const Point3 h = std::sqrt(kernel::Dot3(a, a)) * (std::cos(lon) * v + std::sin(lon) * u);
  // M = C + cos(lat) h + sin(lat)(N − C). Latitude 90 gives N itself; with |CN| 2, latitude 30
  // gives a point 1 above the equator plane and about 1.732 from the axis.
  const int m = step.AddPoint(centre + std::cos(lat) * h + std::sin(lat) * a, step.SharedTag(c, n));
  if (m < 0) return step.Fail(engine::kMsgNoMoreRoom);
  // "M at latitude 30; longitude 45; sphere CN(G)"
  if (out != nullptr) {
    DescriptionItems items;
    items.Item(kName, m).Chars(" ").Word(kWordAt).Chars(" ").Word(kWordLatitude).Chars(" ").Item(kFirstText);
    items.Chars("; ").Word(kWordLongitude).Chars(" ").Item(kSecondText).Chars("; ");
    AppendSphere(items, c, n, g);
    step.Describe(out, items.Ended());
  }
  return 0;
}

}  // namespace solid
