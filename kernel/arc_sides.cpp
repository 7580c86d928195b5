#include "kernel/arc_sides.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kernel {

namespace {

// The products are taken apart from the point and added otherwise than the point's own; both
// round within a few units of the last place of their largest term, and a walk of rotations
// keeps c^2 + s^2 within a few thousand units of 1. These margins stand far above that and far
// below anything a picture shows.
constexpr Real kRelativeMargin = static_cast<Real>(1e-9);
// InsideUnitBall counts a point as inside when its squared length falls 1e-13 short of 1; the
// points of the sphere stand that far above the limit, the quick answer a tenth of it.
constexpr Real kInsideLimit = 1 - static_cast<Real>(1e-13);
constexpr Real kLengthBand = static_cast<Real>(1e-14);
// What rounding the products, cosines and sines to double may change in the product with the
// observer, relative to its terms, with room to spare (the margins stand at 1e-9).
constexpr double kDoubleSlack = 1e-12;

// A vector in double. The products of a circle's sides are taken in double: their rounding, a few
// units of the last place of the largest term, lies far within the margins and the band.
struct Vector {
  double x, y, z;
  explicit Vector(const Point3& p)
      : x(static_cast<double>(p.x)), y(static_cast<double>(p.y)), z(static_cast<double>(p.z)) {}
};
double Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const Vector& v) { return std::sqrt(Dot(v, v)); }

}  // namespace

ArcSides MeasureArcSides(const Point3& C, const Point3& U, const Point3& V, const Point3& observer) {
  const Vector c(C), u(U), v(V), o(observer);
  ArcSides sides;
  sides.toObserver0 = Dot(c, o);
  sides.toObserverC = Dot(u, o);
  sides.toObserverS = Dot(v, o);
  const double reach = Length(c) + Length(u) + Length(v);
  sides.observerMargin = kRelativeMargin * (1 + reach * Length(o));
  // |C + c U + s V|^2 = |C|^2 + c^2 |U|^2 + s^2 |V|^2 + 2c C.U + 2s C.V + 2cs U.V, at least this
  // on the unit circle of (c, s).
  const double least = Dot(c, c) + std::min(Dot(u, u), Dot(v, v)) - 2 * std::fabs(Dot(c, u)) -
                       2 * std::fabs(Dot(c, v)) - std::fabs(Dot(u, v));
  sides.outsideBall = least > kInsideLimit + kLengthBand * (1 + reach * reach);
  return sides;
}

ArcPointSideTest::ArcPointSideTest(const ArcSides& sides)
    : o0_(static_cast<double>(sides.toObserver0)),
      oc_(static_cast<double>(sides.toObserverC)),
      os_(static_cast<double>(sides.toObserverS)),
      outside_(sides.outsideBall) {
  // The rounding of the products and of the cosines and sines to double, far within the margin.
  const double slack = kDoubleSlack * (1 + std::fabs(o0_) + std::fabs(oc_) + std::fabs(os_));
  hidden_ = static_cast<double>(1 - sides.observerMargin) - slack;
  facing_ = static_cast<double>(1 + sides.observerMargin) + slack;
}

ArcEnds MeasureArcEnds(Real t0, Real t1) {
  const double from = static_cast<double>(std::min(t0, t1));
  const double to = static_cast<double>(std::max(t0, t1));
  return {std::cos(from), std::sin(from), std::cos(to), std::sin(to), to - from};
}

bool ArcSurelyHidden(const ArcSides& sides, const ArcEnds& ends) {
  // toObserver = toObserver0 + (c, s) . (cos t, sin t): its greatest value on the arc is the
  // length of (c, s) where the arc passes the direction of (c, s), else the greater of the ends';
  // in double precision, far within the margin.
  const double c = static_cast<double>(sides.toObserverC);
  const double s = static_cast<double>(sides.toObserverS);
  // Where the direction lies from the first end (counterclockwise within a half turn when not
  // negative) and the last end from it.
  const double pastFrom = ends.cosFrom * s - ends.sinFrom * c;
  const double beforeTo = c * ends.sinTo - s * ends.cosTo;
  constexpr double kHalfTurn = std::numbers::pi;
  const bool passesTop = ends.sweep >= 2 * kHalfTurn ||
                         (ends.sweep <= kHalfTurn ? pastFrom >= 0 && beforeTo >= 0 : pastFrom >= 0 || beforeTo >= 0);
  const double greatest = passesTop ? std::sqrt(c * c + s * s)
                                    : std::max(c * ends.cosFrom + s * ends.sinFrom, c * ends.cosTo + s * ends.sinTo);
  return sides.toObserver0 + greatest < 1 - 2 * sides.observerMargin;
}

}  // namespace kernel
