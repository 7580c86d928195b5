#include "kernel/ball_region_outline.h"

#include <algorithm>
#include <cmath>

#include "kernel/arc_points.h"
#include "kernel/constants.h"
#include "kernel/vector3.h"

namespace kernel {

namespace {

// Two points of the sphere this close (taxicab) are one point.
constexpr Real kSamePoint = static_cast<Real>(1e-13);
// An outline whose last point lies this close to its first is closed already.
constexpr Real kClosed = static_cast<Real>(1e-4);
// How far inside its first edge a polygon's reference point lies: a thousandth of the edge, at most
// this much.
constexpr Real kReferenceOffset = static_cast<Real>(1e-6);
// A circle of a smaller radius vector, an arc of a smaller sweep, is empty.
constexpr Real kNoExtent = static_cast<Real>(1e-13);
// Where an arc of a circle is split: arcs from 170 degrees on at 126.87 degrees (the point
// C - 0.6 U + 0.8 V), from 290 degrees on also at 233.13 degrees (C - 0.6 U - 0.8 V).
constexpr Real kFirstSplitFrom = 170 * Pi / 180;
constexpr Real kSecondSplitFrom = 290 * Pi / 180;
const Real kFirstSplit = std::atan2(static_cast<Real>(0.8), static_cast<Real>(-0.6));
const Real kSecondSplit = TwoPi - kFirstSplit;
// Points of the horizon per half turn, as the arcs of the boundary are sampled.
constexpr Real kPointsPerHalfTurn = 50;

bool IsOrigin(const Point3& p) { return Dot3(p, p) < kSamePoint * kSamePoint; }

// Whether the arcs a-b and c-d (each less than a half turn) cross at a point inside both.
bool ArcsCross(const Point3& a, const Point3& b, const Point3& c, const Point3& d) {
  const Point3 ab = Cross3(a, b);
  const Real acb = -Dot3(ab, c);
  const Real bda = Dot3(ab, d);
  if (acb * bda <= 0) return false;
  const Point3 cd = Cross3(c, d);
  const Real cbd = -Dot3(cd, b);
  const Real dac = Dot3(cd, a);
  return acb * cbd > 0 && acb * dac > 0;
}

}  // namespace

void SphericalPolygonRegion::Set(std::span<const Point3> vertices) {
  edges_.clear();
  const std::size_t n = vertices.size();
  if (n < 3) return;
  for (std::size_t i = 0; i < n; ++i) {
    const Point3& a = vertices[i];
    const Point3& b = vertices[(i + 1) % n];
    if (TaxiDist3(a, b) < kSamePoint || TaxiDist3(a, -b) < kSamePoint) continue;
    Point3 pole = Cross3(a, b);
    if (!Normalize3(pole)) continue;
    edges_.push_back({Origin3, pole, a, b});
  }
  if (edges_.size() < 2) {
    edges_.clear();
    return;
  }
  // The turning of the boundary, left turns positive: at least 0 when the region on its left is
  // the smaller part of the sphere (its area is 2 pi less the turning).
  Real turning = 0;
  for (std::size_t i = 0; i < edges_.size(); ++i) {
    const BallArc& in = edges_[i];
    const BallArc& out = edges_[(i + 1) % edges_.size()];
    const Point3 before = Cross3(in.pole, in.to);
    const Point3 after = Cross3(out.pole, out.from);
    turning += std::atan2(Dot3(in.to, Cross3(before, after)), Dot3(before, after));
  }
  const BallArc& first = edges_.front();
  Point3 middle = first.from + first.to;
  Normalize3(middle);
  const Real offset = std::min(kReferenceOffset, AngleBetween3(first.from, first.to) / 1000);
  reference_ = middle + (turning >= 0 ? offset : -offset) * first.pole;
  Normalize3(reference_);
}

bool SphericalPolygonRegion::OddCrossings(const Point3& from, const Point3& to) const {
  bool odd = false;
  for (const BallArc& e : edges_) {
    if (ArcsCross(from, to, e.from, e.to)) odd = !odd;
  }
  return odd;
}

bool SphericalPolygonRegion::Contains(const Point3& p) const {
  if (edges_.empty()) return false;
  // From the reference point to p by a path of two arcs, each at most a quarter turn: every path
  // crosses the boundary an even number of times when it ends inside.
  Point3 via = reference_ + p;
  if (!Normalize3(via)) {
    via = Cross3(reference_, Point3{1, 0, 0});
    if (!Normalize3(via)) via = Cross3(reference_, Point3{0, 1, 0});
    Normalize3(via);
  }
  return OddCrossings(reference_, via) == OddCrossings(via, p);
}

void SphericalSectorRegion::Set(const Point3& K, const Point3& C, const Point3& U, const Point3& V, Real start,
                                Real sweep, bool whole) {
  arcs_.clear();
  if (!whole && sweep < 0) {
    start += sweep;
    sweep = -sweep;
  }
  if (sweep >= TwoPi) whole = true;
  if (!(std::sqrt(Dot3(U, U)) >= kNoExtent) || (!whole && !(sweep >= kNoExtent))) return;
  K_ = K;
  C_ = C;
  U_ = U;
  V_ = V;
  start_ = start;
  sweep_ = whole ? TwoPi : sweep;
  whole_ = whole;
  const auto at = [&](Real t) { return C + std::cos(start + t) * U + std::sin(start + t) * V; };
  const Point3 S = at(0);
  cosRadius_ = Dot3(K, S);
  const auto addCircleArc = [&](const Point3& a, const Point3& b) { arcs_.push_back({C, K, a, b}); };
  const auto addRadius = [&](const Point3& a, const Point3& b) {
    Point3 pole = Cross3(a, b);
    if (Normalize3(pole)) arcs_.push_back({Origin3, pole, a, b});
  };
  if (whole) {
    const Point3 S120 = at(TwoPi / 3);
    const Point3 S240 = at(2 * TwoPi / 3);
    addCircleArc(S, S120);
    addCircleArc(S120, S240);
    addCircleArc(S240, S);
    return;
  }
  const Point3 E = at(sweep);
  addRadius(K, S);
  if (sweep < kFirstSplitFrom) {
    addCircleArc(S, E);
  } else if (sweep < kSecondSplitFrom) {
    const Point3 M1 = at(kFirstSplit);
    addCircleArc(S, M1);
    addCircleArc(M1, E);
  } else {
    const Point3 M1 = at(kFirstSplit);
    const Point3 M2 = at(kSecondSplit);
    addCircleArc(S, M1);
    addCircleArc(M1, M2);
    addCircleArc(M2, E);
  }
  addRadius(E, K);
}

bool SphericalSectorRegion::Contains(const Point3& p) const {
  if (arcs_.empty() || Dot3(K_, p) < cosRadius_) return false;
  if (whole_) return true;
  Real t = std::atan2(Dot3(p, V_), Dot3(p, U_)) - start_;
  t = std::fmod(t, TwoPi);
  if (t < 0) t += TwoPi;
  return t <= sweep_;
}

void BallOutlineTracer::Trace(const Point3& observer, const HorizonFrame& horizon, const BallRegion& region,
                              std::vector<Point3>& out) {
  out.clear();
  vertices_.clear();
  const std::span<const BallArc> arcs = region.Boundary();
  for (std::size_t k = 0; k < arcs.size(); ++k) {
    const BallArc& a = arcs[k];
    const int i = static_cast<int>(k);
    Point3 p1 = a.from;
    Point3 p2 = a.to;
    int code = ClipArcToHorizon(observer, horizon, a.centre, a.pole, p1, p2);
    // A great-circle arc shorter than a half turn cannot dip behind the ball between two seen
    // ends (the seen cap is convex); rounding that says so is taken for a seen arc.
    if (code == kArcHiddenMiddle && IsOrigin(a.centre)) {
      code = kArcAllSeen;
      p2 = a.to;
    }
    if (vertices_.empty() && (code == kArcAllSeen || code == kArcSeenToCrossing || code == kArcHiddenMiddle)) {
      Add(a.from, false, i);
    }
    switch (code) {
      case kArcAllSeen: Add(p2, false, i); break;
      case kArcSeenToCrossing: Add(p2, true, i); break;
      case kArcSeenFromCrossing:
        Add(p1, false, i);
        Add(p2, false, i);
        break;
      case kArcSeenMiddle:
        Add(p1, false, i);
        Add(p2, true, i);
        break;
      case kArcHiddenMiddle:
        Add(p1, true, i);
        Add(p2, false, i);
        Add(a.to, false, i);
        break;
      default: break;  // hidden
    }
  }
  if (vertices_.empty()) {
    // The boundary is all behind the ball: the seen disc is wholly inside the region or outside.
    if (!region.Contains(horizon.u)) return;
    const int n = static_cast<int>(2 * kPointsPerHalfTurn);
    for (int k = 0; k <= n; ++k) {
      const Real t = TwoPi * k / n;
      out.push_back(horizon.centre + std::cos(t) * horizon.e1 + std::sin(t) * horizon.e2);
    }
    return;
  }
  if (TaxiDist3(vertices_.back().p, vertices_.front().p) >= kClosed) {
    Add(vertices_.front().p, false, vertices_.front().arc);
  }
  out.push_back(vertices_.front().p);
  for (std::size_t j = 0; j + 1 < vertices_.size(); ++j) {
    const Vertex& a = vertices_[j];
    const Vertex& b = vertices_[j + 1];
    if (a.exit) {
      AppendHorizon(horizon, region, a.p, b.p, out);
      continue;
    }
    const int n = SphereFillPath3(arcs[static_cast<std::size_t>(b.arc)].centre, a.p, b.p, &stretch_);
    if (n < 2) {
      out.push_back(b.p);
      continue;
    }
    out.insert(out.end(), stretch_.begin() + 1, stretch_.end() - 1);
    out.push_back(b.p);
  }
}

void BallOutlineTracer::AppendHorizon(const HorizonFrame& horizon, const BallRegion& region, const Point3& a,
                                      const Point3& b, std::vector<Point3>& out) const {
  if (TaxiDist3(a, b) < kSamePoint) {
    out.push_back(b);
    return;
  }
  const Point3& n = horizon.u;
  const Point3 x = a - horizon.centre;
  const Point3 y = b - horizon.centre;
  const Point3 w = Cross3(n, x);
  Real turn = std::atan2(Dot3(n, Cross3(x, y)), Dot3(x, y));
  if (turn < 0) turn += TwoPi;
  // Counter-clockwise about the observer's direction when the middle of that way lies in the
  // region, else the other way round.
  const Point3 middle = horizon.centre + std::cos(turn / 2) * x + std::sin(turn / 2) * w;
  const Real sweep = region.Contains(middle) ? turn : turn - TwoPi;
  const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) * kPointsPerHalfTurn / Pi)));
  for (int k = 1; k < steps; ++k) {
    const Real t = sweep * k / steps;
    out.push_back(horizon.centre + std::cos(t) * x + std::sin(t) * w);
  }
  out.push_back(b);
}

}  // namespace kernel
