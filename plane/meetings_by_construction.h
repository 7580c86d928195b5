#pragma once
// Where a line meets a circle, or two circles meet, at a point their construction already put on
// both: a point both list, a vertex of the triangle a circumcircle was drawn through, or the point
// where two circles of a rectangular or packed array touch in the plane; and whether the line was
// made as a tangent to the circle, so that it meets the circle at its touching point alone. The
// same for the hypercycles and horocycles of the hyperbolic window, which meet lines, circles and
// one another at the points both list, and a horocycle its own line only where it touches it. Read
// from the steps (which step made what, on what), never from where the points stand, so every
// window that holds the same steps finds the same. A drag asks this at every run of a meeting, so the
// points found for a line or a circle are held in place, with no allocation.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/met_objects.h"
#include "engine/step_engine.h"
#include "kernel/line_circle_records.h"

namespace plane {

// Points the construction puts on two objects, in the order found: at most the points a line lists,
// or those two circles list and the vertices of their triangles.
class PointsOnBoth {
 public:
  static constexpr std::size_t kCapacity = 2 * kernel::kCirclePointCapacity + 6;
  static_assert(kernel::kLinePointCapacity <= static_cast<int>(kCapacity), "a line's points fit");

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  int operator[](std::size_t k) const { return points_[k]; }
  const int* begin() const { return points_.data(); }
  const int* end() const { return points_.data() + size_; }
  bool Contains(int p) const;
  // Adds p after the points found (nothing past the capacity, which no two objects reach).
  void Add(int p);

 private:
  // Only the first size_ are set: a meeting run by a drag fills no more than it finds.
  std::array<int, kCapacity> points_;
  std::size_t size_ = 0;
};

// The points line `line` lists that the construction puts on circle `circle`, in the order the line
// lists them, as the steps before history position `before` made them. Only existing points.
PointsOnBoth PointsOnLineAndCircle(const engine::StepEngine& e, std::size_t before, int line, int circle);

// The points the construction puts on both circles `c1` and `c2`, as the steps before history
// position `before` made them: those the first lists, in its order, then its triangle's vertices,
// then the same of the second. Only existing points; none for a circle twice or one gone.
PointsOnBoth PointsOnBothCircles(const engine::StepEngine& e, std::size_t before, int c1, int c2);

using engine::MetObject;
using engine::PointsListedOn;

// The points the construction puts on both objects (`first`, index i) and (`second`, index j), as
// the steps before history position `before` made them: those the first lists, in its order, then,
// for a circumcircle, its triangle's vertices, then the same of the second. A point is on a line, a
// hypercycle or a horocycle when it lists it. Only existing points; none for an object gone or
// given twice.
PointsOnBoth PointsOnBothObjects(const engine::StepEngine& e, std::size_t before, MetObject first, int i,
                                 MetObject second, int j);

// Whether a step before history position `before` made horocycle `horocycle` on line `line` at
// point p (from two points the line lists), so that it touches the line there.
bool HorocycleTouchesLineAt(const engine::StepEngine& e, std::size_t before, int horocycle, int line, int p);

// Whether a step before history position `before` made line `line` as a tangent to circle `circle`
// (from a point, at a point of the circle, or common to two circles).
bool MadeTangentTo(const engine::StepEngine& e, std::size_t before, int line, int circle);

}  // namespace plane
