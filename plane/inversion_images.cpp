// The lines and circles that an inversion makes of the figure's lines and circles.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_primitives.h"
#include "kernel/arc_sweep.h"
#include "kernel/inversion.h"
#include "kernel/line_circle_records.h"
#include "kernel/plane_primitives.h"
#include "kernel/vector2.h"
#include "plane/first_listed_point_images.h"
#include "plane/gone_curve_slots.h"
#include "plane/image_lines.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

// Below this |d^2 - R^2| a circle counts as passing through the centre of inversion.
constexpr Real kThroughCentreTolerance = static_cast<Real>(1e-12);

// Whether the step keeps a place for the image of a curve that does not list O both as lines and
// as a circle (see kRevisionInvertedCurveKeepsBothPlaces): a step that copies by its chosen points.
bool KeepsBothImagePlaces(const engine::StepEngine& e, const TransformImages& images) {
  return images.by_chosen_points && !e.model.Hyperbolic &&
         kernel::StepRevisionHas(e.history.current->revision, kernel::kRevisionInvertedCurveKeepsBothPlaces);
}

// Whether the centre of the image circle of a curve the step keeps both places for has a slot of
// its own, empty while the image is lines (kRevisionInvertedCurveCentreKeepsItsSlot); before, the
// second point of a line took it.
bool CentreKeepsItsSlot(const engine::StepEngine& e) {
  return kernel::StepRevisionHas(e.history.current->revision,
                                 kernel::kRevisionInvertedCurveCentreKeepsItsSlot);
}

// Whether the step keeps one place of three points, two lines and a circle for the image of every
// line and circle that has or may have one, gone or standing, through the centre of inversion or
// not (kRevisionInvertedCurvesKeepFixedPlaces): a step of the plane window that copies by its
// chosen points.
bool KeepsFixedPlaces(const engine::StepEngine& e, const TransformImages& images) {
  return KeepsBothImagePlaces(e, images) && KeepsSlotsOfGoneCurves(e) &&
         kernel::StepRevisionHas(e.history.current->revision, kernel::kRevisionInvertedCurvesKeepFixedPlaces);
}

// How many of the listed points have images.
int ImagesListed(const std::uint16_t* listed, int count, const TransformImages& images) {
  int n = 0;
  for (int k = 0; k < count; ++k) n += images.image_of[listed[k]] >= 0 ? 1 : 0;
  return n;
}

// After the image of a curve that does not list O, made when the tables ended at points, lines
// and circles: the tables end where they end whichever the image is, two points (a centre and the
// start of an arc, or the second points of two rays; three where the centre keeps its slot), two
// lines and a circle past those ends, the places it does not take left empty.
void KeepPlaceForLinesAndCircle(engine::StepEngine& e, int points, int lines, int circles) {
  const engine::FigureTables& t = e.tables;
  const int kept = CentreKeepsItsSlot(e) ? 3 : 2;
  e.AdjustTables(std::max(0, points + kept - t.last_point), std::max(0, lines + 2 - t.last_line),
                 std::max(0, circles + 1 - t.last_circle));
}

// The pen an image takes: the given one, else its source's.
template <class Record>
const kernel::LinePen& PenOf(const Record& source, const kernel::LinePen* given) {
  return given != nullptr ? *given : source.pen;
}

Point2 Inverted(const Point2& centre, Real power, Point2 p) {
  kernel::InvertInCircle2(centre, power, p);
  return p;
}

// A new point at p (tag -1); its index, or -1 when the table is full.
int NewPoint(engine::StepEngine& e, const Point2& p) {
  return e.AddPoint(p, static_cast<std::uint16_t>(-1), -1) < 0 ? -1 : e.tables.last_point;
}

// A new line listing the points in order, continued before its first and after its last point as
// asked; false when the line table is full.
bool NewLine(engine::StepEngine& e, CurveSlots& kept, const std::vector<int>& points, bool before, bool after,
             const kernel::LinePen& pen) {
  if (points.size() < 2) return false;
  return AddLineThroughImages(e, kept, points, after, before, pen);
}

