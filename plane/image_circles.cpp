// The image circles and arcs of a transformation, in the plane, in both hyperbolic models and on
// the ball. An image is found from the images of points of its source: the arc from the image of
// its start to the image of its end, by the way the image of its middle takes, so that every
// transformation (one that turns the plane over, an inversion, a similarity of the model's
// coordinates in a hyperbolic window) gives the arc its points are on.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/sphere_frames.h"
#include "kernel/arc_sweep.h"
#include "kernel/arc_through.h"
#include "kernel/fractional_linear_map.h"
#include "kernel/line_circle_records.h"
#include "kernel/plane_primitives.h"
#include "kernel/vector2.h"
#include "kernel/vector3.h"
#include "plane/first_listed_point_images.h"
#include "plane/gone_curve_slots.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Point3;
using kernel::Real;

// Two images this close (relative to the circle's size) are at one place.
constexpr Real kSamePlaceFraction = static_cast<Real>(1e-9);

// A turn by an angle, with its cosine and sine.
struct Turn {
  Real radians;
  Real cosine;
  Real sine;
  static Turn By(Real radians) { return {radians, std::cos(radians), std::sin(radians)}; }
  // Twice this turn, without calling the sine again.
  Turn Doubled() const { return {2 * radians, cosine * cosine - sine * sine, 2 * sine * cosine}; }
};

// A third of a full turn, and two thirds.
constexpr Turn kThirdTurn{static_cast<Real>(2.0943951023931954923L), static_cast<Real>(-0.5L),
                          static_cast<Real>(0.86602540378443864676L)};
constexpr Turn kTwoThirdsTurn{static_cast<Real>(4.1887902047863909846L), static_cast<Real>(-0.5L),
                              static_cast<Real>(-0.86602540378443864676L)};

// Turning about a centre and measuring turns about it, in the window's plane geometry.
struct PlaneArcGeometry {
  using Position = Point2;
  const engine::GeometryModel& model;
  engine::FigureTables& t;

  const Point2& At(int i) const { return t.xy[static_cast<std::size_t>(i)]; }
  Point2 Turned(const Point2& centre, const Point2& p, Real radians) const {
    if (model.Hyperbolic) return engine::RotatePoint(model, centre, p, radians);
    Point2 d = p - centre;
    kernel::Rotate2(d, radians);
    return centre + d;
  }
  // p turned about centre by radians, whose cosine and sine are given.
  Point2 TurnedBy(const Point2& centre, const Point2& p, const Turn& turn) const {
    if (model.Hyperbolic) return engine::RotatePoint(model, centre, p, turn.radians);
    const Point2 d = p - centre;
    return centre + Point2{turn.cosine * d.x - turn.sine * d.y, turn.sine * d.x + turn.cosine * d.y};
  }
  // The signed turn about centre from p to q, in (-pi, pi].
  Real TurnBetween(const Point2& centre, const Point2& p, const Point2& q) const {
    if (model.Hyperbolic) return engine::AngleAt(model, p, centre, q);
    const Point2 u = p - centre;
    const Point2 v = q - centre;
    return std::atan2(kernel::Cross2(u, v), kernel::Dot2(u, v));
  }
  // The signed sweep about centre of the arc from s through m to f, three points of a circle of
  // the drawing: counter-clockwise from s, m comes before f when s, m and f turn left, whichever
  // point inside the circle the turn is measured about.
  Real SweepThrough(const Point2& centre, const Point2& s, const Point2& m, const Point2& f) const {
    Real end = TurnBetween(centre, s, f);
    if (end < 0) end += kFullTurn;
    if (end == 0) return 0;
    return kernel::Cross2(m - s, f - s) > 0 ? end : end - kFullTurn;
  }
  Real Apart(const Point2& p, const Point2& q) const { return kernel::Dist2(p, q); }
  // A measure of how far p lies from centre that is the same for every point of a circle about it
  // (the squared distance in the plane, the distance in a hyperbolic window).
  Real Reach(const Point2& centre, const Point2& p) const {
    if (model.Hyperbolic) return engine::Distance(model, centre, p);
    const Real dx = p.x - centre.x;
    const Real dy = p.y - centre.y;
    return dx * dx + dy * dy;
  }
  int NewPoint(engine::StepEngine& e, const Point2& p, int tag) const {
    return e.AddPoint(p, static_cast<std::uint16_t>(tag), -1) < 0 ? -1 : e.tables.last_point;
  }
  void Finish(int circle, int centre, int first) const {
    t.circle_radius[static_cast<std::size_t>(circle)] = engine::Distance(model, At(centre), At(first));
  }
};

