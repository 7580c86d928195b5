/*
 * Builds the curve where a sphere meets another sphere, a cylinder, frustum or cone, or a disk.
 * Each step follows the same order: make a SurfaceStep, number the old figure, call Begin and
 * return its code if nonzero, then resolve operands, some through FindIntersectionRecords. It then
 * checks that the needed points exist and computes the curve from the point table. New points get
 * one shared tag, one surface record is added, and Describe writes the text from a template of
 * items. Failures return through step.Fail with a message number; success returns 0.
 */
#include "solid/surface_intersection_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "kernel/frames3.h"
#include "kernel/vector3.h"
#include "solid/intersection_operands.h"
#include "solid/surface_step.h"

namespace solid {

namespace {

// In the templates below, kWord always comes just before one of the kWord... constants, while
// characters such as '(' and '=' appear among the items as themselves.
constexpr std::int16_t kWord = 5;
constexpr std::int16_t kNewestNames = 4;
constexpr std::int16_t kFirstText = 1;
constexpr std::int16_t kSecondText = 2;
constexpr std::int16_t kSecondNewest = 8;
constexpr std::int16_t kNewest = 9;
constexpr std::int16_t kWordIntersect = 203;
constexpr std::int16_t kWordSphere = 744;
constexpr std::int16_t kWordDisk = 748;
constexpr std::int16_t kWordCylinder = 750;
constexpr std::int16_t kWordFrustum = 764;
constexpr std::int16_t kWordCone = 765;
constexpr int kMsgNothingToShow = 10;
constexpr int kMsgCoincidentPoints = 127;

// Operand 6 of kind 376: the kind of the cylinder, frustum or cone.
constexpr std::size_t kSolidKindOperand = 6;

// Narrows a point index to the 16-bit fields that InitSurfaceRecord takes; -1 stays -1.
std::int16_t Index(int i) {
  return static_cast<std::int16_t>(i);
}

// True when each listed operand resolves to a point index of at least 0; an empty list gives true.
bool PointsExist(SurfaceStep& step, std::initializer_list<int> operands) {
  return std::all_of(operands.begin(), operands.end(), [&](int k) { return step.PointOperand(k) >= 0; });
}

// Record i, when it is found and of one of the kinds.
const kernel::SurfaceRecord* RecordOfKind(SurfaceStep& step, int i, int lowKind, int highKind) {
  // A negative index means FindIntersectionRecords found no record.
  if (i < 0) return nullptr;
  const kernel::SurfaceRecord& s = step.solid().surfaces[static_cast<std::size_t>(i)];
  return s.kind >= lowKind && s.kind <= highKind ? &s : nullptr;
}

}  // namespace

// Kind 375: two spheres given by centre and surface point meet in a circle, stored as a centre
// point, a point on the circle and a circle record.
int DoSphereSphereIntersection(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {2, 0, 1});
  step.NumberOldFigure(1);
  if (const int code = step.Begin(); code != 0) return code;
  if (engine.fileVersion < kSurfacesByPointsFileVersion) {
    // Older figures named the two spheres by their records.
    const std::array<RecordOperands, 2> spheres{RecordOperands{0, 0, 2, -1, -1},
                                                RecordOperands{1, 2, 2, -1, -1}};
    std::array<int, 2> found{};
    // found is not read after this call.
    FindIntersectionRecords(step, spheres, found);
  }
  if (!PointsExist(step, {0, 1, 2, 3})) return step.Fail(engine::kMsgCouldNotFind);
  const engine::FigureTables& t = step.tables();
  const int a = step.PointOperand(0);
  const int b = step.PointOperand(2);
  const Point3& centreA = t.xyz[a];
  const Point3 d = t.xyz[b] - centreA;
  const Real dist = std::sqrt(kernel::Dot3(d, d));
  const Real r1 = kernel::Dist3(centreA, t.xyz[step.PointOperand(1)]);
  const Real r2 = kernel::Dist3(t.xyz[b], t.xyz[step.PointOperand(3)]);
  // Fails for coincident centres, for spheres apart (r1 + r2 < dist) and for either sphere
  // strictly inside the other; touching cases pass with a zero-radius circle.
  if (dist < kernel::NullTolerance || r1 + r2 < dist || dist + r2 < r1 || r1 + dist < r2) {
    return step.Fail(engine::kMsgInconsistentData);
  }
  // The circle lies in the plane across AB at M; spheres that touch give a circle of radius 0.
  const Real along = (r1 * r1 - r2 * r2) * 0.5L / (dist * dist) + 0.5L;
  const Point3 m = centreA + along * d;
  const Point3 am = m - centreA;
  // Clamped at 0 so that rounding when the spheres touch cannot give the root of a negative
  // number.
  const Real rho = std::sqrt(std::max<Real>(0, r1 * r1 - kernel::Dot3(am, am)));
  Point3 across, unused;
  kernel::OrthoBasis3(d, across, unused, false);
  kernel::ScaleTo3(across, rho);
  const std::uint16_t tag = step.SharedTag(a, b);
  const int centre = step.AddPoint(m, tag);
  // Chained so that one check covers both additions: a failed centre skips the second point.
  const int onCircle = centre < 0 ? -1 : step.AddPoint(m + across, tag);
  if (onCircle < 0) return step.Fail(engine::kMsgNoMoreRoom);
  // A great circle of the first sphere has its centre at A: its axis runs to B instead.
  const int axis = rho < r1 - kernel::SnapTolerance ? a : b;
  kernel::SurfaceRecord circle;
  kernel::InitSurfaceRecord(circle, kernel::kSurfaceCircle, Index(centre), Index(axis), rho, 1, 0, 0,
                            Index(onCircle), -1);
  step.AddSurface(circle, 0);
  // "MN = (sphere AB) intersect (sphere CD)"
  const auto items = std::to_array<std::int16_t>({kSecondNewest, kNewest,
                                                  ' ',           '=',
                                                  ' ',           '(',
                                                  kWord,         kWordSphere,
                                                  ' ',           kFirstText,
                                                  ')',           ' ',
                                                  kWord,         kWordIntersect,
                                                  ' ',           '(',
                                                  kWord,         kWordSphere,
                                                  ' ',           kSecondText,
                                                  ')',           engine::kTemplateEnd});
  step.Describe(out, items);
  return 0;
}