// The angle, counter-clockwise from first to last about the centre, of the arc that avoids o.
Real ArcAvoiding(const Point2& centre, const Point2& first, const Point2& last, const Point2& o) {
  const auto polar = [&](const Point2& p) { return std::atan2(p.y - centre.y, p.x - centre.x); };
  const auto ccw = [](Real from, Real to) {
    Real d = std::fmod(to - from, kFullTurn);
    return d < 0 ? d + kFullTurn : d;
  };
  const Real span = ccw(polar(first), polar(last));
  const bool containsO = ccw(polar(first), polar(o)) < span;
  return (containsO ? span - kFullTurn : span) * kDegreesPerRadian;
}

// Whether a hyperbolic window's inversion keeps the slots of every image it may make
// (kRevisionInversionKeepsItsSlots).
bool KeepsHyperbolicImageSlots(const engine::StepEngine& e) {
  return e.model.Hyperbolic &&
         kernel::StepRevisionHas(e.history.current->revision, kernel::kRevisionInversionKeepsItsSlots);
}

// Whether image p stands when the step ends: it exists, and is no image that parted from the point
// it fell on when the step was made (the step takes those away).
bool Standing(const engine::FigureTables& t, const TransformImages& images, int p) {
  return t.PointExists(p) && std::find(images.parted.begin(), images.parted.end(), p) == images.parted.end();
}

// Whether a listed point of circle `source` has an image that stands.
bool StandingImageOn(const engine::FigureTables& t, const TransformImages& images, const kernel::CircleRecord& source) {
  for (int k = 0; k < source.count && k < kernel::kCirclePointCapacity; ++k) {
    const int image = images.image_of[source.points[static_cast<std::size_t>(k)]];
    if (image >= 0 && Standing(t, images, image)) return true;
  }
  return false;
}

// After the image of a curve, made when the tables ended at `points` and `circles`: the tables end
// `room` points and a circle past those ends, the slots the image did not take left empty.
void KeepPlaceForImageCircle(engine::StepEngine& e, int points, int circles, int room) {
  const engine::FigureTables& t = e.tables;
  e.AdjustTables(std::max(0, points + room - t.last_point), 0, std::max(0, circles + 1 - t.last_circle));
}

// In a hyperbolic window a line is an arc of a circle of the model's coordinates, which inversion
// takes to another circle: for a segment whose ends have images, the arc of the circle of the window
// through the images of its ends and of its middle, when that circle lies inside the hyperbolic
// plane. A line or ray has no image: the images of its ends at infinity are no points of the figure.
void InvertHyperbolicSegments(engine::StepEngine& e, TransformImages& images, int lastLineBefore, const PlaneMap& map,
                              const kernel::LinePen* pen) {
  engine::FigureTables& t = e.tables;
  const bool keepsSlots = KeepsHyperbolicImageSlots(e);
  // The place of the image of a line a drag took away is kept, empty, and so is that of a line or
  // ray whose ends have images, which has none: a gone line may be either.
  const bool keepsGone = keepsSlots && KeepsSlotsOfGoneCurves(e);
  GoneLineSlots goneLines(e, images.gone_sources);
  for (int l = 0; l <= lastLineBefore && t.last_circle < engine::kLastCircleLimit; ++l) {
    const kernel::SegmentRecord& source = t.lines[static_cast<std::size_t>(l)];
    const int count = std::clamp<int>(source.points.count, 0, kernel::kLinePointCapacity);
    if (!source.exists) {
      if (keepsGone && goneLines.Keeps(l)) {
        KeepPlaceForImageCircle(e, t.last_point, t.last_circle, 1);
      }
      continue;
    }
    if (count < 2) continue;
    const int a = source.points.entries[0];
    const int b = source.points.entries[static_cast<std::size_t>(count - 1)];
    const int first = images.image_of[a];
    const int last = images.image_of[b];
    if (first < 0 || last < 0) continue;
    const int points = t.last_point;
    const int circles = t.last_circle;
    if (source.extends_first != 0 || source.extends_second != 0) {
      if (keepsGone) KeepPlaceForImageCircle(e, points, circles, 1);
      continue;
    }
    // The slot of an image the window cannot hold is empty, and an image that parted from the
    // point it fell on is taken away: no arc goes through either.
    if (!keepsSlots || (Standing(t, images, first) && Standing(t, images, last))) {
      std::vector<int> others;
      for (int k = 1; k + 1 < count; ++k) {
        const int image = images.image_of[source.points.entries[static_cast<std::size_t>(k)]];
        if (image >= 0) others.push_back(image);
      }
      const Point2 middle = map(engine::DilatePoint(e.model, t.xy[a], t.xy[b], static_cast<Real>(0.5)));
      AddArcThroughImages(e, images, first, middle, last, others, PenOf(source, pen));
    }
    if (keepsSlots) KeepPlaceForImageCircle(e, points, circles, 1);
  }
}

