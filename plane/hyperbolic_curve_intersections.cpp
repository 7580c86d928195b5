// The points where a line or a circle of the hyperbolic plane meets a hypercycle or a horocycle,
// and where two such curves meet (kinds 171 to 177). Every one of these objects is carried in the
// disk by a Euclidean circle or straight line, so each pair meets where its carriers do; a point
// counts where it lies inside the disk and on the drawn part of a line or arc. The pair is met in
// the disk whichever model the window shows, so the two points keep their order, and the figure
// its indices, when the model is switched. A meeting at a point the construction already put on
// both objects is that point, and the other meeting is found from it. A failed step leaves a
// placeholder for each of its two points, so later points keep their indices.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry_model.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/met_objects.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/kernel_result.h"
#include "kernel/line_intersection2.h"
#include "kernel/plane_intersections.h"
#include "kernel/plane_primitives.h"
#include "kernel/step_revisions.h"
#include "kernel/vector2.h"
#include "plane/geom_c2_win.h"
#include "plane/meetings_by_construction.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

constexpr int kMsgListFull = 14;
constexpr std::int16_t kWordIntersect = 203;
constexpr std::int16_t kWordLine = 216;
constexpr std::int16_t kWordCircle = 201;
constexpr std::int16_t kWordHypercycle = 701;
constexpr std::int16_t kWordHorocycle = 702;
// Closer to the disk's rim a computed point is an ideal point (where a hypercycle meets its base
// line), not a point of the plane.
constexpr Real kDiskRim = 1 - static_cast<Real>(1e-13);
// A meeting standing this close to a point an object lists, in the window's coordinates, is that
// point: it differs from it only by rounding.
constexpr Real kStandingTolerance = static_cast<Real>(1e-13);

// The objects a meeting of curves reads.
using Curve = engine::MetObject;

// The Euclidean circle (centre, through) or straight line (through a and b) that carries an
// object in the model. A straight hypercycle ends at its ideal points a and b.
struct Carrier {
  bool straight = false;
  bool bounded = false;
  Point2 a;
  Point2 b;
};

struct CurveOperand {
  Curve curve = Curve::kLine;
  int index = -1;
  bool usable = false;
  Carrier carrier;
  std::vector<int> defining;  // the points the object is built on, for the new points' tag
};

bool InRange(int i, int last) { return i >= 0 && i <= last; }

// A Euclidean circle of the model as it lies in the disk: the circle through the images of three
// of its points, or the straight line through two of them when the three fall in line.
Carrier CircleInDisk(const engine::GeometryModel& model, const Point2& centre, const Point2& through) {
  std::array<Point2, 3> on = kernel::ThreePointsOnCircle2(centre, through);
  for (Point2& p : on) p = engine::DiskFromStored(model, p);
  Carrier carrier;
  Point2 disk;
  if (kernel::Circumcenter2(on[0], on[1], on[2], disk)) {
    carrier.a = disk;
    carrier.b = on[0];
  } else {
    carrier.straight = true;
    carrier.a = on[0];
    carrier.b = on[1];
  }
  return carrier;
}

// The carrier in the disk of a hypercycle whose ideal ends and one point are given in the disk: the
// circle through the three, or the chord between the ends.
Carrier HypercycleCarrier(const Point2& end0, const Point2& end1, const Point2& point) {
  Carrier carrier;
  Point2 centre;
  if (kernel::Circumcenter2(end0, point, end1, centre)) {
    carrier.a = centre;
    carrier.b = point;
  } else {
    carrier.straight = true;
    carrier.bounded = true;
    carrier.a = end0;
    carrier.b = end1;
  }
  return carrier;
}

