// Units > Duplicate (kind 90) and the attached copy (kind 155) as made now: a similarity of the
// disk's coordinates in a hyperbolic window, whichever model it shows. Steps without the mark
// kCopiesInStoredModel run as they did when they were saved (TGeomC1Win::DoKind90,
// TGeomC2Win::DoKind155).
#include "plane/similarity_copies.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/circle_places.h"
#include "engine/curve_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/line_circle_records.h"
#include "kernel/random.h"
#include "kernel/similarity2.h"
#include "kernel/vector2.h"
#include "plane/geom_d_win.h"
#include "plane/step_map.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

constexpr int kDuplicateStepKind = 90;
constexpr int kAttachedCopyStepKind = 155;
constexpr std::int16_t kCopyWordWith = 161;
constexpr std::int16_t kCopyWordCopy = 197;
constexpr std::int16_t kCopyWordMagnified = 198;
constexpr std::int16_t kCopyWordAttach = 229;
constexpr std::size_t kCopyNamesShown = 12;
constexpr Real kCopySmallestLength = static_cast<Real>(1e-16);
// A point this close (relative to the size of the drawn geodesic) lies on it.
constexpr Real kCopyOnLineFraction = static_cast<Real>(1e-9);
// How many random places a duplicate tries before it gives up on fitting in the hyperbolic plane.
constexpr int kCopyPlacingAttempts = 32;

// Whether point p lies on the line as drawn through a and b (the straight line, or the circle of
// the geodesic through them).
bool OnImageLineAsDrawn(const engine::StepEngine& e, const Point2& a, const Point2& b, const Point2& p) {
  engine::GeodesicEnds ends{};
  bool straight = true;
  if (e.model.Hyperbolic && engine::Geodesic(e.model, a, b, ends, straight) != engine::kGeometryOk)
    return false;
  if (straight) {
    const Real length = kernel::Dist2(a, b);
    return std::fabs(kernel::Cross2(b - a, p - a)) <=
           kCopyOnLineFraction * std::max<Real>(1, length) * length;
  }
  const Real radius = kernel::Dist2(a, ends[2]);
  return std::fabs(kernel::Dist2(p, ends[2]) - radius) <= kCopyOnLineFraction * std::max<Real>(1, radius);
}

// Whether p lies on the rim of circle c as drawn.
bool OnCircleAsDrawn(const engine::StepEngine& e, int c, const Point2& p) {
  Point2 centre;
  Real radius = 0;
  if (!engine::DrawnCircleOf(e.tables, e.model, c, centre, radius)) return false;
  return std::fabs(kernel::Dist2(p, centre) - radius) <= kCopyOnLineFraction * std::max<Real>(1, radius);
}

// A similarity of the model's coordinates takes a hyperbolic line to an arc of a circle, not to the
// line of the window through the images: each image line made after line lastBefore keeps on its
// list only the images that lie on it as drawn, between its first and last.
//
// A step of kRevisionCopiedLineThroughOwnPoints draws each through the images of its source's own
// two points (OwnPointsOfLine) and keeps only what lies on that line, its ends too; an earlier one
// draws it through its first and last listed images.
void ListOnlyPointsOnImageLines(engine::StepEngine& e, int lastBefore) {
  engine::FigureTables& t = e.tables;
  const bool throughOwnPoints = e.current()->revision >= kernel::kRevisionCopiedLineThroughOwnPoints;
  for (int l = lastBefore + 1; l <= t.last_line; ++l) {
    kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(l)];
    // The slot of an image line not drawn stays empty.
    if (!line.exists) continue;
    int a = line.points.entries[0];
    int b = line.points.entries[static_cast<std::size_t>(line.points.count - 1)];
    if (throughOwnPoints) engine::OwnPointsOfLine(t, l, a, b);
    const int from = throughOwnPoints ? line.points.count - 1 : line.points.count - 2;
    const int to = throughOwnPoints ? 0 : 1;
    for (int k = from; k >= to; --k) {
      const std::uint16_t p = line.points.entries[static_cast<std::size_t>(k)];
      if (p != a && p != b && !OnImageLineAsDrawn(e, t.xy[a], t.xy[b], t.xy[p])) kernel::SegmentRemovePoint(line, p);
    }
    e.FillSideRecord2D(l, a, b);
  }
}

