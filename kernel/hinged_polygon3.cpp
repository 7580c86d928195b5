/*
 * Gives polygon shapes in their own plane relative to their first edge, either regular or read off
 * a polygon in space, and lays such a shape on a triangle's edge at a chosen dihedral angle. A
 * nonzero integer result is a message number for the caller.
 */
#include "kernel/hinged_polygon3.h"

#include <cmath>

#include "kernel/vector3.h"

namespace kernel {

namespace {

constexpr int kMsgCoincidentPoints = 127;
constexpr int kMsgCollinearPoints = 129;

}  // namespace

std::vector<Point2> RegularPolygonShape(int n) {
  std::vector<Point2> shape;
  if (n < 3) return shape;
  const Real step = Pi / n;
  const Real side = std::sin(step);
  for (int j = 0; j < n; ++j) {
    // For n = 4, step pi / 4: vertex 2 lies at angle pi / 4 and distance sqrt(2), giving (1, 1);
    // vertex 3 lies at angle pi / 2 and distance 1, giving (0, 1).
    const Real angle = (j - 1) * step;
    const Real distance = std::sin(j * step) / side;
    shape.push_back(j == 0 ? Point2{0, 0} : Point2{distance * std::cos(angle), distance * std::sin(angle)});
  }
  // Set exactly, since the formula gives this point only to within rounding.
  shape[1] = {1, 0};
  return shape;
}

int PolygonShape3(std::span<const Point3> polygon, std::vector<Point2>& shape) {
  shape.clear();
  if (polygon.size() < 2) return kMsgCollinearPoints;
  const Point3& origin = polygon[0];
  Point3 along = polygon[1] - origin;
  const Real edge = std::sqrt(Dot3(along, along));
  if (!Normalize3(along)) return kMsgCoincidentPoints;
  Point3 area{0, 0, 0};
  // The fan cross products from vertex 0 sum to twice the vector area, whose direction is the
  // normal by the right-hand rule; across = area x along then points into the inside.
  for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
    area = area + Cross3(polygon[k] - origin, polygon[k + 1] - origin);
  }
  if (!Normalize3(area)) return kMsgCollinearPoints;
  const Point3 across = Cross3(area, along);
  for (const Point3& p : polygon) {
    const Point3 d = p - origin;
    shape.push_back({Dot3(d, along) / edge, Dot3(d, across) / edge});
  }
  return 0;
}

int PlaceHingedShape3(const Point3& a, const Point3& b, const Point3& c, Real angle, std::span<const Point2> shape,
                      std::vector<Point3>& vertices) {
  vertices.clear();
  const Point3 ab = b - a;
  Point3 normal = Cross3(ab, c - a);
  Point3 along = ab;
  if (!Normalize3(normal) || !Normalize3(along)) return kMsgCollinearPoints;
  // The unit vector in the plane of abc perpendicular to ab, towards c, turned about ab by the angle.
  const Point3 towardsC = Cross3(normal, along);
  const Point3 across = std::cos(angle) * towardsC + std::sin(angle) * normal;
  const Real side = std::sqrt(Dot3(ab, ab));
  for (std::size_t j = 0; j < shape.size(); ++j) {
    // Vertices 0 and 1 are exactly a and b, whatever the first two shape entries hold.
    vertices.push_back(j == 0 ? a : j == 1 ? b : a + side * (shape[j].x * along + shape[j].y * across));
  }
  return 0;
}

}  // namespace kernel
