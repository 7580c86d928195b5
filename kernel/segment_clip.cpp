#include "kernel/segment_clip.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace kernel {

namespace {

// How far, relative to the coordinates involved, a crossing may lie past a corner.
constexpr Real kCornerSlack = 64 * std::numeric_limits<Real>::epsilon();

// The points met along the segment, in ascending parameter; at most the two ends and four sides.
class Crossings {
 public:
  explicit Crossings(bool force) : force_(force) {}

  // A crossing outside 0..1 is dropped unless force is on. A new crossing goes before the first
  // one whose parameter is at least its own, but never before a first one of the same parameter.
  void Insert(const Point2& point, Real t) {
    if (!force_ && (t < 0 || t > 1)) return;
    int at = 0;
    if (count_ > 0 && !(t < entries_[0].t)) {
      at = 1;
      while (at < count_ && entries_[at].t < t) ++at;
    }
    for (int i = count_; i > at; --i) entries_[i] = entries_[i - 1];
    entries_[at] = {point, t};
    ++count_;
  }
  bool empty() const { return count_ == 0; }
  const Point2& first() const { return entries_[0].point; }
  const Point2& last() const { return entries_[count_ - 1].point; }

 private:
  struct Entry {
    Point2 point;
    Real t = 0;
  };
  bool force_;
  int count_ = 0;
  Entry entries_[6];
};

bool InBox(const Point2& p, Real xmin, Real xmax, Real ymin, Real ymax) {
  return p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax;
}

}  // namespace

bool ClipSegment(Real xmin, Real xmax, Real ymin, Real ymax, Point2& p, Point2& q, bool force) {
  const bool pIn = InBox(p, xmin, xmax, ymin, ymax);
  const bool qIn = InBox(q, xmin, xmax, ymin, ymax);
  if (pIn && qIn && !force) return true;

  Crossings crossings(force);
  if (pIn) crossings.Insert(p, 0);
  const Real dx = q.x - p.x;
  const Real dy = q.y - p.y;
  // A crossing found a rounding error beyond the side next to it is at the corner: a segment whose
  // line runs through a corner of the box would otherwise lose both its crossings there.
  Real slack = -1;
  const auto onSide = [&](Real& v, Real low, Real high) {
    if (v >= low && v <= high) return true;
    if (slack < 0) {
      slack = kCornerSlack * (std::fabs(p.x) + std::fabs(p.y) + std::fabs(q.x) + std::fabs(q.y) + std::fabs(xmin) +
                              std::fabs(xmax) + std::fabs(ymin) + std::fabs(ymax));
    }
    if (!(v >= low - slack && v <= high + slack)) return false;
    v = v < low ? low : high;
    return true;
  };
  if (std::fabs(dx) > NullTolerance) {
    for (const Real side : {xmax, xmin}) {
      const Real t = (side - p.x) / dx;
      Real y = p.y + dy * t;
      if (onSide(y, ymin, ymax)) crossings.Insert({side, y}, t);
    }
  }
  if (std::fabs(dy) > NullTolerance) {
    for (const Real side : {ymax, ymin}) {
      const Real t = (side - p.y) / dy;
      Real x = p.x + dx * t;
      if (onSide(x, xmin, xmax)) crossings.Insert({x, side}, t);
    }
  }
  if (crossings.empty()) return false;
  if (qIn) crossings.Insert(q, 1);
  const Point2 first = crossings.first();
  const Point2 last = crossings.last();
  p = first;
  q = last;
  return true;
}

}  // namespace kernel