// The object and its carrier in the disk. In the disk the carrier is the one its record keeps; in
// the half-plane it is rebuilt in the disk from the object's points as the disk builds it.
CurveOperand ReadCurve(const engine::FigureTables& t, const engine::GeometryModel& model, Curve curve, int i) {
  CurveOperand c;
  c.curve = curve;
  c.index = i;
  auto disk = [&](const Point2& p) { return engine::DiskFromStored(model, p); };
  switch (curve) {
    case Curve::kLine: {
      if (!LineExists(t, i) || t.lines[i].points.count < 1) return c;
      const kernel::IndexList& list = t.lines[i].points;
      const int first = list.entries[0];
      const int last = list.entries[list.count - 1];
      if (!t.PointExists(first) || !t.PointExists(last)) return c;
      c.defining = {first, last};
      if (model.HalfPlane) {
        engine::GeodesicEnds ends{};
        bool straight = false;
        const Point2 a = disk(t.xy[first]);
        const Point2 b = disk(t.xy[last]);
        if (engine::DiskGeodesic(a, b, ends, straight) != engine::kGeometryOk) return c;
        c.carrier.straight = straight;
        c.carrier.a = straight ? a : ends[2];
        c.carrier.b = straight ? b : a;
        break;
      }
      const kernel::HypCurveRecord& side = t.line_sides[i];
      c.carrier.straight = side.shape != 0;
      c.carrier.a = c.carrier.straight ? t.xy[first] : side.points[2];
      c.carrier.b = c.carrier.straight ? t.xy[last] : t.xy[first];
      break;
    }
    case Curve::kCircle: {
      if (!CircleExists(t, i) || t.circles[i].count < 1) return c;
      const int centre = t.circles[i].centre;
      const int on = t.circles[i].points[0];
      if (!t.PointExists(centre) || !t.PointExists(on)) return c;
      if (t.InDrawingPlane(i)) {
        c.carrier = CircleInDisk(model, t.xy[centre], t.xy[on]);
      } else {
        c.carrier.b = disk(t.xy[on]);
        engine::CircleModelCentre(engine::kPoincareDisk, disk(t.xy[centre]), c.carrier.b, c.carrier.a);
      }
      c.defining = {centre, on};
      break;
    }
    case Curve::kHypercycle: {
      if (!InRange(i, t.last_hypercycle) || !t.hypercycle_points[i].exists) return c;
      const kernel::HypCurveRecord& h = t.hypercycles[i];
      const int base = h.owner;
      const int point = h.index1;
      // A hypercycle without a base line among the figure's lines (an excircle's) stands on its
      // record alone.
      const bool withBase = base <= engine::kLastLineLimit;
      if (!t.PointExists(point) || (withBase && (!LineExists(t, base) || t.lines[base].points.count < 1)))
        return c;
      if (model.HalfPlane) {
        c.carrier = HypercycleCarrier(disk(h.points[0]), disk(h.points[1]), disk(t.xy[point]));
      } else {
        c.carrier.straight = h.shape != 0;
        c.carrier.bounded = c.carrier.straight;
        c.carrier.a = c.carrier.straight ? h.points[0] : h.points[2];
        c.carrier.b = c.carrier.straight ? h.points[1] : t.xy[point];
      }
      c.defining = {point};
      if (withBase) {
        const kernel::IndexList& list = t.lines[base].points;
        c.defining.insert(c.defining.end(), {list.entries[0], list.entries[list.count - 1]});
      }
      break;
    }
    case Curve::kHorocycle: {
      if (!InRange(i, t.last_horocycle) || !t.horocycle_points[i].exists) return c;
      const kernel::HypCurveRecord& h = t.horocycles[i];
      if (model.HalfPlane) {
        c.carrier = CircleInDisk(model, h.points[1], h.points[0]);
      } else {
        c.carrier.a = h.points[1];
        c.carrier.b = h.points[0];
      }
      c.defining = {h.owner, h.index1, h.index2};
      break;
    }
  }
  c.usable = true;
  return c;
}

// How two carriers meet: two points, one touching point, or none.
enum class Meeting { kCross, kTouch, kNone };

// The line is taken whole: where its points lie along it is for the drawn-part test to judge (a
// straight hypercycle's carrier holds no point of the plane beyond its ideal ends).
Meeting MeetLineCircle(const Carrier& line, const Carrier& circle, std::array<Point2, 2>& found) {
  const kernel::KernelResult code =
      kernel::IntersectLineCircle2(line.a, line.b, circle.a, kernel::Dist2(circle.a, circle.b), found);
  if (code == kernel::kNoPoint) return Meeting::kNone;
  return kernel::IsSinglePoint(code) ? Meeting::kTouch : Meeting::kCross;
}

