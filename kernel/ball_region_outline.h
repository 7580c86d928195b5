#pragma once
// Regions of the unit sphere as the observer sees them: a spherical polygon (great-circle edges
// between its vertices) or the sector of a circle of the sphere (its arc and the two great-circle
// radii from the circle's pole to the arc's ends; the whole cap for a full circle), and the outline
// of the part of such a region that faces the observer. The outline follows the region's boundary
// where it is seen and the horizon where the boundary passes behind the ball, so that projected to
// the view it can be filled as one polygon.

#include <span>
#include <vector>

#include "kernel/ball_horizon.h"
#include "kernel/real.h"

namespace kernel {

// A boundary arc: from `from` to `to` counter-clockwise about the unit `pole`, less than a half
// turn, on the circle of the sphere whose plane centre is `centre` (the origin for a great circle).
struct BallArc {
  Point3 centre{};
  Point3 pole{};
  Point3 from{};
  Point3 to{};
};

// A region of the sphere: its boundary arcs in order, each starting where the one before ended,
// and which points it holds.
class BallRegion {
 public:
  virtual ~BallRegion() = default;
  virtual std::span<const BallArc> Boundary() const = 0;
  virtual bool Contains(const Point3& p) const = 0;
};

// The spherical polygon through unit vectors, closed back to the first. Of the two parts of the
// sphere its edges bound, the region is the smaller one, whichever way the vertices run. Edges
// whose ends coincide or are antipodal have no great circle and are left out.
class SphericalPolygonRegion : public BallRegion {
 public:
  void Set(std::span<const Point3> vertices);
  std::span<const BallArc> Boundary() const override { return edges_; }
  bool Contains(const Point3& p) const override;

 private:
  // Whether the great-circle path from the reference point to p crosses the edges an odd number
  // of times.
  bool OddCrossings(const Point3& from, const Point3& to) const;

  std::vector<BallArc> edges_;
  Point3 reference_{};  // a point of the region, just inside its first edge
};

// The sector of the circle of the sphere about the unit pole K with plane centre C and radius
// vectors U and V = K x U: the points C + U cos t + V sin t for t from `start` by `sweep` radians
// (negative: clockwise), joined to K by great-circle arcs; with `whole` the cap of the circle.
// Arcs longer than 170 degrees are split so that no boundary arc comes near a half turn. A circle
// of no radius, or an arc of no sweep, is an empty region.
class SphericalSectorRegion : public BallRegion {
 public:
  void Set(const Point3& K, const Point3& C, const Point3& U, const Point3& V, Real start, Real sweep, bool whole);
  std::span<const BallArc> Boundary() const override { return arcs_; }
  bool Contains(const Point3& p) const override;
  // The number of boundary arcs (0 for an empty region).
  int pieces() const { return static_cast<int>(arcs_.size()); }

 private:
  std::vector<BallArc> arcs_;
  Point3 K_{}, C_{}, U_{}, V_{};
  Real cosRadius_ = 1;
  Real start_ = 0;
  Real sweep_ = 0;
  bool whole_ = false;
};

// Traces the outline of the part of a region that the observer at `observer` sees (outside the
// ball; horizon its horizon). The points run along the region's boundary where it is seen and
// along the horizon, the way that lies inside the region, from where the boundary goes behind the
// ball to where it comes back; a region whose boundary is all hidden is the whole seen disc when it
// holds the point nearest the observer, else nothing. The buffers are kept from trace to trace.
class BallOutlineTracer {
 public:
  // The outline's points of the sphere into out (replacing what it held), the first repeated at
  // the end; empty when nothing of the region is seen.
  void Trace(const Point3& observer, const HorizonFrame& horizon, const BallRegion& region, std::vector<Point3>& out);

 private:
  struct Vertex {
    Point3 p{};
    bool exit = false;  // the boundary goes behind the ball here: the horizon follows
    int arc = 0;        // the boundary arc this vertex lies on
  };
  void Add(const Point3& p, bool exit, int arc) { vertices_.push_back({p, exit, arc}); }
  // The horizon from a to b the way whose middle the region holds, without a.
  void AppendHorizon(const HorizonFrame& horizon, const BallRegion& region, const Point3& a, const Point3& b,
                     std::vector<Point3>& out) const;

  std::vector<Vertex> vertices_;
  std::vector<Point3> stretch_;
};

}  // namespace kernel
