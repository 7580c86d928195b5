// Cylinders, frustums and cones, the sphere inscribed in a cone, and the spheres that touch a cone
// and a cutting plane.
#include "solid/cone_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kernel/cone_spheres3.h"
#include "kernel/constants.h"
#include "kernel/frames3.h"
#include "kernel/vector3.h"

namespace solid {

namespace {

using kernel::SurfaceRecord;

constexpr std::int16_t kWord = 5;
constexpr std::int16_t kName = 6;
constexpr std::int16_t kFirstText = 1;
constexpr std::int16_t kSecondText = 2;
constexpr std::int16_t kThirdText = 3;
constexpr std::int16_t kWordRadius = 169;
constexpr std::int16_t kWordHeight = 741;
constexpr std::int16_t kWordSphere = 744;
constexpr std::int16_t kWordCylinder = 750;
constexpr std::int16_t kWordAxis = 763;
constexpr std::int16_t kWordFrustum = 764;
constexpr std::int16_t kWordCone = 765;
constexpr std::int16_t kWordInscribedInCone = 768;

constexpr int kMsgCoincidentPoints = 127;

// Solid types of kind 351 (operand 0), which are also the kinds of their surface records.
constexpr int kCylinder = kernel::kSurfaceCylinder;
constexpr int kFrustum = kernel::kSurfaceFrustum;
constexpr int kCone = kernel::kSurfaceCone;

std::int16_t Item(int i) {
  return static_cast<std::int16_t>(i);
}

SurfaceRecord Record(int kind, int p0, int p1, Real a, Real b, Real c, Real d, int p2) {
  SurfaceRecord s;
  kernel::InitSurfaceRecord(s, static_cast<std::int16_t>(kind), static_cast<std::int16_t>(p0),
                            static_cast<std::int16_t>(p1), a, b, c, d, static_cast<std::int16_t>(p2), -1);
  return s;
}

// An end disk of the solid about centre, its normal towards the other end.
SurfaceRecord EndDisk(int centre, int otherEnd, Real r, int rim) {
  return Record(kernel::kSurfaceDisk, centre, otherEnd, r, 1, 0, 0, rim);
}

// A circle of contact, its frame spanned by the radius to the rim point as a disk's is.
int AddContactCircle(SurfaceStep& step, int centre, int axisPoint, Real r, int rim, int offset) {
  return step.AddSurface(Record(kernel::kSurfaceCircle, centre, axisPoint, r, 1, -1, -1, rim), offset);
}

// The height of the apex above the base: a cylinder's lies out of reach.
Real ApexHeight(Real r1, Real r2, Real height) {
  if (std::fabs(r1 - r2) <= kernel::SnapTolerance) return 2 * kernel::HugeReal;
  return height * r1 / (r1 - r2);
}

// "sphere OM inscribed in cone MV"
void DescribeSphereInCone(SurfaceStep& step, std::string* out, int centre, int base, int apex) {
  const auto items = std::to_array<std::int16_t>({kWord, kWordSphere, ' ', kName, Item(centre), kName,
                                                  Item(base), ' ', kWord, kWordInscribedInCone, ' ', kName,
                                                  Item(base), kName, Item(apex), engine::kTemplateEnd});
  step.Describe(out, items);
}

}  // namespace

int DoCylinderConeFrustum(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place,
                          std::string* out) {
  const kernel::ConstructionRecord& record = *engine.current();
  const int type = static_cast<std::int16_t>(record.operands[0]);
  const bool free = static_cast<std::int16_t>(record.operands[1]) < 0;
  const bool cone = type == kCone;
  // What success makes: the two ends of a free solid, and a rim point for each end disk.
  const int points = (free ? 2 : 0) + (cone ? 1 : 2);
  const int records = cone ? 2 : 3;
  // A failed step keeps the room its command reserved (operand 3), at most a free solid's.
  constexpr int kMostPoints = 4;
  const int reserved = std::clamp<int>(static_cast<std::int16_t>(record.operands[3]), 0, kMostPoints);
  SurfaceStep step(engine, model, {reserved, 0, records});
  step.NumberOldFigure(records);
  if (const int code = step.Begin(); code != 0) return code;
  if (type < kCylinder || type > kCone || reserved != points) return step.Fail(engine::kMsgInconsistentData);

  // Every test runs; a later failure replaces the message of an earlier one.
  int code = 0;
  Real r1 = 0;
  Real h = 0;
  Real r2 = 0;
  int a = -1;
  int b = -1;
  if (step.Compile(record.text[0], r1, TextRule::kRefusePositive) != 0) code = engine::kMsgCannotUnderstand;
  engine::FigureTables& t = step.tables();
  if (!free) {
    a = step.PointOperand(1);
    b = step.PointOperand(2);
    if (a < 0 || b < 0) {
      code = engine::kMsgCouldNotFind;
    } else {
      h = kernel::Dist3(t.xyz[a], t.xyz[b]);
    }
  } else if (step.Compile(record.text[1], h, TextRule::kRefusePositive) != 0) {
    code = engine::kMsgCannotUnderstand;
  }
  if (type == kCylinder) {
    r2 = r1;
  } else if (type == kFrustum && step.Compile(record.text[2], r2, TextRule::kRefusePositive) != 0) {
    code = engine::kMsgCannotUnderstand;
  }
  // With the flag a free frustum or cone is given by its slant height.
  const bool slant = free && type != kCylinder && record.flag != 0;
  if (code == 0) {
    if (!(r1 >= kernel::SnapTolerance) || !(r2 >= 0) || !(std::fabs(h) >= kernel::SnapTolerance)) {
      code = engine::kMsgPositiveValue;
    } else if (slant && std::fabs(h) < std::fabs(r1 - r2) + kernel::SnapTolerance) {
      code = engine::kMsgInconsistentData;
    }
  }
  if (code != 0) return step.Fail(code);

  // The slant becomes the vertical height at every run, so the solid keeps its shape when it is
  // dragged, undone or loaded.
  if (slant) h = std::copysign(std::sqrt(h * h - (r1 - r2) * (r1 - r2)), h);
  Point3 across{1, 0, 0};
  std::uint16_t tag = 0;
  if (free) {
    // The solid stands on its base point, or hangs below it for a negative height.
    tag = step.NewSolidTag();
    const Real m = std::max(r1, r2);
    a = step.AddAnchor(step.building() ? place({-m, -m, 0}, {m, m, h}) : Point3{}, tag);
    b = a < 0 ? -1 : step.AddPoint(t.xyz[a] + Point3{0, 0, h}, tag);
    if (b < 0) return step.Fail(engine::kMsgNoMoreRoom);
  } else {
    Point3 unused;
    kernel::OrthoBasis3(t.xyz[b] - t.xyz[a], across, unused, false);
    tag = step.SharedTag(a, b);
  }
  const Real height = std::fabs(h);
  step.AddSurface(Record(type, a, b, r1, r2, height, ApexHeight(r1, r2, height), -1), 0);
  kernel::ScaleTo3(across, r1);
  const int rim1 = step.AddPoint(t.xyz[a] + across, tag);
  if (rim1 < 0) return step.Fail(engine::kMsgNoMoreRoom);
  step.AddSurface(EndDisk(a, b, r1, rim1), 1);
  if (!cone) {
    kernel::ScaleTo3(across, r2);
    const int rim2 = step.AddPoint(t.xyz[b] + across, tag);
    if (rim2 < 0) return step.Fail(engine::kMsgNoMoreRoom);
    step.AddSurface(EndDisk(b, a, r2, rim2), 2);
  }

  // "AB = frustum axis; radius 3; height 4; radius 1"
  const std::int16_t word = type == kCylinder ? kWordCylinder : type == kFrustum ? kWordFrustum : kWordCone;
  std::vector<std::int16_t> items = {kName, Item(a), kName, Item(b),     ' ',   '=',
                                     ' ',   kWord,   word,  ' ',         kWord, kWordAxis,
                                     ';',   ' ',     kWord, kWordRadius, ' ',   kFirstText};
  if (free) items.insert(items.end(), {';', ' ', kWord, kWordHeight, ' ', kSecondText});
  if (type == kFrustum) items.insert(items.end(), {';', ' ', kWord, kWordRadius, ' ', kThirdText});
  items.push_back(engine::kTemplateEnd);
  step.Describe(out, items);
  return 0;
}

int DoSphereInCone(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {3, 0, 2});
  step.NumberOldFigure(2);
  if (const int code = step.Begin(); code != 0) return code;
  int code = 0;
  const int m = step.PointOperand(0);
  const int v = step.PointOperand(1);
  if (m < 0 || v < 0) code = engine::kMsgCouldNotFind;
  // The radius test follows the compile test and replaces its message.
  Real r = 0;
  if (step.Compile(step.record().text[0], r, TextRule::kRefusePositive) != 0) {
    code = engine::kMsgCannotUnderstand;
    r = 0;
  }
  if (!(r >= kernel::NullTolerance)) code = engine::kMsgPositiveValue;
  engine::FigureTables& t = step.tables();
  if (m >= 0 && v >= 0 && kernel::Dist3(t.xyz[m], t.xyz[v]) < kernel::SnapTolerance)
    code = kMsgCoincidentPoints;
  if (code != 0) return step.Fail(code);