Meeting Meet(const Carrier& first, const Carrier& second, std::array<Point2, 2>& found) {
  found = {};
  if (!first.straight && !second.straight) {
    const int code = kernel::IntersectCircles2(first.a, first.b, second.a, second.b, found);
    if (code == kernel::kCirclesApart) return Meeting::kNone;
    return code == kernel::kCirclesTouch ? Meeting::kTouch : Meeting::kCross;
  }
  if (first.straight && !second.straight) return MeetLineCircle(first, second, found);
  if (!first.straight && second.straight) return MeetLineCircle(second, first, found);
  // Two straight carriers meet once at most.
  Real s = 0;
  Real u = 0;
  if (kernel::IntersectLines2(second.a, second.b, first.a, first.b, s, u, found[0]) != kernel::kLinesMeet) {
    return Meeting::kNone;
  }
  if ((second.bounded && (s < 0 || s > 1)) || (first.bounded && (u < 0 || u > 1))) return Meeting::kNone;
  found[1] = found[0];
  return Meeting::kTouch;
}

bool InsideDisk(const Point2& p) {
  return p.x * p.x + p.y * p.y < kDiskRim * kDiskRim;
}

// The common tag of every defining point, or -1.
int CommonTag(const engine::FigureTables& t, const std::vector<int>& points) {
  if (points.size() < 2) return -1;
  const int tag = t.CommonPointTag(points[0], points[1]);
  for (std::size_t k = 2; k < points.size() && tag >= 0; ++k) {
    if (t.CommonPointTag(points[0], points[k]) != tag) return -1;
  }
  return tag;
}

// A point either object lists that stands at p to rounding (the bound of an end of a segment,
// whatever the view's scale); -1 for none.
int PointListedAt(const engine::FigureTables& t, const std::array<CurveOperand, 2>& objects, const Point2& p) {
  for (const CurveOperand& c : objects) {
    for (const std::uint16_t q : PointsListedOn(t, c.curve, c.index)) {
      if (t.PointExists(q) && kernel::TaxiDist2(t.xy[q], p) < kStandingTolerance) return q;
    }
  }
  return -1;
}

// Two points closer than this (in the disk) cannot set a frame's axis.
constexpr Real kFrameApart = static_cast<Real>(1e-9);
// Two meetings whose heights over a frame's axis differ by less than this lie along the axis.
constexpr Real kFrameSide = static_cast<Real>(1e-10);

// Puts two meetings computed in the disk in the order they take in the frame of the objects' own
// points: the first point the objects are built on at the centre, the next one apart from it on the
// positive x axis; the meeting to the left of the axis goes first, or of two along it the one on
// the side of the negative end. A motion of the whole figure carries the frame with the figure, so
// it keeps the order, where the order the carriers met in changes with where the figure stands.
// Left as they are where the objects are built on no two points apart.
void OrderInTheFigureFrame(const engine::FigureTables& t, const engine::GeometryModel& model,
                           const std::array<CurveOperand, 2>& objects, std::array<Point2, 2>& inDisk) {
  std::vector<Point2> own;
  for (const CurveOperand& c : objects) {
    for (const int p : c.defining) {
      if (t.PointExists(p)) own.push_back(engine::DiskFromStored(model, t.xy[p]));
    }
  }
  if (own.empty()) return;
  const Point2 origin = own[0];
  const auto axisPoint =
      std::find_if(own.begin() + 1, own.end(), [&](const Point2& p) { return kernel::TaxiDist2(p, origin) > kFrameApart; });
  if (axisPoint == own.end()) return;
  Point2 axis = *axisPoint;
  if (!engine::TranslateToOrigin(engine::kPoincareDisk, origin, axis, true)) return;
  const Real length = std::hypot(axis.x, axis.y);
  if (!(length > 0)) return;
  std::array<Point2, 2> framed{};
  for (std::size_t i = 0; i < 2; ++i) {
    Point2 z = inDisk[i];
    if (!engine::TranslateToOrigin(engine::kPoincareDisk, origin, z, true)) return;
    framed[i] = {(axis.x * z.x + axis.y * z.y) / length, (axis.x * z.y - axis.y * z.x) / length};
  }
  const bool secondFirst = std::fabs(framed[0].y - framed[1].y) > kFrameSide ? framed[1].y > framed[0].y
                                                                             : framed[1].x < framed[0].x;
  if (secondFirst) std::swap(inDisk[0], inDisk[1]);
}