// The points of a segment or ray through O that does not list O, on each side of O in the line's
// order (those before O first), keeping those with images; both empty when O is not on it.
void SidesOfCentre(const engine::FigureTables& t, const kernel::SegmentRecord& line, int o,
                   const TransformImages& images, std::array<std::vector<int>, 2>& sides) {
  const int count = std::clamp<int>(line.points.count, 0, kernel::kLinePointCapacity);
  if (count < 2) return;
  const Point2& po = t.xy[o];
  const Point2& first = t.xy[line.points.entries[0]];
  const Point2 along = t.xy[line.points.entries[count - 1]] - first;
  const Real length = kernel::Dot2(along, along);
  if (length == 0) return;
  // O off the line, or outside the segment or ray.
  const Real at = kernel::Dot2(po - first, along) / length;
  if (std::fabs(kernel::Cross2(along, po - first)) > kThroughCentreTolerance * std::max<Real>(1, length) ||
      (line.extends_second == 0 && at <= 0) || (line.extends_first == 0 && at >= 1)) {
    return;
  }
  std::vector<std::pair<Real, int>> placed;
  for (int k = 0; k < count; ++k) {
    const int p = line.points.entries[k];
    if (images.image_of[p] >= 0) placed.push_back({kernel::Dot2(t.xy[p] - first, along) / length - at, p});
  }
  std::sort(placed.begin(), placed.end());
  for (const auto& [where, p] : placed) {
    if (where != 0) sides[where < 0 ? 0 : 1].push_back(p);
  }
}

// The image of line l (see InvertLines) in the plane; with centreSlot, rays leave the slot of the
// centre the image circle has otherwise empty. False when a table is full.
bool InvertPlaneLine(engine::StepEngine& e, int o, Real power, TransformImages& images, int l,
                     const kernel::LinePen* pen, bool centreSlot) {
  engine::FigureTables& t = e.tables;
  const Point2 po = t.xy[o];
  const kernel::SegmentRecord source = t.lines[l];
  const int count = std::clamp<int>(source.points.count, 0, kernel::kLinePointCapacity);
  const int at = kernel::IndexListFind(source.points, static_cast<std::uint16_t>(o));
  std::array<std::vector<int>, 2> sides;
  if (at >= 0) {
    for (int k = 0; k < count; ++k) {
      const int p = source.points.entries[k];
      if (k != at && images.image_of[p] >= 0) sides[k < at ? 0 : 1].push_back(p);
    }
  } else if (images.by_chosen_points && !(source.extends_first != 0 && source.extends_second != 0)) {
    SidesOfCentre(t, source, o, images, sides);
  }
  if (at >= 0 || !sides[0].empty() || !sides[1].empty()) {
    if (centreSlot && !AddEmptyPointSlot(e)) return false;
    // Each side of O is its own ray; inversion keeps the ray and reverses the order on it.
    for (const bool beforeO : {true, false}) {
      const std::vector<int>& sources = sides[beforeO ? 0 : 1];
      if (sources.empty()) continue;
      std::vector<int> listed;
      for (auto it = sources.rbegin(); it != sources.rend(); ++it) listed.push_back(images.image_of[*it]);
      if (listed.size() == 1) {
        const int extra = NewPoint(e, Inverted(po, power, kernel::Midpoint2(po, t.xy[sources.front()])));
        if (extra < 0) return false;
        if (beforeO) {
          listed.insert(listed.begin(), extra);
        } else {
          listed.push_back(extra);
        }
      }
      // The part of the ray next to O goes out to infinity; the far part comes in towards O.
      const bool beyondFar = true;
      const bool towardO = beforeO ? source.extends_second != 0 : source.extends_first != 0;
      if (!NewLine(e, images.curve_slots_before, listed, beforeO ? beyondFar : towardO, beforeO ? towardO : beyondFar,
                   PenOf(source, pen))) {
        return false;
      }
    }
    return true;
  }
  std::vector<int> listed;
  for (int k = 0; k < count; ++k) {
    const int image = images.image_of[source.points.entries[k]];
    if (image >= 0) listed.push_back(image);
  }
  if (listed.size() < 2) return true;
  Point2 centre;
  if (!kernel::Circumcenter2(po, ImagePlace(t, images, listed.front()), ImagePlace(t, images, listed.back()), centre)) {
    // The line passes through O without listing it: it is its own image.
    if (!NewLine(e, images.curve_slots_before, listed, source.extends_second != 0, source.extends_first != 0,
                 PenOf(source, pen))) {
      return false;
    }
    return true;
  }
  if (t.last_circle >= engine::kLastCircleLimit) return true;
  const int c = NewPoint(e, centre);
  if (c < 0) return false;
  const bool segment = source.extends_first == 0 && source.extends_second == 0;
  const bool endsImaged = images.image_of[source.points.entries[0]] >= 0 &&
                          images.image_of[source.points.entries[count - 1]] >= 0;
  int made = 0;
  if (segment && endsImaged) {
    const int first = images.image_of[source.points.entries[0]];
    const int last = images.image_of[source.points.entries[count - 1]];
    KeepNextCircleSlot(t, images.curve_slots_before);
    made = AddCircleRecord(e, c, first, ArcAvoiding(centre, ImagePlace(t, images, first), ImagePlace(t, images, last), po),
                           last, PenOf(source, pen));
    for (const int p : listed) {
      if (p != first && p != last) kernel::CircleAppendPoint(t.circles[made], static_cast<std::uint16_t>(p));
    }
  } else {
    KeepNextCircleSlot(t, images.curve_slots_before);
    made = AddCircleRecord(e, c, o, 360, -1, PenOf(source, pen));
    for (const int p : listed) kernel::CircleAppendPoint(t.circles[made], static_cast<std::uint16_t>(p));
  }
  t.circle_radius[made] = kernel::Dist2(centre, po);
  return true;
}

}  // namespace