// The images under a map of three points of the arc about `from` that starts at start and turns
// by sweep radians: of its start, its middle and its end; for a whole circle of start and its
// turns by a third and two thirds, which tell which way the image runs.
template <class Position>
struct ArcSamples {
  Position start;
  Position middle;
  Position end;
};
template <class Geometry, class Map, class Position = typename Geometry::Position>
ArcSamples<Position> ImagesAlongArc(const Geometry& g, const Map& map, const Position& from, const Position& start,
                                    Real sweep, bool full) {
  const Turn half = full ? kThirdTurn : Turn::By(sweep / 2);
  return {map(start), map(g.TurnedBy(from, start, half)),
          map(g.TurnedBy(from, start, full ? kTwoThirdsTurn : half.Doubled()))};
}

// The Euclidean centre of the image under map of the circle about `from` through start: the centre
// of the circle through three of the images. False when they lie on a line.
template <class Map>
bool ImageCircleMiddle(const PlaneArcGeometry& g, const Map& map, const Point2& from, const Point2& start,
                       Point2& middle) {
  const ArcSamples<Point2> images = ImagesAlongArc(g, map, from, start, 0, true);
  return kernel::Circumcenter2(images.start, images.middle, images.end, middle);
}

// The geometry circle c is drawn in: the window's, or the plane of the drawing for a circle of it.
PlaneArcGeometry GeometryOfCircle(engine::StepEngine& e, int c) {
  return {engine::IsHyperbolicCircle(e.tables, e.model, c) ? e.model : engine::kEuclideanPlane, e.tables};
}

// The same on the ball: positions are unit vectors, a circle turns about its pole.
struct BallArcGeometry {
  using Position = Point3;
  engine::FigureTables& t;

  const Point3& At(int i) const { return t.xyz[static_cast<std::size_t>(i)]; }
  Point3 Turned(const Point3& pole, const Point3& p, Real radians) const {
    const Point3 along = kernel::Dot3(pole, p) * pole;
    const Point3 u = p - along;
    return along + std::cos(radians) * u + std::sin(radians) * kernel::Cross3(pole, u);
  }
  Point3 TurnedBy(const Point3& pole, const Point3& p, const Turn& turn) const {
    const Point3 along = kernel::Dot3(pole, p) * pole;
    const Point3 u = p - along;
    return along + turn.cosine * u + turn.sine * kernel::Cross3(pole, u);
  }
  Real TurnBetween(const Point3& pole, const Point3& p, const Point3& q) const {
    const Point3 u = p - kernel::Dot3(pole, p) * pole;
    const Point3 v = q - kernel::Dot3(pole, q) * pole;
    return std::atan2(kernel::Dot3(pole, kernel::Cross3(u, v)), kernel::Dot3(u, v));
  }
  Real SweepThrough(const Point3& pole, const Point3& s, const Point3& m, const Point3& f) const {
    return kernel::ArcSweepThrough(TurnBetween(pole, s, f), TurnBetween(pole, s, m));
  }
  Real Apart(const Point3& p, const Point3& q) const { return kernel::Dist3(p, q); }
  Real Reach(const Point3& pole, const Point3& p) const { return kernel::Dot3(pole, p); }
  int NewPoint(engine::StepEngine& e, const Point3& p, int tag) const {
    return e.AddPoint3D(p, static_cast<std::uint16_t>(tag), -1) < 0 ? -1 : e.tables.last_point;
  }
  void Finish(int circle, int centre, int first) const {
    t.circle_radius[static_cast<std::size_t>(circle)] = kernel::Dist3(At(centre), At(first));
    // The hit test reads the circle's frame.
    if (t.sphere_frames.allocated()) {
      engine::FillCircleFrame(At(centre), At(first), t.sphere_frames.circles[static_cast<std::size_t>(circle)]);
    }
  }
};

