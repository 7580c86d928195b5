#include "kernel/disk_motion.h"

#include <cmath>
#include <complex>

namespace kernel {

namespace {

using Complex = std::complex<Real>;

Complex C(Point2 p) { return {p.x, p.y}; }
Point2 P(Complex z) { return {z.real(), z.imag()}; }

// How far the two places may lie from being the images of the centre and (1/2, 0) under a motion.
constexpr Real kDistanceTolerance = static_cast<Real>(1e-9);

}  // namespace

std::optional<DiskMotion> DiskMotionTaking(Point2 centre, Point2 half) {
  const Complex m0 = C(centre);
  const Complex m1 = C(half);
  if (!(std::norm(m0) < 1) || !(std::norm(m1) < 1)) return std::nullopt;
  // m1 - m0 = u (1/2) (1 - m1 conj(m0)), from M(1/2) with b = conj(u) m0.
  const Complex scaled = (m1 - m0) / (static_cast<Real>(0.5) * (static_cast<Real>(1) - m1 * std::conj(m0)));
  const Real size = std::abs(scaled);
  if (!(std::fabs(size - 1) <= kDistanceTolerance)) return std::nullopt;
  const Complex u = scaled / size;
  DiskMotion m;
  m.u = P(u);
  m.b = P(std::conj(u) * m0);
  return m;
}

Point2 ApplyDiskMotion(const DiskMotion& m, Point2 z) {
  const Complex b = C(m.b);
  const Complex w = C(z);
  return P(C(m.u) * (w + b) / (static_cast<Real>(1) + std::conj(b) * w));
}

Point2 ApplyInverseDiskMotion(const DiskMotion& m, Point2 w) {
  const Complex b = C(m.b);
  const Complex v = C(w) * std::conj(C(m.u));
  return P((v - b) / (static_cast<Real>(1) - std::conj(b) * v));
}

DiskMotion ComposeDiskMotions(const DiskMotion& second, const DiskMotion& first) {
  // first = T after the turn u1, T the motion without a turn taking the centre to a = u1 b1;
  // second after T is z -> u (z + b') / (1 + conj(b') z) with k = 1 + b conj(a), u = u2 k / conj(k)
  // and b' = (a + b2) / k; after the turn u1 that is u u1 (z + b' / u1) / (1 + conj(b' / u1) z).
  const Complex u1 = C(first.u);
  const Complex a = u1 * C(first.b);
  const Complex b2 = C(second.b);
  const Complex k = static_cast<Real>(1) + b2 * std::conj(a);
  const Complex u = C(second.u) * k / std::conj(k);
  DiskMotion m;
  m.u = P(u * u1);
  m.b = P((a + b2) / k * std::conj(u1));
  return m;
}

}  // namespace kernel