void InvertLines(engine::StepEngine& e, int o, Real power, TransformImages& images, int lastLineBefore,
                 const PlaneMap& map, const kernel::LinePen* pen) {
  // Under the rule that copied circles by their first listed points, lines were inverted in the
  // coordinates the window holds in every window.
  if (e.model.Hyperbolic && !images.by_first_listed_points) {
    InvertHyperbolicSegments(e, images, lastLineBefore, map, pen);
    return;
  }
  engine::FigureTables& t = e.tables;
  const bool keepsBoth = KeepsBothImagePlaces(e, images);
  const bool fixed = KeepsFixedPlaces(e, images);
  const std::size_t position = StepPosition(e);
  GoneLineSlots goneLines(e, images.gone_sources);
  for (int l = 0; l <= lastLineBefore && t.last_line < engine::kLastLineLimit; ++l) {
    const int points = t.last_point;
    const int lines = t.last_line;
    const int circles = t.last_circle;
    if (!t.lines[l].exists) {
      // A line a drag took away keeps the place of its image when it comes back through a chosen
      // point: a circle or lines, whichever it then is.
      if (fixed && goneLines.Chosen(l) >= 1) {
        KeepPlaceForLinesAndCircle(e, points, lines, circles);
      }
      continue;
    }
    const kernel::IndexList& listed = t.lines[l].points;
    const int count = std::clamp<int>(listed.count, 0, kernel::kLinePointCapacity);
    const bool throughListedO = kernel::IndexListFind(listed, static_cast<std::uint16_t>(o)) >= 0;
    const bool hasImage = ImagesListed(listed.entries.data(), listed.count, images) >= 1;
    // A line that does not list O is a circle through O while O is off it and lines while O is on
    // it; a drag may take it from one to the other.
    const bool both = keepsBoth && !throughListedO && hasImage;
    // Under the fixed places, so is every line that has an image or may have one when a gone
    // chosen point comes back on it, through O or not.
    const bool place = fixed && (hasImage || GoneSourceWouldLieOn(e, images.gone_sources, engine::OperandKind::kLine, l,
                                                                  std::span(listed.entries.data(),
                                                                            static_cast<std::size_t>(count))));
    const kernel::SegmentRecord& source = t.lines[l];
    const bool segment = both && count >= 2 && source.extends_first == 0 && source.extends_second == 0 &&
                         images.image_of[source.points.entries[0]] >= 0 &&
                         images.image_of[source.points.entries[static_cast<std::size_t>(count - 1)]] >= 0;
    const SegmentImage image{position,
                             circles + 1,
                             lines + 1,
                             lines + 2,
                             segment ? t.xy[source.points.entries[0]] : Point2{},
                             segment ? t.xy[source.points.entries[static_cast<std::size_t>(count - 1)]] : Point2{},
                             t.xy[o],
                             power,
                             points + 1,
                             segment ? images.image_of[source.points.entries[0]] : -1};
    if (!InvertPlaneLine(e, o, power, images, l, pen, (both || place) && CentreKeepsItsSlot(e))) return;
    if (both || place) KeepPlaceForLinesAndCircle(e, points, lines, circles);
    if (segment) images.segment_images.push_back(image);
  }
}