// Where a copy that stays whole, run again (run.kept), kept the point it makes in slot p for its
// copy of circle c (its centre, or with arcStart the start of its arc), and that point's parameter;
// null when it kept none.
template <class Value>
const Value* KeptFor(const engine::FigureTables& t, const ImageRun& run, int p, int c, bool arcStart,
                     const std::vector<Value> KeptCopy::*list) {
  const KeptCopy* kept = run.kept;
  if (kept == nullptr) return nullptr;
  const std::vector<Value>& values = kept->*list;
  std::size_t k = 0;
  if (kept->bySlot) {
    if (p < kept->pointsFrom) return nullptr;
    k = static_cast<std::size_t>(p - kept->pointsFrom);
  } else {
    const kernel::CircleRecord& source = t.circles[static_cast<std::size_t>(c)];
    const CopiedCirclePoint key{c, source.centre, source.points[0], arcStart};
    // Mostly in the slot the last run gave it.
    const auto slot = static_cast<std::size_t>(p - kept->pointsFrom);
    if (p >= kept->pointsFrom && slot < kept->atSlot.size() && kept->atSlot[slot] >= 0 &&
        kept->madeFor[static_cast<std::size_t>(kept->atSlot[slot])] == key) {
      k = static_cast<std::size_t>(kept->atSlot[slot]);
    } else {
      const auto at = std::lower_bound(kept->madeFor.begin(), kept->madeFor.end(), key);
      if (at == kept->madeFor.end() || *at != key) return nullptr;
      k = static_cast<std::size_t>(at - kept->madeFor.begin());
    }
  }
  return k < values.size() ? &values[k] : nullptr;
}
const Point2* KeptPlace(const engine::FigureTables& t, const ImageRun& run, int p, int c, bool arcStart) {
  return KeptFor(t, run, p, c, arcStart, &KeptCopy::places);
}
const Real* KeptTurn(const engine::FigureTables& t, const ImageRun& run, int centre, int c) {
  return KeptFor(t, run, centre, c, false, &KeptCopy::turns);
}

// The images on the image of a circle: the distinct images of its listed points that have one, in
// list order; when none has, the images of the moved points that lie on it (on the arc of an arc),
// in index order.
template <class Geometry>
const std::vector<int>& ImagesOnCircle(const Geometry& g, const kernel::CircleRecord& source, TransformImages& images) {
  std::vector<int>& found = images.on_circle;
  found.clear();
  for (int k = 0; k < source.count && k < kernel::kCirclePointCapacity; ++k) {
    const int image = images.image_of[source.points[static_cast<std::size_t>(k)]];
    if (image >= 0 && std::find(found.begin(), found.end(), image) == found.end()) found.push_back(image);
  }
  // A step with the mark kImagesOfChosenPoints copies a circle through the images of its chosen listed points only.
  if (!found.empty() || source.count < 1 || images.by_chosen_points) return found;
  const auto& centre = g.At(source.centre);
  const auto& start = g.At(source.points[0]);
  const Real reach = g.Reach(centre, start);
  const Real near = kSamePlaceFraction * std::max<Real>(1, std::fabs(reach));
  const Real sweep = source.arc_angle * kRadiansPerDegree;
  for (const int i : images.sources) {
    const int image = images.image_of[static_cast<std::size_t>(i)];
    if (image < 0 || i == source.centre || std::fabs(g.Reach(centre, g.At(i)) - reach) >= near) continue;
    if (source.full_circle == 0) {
      const Real along = kernel::TurnAlongArc(g.TurnBetween(centre, start, g.At(i)), sweep, kFullTurn);
      if (along > std::fabs(sweep) * (1 + kSamePlaceFraction)) continue;
    }
    if (std::find(found.begin(), found.end(), image) == found.end()) found.push_back(image);
  }
  return found;
}

