#pragma once
// Where a line meets a circle, or two circles meet, at a point their construction already put on
// both: a point both list, a vertex of the triangle a circumcircle was drawn through, or the point
// where two circles of a rectangular or packed array touch in the plane; and whether the line was
// made as a tangent to the circle, so that it meets the circle at its touching point alone. Read
// from the steps (which step made what, on what), never from where the points stand, so every
// window that holds the same steps finds the same. A drag asks this at every run of a meeting, so the
// points found are held in place, with no allocation.

#include <array>
#include <cstddef>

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

// Whether a step before history position `before` made line `line` as a tangent to circle `circle`
// (from a point, at a point of the circle, or common to two circles).
bool MadeTangentTo(const engine::StepEngine& e, std::size_t before, int line, int circle);

}  // namespace plane