// The second meeting of two carriers that both pass through k (all in the disk): the mirror image
// of k in the line of the centres of two circles, the far end of the chord from k of a straight line
// and a circle (k again where they touch there); false for two straight carriers, which meet once.
bool OtherMeeting(const Carrier& first, const Carrier& second, const Point2& k, Point2& out) {
  if (!first.straight && !second.straight) return kernel::OtherCircleCircleMeeting(k, first.a, second.a, out);
  if (first.straight && second.straight) return false;
  const Carrier& line = first.straight ? first : second;
  const Carrier& circle = first.straight ? second : first;
  return kernel::OtherLineCircleMeeting(k, line.b - line.a, circle.a, out);
}

// The meetings of two usable objects of a window showing `model`, as the steps before history
// position `before` made them. The points their construction put on both (PointsOnBothObjects) are
// their meetings: two leave nothing to find; one takes the first slot, and the second meeting is
// found from it, none where that is the known point itself (the objects touch there) or where one
// object is a horocycle and the other the line it was built on, which it touches at its point. With
// no known point the meetings are computed, one where the carriers touch. A computed meeting counts
// inside the disk and on the drawn parts (onDrawnParts), and where it stands at a point either
// object lists, to rounding, it is that point; two computed meetings go in the order of the
// figure's own frame where `figureOrder` is set (OrderInTheFigureFrame). False when no meeting
// counts.
template <typename OnDrawnParts>
bool MeetByConstruction(const engine::StepEngine& e, const engine::GeometryModel& model,
                        const std::array<CurveOperand, 2>& objects, std::size_t before, bool figureOrder,
                        OnDrawnParts onDrawnParts, std::array<Point2, 2>& found, std::array<bool, 2>& usable,
                        std::array<int, 2>& reuse) {
  const engine::FigureTables& t = e.tables;
  const PointsOnBoth known = PointsOnBothObjects(e, before, objects[0].curve, objects[0].index, objects[1].curve,
                                                 objects[1].index);
  if (!known.empty()) {
    const int k = known[0];
    found = {t.xy[k], t.xy[k]};
    usable = {true, false};
    reuse = {k, -1};
    if (known.size() >= 2) {
      found[1] = t.xy[known[1]];
      usable[1] = true;
      reuse[1] = known[1];
      return true;
    }
    for (std::size_t h = 0; h < 2; ++h) {
      const CurveOperand& line = objects[1 - h];
      if (objects[h].curve == Curve::kHorocycle && line.curve == Curve::kLine &&
          HorocycleTouchesLineAt(e, before, objects[h].index, line.index, k)) {
        return true;
      }
    }
    Point2 other;
    if (!OtherMeeting(objects[0].carrier, objects[1].carrier, engine::DiskFromStored(model, t.xy[k]), other) ||
        !InsideDisk(other)) {
      return true;
    }
    found[1] = engine::StoredFromDisk(model, other);
    usable[1] = kernel::TaxiDist2(found[1], t.xy[k]) >= kStandingTolerance && onDrawnParts(found[1]);
  } else {
    std::array<Point2, 2> inDisk{};
    const Meeting meeting = Meet(objects[0].carrier, objects[1].carrier, inDisk);
    if (meeting == Meeting::kNone) return false;
    if (figureOrder && meeting == Meeting::kCross) OrderInTheFigureFrame(t, model, objects, inDisk);
    for (std::size_t i = 0; i < 2; ++i) {
      found[i] = engine::StoredFromDisk(model, inDisk[i]);
      usable[i] = (i == 0 || meeting == Meeting::kCross) && InsideDisk(inDisk[i]) && onDrawnParts(found[i]);
    }
  }
  for (std::size_t i = 0; i < 2; ++i) {
    if (usable[i] && reuse[i] < 0) reuse[i] = PointListedAt(t, objects, found[i]);
  }
  // Meetings that stand at one listed point to rounding are that point once.
  if (reuse[1] >= 0 && reuse[1] == reuse[0]) usable[1] = false;
  return usable[0] || usable[1];
}