namespace {

// A listed point of an arc, by how far along the arc (radians from its start, the way it runs) its
// source lies.
struct AlongArc {
  Real position = 0;
  int image = -1;
};

// The image of the part of an arc through O from position `from` to position `to` (radians along
// the arc): from the image of its end at `from` (the listed image there, else a new point) through
// the images of its listed points; a ray on past them when the part reaches O at `to`, else a
// segment to the image of its end at `to`. A ray with a single image gets a second point, the
// image of a point of the part between that image and O. False when a table is full.
bool AddArcPartImage(engine::StepEngine& e, TransformImages& images, std::vector<AlongArc> part, Real from, Real to,
                     bool toO, const std::function<Point2(Real)>& imageAt, const kernel::LinePen& pen) {
  constexpr Real kSamePosition = static_cast<Real>(1e-9);
  if (part.empty()) return true;
  const Real way = to > from ? 1 : -1;
  std::sort(part.begin(), part.end(),
            [&](const AlongArc& a, const AlongArc& b) { return way * a.position < way * b.position; });
  std::vector<int> points;
  const auto addAt = [&](Real position) {
    const int p = NewPoint(e, imageAt(position));
    if (p >= 0) points.push_back(p);
    return p >= 0;
  };
  if (std::fabs(part.front().position - from) >= kSamePosition && !addAt(from)) return false;
  for (const AlongArc& p : part) points.push_back(p.image);
  if (!toO && std::fabs(part.back().position - to) >= kSamePosition && !addAt(to)) return false;
  if (points.size() == 1 && !addAt((part.back().position + to) / 2)) return false;
  return NewLine(e, images.curve_slots_before, points, false, toO, pen);
}

// The image of circle c through O, which inversion turns into a line: the whole line through the
// images for a whole circle; for an arc the images of its parts on each side of O, each a ray out
// from the image of the arc's end on that side (a segment between the images of its ends when O
// lies on the circle but not on the arc).
bool InvertCircleThroughO(engine::StepEngine& e, TransformImages& images, int c, int o, const PlaneMap& map,
                          const kernel::LinePen& pen) {
  engine::FigureTables& t = e.tables;
  const kernel::CircleRecord& source = t.circles[static_cast<std::size_t>(c)];
  const Point2 centre = t.xy[source.centre];
  const Point2 start = t.xy[source.points[0]];
  const Real sweep = source.arc_angle * kRadiansPerDegree;
  const Real way = sweep < 0 ? -1 : 1;
  // How far along the arc a point of the circle lies, in [0, a full turn).
  const auto along = [&](const Point2& p) {
    const Real a = kernel::TurnAlongArc(kernel::SignedAngle2(start, centre, p), sweep, kFullTurn);
    return a >= kFullTurn ? 0 : a;
  };
  const auto imageAt = [&](Real position) {
    Point2 d = start - centre;
    kernel::Rotate2(d, way * position);
    return map(centre + d);
  };
  std::vector<AlongArc> listed;
  for (int k = 0; k < source.count && k < kernel::kCirclePointCapacity; ++k) {
    const int p = source.points[static_cast<std::size_t>(k)];
    const int image = images.image_of[p];
    if (image < 0) continue;
    const bool known = std::any_of(listed.begin(), listed.end(), [&](const AlongArc& a) { return a.image == image; });
    if (!known) listed.push_back({k == 0 ? 0 : along(t.xy[p]), image});
  }
  if (listed.empty()) return true;
  if (source.full_circle != 0) {
    std::vector<int> points;
    for (const AlongArc& p : listed) points.push_back(p.image);
    if (points.size() == 1) {
      // The image of the point of the circle opposite O (a quarter turn on when that is the image
      // already) gives the line its second point.
      const Real opposite = along(2 * centre - t.xy[o]);
      const Real second = std::fabs(opposite - listed.front().position) < static_cast<Real>(1e-9)
                              ? opposite + kFullTurn / 4
                              : opposite;
      const int extra = NewPoint(e, imageAt(second));
      if (extra < 0) return false;
      points.push_back(extra);
    }
    return NewLine(e, images.curve_slots_before, points, true, true, pen);
  }
  const Real length = std::fabs(sweep);
  Real atO = along(t.xy[o]);
  if (atO > kFullTurn - static_cast<Real>(1e-9)) atO = 0;
  // An arc that starts at O is one ray; one that does not pass O a segment.
  if (atO == 0) return AddArcPartImage(e, images, listed, length, 0, true, imageAt, pen);
  if (atO >= length) return AddArcPartImage(e, images, listed, 0, length, false, imageAt, pen);
  std::vector<AlongArc> before;
  std::vector<AlongArc> after;
  for (const AlongArc& p : listed) (p.position < atO ? before : after).push_back(p);
  return AddArcPartImage(e, images, before, 0, atO, true, imageAt, pen) &&
         AddArcPartImage(e, images, after, length, atO, true, imageAt, pen);
}

}  // namespace

