// A point placed on the image of a segment under an inversion is the image of a point of the
// segment, at its share of the segment: it stays on the image whether the image is drawn as the arc
// or, while the segment passes through the centre of inversion, as the two rays, and it follows
// the segment's ends as they move.
#include <algorithm>
#include <cmath>

#include "engine/step_engine.h"
#include "kernel/inversion.h"
#include "kernel/vector2.h"
#include "plane/geom_c2_win.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

// A point of the segment this close to the centre of inversion (relative to the segment's length)
// has no image: it goes out of the plane.
constexpr Real kAtCentre = static_cast<Real>(1e-12);
constexpr kernel::StepKind kInversionKind = 148;

// The image of the segment drawn on circle `circle` by the step of the history that made that
// circle's slot, as that step's last run found it; null when the circle is none.
const SegmentImage* ImageOnCircle(const TransformImages& images, const engine::StepEngine& e, int circle,
                                  std::size_t before) {
  const auto found = std::find_if(images.segment_images.begin(), images.segment_images.end(),
                                  [circle](const SegmentImage& image) { return image.circle == circle; });
  if (found == images.segment_images.end()) return nullptr;
  // Only the inversion that made the slot draws it: an image of a step taken back names a slot
  // that may be another step's now.
  const std::size_t position = found->position;
  if (position >= std::min({before, e.ends.size(), e.history.steps.size()}) ||
      e.history.steps[position].kind != kInversionKind || e.ends[position].circles < circle ||
      (position > 0 && e.ends[position - 1].circles >= circle)) {
    return nullptr;
  }
  return &*found;
}

}  // namespace

int TGeomC2Win::PlaceOnImageOfSegment(int circle, const Real& t, Point2& place, int& line) {
  return PlaceOnImageOfSegment(circle, t, StepPosition(stepEngine), place, line);
}

int TGeomC2Win::PlaceOnImageOfSegment(int circle, const Real& t, std::size_t before, Point2& place, int& line) {
  const engine::StepEngine& e = stepEngine;
  const SegmentImage* image = ImageOnCircle(transformImages, e, circle, before);
  if (image == nullptr) return -1;
  const Point2 source = image->from + t * (image->to - image->from);
  const Real length = kernel::Dist2(image->from, image->to);
  if (kernel::Dist2(source, image->centre) <= kAtCentre * std::max<Real>(1, length)) return engine::kMsgCouldNotFind;
  place = source;
  kernel::InvertInCircle2(image->centre, image->power, place);
  line = -1;
  const engine::FigureTables& tables = e.tables;
  if (circle <= tables.last_circle && tables.circles[static_cast<std::size_t>(circle)].exists) return 0;
  // The image is drawn as lines: the ray on the side of the centre where the point stands.
  for (int l = image->firstLine; l <= image->lastLine && l <= tables.last_line; ++l) {
    const kernel::SegmentRecord& ray = tables.lines[static_cast<std::size_t>(l)];
    if (!ray.exists || ray.points.count < 1) continue;
    const Point2 on = tables.xy[ray.points.entries[0]];
    if (kernel::Dot2(on - image->centre, place - image->centre) > 0) {
      line = l;
      break;
    }
  }
  return 0;
}

const SegmentImage* TGeomC2Win::ImageOfSegmentAlongRay(int line, const Point2& place, std::size_t before,
                                                      Real& share) {
  for (const SegmentImage& image : transformImages.segment_images) {
    if (line < image.firstLine || line > image.lastLine) continue;
    if (ImageOnCircle(transformImages, stepEngine, image.circle, before) != &image) continue;
    return ShareOnImageOfSegment(image.circle, place, before, share) ? &image : nullptr;
  }
  return nullptr;
}

bool TGeomC2Win::ShareOnImageOfSegment(int circle, const Point2& place, std::size_t before, Real& share) {
  const SegmentImage* image = ImageOnCircle(transformImages, stepEngine, circle, before);
  if (image == nullptr) return false;
  Point2 source = place;
  kernel::InvertInCircle2(image->centre, image->power, source);
  const Point2 along = image->to - image->from;
  const Real length = kernel::Dot2(along, along);
  if (length <= 0) return false;
  share = kernel::Dot2(source - image->from, along) / length;
  return true;
}

}  // namespace plane