std::int16_t WordOf(Curve curve) {
  switch (curve) {
    case Curve::kLine: return kWordLine;
    case Curve::kCircle: return kWordCircle;
    case Curve::kHypercycle: return kWordHypercycle;
    case Curve::kHorocycle: return kWordHorocycle;
  }
  return kWordLine;
}

void CurveName(const engine::FigureTables& t, const CurveOperand& c, std::string& text) {
  switch (c.curve) {
    case Curve::kLine: t.LineName(c.index, text); return;
    case Curve::kCircle: t.CircleName(c.index, text); return;
    case Curve::kHypercycle: t.HypercycleName(c.index, text); return;
    case Curve::kHorocycle: t.HorocycleName(c.index, text); return;
  }
}

// Whether a meeting counts: inside the model and on the drawn part of a line or an arc it meets.
bool MeetsOnDrawnParts(const TGeomC2Win& w, const std::array<CurveOperand, 2>& objects, const Point2& p) {
  for (const CurveOperand& c : objects) {
    if (c.curve == Curve::kLine && !w.PointOnLinePart(c.index, p)) return false;
    if (c.curve == Curve::kCircle && !w.PointOnCircleArc(c.index, p)) return false;
  }
  return true;
}

}  // namespace

bool TGeomC2Win::CurvesMeetAnew(int kind, int first, int second) const {
  if (!engine::IsCurveMeetingKind(kind)) return true;
  const auto& curves = engine::ObjectsMetBy(kind);
  const engine::FigureTables& t = stepEngine.tables;
  const std::array<CurveOperand, 2> objects{ReadCurve(t, model(), curves[0], first),
                                            ReadCurve(t, model(), curves[1], second)};
  if (!model().Hyperbolic || !objects[0].usable || !objects[1].usable) return true;
  const auto onDrawnParts = [&](const Point2& p) { return MeetsOnDrawnParts(*this, objects, p); };
  // The step a command makes follows the rules of now; objects that do not meet are the step's own
  // refusal.
  std::array<Point2, 2> found{};
  std::array<bool, 2> usable{};
  std::array<int, 2> reuse{-1, -1};
  if (!MeetByConstruction(stepEngine, model(), objects, stepEngine.history.steps.size(), true, onDrawnParts, found,
                          usable, reuse)) {
    return true;
  }
  return (usable[0] && reuse[0] < 0) || (usable[1] && reuse[1] < 0);
}