// Kind 376: the curve on a cylinder, frustum or cone cut by a sphere, framed from the foot of the
// sphere's centre on the solid's axis.
int DoSphereCylinderIntersection(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {1, 0, 1});
  step.NumberOldFigure(1);
  if (const int code = step.Begin(); code != 0) return code;
  const std::array<RecordOperands, 2> operands{RecordOperands{0, 0, 2, -1, 7}, RecordOperands{1, 2, 4, 6, 8}};
  std::array<int, 2> found{};
  FindIntersectionRecords(step, operands, found);
  const kernel::SurfaceRecord* sphere =
      RecordOfKind(step, found[0], kernel::kSurfaceSphere, kernel::kSurfaceSphere);
  const kernel::SurfaceRecord* solid =
      RecordOfKind(step, found[1], kernel::kSurfaceCylinder, kernel::kSurfaceCone);
  // Each check in turn; the last that fails decides.
  int code = 0;
  if (sphere == nullptr || solid == nullptr) code = engine::kMsgCouldNotFind;
  Point3 foot;
  // The points are checked even when a record was missing, so a missing point or coincident axis
  // points override kMsgCouldNotFind.
  if (!PointsExist(step, {0, 1, 2, 3})) {
    code = engine::kMsgCouldNotFind;
  } else {
    const engine::FigureTables& t = step.tables();
    Real along = 0;
    // Projects the sphere's centre onto the line from base to top; foot becomes the frame point,
    // while along is not used.
    if (!kernel::ProjectOnLine3(t.xyz[step.PointOperand(0)], t.xyz[step.PointOperand(2)],
                                t.xyz[step.PointOperand(3)], foot, along)) {
      code = kMsgCoincidentPoints;
    }
  }
  if (code != 0) return step.Fail(code);
  const engine::FigureTables& t = step.tables();
  const int c = step.PointOperand(0);
  const int base = step.PointOperand(2);
  const int top = step.PointOperand(3);
  // The curve's frame runs from this point on the axis to the sphere's centre.
  const int onAxis = step.AddPoint(foot, step.SharedTag(c, base, top));
  if (onAxis < 0) return step.Fail(engine::kMsgNoMoreRoom);
  kernel::SurfaceRecord curve;
  // The record holds the sphere's centre, the foot, the sphere's radius taken from operand 1, the
  // solid's three parameters, and the axis ends.
  kernel::InitSurfaceRecord(curve, kernel::kSurfaceCylinderSphereCurve, Index(c), Index(onAxis),
                            kernel::Dist3(t.xyz[c], t.xyz[step.PointOperand(1)]), solid->param0,
                            solid->param1, solid->param2, Index(base), Index(top));
  step.AddSurface(curve, 0);
  const int solidKind = static_cast<std::int16_t>(step.record().operands[kSolidKindOperand]);
  // Any kind other than frustum or cone in operand 6 is described as a cylinder.
  const std::int16_t word = solidKind == kernel::kSurfaceFrustum ? kWordFrustum
                            : solidKind == kernel::kSurfaceCone  ? kWordCone
                                                                 : kWordCylinder;
  // "(sphere AB) intersect (cylinder CD)"
  const auto items =
      std::to_array<std::int16_t>({'(', kWord, kWordSphere, ' ', kFirstText, ')', ' ', kWord, kWordIntersect,
                                   ' ', '(', kWord, word, ' ', kSecondText, ')', engine::kTemplateEnd});
  step.Describe(out, items);
  return 0;
}