  const kernel::SphereInCone3 found = kernel::SphereInCone(t.xyz[m], t.xyz[v], r);
  const std::uint16_t tag = step.SharedTag(m, v);
  const int o = step.AddPoint(found.centre, tag);
  if (o < 0) return step.Fail(engine::kMsgNoMoreRoom);
  // The sphere touches the base at M.
  step.AddSurface(Record(kernel::kSurfaceSphere, o, m, found.radius, -1, 0, 0, -1), 0);
  const int p = step.AddPoint(found.contact.centre, tag);
  const int e = p < 0 ? -1 : step.AddPoint(found.contact.rim, tag);
  if (e < 0) return step.Fail(engine::kMsgNoMoreRoom);
  AddContactCircle(step, p, v, found.contact.radius, e, 1);
  DescribeSphereInCone(step, out, o, m, v);
  return 0;
}

int DoDandelinSpheres(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {4, 0, 2});
  step.NumberOldFigure(2);
  if (const int code = step.Begin(); code != 0) return code;
  const kernel::ConstructionRecord& record = step.record();
  int code = 0;
  Real r = 0;
  if (step.Compile(record.text[0], r, TextRule::kRefusePositive) != 0) {
    code = engine::kMsgCannotUnderstand;
    r = 0;
  }
  if (!(r >= kernel::NullTolerance)) code = engine::kMsgPositiveValue;
  // Base centre M, apex V and three points of the cutting plane.
  std::array<int, 5> given{};
  for (std::size_t k = 0; k < given.size(); ++k) {
    given[k] = step.PointOperand(static_cast<int>(k));
    if (given[k] < 0) code = engine::kMsgCouldNotFind;
  }
  engine::FigureTables& t = step.tables();
  kernel::DandelinSphere3 found;
  if (code == 0) {
    const auto at = [&](std::size_t k) { return t.xyz[given[k]]; };
    code = kernel::SolveDandelinSphere(at(0), at(1), r, at(2), at(3), at(4), record.flag != 0, found);
  }
  if (code != 0) return step.Fail(code);

  const int m = given[0];
  const int v = given[1];
  const std::uint16_t tag = step.SharedTag(m, v);
  const int o = step.AddPoint(found.centre, tag);
  const int f = o < 0 ? -1 : step.AddPoint(found.focus, tag);
  const int c = f < 0 ? -1 : step.AddPoint(found.contact.centre, tag);
  const int e = c < 0 ? -1 : step.AddPoint(found.contact.rim, tag);
  if (e < 0) return step.Fail(engine::kMsgNoMoreRoom);
  // The sphere's pole is the point where it touches the plane.
  step.AddSurface(Record(kernel::kSurfaceSphere, o, f, found.radius, -1, 0, 0, -1), 0);
  AddContactCircle(step, c, v, found.contact.radius, e, 1);
  DescribeSphereInCone(step, out, o, m, v);
  return 0;
}

}  // namespace solid