namespace {

// The image of circle c (see InvertCircles); with centreSlot, a line leaves the slot of the
// centre the image circle has otherwise empty. False when a table is full.
bool InvertCircle(engine::StepEngine& e, int o, TransformImages& images, int c, const PlaneMap& map,
                  const kernel::LinePen* pen, bool centreSlot) {
  engine::FigureTables& t = e.tables;
  const kernel::CircleRecord& source = t.circles[static_cast<std::size_t>(c)];
  // The circle as the model's coordinates hold it.
  Point2 cc;
  Real radius = 0;
  if (!engine::DrawnCircleOf(t, e.model, c, cc, radius)) return true;
  const Point2 fromO = cc - t.xy[o];
  const Real offset = kernel::Dot2(fromO, fromO) - radius * radius;
  const bool throughO = kernel::CirclePointFind(source, static_cast<std::uint16_t>(o)) > 0 ||
                        std::fabs(offset) < kThroughCentreTolerance;
  const kernel::LinePen& imagePen = PenOf(source, pen);
  if (throughO) {
    // A straight line of the model's coordinates is no line of a hyperbolic window in general.
    if (e.model.Hyperbolic || t.last_line >= engine::kLastLineLimit) return true;
    if (centreSlot && !AddEmptyPointSlot(e)) return false;
    return InvertCircleThroughO(e, images, c, o, map, imagePen);
  }
  if (t.last_circle >= engine::kLastCircleLimit) return false;
  const int centre = source.centre == o && !e.model.Hyperbolic ? o : AddImageCircleCentre(e, images, c, map);
  if (centre >= 0) AddImageCircle(e, images, c, centre, map, imagePen);
  return true;
}

}  // namespace