// Kind 388: the arc of the circle where a sphere meets a disk's plane, limited to the part inside
// the disk.
int DoSphereDiskIntersection(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {3, 0, 1});
  step.NumberOldFigure(1);
  if (const int code = step.Begin(); code != 0) return code;
  const bool byIndex = engine.fileVersion < kSurfacesByPointsFileVersion;
  const std::array<RecordOperands, 2> operands{RecordOperands{0, 0, 2, -1, 6}, RecordOperands{1, 2, 3, 5, 7}};
  std::array<int, 2> found{};
  FindIntersectionRecords(step, operands, found);
  const kernel::SurfaceRecord* sphere =
      RecordOfKind(step, found[0], kernel::kSurfaceSphere, kernel::kSurfaceSphere);
  const kernel::SurfaceRecord* disk =
      RecordOfKind(step, found[1], kernel::kSurfaceDisk, kernel::kSurfaceDisk);
  if (byIndex) {
    // The records named by index had to be shown; the step keeps the sphere's cut level.
    if (sphere != nullptr && !sphere->active) sphere = nullptr;
    if (disk != nullptr && !disk->active) disk = nullptr;
    if (sphere != nullptr) step.step().parameters[0] = sphere->param1;
  }
  if (sphere == nullptr || disk == nullptr || !PointsExist(step, {0, 2, 3})) {
    return step.Fail(engine::kMsgCouldNotFind);
  }
  const engine::FigureTables& t = step.tables();
  const Point3& c = t.xyz[step.PointOperand(0)];
  const Point3& diskCentre = t.xyz[step.PointOperand(2)];
  const Real r = sphere->param0;
  const Real diskRadius = disk->param0;
  Point3 normal = disk->w;
  // The disk's w copy is made unit length; a zero vector fails.
  if (!kernel::Normalize3(normal)) return step.Fail(engine::kMsgInconsistentData);
  // F, the foot of the sphere's centre on the disk's plane, at the signed height h above C.
  Point3 f;
  Real h = 0;
  if (!kernel::ProjectOnLine3(diskCentre, c, c + normal, f, h))
    return step.Fail(engine::kMsgInconsistentData);
  // The plane lies farther than r from the centre, so it misses the sphere.
  if (std::fabs(h) > r) return step.Fail(kMsgNothingToShow);
  Real rho2 = r * r - h * h;
  // Tiny squared radii are snapped to 0 so a touching plane gives a point circle.
  if (rho2 < kernel::NullTolerance) rho2 = 0;
  const Real rho = std::sqrt(rho2);
  const Real d = kernel::Dist3(diskCentre, f);
  // The circle and the disk do not meet: side by side, or the circle around the whole disk.
  if (diskRadius + rho < d || rho > d + diskRadius) return step.Fail(kMsgNothingToShow);

  // The arc starts from the direction towards the disk's centre, turned back by half its angle.
  Point3 toCentre = diskCentre - f;
  // ScaleTo3 fails when F is the disk's centre (d is 0); any direction from OrthoBasis3 in the
  // plane is then used.
  if (!kernel::ScaleTo3(toCentre, rho)) {
    Point3 unused;
    kernel::OrthoBasis3(normal, toCentre, unused, false);
    kernel::ScaleTo3(toCentre, rho);
  }
  Point3 start = f + toCentre;
  Real turns = 1;
  // Otherwise the whole circle lies in the disk and turns stays 1. Both d and rho are nonzero
  // here, since zero values were rejected above, so the division is defined.
  if (rho + d > diskRadius) {
    Point3 side = kernel::Cross3(normal, toCentre);
    kernel::ScaleTo3(side, rho);
    // Law of cosines at F for the crossing of circle and rim: for d 1, rho 1, disk radius 1, cosA
    // = (1 + 1 - 1) / 2 = 0.5, a = pi / 3 and turns = 1/6.
    const Real cosA = std::clamp<Real>((d * d + rho * rho - diskRadius * diskRadius) / (2 * d * rho), -1, 1);
    const Real a = std::acos(cosA);
    // side has length rho and is at right angles to toCentre in the plane, so start lies on the
    // circle at angle a from toCentre.
    start = f + cosA * toCentre - std::sin(a) * side;
    turns = a / kernel::TwoPi;
  }
  const std::uint16_t tag = step.SharedTag(step.PointOperand(0), step.PointOperand(2), step.PointOperand(3));
  const int centre = step.AddPoint(f, tag);
  const int axis = centre < 0 ? -1 : step.AddPoint(f + normal, tag);
  // Chained like the sphere-sphere points: one failure skips the remaining additions and the
  // single check below reports it.
  const int first = axis < 0 ? -1 : step.AddPoint(start, tag);
  if (first < 0) return step.Fail(engine::kMsgNoMoreRoom);
  kernel::SurfaceRecord arc;
  // The arc record's last point is the disk's operand 3.
  kernel::InitSurfaceRecord(arc, kernel::kSurfaceSphereDiskArc, Index(centre), Index(axis), rho, turns, 0, 0,
                            Index(first), Index(step.PointOperand(3)));
  step.AddSurface(arc, 0);
  // "(sphere AB) intersect (disk (...)) = FGH"
  const auto items = std::to_array<std::int16_t>({'(',
                                                  kWord,
                                                  kWordSphere,
                                                  ' ',
                                                  kFirstText,
                                                  ')',
                                                  ' ',
                                                  kWord,
                                                  kWordIntersect,
                                                  ' ',
                                                  '(',
                                                  kWord,
                                                  kWordDisk,
                                                  ' ',
                                                  kSecondText,
                                                  ')',
                                                  ' ',
                                                  '=',
                                                  ' ',
                                                  kNewestNames,
                                                  3,
                                                  engine::kTemplateEnd});
  step.Describe(out, items);
  return 0;
}

}  // namespace solid