// The images of the selected points at moved (with merge, an image falling on an existing point is
// that point), then of the lines and circles through them; the step's tables end recorded or
// restored. 0, or the message of a full point table.
int MakeCopyImages(engine::StepEngine& e, const std::vector<Point2>& moved, bool merge, int tag,
                   const PlaneMap& map, const kernel::LinePen* pen, TransformImages& images) {
  const int lines = e.tables.last_line;
  const int circles = e.tables.last_circle;
  // A circle of the hyperbolic plane goes to the circle of the window through the images of its
  // points, about a centre of its own. A step of kRevisionCopiedDrawnCircleOwnCentre gives a circle
  // of the drawing a centre of its own too, in either model, where the circle is drawn about (so
  // that it makes as many points in both); an earlier one copies it about the image of its centre
  // where the map is a similarity of the coordinates shown (not in the half-plane, where it is one
  // of the disk's).
  const bool ownCentreInBothModels = e.current()->revision >= kernel::kRevisionCopiedDrawnCircleOwnCentre;
  const KeptCentres kept{!e.model.Hyperbolic, ownCentreInBothModels ? !e.model.Hyperbolic : !e.model.HalfPlane};
  images.extra_points = ImageCirclePoints(e, kept);
  const bool added = AddImagePoints(e, moved, merge, tag, images);
  images.extra_points = 0;
  if (!added) return FailTransform(e, engine::kMsgNoMoreRoom);
  AddImageLines(e, images, lines, pen);
  if (e.model.Hyperbolic) ListOnlyPointsOnImageLines(e, lines);
  AddImageCircles(e, images, circles, map, kept, pen);
  RecordStepCounts(e, &images);
  return 0;
}

// Random places for a duplicate of the sources, factor times their size, turned at random when
// asked, about a random centre in the view: in the disk's coordinates in a hyperbolic window, where
// the places must lie inside the disk. False when no attempt fitted.
bool DrawCopyPlaces(const engine::StepEngine& e, const std::vector<int>& sources, Real factor, bool turned,
                    std::vector<Point2>& places) {
  const engine::GeometryModel& model = e.model;
  for (int attempt = 0; attempt < kCopyPlacingAttempts; ++attempt) {
    const Real turn = turned ? kernel::RandomBetween(0, 1) * kFullTurn : 0;
    const Point2 centre = engine::DiskFromStored(
        model, {kernel::RandomBetween(e.view_centre.x - e.half_width, e.view_centre.x + e.half_width),
                kernel::RandomBetween(e.view_centre.y - e.half_height, e.view_centre.y + e.half_height)});
    places.clear();
    bool inside = true;
    for (const int i : sources) {
      Point2 offset =
          factor * (engine::DiskFromStored(model, e.tables.xy[static_cast<std::size_t>(i)]) - centre);
      kernel::Rotate2(offset, turn);
      inside = inside && InHyperbolicPlane(model, centre + offset);
      places.push_back(engine::StoredFromDisk(model, centre + offset));
    }
    if (inside) return true;
  }
  places.clear();
  return false;
}

std::string NameOfCopyPoint(const engine::FigureTables& t, int i) {
  std::string name;
  t.GetPointName(i, name);
  return name;
}

}  // namespace

void ListOnlyPointsOnDrawnCircle(engine::StepEngine& e, int c) {
  kernel::CircleRecord& circle = e.tables.circles[static_cast<std::size_t>(c)];
  for (int k = circle.count - 1; k >= 1; --k) {
    const std::uint16_t p = circle.points[static_cast<std::size_t>(k)];
    if (!OnCircleAsDrawn(e, c, e.tables.xy[p])) kernel::CircleRemovePoint(circle, p);
  }
}

int PlaceAttachedCircleCentre(engine::StepEngine& e, int centre, int start, bool full, Real& degrees,
                              int& drawnAbout) {
  const engine::GeometryModel& model = e.model;
  // In the disk the image of the source's centre.
  Point2 at = e.tables.xy[static_cast<std::size_t>(centre)];
  if (model.HalfPlane) {
    const auto disk = [&](int p) { return engine::DiskFromStored(model, e.tables.xy[static_cast<std::size_t>(p)]); };
    // The circle of the disk's coordinates about the image of the source's centre, shown in the
    // half-plane.
    const PlaneMap shown = [&model](const Point2& p) { return engine::StoredFromDisk(model, p); };
    Real sweep = 0;
    if (!ImageOfDrawnArc(e, shown, disk(centre), disk(start), degrees * kRadiansPerDegree, full, at, sweep)) {
      return engine::kMsgOutOfBounds;
    }
    degrees = sweep * kDegreesPerRadian;
  }
  if (e.AddPoint(at, static_cast<std::uint16_t>(-1), -1) < 0) return engine::kMsgNoMoreRoom;
  drawnAbout = e.tables.last_point;
  return 0;
}

bool CopiesBySimilarity(int kind) {
  return kind == kDuplicateStepKind || kind == kAttachedCopyStepKind;
}

