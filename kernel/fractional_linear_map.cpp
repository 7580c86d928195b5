/*
 * Each map is kept as the four complex coefficients of a 2x2 matrix, so inverting is taking the
 * adjugate and following one map by another is a matrix product. The map carrying three points
 * onto three others is the one taking the first three to 0, 1 and infinity, followed by the
 * inverse of the one doing so for the second three.
 */
#include "kernel/fractional_linear_map.h"

namespace kernel {

namespace {

using Complex = std::complex<Real>;

Complex Of(const Point2& p) { return {p.x, p.y}; }

// The map carrying z0, z1, z2 onto 0, 1 and infinity: (z - z0)(z1 - z2) / ((z - z2)(z1 - z0)).
FractionalLinearMap ToZeroOneInfinity(const Complex& z0, const Complex& z1, const Complex& z2) {
  return {z1 - z2, -z0 * (z1 - z2), z1 - z0, -z2 * (z1 - z0)};
}

// The adjugate, not divided by the determinant: scaling all four coefficients leaves the map
// unchanged.
FractionalLinearMap Inverse(const FractionalLinearMap& m) { return {m.d, -m.b, -m.c, m.a}; }

FractionalLinearMap Then(const FractionalLinearMap& first, const FractionalLinearMap& second) {
  return {second.a * first.a + second.b * first.c, second.a * first.b + second.b * first.d,
          second.c * first.a + second.d * first.c, second.c * first.b + second.d * first.d};
}

}  // namespace

Point2 FractionalLinearMap::operator()(const Point2& p) const {
  const Complex z = Of(p);
  const Complex w = (a * z + b) / (c * z + d);
  return {w.real(), w.imag()};
}

bool FractionalLinearMapCarrying(const std::array<Point2, 3>& from, const std::array<Point2, 3>& to,
                                 FractionalLinearMap& map) {
  for (const auto* three : {&from, &to}) {
    const std::array<Point2, 3>& p = *three;
    if (p[0] == p[1] || p[1] == p[2] || p[0] == p[2]) return false;
  }
  map = Then(ToZeroOneInfinity(Of(from[0]), Of(from[1]), Of(from[2])),
             Inverse(ToZeroOneInfinity(Of(to[0]), Of(to[1]), Of(to[2]))));
  return true;
}

}  // namespace kernel