// orientation, when given, is the way the step's map turns arcs (1 or -1, 0 while unknown): a map
// that carries the window's circles onto circles about the images of their centres turns every arc
// by its own angle the same way, so once one arc has shown the way, an arc whose first point has an
// image takes its angle with that sign and needs no samples.
// ownCentre: centre is a point the step made for this image alone (AddImageCircleCentre).
template <class Geometry, class Map>
int AddImageCircleIn(const Geometry& g, engine::StepEngine& e, TransformImages& images, const ImageRun& run, int c,
                     int centre, const Map& map, const kernel::LinePen& pen, Real* orientation,
                     bool ownCentre = false) {
  engine::FigureTables& t = e.tables;
  const kernel::CircleRecord source = t.circles[static_cast<std::size_t>(c)];
  const std::vector<int>& listed = ImagesOnCircle(g, source, images);
  if (listed.empty() || t.last_circle >= engine::kLastCircleLimit) return -1;
  const bool full = source.full_circle != 0;
  const Real sweep = source.arc_angle * kRadiansPerDegree;
  int first = images.image_of[source.points[0]];
  Real imageSweep = 0;
  // A copy that stays whole keeps the turn of its copy of a circle of the window in the parameter of
  // the centre it made for it.
  bool staysWhole = false;
  const Real* keptTurn = nullptr;
  if constexpr (std::is_same_v<Geometry, PlaneArcGeometry>) {
    staysWhole = run.staysWhole && g.model.Hyperbolic;
    if (staysWhole) keptTurn = KeptTurn(t, run, centre, c);
    // A new start it did not keep is drawn by the map.
    if (first < 0 && !full && KeptPlace(t, run, t.last_point + 1, c, true) == nullptr) keptTurn = nullptr;
  }
  if (keptTurn != nullptr) {
    // Run again: drawn as kept, the map aside; a copy of an arc without the image of its start
    // starts at the point it made there.
    if constexpr (std::is_same_v<Geometry, PlaneArcGeometry>) {
      if (first < 0 && full) first = listed.front();
      if (first < 0) first = g.NewPoint(e, *KeptPlace(t, run, t.last_point + 1, c, true), run.extraPointTag);
    }
    if (first < 0) return -1;
  } else if (orientation != nullptr && *orientation != 0 && first >= 0) {
    imageSweep = *orientation * sweep;
  } else {
    using Position = typename Geometry::Position;
    const Position& from = g.At(source.centre);
    const Position start = g.At(source.points[0]);
    const ArcSamples<Position> samples = ImagesAlongArc(g, map, from, start, sweep, full);
    const Position& to = g.At(centre);
    const Position& startImage = samples.start;
    const Position& middleImage = samples.middle;
    const Position& endImage = samples.end;
    const auto sweepFrom = [&](const Position& s, const Position& m, const Position& f) {
      return g.SweepThrough(to, s, m, f);
    };
    imageSweep = sweepFrom(startImage, middleImage, endImage);
    if (orientation != nullptr && first >= 0 && imageSweep != 0 && sweep != 0) {
      *orientation = (imageSweep < 0) == (sweep < 0) ? 1 : -1;
    }
    if (full) {
      // Any image on a whole circle starts it; the sign keeps the way it runs.
      if (first < 0) first = listed.front();
      imageSweep = imageSweep < 0 ? -std::fabs(sweep) : std::fabs(sweep);
    } else if (first < 0) {
      // The arc's first point has no image: a listed image at its end starts the arc run the
      // other way, else a new point at the image of its start (always for a copy that stays whole,
      // whose arcs run from their own points whatever moves them).
      const Real near = kSamePlaceFraction * std::max<Real>(1, g.Apart(to, endImage));
      for (const int image : listed) {
        if (!staysWhole && g.Apart(g.At(image), endImage) < near) first = image;
      }
      if (first >= 0) {
        imageSweep = sweepFrom(endImage, middleImage, startImage);
      } else if (images.by_chosen_points) {
        // Neither end was chosen: the image is the part of the arc from the first chosen point
        // along it on, with no image of a point nobody chose.
        const Real way = sweep < 0 ? -1 : 1;
        Real along = kFullTurn;
        for (int k = 1; k < source.count && k < kernel::kCirclePointCapacity; ++k) {
          const int p = source.points[static_cast<std::size_t>(k)];
          if (images.image_of[p] < 0) continue;
          const Real a = kernel::TurnAlongArc(g.TurnBetween(from, start, g.At(p)), sweep, kFullTurn);
          if (a < along) {
            along = a;
            first = images.image_of[p];
          }
        }
        if (first < 0) return -1;
        const Real rest = std::fabs(sweep) - along;
        imageSweep = sweepFrom(g.At(first), map(g.Turned(from, start, way * (along + rest / 2))), endImage);
      } else {
        first = g.NewPoint(e, startImage, run.extraPointTag);
        if (first < 0) return -1;
      }
    }
  }
  KeepNextCircleSlot(t, images.curve_slots_before);
  const Real degrees = keptTurn != nullptr ? *keptTurn : imageSweep * kDegreesPerRadian;
  const int made = AddCircleRecord(e, centre, first, degrees, -1, pen);
  if (staysWhole && centre > images.last_point_before) t.attrs[static_cast<std::size_t>(centre)].value = degrees;
  for (const int image : listed) {
    if (image != first) kernel::CircleAppendPoint(t.circles[static_cast<std::size_t>(made)], static_cast<std::uint16_t>(image));
  }
  g.Finish(made, centre, first);
  if (t.InDrawingPlane(c)) {
    // The centre of its own a step of kRevisionImageCircleCentreOfTheDrawingOnly makes for the image
    // of a circle of the drawing is no point of the window.
    const kernel::ConstructionRecord* step = e.current();
    e.MarkCircleInDrawingPlane(
        made,
        ownCentre && step != nullptr &&
            kernel::StepRevisionHas(step->revision, kernel::kRevisionImageCircleCentreOfTheDrawingOnly));
  }
  images.circle_image_of[static_cast<std::size_t>(c)] = made;
  return made;
}