int TGeomDWin::DoKind90(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  if (!CopiesInStoredModel(step)) return TGeomC1Win::DoKind90(out);
  const Real factor = step.parameters[0];
  e.tables.SelectPoints(step.text[1]);
  const std::vector<int> sources = SelectedPoints(e.tables);
  const int position = step.sequence >= 0 ? step.sequence : static_cast<int>(history().steps.size());
  if (e.building &&
      !DrawCopyPlaces(e, sources, factor, (step.flag & 1) != 0, magnifiedCopyPlaces[position])) {
    magnifiedCopyPlaces.erase(position);
    return FailTransform(e, engine::kMsgOutOfBounds);
  }
  const auto known = magnifiedCopyPlaces.find(position);
  const std::vector<Point2>* places =
      known != magnifiedCopyPlaces.end() && known->second.size() == sources.size() ? &known->second : nullptr;
  std::vector<Point2> moved(engine::kPointCapacity);
  int next = e.tables.last_point + 1;
  for (std::size_t k = 0; k < sources.size(); ++k) {
    // A copy read from a file has no remembered places: its images stay where the point table
    // holds them.
    moved[sources[k]] =
        places != nullptr ? (*places)[k] : e.tables.xy[std::min(next, engine::kLastPointLimit)];
    if (!InHyperbolicPlane(e.model, engine::DiskFromStored(e.model, moved[sources[k]]))) {
      return FailTransform(e, engine::kMsgOutOfBounds);
    }
    ++next;
  }
  ++e.figure_counter;
  // The similarity of the disk's coordinates that carries the first two sources onto their places.
  kernel::Similarity2 similarity;
  if (!sources.empty()) {
    const auto disk = [&](const Point2& p) { return engine::DiskFromStored(e.model, p); };
    const int first = sources.front();
    const int second = sources[std::min<std::size_t>(1, sources.size() - 1)];
    similarity =
        kernel::SimilarityCarrying(disk(e.tables.xy[first]), disk(moved[first]), disk(e.tables.xy[second]),
                                   disk(moved[second]), kCopySmallestLength);
  }
  if (const int code =
          MakeCopyImages(e, moved, false, e.figure_counter, ModelSimilarityAsShown(e.model, similarity),
                         ImagePen(), transformImages);
      code != 0) {
    return code;
  }
  if (out == nullptr) return 0;
  *out = ImageNames(e.tables, transformImages, kCopyNamesShown) + " = " + e.words(kCopyWordCopy) + "(" +
         step.text[1] + ") " + e.words(kCopyWordMagnified) + " " + step.text[0];
  return 0;
}

int TGeomDWin::DoKind155(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  if (!CopiesInStoredModel(step)) return TGeomC2Win::DoKind155(out);
  std::array<int, 4> abcd{};
  if (const int code = ReadCarriedPairs(e, abcd); code != 0) return code;
  const int a = abcd[0], b = abcd[1], c = abcd[2], d = abcd[3];
  const auto disk = [&](int p) {
    return engine::DiskFromStored(e.model, e.tables.xy[static_cast<std::size_t>(p)]);
  };
  if (kernel::Dist2(disk(a), disk(b)) < kCopySmallestLength) return FailTransform(e, engine::kMsgOutOfBounds);
  // Carry A onto C and B onto D.
  const kernel::Similarity2 similarity = kernel::SimilarityCarrying(disk(a), disk(c), disk(b), disk(d), 0);
  SelectTransformed(step.text[0], false);
  for (int i = 0; i <= e.tables.last_point; ++i) {
    if (!e.tables.selected[static_cast<std::size_t>(i)]) continue;
    if (!ModelSimilarityImage(e.model, similarity, disk(i), backupPoints[static_cast<std::size_t>(i)]))
      return FailTransform(e, engine::kMsgOutOfBounds);
  }
  if (const int code =
          MakeCopyImages(e, backupPoints, Op(step, 39) < 0, -1, ModelSimilarityAsShown(e.model, similarity),
                         ImagePen(), transformImages);
      code != 0) {
    return code;
  }
  if (out == nullptr) return 0;
  *out = ImageNames(e.tables, transformImages, kCopyNamesShown) + " = " + e.words(kCopyWordAttach) + " " +
         e.words(kCopyWordCopy) + "(" + step.text[0] + ") " + e.words(kCopyWordWith) + " " +
         NameOfCopyPoint(e.tables, a) + NameOfCopyPoint(e.tables, b) + " ==> " +
         NameOfCopyPoint(e.tables, c) + NameOfCopyPoint(e.tables, d);
  return 0;
}

}  // namespace plane