int TGeomC2Win::DoCurveIntersection(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates two{2};
  if (const int code = engine::CheckRoom(t, two); code != 0) return engine::FailStep(e, two, code);
  const auto& curves = engine::ObjectsMetBy(step.kind);
  const std::array<CurveOperand, 2> objects{ReadCurve(t, model(), curves[0], Op(step, 0)),
                                            ReadCurve(t, model(), curves[1], Op(step, 1))};
  if (!model().Hyperbolic || !objects[0].usable || !objects[1].usable) {
    return engine::FailStep(e, two, engine::kMsgCouldNotFind);
  }

  const auto onDrawnParts = [&](const Point2& p) { return MeetsOnDrawnParts(*this, objects, p); };
  std::array<Point2, 2> found{};
  std::array<bool, 2> usable{};
  // The existing point each meeting is (-1 for a new point), and the point the description names
  // for a meeting that makes none.
  std::array<int, 2> reuse{-1, -1};
  std::array<int, 2> standIn{-1, -1};
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionCurvesMeetAtPointsKnownOnBoth)) {
    const bool figureOrder = kernel::StepRevisionHas(step.revision, kernel::kRevisionCurveMeetingsInTheFigureOrder);
    if (!MeetByConstruction(e, model(), objects, StepPosition(e), figureOrder, onDrawnParts, found, usable, reuse)) {
      return engine::FailStep(e, two, engine::kMsgCouldNotFind);
    }
    for (int i = 0; i < 2; ++i) standIn[i] = usable[i] ? reuse[i] : -1;
  } else {
    // Before the construction decided it, a meeting was any existing point found within the view's
    // reuse tolerance of it, once the step maker had seen a single point listed on both.
    std::array<Point2, 2> inDisk{};
    const Meeting meeting = Meet(objects[0].carrier, objects[1].carrier, inDisk);
    if (meeting == Meeting::kNone) return engine::FailStep(e, two, engine::kMsgCouldNotFind);
    found = {engine::StoredFromDisk(model(), inDisk[0]), engine::StoredFromDisk(model(), inDisk[1])};
    const bool shared = Op(step, 2) >= 0;
    const Real tolerance = ReuseTolerance();
    for (int i = 0; i < 2; ++i) {
      usable[i] = (i == 0 || meeting == Meeting::kCross) && InsideDisk(inDisk[i]) && onDrawnParts(found[i]);
      standIn[i] = t.FindPointNear(found[i].x, found[i].y, tolerance);
      if (shared) reuse[i] = standIn[i];
    }
  }
  std::vector<int> defining = objects[0].defining;
  defining.insert(defining.end(), objects[1].defining.begin(), objects[1].defining.end());
  const int tag = CommonTag(t, defining);

  // Carriers that meet only outside the model (or off the drawn parts) have no point in common.
  if (!usable[0] && !usable[1]) return engine::FailStep(e, two, engine::kMsgCouldNotFind);
  // The objects are named as they were given, before the new points join their lists.
  if (out != nullptr) {
    CurveName(t, objects[0], step.text[1]);
    CurveName(t, objects[1], step.text[2]);
  }

  std::array<int, 2> named{-1, -1};
  int result = 0;
  for (int i = 0; i < 2; ++i) {
    if (!usable[i] || reuse[i] >= 0) {
      e.AdjustTables(1, 0, 0);
      named[i] = standIn[i];
      continue;
    }
    if (e.AddPoint(found[i], static_cast<std::uint16_t>(tag), -1) < 0) {
      result = engine::kMsgNoMoreRoom;
      continue;
    }
    const int p = t.last_point;
    named[i] = p;
    bool listed = true;
    for (const CurveOperand& c : objects) {
      switch (c.curve) {
        case Curve::kLine: listed = AddPointToLine(p, c.index); break;
        case Curve::kCircle: listed = AddPointToCircle(p, c.index); break;
        case Curve::kHypercycle: listed = AddPointToHypercycle(p, c.index); break;
        case Curve::kHorocycle: listed = AddPointToHorocycle(p, c.index); break;
      }
      if (!listed) break;
    }
    if (!listed) result = kMsgListFull;
  }

  if (out != nullptr) {
    std::vector<std::int16_t> items;
    for (int p : named) {
      if (p >= 0) items.insert(items.end(), {6, static_cast<std::int16_t>(p)});
    }
    items.insert(items.end(), {' ', '=', ' ', 5, WordOf(objects[0].curve), ' ', 2, ' ', 5, kWordIntersect, ' ', 5,
                               WordOf(objects[1].curve), ' ', 3, engine::kTemplateEnd});
    e.ExpandTemplate(out, items);
  }
  return result;
}

int TGeomC2Win::DoLineHypercycleIntersection(std::string* out) {
  return DoCurveIntersection(out);
}
int TGeomC2Win::DoCircleHypercycleIntersection(std::string* out) {
  return DoCurveIntersection(out);
}
int TGeomC2Win::DoHypercycleHypercycleIntersection(std::string* out) {
  return DoCurveIntersection(out);
}
int TGeomC2Win::DoHorocycleHorocycleIntersection(std::string* out) {
  return DoCurveIntersection(out);
}
int TGeomC2Win::DoLineHorocycleIntersection(std::string* out) {
  return DoCurveIntersection(out);
}
int TGeomC2Win::DoCircleHorocycleIntersection(std::string* out) {
  return DoCurveIntersection(out);
}
int TGeomC2Win::DoHypercycleHorocycleIntersection(std::string* out) {
  return DoCurveIntersection(out);
}

}  // namespace plane