// A copy that stays whole, run again from its sources put back where it copied them, draws the copy
// of a circle of the drawing from the circle as it stands: the similarity it copied by no longer
// carries that circle onto the copy's points once a motion has taken the sources or the copy. It
// takes the map of circles that carries three of the sources, where they stand, onto their images
// (every motion of the hyperbolic plane and the similarity are such maps), so that the copy passes
// through its points and ends on them. The points the circle lists come first, then the others it
// passes through, then those farthest from the chosen; the centres of circles of the drawing never,
// whose places no motion carries.
bool StandingSourcesMap(const engine::FigureTables& t, const TransformImages& images, const ImageRun& run,
                        int lastCircleBefore, const kernel::CircleRecord& source, kernel::FractionalLinearMap& map) {
  const StandingSources& standing = *run.standing;
  const auto standsAt = [&](int i) {
    for (const auto& [p, at] : standing) {
      if (p == i) return at;
    }
    return t.xy[static_cast<std::size_t>(i)];
  };
  const auto usable = [&](int i) {
    if (i < 0 || images.image_of[static_cast<std::size_t>(i)] < 0) return false;
    for (int c = 0; c <= lastCircleBefore; ++c) {
      const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
      if (circle.exists && circle.centre == i && t.InDrawingPlane(c)) return false;
    }
    return true;
  };
  std::vector<int> chosen;
  const auto apart = [&](int i) {
    Real nearest = std::numeric_limits<Real>::infinity();
    for (const int k : chosen) {
      const Real d = kernel::Dist2(standsAt(i), standsAt(k));
      nearest = std::min(nearest, d);
    }
    return nearest;
  };
  for (int k = 0; k < source.count && k < kernel::kCirclePointCapacity && chosen.size() < 3; ++k) {
    const int p = source.points[static_cast<std::size_t>(k)];
    if (usable(p) && apart(p) != 0) chosen.push_back(p);
  }
  // Then the sources that stand on the circle.
  const Point2& centre = t.xy[source.centre];
  const Real radius = kernel::Dist2(centre, standsAt(source.points[0]));
  for (const int i : images.sources) {
    if (chosen.size() >= 3) break;
    const bool on = std::fabs(kernel::Dist2(centre, standsAt(i)) - radius) < kSamePlaceFraction * std::max<Real>(1, radius);
    if (on && usable(i) && apart(i) != 0) chosen.push_back(i);
  }
  while (chosen.size() < 3) {
    int farthest = -1;
    Real best = 0;
    for (const int i : images.sources) {
      if (!usable(i)) continue;
      const Real d = apart(i);
      if (d > best) {
        best = d;
        farthest = i;
      }
    }
    if (farthest < 0) return false;
    chosen.push_back(farthest);
  }
  std::array<Point2, 3> from;
  std::array<Point2, 3> to;
  for (std::size_t k = 0; k < 3; ++k) {
    from[k] = standsAt(chosen[k]);
    to[k] = t.xy[static_cast<std::size_t>(images.image_of[static_cast<std::size_t>(chosen[k])])];
  }
  return kernel::FractionalLinearMapCarrying(from, to, map);
}