void InvertCircles(engine::StepEngine& e, int o, TransformImages& images, int lastCircleBefore, const PlaneMap& map,
                   const kernel::LinePen* pen) {
  if (images.by_first_listed_points) {
    InvertCirclesOfFirstListedPoints(e, o, images, lastCircleBefore, map, pen);
    return;
  }
  engine::FigureTables& t = e.tables;
  const bool keepsSlots = KeepsHyperbolicImageSlots(e);
  const bool keepsGone = keepsSlots && KeepsSlotsOfGoneCurves(e);
  const bool fixed = KeepsFixedPlaces(e, images);
  const kernel::ConstructionRecord* step = e.current();
  const bool keepsUndrawn =
      (fixed || keepsGone) && step != nullptr &&
      kernel::StepRevisionHas(step->revision, kernel::kRevisionCirclesLosingAGoneSourceKeepSlots);
  UndrawnCircleSlots undrawnSlots(e, images.gone_sources, images.undrawn_circles);
  for (int c = 0; c <= lastCircleBefore; ++c) {
    const kernel::CircleRecord& source = t.circles[static_cast<std::size_t>(c)];
    // A step with the mark kImagesOfChosenPoints copies the circles about chosen points only, never
    // the circle about O (its own circle among them); one without it also those about O.
    const bool copied = source.exists && source.count >= 1 &&
                        (t.selected[source.centre] || (!images.by_chosen_points && source.centre == o));
    const bool hasImageOn = copied && HasImageOnCircle(e, images, c);
    // A circle whose image is not drawn, gone or standing, keeps the place of its image when two
    // chosen points are on it, whether a chosen point on it is gone or not.
    if (keepsUndrawn && !hasImageOn) {
      if (undrawnSlots.Keeps(c)) {
        if (fixed) {
          KeepPlaceForLinesAndCircle(e, t.last_point, t.last_line, t.last_circle);
        } else {
          KeepPlaceForImageCircle(e, t.last_point, t.last_circle, 1);
        }
      }
      continue;
    }
    // Under the fixed places a circle a drag took away keeps the place of its image (a circle or
    // lines, whichever it is when it comes back) while its step puts two chosen points on it.
    if (!source.exists && fixed && GoneCircleKeepsImageSlot(e, images.gone_sources, c)) {
      KeepPlaceForLinesAndCircle(e, t.last_point, t.last_line, t.last_circle);
      continue;
    }
    // The place of the image of a circle a drag took away is kept, empty: its centre's slot and
    // the circle's.
    if (!source.exists && keepsGone && GoneCircleKeepsImageSlot(e, images.gone_sources, c)) {
      KeepPlaceForImageCircle(e, t.last_point, t.last_circle, 1);
      continue;
    }
    if (!copied) continue;
    const auto listedOn = [&] {
      return std::span(source.points.data(), static_cast<std::size_t>(std::clamp<int>(source.count, 0,
                                                                                     kernel::kCirclePointCapacity)));
    };
    const bool place = fixed && (hasImageOn ||
                                 GoneSourceWouldLieOn(e, images.gone_sources, engine::OperandKind::kCircle, c,
                                                      listedOn()));
    if (!hasImageOn) {
      if (place) KeepPlaceForLinesAndCircle(e, t.last_point, t.last_line, t.last_circle);
      continue;
    }
    // In a hyperbolic window the image keeps its slots: its centre, and the point its arc starts at
    // when the arc's start has no image; it is drawn through an image that stands.
    const bool ownStart = source.full_circle == 0 && !images.by_chosen_points && images.image_of[source.points[0]] < 0;
    const int room = ownStart ? 2 : 1;
    if (keepsSlots && !StandingImageOn(t, images, source)) {
      KeepPlaceForImageCircle(e, t.last_point, t.last_circle, room);
      continue;
    }
    // The image of a whole circle that does not list O is a line while O lies on the circle and a
    // circle about a new centre otherwise; a drag may take it from one to the other. A step with
    // the mark keeps a place for both, a point (the centre or the line's second point), a line
    // and a circle, the one it does not draw left empty, so the image never loses its place.
    const bool keepsBoth = images.by_chosen_points && !e.model.Hyperbolic && source.full_circle != 0 &&
                           kernel::CirclePointFind(source, static_cast<std::uint16_t>(o)) <= 0;
    // So is the image of an arc that does not list O: a segment or two rays while its circle
    // passes through O, an arc otherwise.
    const bool arcKeepsBoth = KeepsBothImagePlaces(e, images) && source.full_circle == 0 &&
                              kernel::CirclePointFind(source, static_cast<std::uint16_t>(o)) <= 0;
    const int points = t.last_point;
    const int lines = t.last_line;
    const int circles = t.last_circle;
    if (!InvertCircle(e, o, images, c, map, pen, (keepsBoth || arcKeepsBoth || place) && CentreKeepsItsSlot(e))) {
      return;
    }
    if (keepsSlots) {
      KeepPlaceForImageCircle(e, points, circles, room);
    } else if (arcKeepsBoth || place) {
      KeepPlaceForLinesAndCircle(e, points, lines, circles);
    } else if (keepsBoth) {
      const int kept = CentreKeepsItsSlot(e) ? 2 : 1;
      e.AdjustTables(std::max(0, points + kept - t.last_point), std::max(0, lines + 1 - t.last_line),
                     std::max(0, circles + 1 - t.last_circle));
    }
  }
}

}  // namespace plane
