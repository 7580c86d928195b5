#pragma once
// Where a point of the sphere lies along the lines and circles of a spherical figure, the nearest
// point of a line or circle to a given point, and which lines and circles pass near a point. They
// read the figure's line and circle records with their frames (engine/sphere_frames.h); a record
// that does not exist or has no frame is never on, near or under anything.
//
// Positions along a line are signed arc lengths in radians from its first point A towards the
// frame's quarter-turn vector P; positions on a circle are angles in [0, 2 pi) from its radius
// vector U towards V.

#include "engine/figure_tables.h"

namespace engine {

// The taxicab distance within which a point counts as near a line or circle.
inline constexpr Real kSpherePickDistance = static_cast<Real>(0.05);

// The position of X along line i and whether X lies on the line's drawn part: every position on a
// whole great circle (both ends extended), 0 to L on a segment (L the arc length from its first
// point to its second), and from L on round to A (positions of L and more, or 0 and less) when
// one end is extended, as the line is drawn.
bool PointOnSideArc(const FigureTables& t, int i, const Point3& X, Real& position);
// The angle at the circle's centre from U to X in the sense of V, in [0, 2 pi); whether it is
// below the circle's arc angle (every position of a whole circle). On an arc of negative angle,
// which runs clockwise from its first point, the position is that angle less a full turn, in
// (-2 pi, 0], and the point lies on the arc when it is above the arc angle.
bool PointOnCircleArc(const FigureTables& t, int i, const Point3& X, Real& position);

// The point of line i's great circle nearest to X and its position; false when X is a pole of
// the great circle (no nearest point) or the foot is off the line's drawn part.
bool FootOnSide(const FigureTables& t, const Point3& X, int i, Point3& foot, Real& position);
// The point of circle i nearest to X and its position; false when X lies on the circle's axis or
// the foot is off the arc.
bool FootOnCircle(const FigureTables& t, const Point3& X, int i, Point3& foot, Real& position);

// The first two lines (circles) in table order whose nearest point lies within pick of X, -1 for
// none, and a fraction: for lines 0.5 when none is near, the position on the second when two are,
// and the position over the line's arc length when one is (0 for a line of no length); for
// circles the position on the last one near over a full turn (0 when none is near).
struct NearObjects {
  int first = -1;
  int second = -1;
  Real fraction = 0;
};
NearObjects FindSidesNearPoint(const FigureTables& t, const Point3& X, Real pick);
NearObjects FindCirclesNearPoint(const FigureTables& t, const Point3& X, Real pick);

// The angle from the first point of line i round its great circle to X, in [0, 2 pi): the order
// of the points listed on the line. 0 for a line without frame.
Real AngleAlongSide(const FigureTables& t, int i, const Point3& X);

}  // namespace engine