// While a source of circle c stands away from where it was copied (StandingSourcesMap), its first
// point stands where it stands, put back when this ends.
class CircleStartStanding {
 public:
  CircleStartStanding(engine::FigureTables& t, const ImageRun& run, int c) : t_(t) {
    const int start = t.circles[static_cast<std::size_t>(c)].points[0];
    for (const auto& [p, at] : *run.standing) {
      if (p != start) continue;
      start_ = start;
      asCopied_ = t.xy[static_cast<std::size_t>(p)];
      t.xy[static_cast<std::size_t>(p)] = at;
    }
  }
  ~CircleStartStanding() {
    if (start_ >= 0) t_.xy[static_cast<std::size_t>(start_)] = asCopied_;
  }
  CircleStartStanding(const CircleStartStanding&) = delete;
  CircleStartStanding& operator=(const CircleStartStanding&) = delete;

 private:
  engine::FigureTables& t_;
  int start_ = -1;
  Point2 asCopied_;
};

}  // namespace

bool HasImageOnCircle(engine::StepEngine& e, TransformImages& images, int c) {
  const kernel::CircleRecord& source = e.tables.circles[static_cast<std::size_t>(c)];
  return !ImagesOnCircle(GeometryOfCircle(e, c), source, images).empty();
}

int AddImageCircle(engine::StepEngine& e, TransformImages& images, int c, int centre, const PlaneMap& map,
                   const kernel::LinePen& pen) {
  return AddImageCircleIn(GeometryOfCircle(e, c), e, images, kPlainImageRun, c, centre, map, pen, nullptr);
}

