/*
 * Turns each measuring term of an expression's tokens into one value token. The scan stops at a
 * keyword or label; CollectMeasuringGroup gathers the group's points, and Fits checks their count
 * against the keyword. The positions are then copied into a scratch array, and MeasureGroup, or
 * MeasureAcrossBar for a group split by a bar, computes the value and its kind. The term's later
 * tokens are erased and its first overwritten, so the scan resumes just after the new value. The
 * spherical flag switches distances, "<" angles and polygon measures to those of the unit sphere.
 */
#include "solid/space_measuring_terms.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "engine/polygon_areas.h"
#include "kernel/polygon_measures3.h"
#include "kernel/space_angles.h"
#include "kernel/sphere_kernels.h"
#include "kernel/vector3.h"
#include "plane/measuring_terms.h"

namespace solid {

namespace {

using engine::ExprTokenArray;
using engine::ExprValue;
using engine::ValueKind;
using kernel::Point3;
using kernel::Real;
using plane::MeasuringGroup;
namespace code = engine::code;

// The message numbers returned: 1 for a malformed term, 6 for a malformed range.
constexpr int kMalformed = 1;
constexpr int kBadRange = 6;
const Real kDegreesPerRadian = 180 / kernel::Pi;

// Codes from kLabelBase up are point labels; anything below is an operator, a keyword or a value.
bool IsLabel(std::uint16_t c) { return c >= code::kLabelBase; }

// '<' is the only plain character among the keywords; the others are engine codes.
bool IsSpaceKeyword(std::uint16_t c) {
  switch (c) {
    case '<':
    case code::kSolidVolume:
    case code::kConeVolume:
    case code::kSector:
    case code::kCircle:
    case code::kFirstCoord:
    case code::kSecondCoord:
    case code::kThirdCoord:
    case code::kPerimeter:
    case code::kArc:
    case code::kDoubleAngle:
      return true;
    default:
      return false;
  }
}

// Whether the group's points fit its keyword (0 for a group of labels alone). A bar splits two
// vectors (2 | 2), a line and a plane (2 | 3, 3 | 2) or two planes (3 | 3), in a group without
// keyword.
bool Fits(std::uint16_t keyword, const MeasuringGroup& group) {
  // With a bar, only a group without a keyword may have one, and only a single bar: it must follow
  // 2 or 3 points and leave 2 or 3 after it, so the total is 4, 5 or 6.
  const int n = group.count;
  if (group.bars > 0) {
    if (keyword != 0 || group.bars > 1) return false;
    const int a = group.barAfter;
    return (a == 2 || a == 3) && n - a >= 2 && n - a <= 3;
  }
  // Without a bar each keyword takes a fixed count: one point for a coordinate, two for a circle
  // or solid volume, three for '<', an arc or a cone volume.
  switch (keyword) {
    case code::kFirstCoord:
    case code::kSecondCoord:
    case code::kThirdCoord: return n == 1;
    case code::kCircle:
    case code::kSolidVolume: return n == 2;
    case code::kSector: return n == 2 || n == 3;
    case '<':
    case code::kArc:
    case code::kConeVolume: return n == 3;
    case code::kPerimeter: return n >= 3;
    case code::kDoubleAngle: return n >= 4;
    // A bare group of labels takes any count: one is a point, two a distance, three or more a
    // polygon.
    default: return n >= 1;
  }
}

struct Measure {
  ExprValue value;
  ValueKind kind = ValueKind::kNumber;
};

// A plain measure fills only the first component of the value; the other two stay 0.
Measure Of(Real x, ValueKind kind) { return {{x, 0, 0}, kind}; }

// The points of one group, with room for the closing copies the polygon routines append.
using Scratch = std::array<Point3, plane::kMaxTermPoints + 3>;

// The angle forms with a bar: p holds the points, the first `before` of them ahead of the bar.
std::optional<Measure> MeasureAcrossBar(const Scratch& p, int n, int before) {
  // Four points can only be 2 | 2: the angle between B-A and D-C for "A B | C D", in degrees.
  if (n == 4) {
    const std::optional<Real> a = kernel::AngleOfVectors3(p[1] - p[0], p[3] - p[2]);
    if (!a) return std::nullopt;
    return Of(kDegreesPerRadian * *a, ValueKind::kAngle);
  }
  // Six points are 3 | 3: the angle between the two unit plane normals, kinded as a dihedral
  // angle.
  if (n == 6) {
    const std::optional<Point3> m = kernel::UnitPlaneNormal3(p[0], p[1], p[2]);
    const std::optional<Point3> w = kernel::UnitPlaneNormal3(p[3], p[4], p[5]);
    if (!m || !w) return std::nullopt;
    return Of(kDegreesPerRadian * *kernel::AngleOfVectors3(*m, *w), ValueKind::kDihedralAngle);
  }
  // A line of two points and a plane of three, in either order.
  const int line = before == 2 ? 0 : 3;
  // With five points the line is p0p1 and the plane p2 to p4 when two come before the bar;
  // otherwise the plane is p0 to p2 and the line p3p4.
  const int plane = before == 2 ? 2 : 0;
  const std::optional<Point3> normal = kernel::UnitPlaneNormal3(p[plane], p[plane + 1], p[plane + 2]);
  if (!normal) return std::nullopt;
  // The line's direction is measured against the plane's unit normal; a null direction gives
  // nothing, which the caller reports as malformed.
  const std::optional<Real> a = kernel::AngleOfDirectionAndPlane3(p[line + 1] - p[line], *normal);
  if (!a) return std::nullopt;
  return Of(kDegreesPerRadian * *a, ValueKind::kAngle);
}

// The value of a group whose points fit its keyword; nothing when an angle lacks a direction.
std::optional<Measure> MeasureGroup(std::uint16_t keyword, const MeasuringGroup& group, Scratch& p,
                                    bool spherical) {
  // The bar decides the form before the keyword does; Fits has already required a barred group to
  // have no keyword.
  const int n = group.count;
  if (group.bars > 0) return MeasureAcrossBar(p, n, group.barAfter);
  const auto distance = [&] { return kernel::Dist3(p[0], p[1]); };
  switch (keyword) {
    case code::kFirstCoord: return Of(p[0].x, ValueKind::kNumber);
    case code::kSecondCoord: return Of(p[0].y, ValueKind::kNumber);
    case code::kThirdCoord: return Of(p[0].z, ValueKind::kNumber);
    // The circle's length comes from the radius between the first two points: with d = 3 it is 6π,
    // about 18.85.
    case code::kCircle: return Of(2 * kernel::Pi * distance(), ValueKind::kLength);
    case code::kSector: {
      const Real d = distance();
      // Only the first two points set the radius, whether the group has two points or three.
      return Of(kernel::Pi * d * d, ValueKind::kArea);
    }
    // The arc is the radius p0p1 times the angle at p1 between p0 and p2, in radians.
    case code::kArc: return Of(distance() * kernel::AngleAt3(p[0], p[1], p[2]), ValueKind::kLength);
    case code::kSolidVolume:
      return Of(kernel::SphereVolume3(std::span<const Point3, 2>(p.data(), 2)), ValueKind::kVolume);
    case code::kConeVolume:
      return Of(kernel::ConeVolume3(std::span<const Point3, 3>(p.data(), 3)), ValueKind::kVolume);
    case code::kDoubleAngle:
      // The whole scratch array is passed, with its room for the closing copies, together with n -
      // 1.
      return Of(engine::SphericalPolygonAreaOfPoints3(std::span<Point3>(p), n - 1), ValueKind::kSolidAngle);
    case '<': {
      // Both arms need a direction.
      if (!kernel::AngleOfVectors3(p[0] - p[1], p[2] - p[1])) return std::nullopt;
      // On the sphere the spherical angle at the middle point is taken as a magnitude; in space
      // the plain angle at that point is used.
      const Real a = spherical ? std::fabs(kernel::SphericalAngleAt3(p[0], p[1], p[2], false))
                               : kernel::AngleAt3(p[0], p[1], p[2]);
      return Of(kDegreesPerRadian * a, ValueKind::kAngle);
    }
    default:
      break;
  }
  // A lone point yields all three coordinates as a point value.
  if (n == 1) return Measure{{p[0].x, p[0].y, p[0].z}, ValueKind::kPoint};
  if (n == 2) {
    const Real d = spherical ? kernel::SphericalDistance3(p[0], p[1]) : distance();
    // A distance puts the same length in the first two components.
    return Measure{{d, d, 0}, ValueKind::kLength};
  }
  Real area;
  Real perimeter;
  if (spherical) {
    const kernel::AreaPerimeter polygon = engine::SphericalPolygonArea3(std::span<Point3>(p), n - 1);
    area = polygon.area;
    perimeter = polygon.perimeter;
  } else {
    const kernel::PolygonMeasures3 polygon = kernel::ClosedPolyline3(std::span<Point3>(p), n - 1);
    area = polygon.area;
    perimeter = polygon.perimeter;
  }
  // Only the perimeter keyword picks the perimeter; a bare group of three or more points gives the
  // area.
  return keyword == code::kPerimeter ? Of(perimeter, ValueKind::kLength) : Of(area, ValueKind::kArea);
}

}  // namespace

int ResolveSpaceMeasuringTerms(ExprTokenArray& tokens, const engine::FigureTables& tables, bool spherical) {
  // One scratch array serves every group, and each group overwrites only its first count entries.
  Scratch points{};
  for (int k = 0; k < tokens.size(); ++k) {
    const std::uint16_t c = tokens[k].code;
    if (c == code::kArrow) return kBadRange;  // a range with no label before it
    const bool hasKeyword = IsSpaceKeyword(c);
    // Tokens that are neither a keyword nor a label are left as they stand.
    if (!hasKeyword && !IsLabel(c)) continue;

    // A keyword's group starts after it, while a bare group starts at its own first label.
    const MeasuringGroup group = plane::CollectMeasuringGroup(tokens, hasKeyword ? k + 1 : k, tables, true);
    if (group.error != 0) return group.error;
    const std::uint16_t keyword = hasKeyword ? c : 0;
    if (!Fits(keyword, group)) return kMalformed;
    // Positions are copied by the label indices the group resolved, in the group's order.
    for (int i = 0; i < group.count; ++i) {
      points[static_cast<std::size_t>(i)] =
          tables.xyz[static_cast<std::size_t>(group.points[static_cast<std::size_t>(i)])];
    }
    const std::optional<Measure> measure = MeasureGroup(keyword, group, points, spherical);
    if (!measure) return kMalformed;
    // The keyword, or the first point of a group without one, carries the value.
    if (group.end > k + 1) tokens.Erase(k + 1, group.end);
    tokens[k] = engine::MakeValueToken(measure->value, measure->kind);
  }

  // Minus signs are classified only after every term has become a value token.
  engine::MarkUnaryMinus(tokens);
  // An expression that is just "(" value ")" is cut to the value. The closing parenthesis is
  // erased first, so the opening one is still at index 0.
  if (tokens.size() == 3 && tokens[0].code == '(' && tokens[2].code == ')') {
    tokens.Erase(2, 3);
    tokens.Erase(0, 1);
  }
  return 0;
}

}  // namespace solid