int AddImageCircleCentre(engine::StepEngine& e, const TransformImages& /*images*/, int c, const PlaneMap& map,
                         const ImageRun& run) {
  const engine::FigureTables& t = e.tables;
  const kernel::CircleRecord& source = t.circles[static_cast<std::size_t>(c)];
  const PlaneArcGeometry g = GeometryOfCircle(e, c);
  const Point2& start = t.xy[source.points[0]];
  Point2 m;
  // A copy that stays whole keeps the hyperbolic centre of its copy of a circle of the window where
  // it stands, where every motion of the copy takes it.
  if (const Point2* kept = g.model.Hyperbolic ? KeptPlace(t, run, t.last_point + 1, c, false) : nullptr;
      kept != nullptr) {
    m = *kept;
  } else {
    if (!ImageCircleMiddle(g, map, t.xy[source.centre], start, m)) return -1;
    if (g.model.Hyperbolic && !engine::CircleHyperbolicCentre(e.model, m, kernel::Dist2(m, map(start)), m))
      return -1;
  }
  const int made = g.NewPoint(e, m, run.extraPointTag);
  // The centre goes with the images: a repeat on the previous images moves the image circle too.
  if (made >= 0) e.tables.saved_selected[static_cast<std::size_t>(made)] = 1;
  return made;
}

bool ImageOfDrawnArc(engine::StepEngine& e, const PlaneMap& map, const Point2& centre, const Point2& start,
                     Real sweep, bool full, Point2& imageCentre, Real& imageSweep) {
  const PlaneArcGeometry g{engine::kEuclideanPlane, e.tables};
  if (!ImageCircleMiddle(g, map, centre, start, imageCentre)) return false;
  const ArcSamples<Point2> images = ImagesAlongArc(g, map, centre, start, sweep, full);
  for (const Point2& p : {imageCentre, images.start, images.middle, images.end}) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  }
  imageSweep = g.SweepThrough(imageCentre, images.start, images.middle, images.end);
  // A whole circle keeps its turn, run the way its image runs.
  if (full) imageSweep = imageSweep < 0 ? -std::fabs(sweep) : std::fabs(sweep);
  return true;
}

int AddArcThroughImages(engine::StepEngine& e, TransformImages& images, int first, const Point2& middle, int last,
                        const std::vector<int>& others, const kernel::LinePen& pen, const ImageRun& run) {
  engine::FigureTables& t = e.tables;
  const PlaneArcGeometry g{e.model, t};
  if (t.last_circle >= engine::kLastCircleLimit) return -1;
  Point2 m;
  if (!kernel::Circumcenter2(g.At(first), middle, g.At(last), m)) return -1;
  if (e.model.Hyperbolic && !engine::CircleHyperbolicCentre(e.model, m, kernel::Dist2(m, g.At(first)), m)) return -1;
  const int centre = g.NewPoint(e, m, run.extraPointTag);
  if (centre < 0) return -1;
  const Point2& c = g.At(centre);
  const Real sweep = g.SweepThrough(c, g.At(first), middle, g.At(last));
  KeepNextCircleSlot(t, images.curve_slots_before);
  const int made = AddCircleRecord(e, centre, first, sweep * kDegreesPerRadian, last, pen);
  for (const int p : others) {
    if (p != first && p != last) kernel::CircleAppendPoint(t.circles[static_cast<std::size_t>(made)], static_cast<std::uint16_t>(p));
  }
  g.Finish(made, centre, first);
  return made;
}

void AddImageCircles(engine::StepEngine& e, TransformImages& images, int lastCircleBefore,
                     const PlaneMap& map, KeptCentres kept, const kernel::LinePen* pen, const ImageRun& run) {
  if (images.by_first_listed_points) {
    AddImageCirclesOfFirstListedPoints(e, images, lastCircleBefore, pen);
    return;
  }
  engine::FigureTables& t = e.tables;
  // The way the map turns the arcs about kept centres, whose angles it keeps.
  Real orientation = 0;
  const bool keepsGone = KeepsSlotsOfGoneCurves(e);
  const bool keepsUndrawn = KeepsSlotsOfUndrawnCircles(e);
  UndrawnCircleSlots undrawnSlots(e, images.gone_sources, images.undrawn_circles);
  for (int c = 0; c <= lastCircleBefore && t.last_circle < engine::kLastCircleLimit; ++c) {
    const kernel::CircleRecord& source = t.circles[static_cast<std::size_t>(c)];
    const bool keepsCentre =
        engine::IsHyperbolicCircle(t, e.model, c) ? kept.ofWindowCircles : kept.ofDrawnCircles;
    const bool aboutAnImage = source.exists && source.count >= 1 && images.image_of[source.centre] >= 0;
    // A centre of its own is made only for an image circle that will have a point on it.
    const bool hasImageOn = aboutAnImage && (keepsUndrawn || !keepsCentre) && HasImageOnCircle(e, images, c);
    // The image of a circle the step does not draw keeps its slot, empty, and the slot of the
    // centre of its own it would be drawn about: a circle a drag took away, for when it comes back,
    // and (kRevisionCirclesLosingAGoneSourceKeepSlots) every circle two chosen points are on, gone or
    // standing, so that the images after it keep their slots whether a chosen point on it is gone.
    const bool drawn = aboutAnImage && (!keepsUndrawn || hasImageOn);
    if (!drawn) {
      const bool keepsSlot =
          keepsUndrawn ? undrawnSlots.Keeps(c)
                       : !source.exists && keepsGone && GoneCircleKeepsImageSlot(e, images.gone_sources, c);
      if (keepsSlot) {
        if (!keepsCentre && !AddEmptyPointSlot(e)) return;
        KeepNextCircleSlot(t, images.curve_slots_before);
        e.AdjustTables(0, 0, 1);
      }
      continue;
    }
    if (!keepsCentre && !hasImageOn) continue;
    kernel::FractionalLinearMap standingMap;
    if (!keepsCentre && run.staysWhole && run.standing != nullptr && !run.standing->empty() && e.model.Hyperbolic &&
        t.InDrawingPlane(c) && StandingSourcesMap(t, images, run, lastCircleBefore, source, standingMap)) {
      const CircleStartStanding start(t, run, c);
      const PlaneMap standing = standingMap;
      const int centre = AddImageCircleCentre(e, images, c, standing, run);
      if (centre >= 0) AddImageCircleIn(GeometryOfCircle(e, c), e, images, run, c, centre, standing,
                                        pen != nullptr ? *pen : source.pen, nullptr, true);
      continue;
    }
    const int centre = keepsCentre ? images.image_of[source.centre] : AddImageCircleCentre(e, images, c, map, run);
    if (centre < 0) continue;
    AddImageCircleIn(GeometryOfCircle(e, c), e, images, run, c, centre, map, pen != nullptr ? *pen : source.pen,
                     keepsCentre ? &orientation : nullptr, !keepsCentre);
  }
}

void AddImageCircles(engine::StepEngine& e, TransformImages& images, int lastCircleBefore, const BallMap& map,
                     const kernel::LinePen* pen) {
  engine::FigureTables& t = e.tables;
  const BallArcGeometry g{t};
  Real orientation = 0;
  const bool keepsGone = KeepsSlotsOfGoneCurves(e);
  for (int c = 0; c <= lastCircleBefore && t.last_circle < engine::kLastCircleLimit; ++c) {
    const kernel::CircleRecord& source = t.circles[static_cast<std::size_t>(c)];
    if (!source.exists && keepsGone && GoneCircleKeepsImageSlot(e, images.gone_sources, c)) {
      // Drawn about the image of its centre: only the circle's slot is kept.
      KeepNextCircleSlot(t, images.curve_slots_before);
      e.AdjustTables(0, 0, 1);
      continue;
    }
    if (!source.exists || source.count < 1) continue;
    const int centre = images.image_of[source.centre];
    if (centre < 0) continue;
    AddImageCircleIn(g, e, images, kPlainImageRun, c, centre, map, pen != nullptr ? *pen : source.pen, &orientation);
  }
}

}  // namespace plane
