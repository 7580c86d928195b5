// Transformations of a chosen set of points and of the lines and circles through them:
// translation (kind 145), rotation with dilation (kind 146), reflection in a line (kind 147),
// inversion in a circle (kind 148) and glide reflection (kind 150), and the places the magnified
// copy (kind 90, made in similarity_copies.cpp) keeps for its images. Each moves the
// selected points' entries of the backup table with the window's per-point transformations and
// lets transform_images.h make the image objects; inversion maps lines and circles itself, since
// it turns lines into circles.
#include <cmath>
#include <algorithm>
#include <map>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/curve_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/selected_point_maps.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "engine/step_frames.h"
#include "kernel/inversion.h"
#include "kernel/line_circle_records.h"
#include "kernel/plane_primitives.h"
#include "kernel/vector2.h"
#include "plane/geom_c2_win.h"
#include "plane/gone_curve_slots.h"
#include "plane/moving_objects.h"
#include "plane/similarity_copies.h"
#include "plane/step_map.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

constexpr std::int16_t kWordAxis = 122;
constexpr std::int16_t kWordTranslate = 221;
constexpr std::int16_t kWordPreviousImages = 222;
constexpr std::int16_t kWordRotateDilate = 224;
constexpr std::int16_t kWordReflect = 225;
constexpr std::int16_t kWordInvert = 227;
constexpr std::int16_t kWordInCircle = 228;
constexpr std::int16_t kWordGlideReflect = 788;
constexpr std::size_t kNamesShown = 5;

// "<images> = <word> <selection>" with the selection as typed or as "previous images".
std::string Head(engine::StepEngine& e, const TransformImages& images, std::int16_t word, bool previous,
                 std::size_t shown, const std::string& objects) {
  std::string text = ImageNames(e.tables, images, shown) + " = " + e.words(word) + " ";
  text += previous ? e.words(kWordPreviousImages) : " " + objects;
  return text;
}

// The map of the current step: where the movers it applied send any position (factor: the change
// of scale of a turn with a change of scale).
StepMap StepMapOf(TGeomCWin& w, Real factor = 1) {
  engine::StepEngine& e = w.stepEngine;
  return MapOfStep(*e.current(), e.model, [&w](const Point2& p) { return w.StepImage(p); }, factor);
}

// The images of the selected points moved in the backup table, merging as operand 39 of the step
// asks, and of the lines and circles through them; the image of each point of the list chosen that
// is gone keeps its slot (none for the previous images, which name no list).
int MakeImages(TGeomC2Win& w, TransformImages& images, const std::string& chosen, bool previous, Real factor = 1) {
  engine::StepEngine& e = w.stepEngine;
  StepMap map = StepMapOf(w, factor);
  if (!previous) map.goneSources = GoneSourcesKeptBy(e.tables, *e.current(), chosen);
  return MakeImages(e, w.backupPoints, Op(*e.current(), 39) < 0, -1, map, w.ImagePen(), images);
}

std::string PointName(const engine::FigureTables& t, int i) {
  std::string name;
  t.GetPointName(i, name);
  return name;
}

}  // namespace

int TGeomC2Win::DoTranslate(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const int a = Op(step, 0);
  const int b = Op(step, 1);
  const bool vectorMode = Op(step, 2) > 0;
  const bool previous = step.flag == 1;
  Point2 v;
  if (vectorMode && !e.model.Hyperbolic) {
    if (const int code = EvaluateVectorText(e, step.text[2], v); code != 0) return FailTransform(e, code);
  } else if (!e.tables.PointExists(a) || !e.tables.PointExists(b)) {
    return FailTransform(e, engine::kMsgCouldNotFind);
  }
  Real k = 1;
  if (!e.model.Hyperbolic && e.Evaluate(step.text[0].empty() ? "1" : step.text[0], k) != 0) {
    return FailTransform(e, engine::kMsgCannotUnderstand);
  }
  SelectTransformed(step.text[1], previous);
  if (e.model.Hyperbolic) {
    TranslateSelectedHyperbolic(a, b);
  } else {
    if (!vectorMode) v = e.tables.xy[b] - e.tables.xy[a];
    TranslateSelected(k * v, e.tables.last_point);
  }
  if (const int code = MakeImages(*this, transformImages, step.text[1], previous); code != 0)
    return code;
  if (out == nullptr) return 0;
  *out = Head(e, transformImages, kWordTranslate, previous, kNamesShown, step.text[1]);
  if (e.model.Hyperbolic) {
    *out += "; " + e.words(kWordAxis) + " " + PointName(e.tables, a) + PointName(e.tables, b);
  } else if (vectorMode) {
    *out += " (" + step.text[0] + ")*[" + step.text[2] + "]";
  } else {
    *out += " (" + step.text[0] + ")*" + PointName(e.tables, a) + PointName(e.tables, b);
  }
  return 0;
}

int TGeomC2Win::DoTransform146(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const int centre = Op(step, 0);
  const bool previous = step.flag == 1;
  if (!e.tables.PointExists(centre)) return FailTransform(e, engine::kMsgCouldNotFind);
  Real degrees = 0;
  Real factor = 1;
  if (e.Evaluate(step.text[0], degrees) != 0 || e.Evaluate(step.text[1], factor) != 0) {
    return FailTransform(e, engine::kMsgCannotUnderstand);
  }
  SelectTransformed(step.text[2], previous);
  RotateDilatePoint(centre, factor, degrees * kRadiansPerDegree);
  if (const int code = MakeImages(*this, transformImages, step.text[2], previous, factor); code != 0)
    return code;
  if (out == nullptr) return 0;
  *out = Head(e, transformImages, kWordRotateDilate, previous, kNamesShown, step.text[2]) + "; " +
         PointName(e.tables, centre) + ", " + step.text[0] + ", " + step.text[1];
  return 0;
}

int TGeomC2Win::DoTransform147(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const int a = Op(step, 0);
  const int b = Op(step, 1);
  const bool previous = step.flag == 1;
  if (!e.tables.PointExists(a) || !e.tables.PointExists(b)) return FailTransform(e, engine::kMsgCouldNotFind);
  SelectTransformed(step.text[1], previous);
  ReflectInModelLine(a, b);
  if (const int code = MakeImages(*this, transformImages, step.text[1], previous); code != 0)
    return code;
  if (out == nullptr) return 0;
  *out = Head(e, transformImages, kWordReflect, previous, kNamesShown, step.text[1]) + "; " + e.words(kWordAxis) +
         " " + PointName(e.tables, a) + PointName(e.tables, b);
  return 0;
}

int TGeomC2Win::DoGlideReflect(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const int a = Op(step, 0);
  const int b = Op(step, 1);
  const bool previous = step.flag == 1;
  if (!e.tables.PointExists(a) || !e.tables.PointExists(b)) return FailTransform(e, engine::kMsgCouldNotFind);
  Real k = 1;
  if (e.Evaluate(step.text[0].empty() ? "1" : step.text[0], k) != 0) return FailTransform(e, engine::kMsgCannotUnderstand);
  const Point2 d = e.tables.xy[b] - e.tables.xy[a];
  Point2 normal{-d.y, d.x};
  // An axis without a direction: nothing to reflect in.
  if (!kernel::Normalize2(normal)) return FailTransform(e, engine::kMsgCannotUnderstand);
  SelectTransformed(step.text[1], previous);
  if (e.model.Hyperbolic) {
    TranslateSelectedHyperbolic(a, b);
    ReflectInModelLine(b, a);
  } else {
    TranslateSelected(k * d, e.tables.last_point);
    ReflectPoint(a, b);
  }
  if (const int code = MakeImages(*this, transformImages, step.text[1], previous); code != 0)
    return code;
  if (out == nullptr) return 0;
  *out = Head(e, transformImages, kWordGlideReflect, previous, kNamesShown, step.text[1]) + "; " + e.words(kWordAxis) +
         " = ";
  if (!e.model.Hyperbolic) *out += "(" + step.text[0] + ")*";
  *out += PointName(e.tables, a) + PointName(e.tables, b);
  return 0;
}

std::vector<std::vector<Point2>*> TGeomC1Win::StepKeptPlaces() {
  std::vector<std::vector<Point2>*> lists;
  for (auto& [position, places] : magnifiedCopyPlaces) {
    lists.push_back(&places.images);
    lists.push_back(&places.others.places);
    lists.push_back(&places.frame);
  }
  return lists;
}

void TGeomC1Win::KeepMagnifiedCopyPlaces(std::span<const std::uint16_t> moved, bool everything) {
  if (magnifiedCopyPlaces.empty()) return;
  const std::vector<engine::StepEnds>& ends = stepEngine.ends;
  if (ends.size() != history().steps.size()) return;
  const engine::FigureTables& t = tables();
  // The images of a copy are the points its step made first, in the order of the sources of its
  // last run's slots (a gone source's slot empty); a copy that stays whole keeps the others after
  // them by the slot its last run gave each.
  std::map<int, bool> keptAsRun;
  for (const auto& [position, kept] : magnifiedCopyPlaces) {
    keptAsRun[position] = kept.lastRun.size() == kept.images.size() && kept.lastRun == kept.sources &&
                          kept.lastRunSlots == kept.lastRun;
  }
  auto keep = [&](int p) {
    // An empty slot (a gone source's image) has no place to keep.
    if (!t.PointExists(p)) return;
    const int position = StepOfPoint(ends, p);
    if (position < 0 || history().steps[static_cast<std::size_t>(position)].kind != kMagnifiedCopyKind) return;
    const auto places = magnifiedCopyPlaces.find(position);
    if (places == magnifiedCopyPlaces.end()) return;
    MagnifiedCopyPlaces& kept = places->second;
    const int first = position == 0 ? 0 : ends[static_cast<std::size_t>(position - 1)].points + 1;
    const auto k = static_cast<std::size_t>(p - first);
    const std::vector<int>& slots = kept.lastRunSlots;
    if (k < slots.size()) {
      Point2* image = keptAsRun.at(position) ? &kept.images[k] : kept.ImageOf(slots[k]);
      if (image != nullptr) *image = t.xy[static_cast<std::size_t>(p)];
      return;
    }
    KeptCopy& others = kept.others;
    const auto j = static_cast<std::size_t>(p - others.pointsFrom);
    if (p >= others.pointsFrom && j < others.atSlot.size() && others.atSlot[j] >= 0) {
      others.places[static_cast<std::size_t>(others.atSlot[j])] = t.xy[static_cast<std::size_t>(p)];
    }
  };
  if (everything) {
    for (int p = 0; p <= t.last_point; ++p) keep(p);
  } else {
    for (const std::uint16_t p : moved) keep(p);
  }
}

namespace {

// Whether an inversion's image, given in the disk's coordinates, is a point of the plane; `offEdge`:
// one at the edge within rounding is not (the step's revision says which).
bool InversionImageInPlane(const engine::GeometryModel& model, const Point2& disk, bool offEdge) {
  return offEdge ? InHyperbolicPlaneOffItsEdge(model, disk) : InHyperbolicPlane(model, disk);
}

}  // namespace

int TGeomC2Win::InvertInDisk(const engine::GeometryModel& model, int o, int q, const engine::StepFrame& frame,
                             bool offEdge) {
  const engine::FigureTables& t = tables();
  const Point2 centre = engine::DiskFromStored(model, engine::IntoFrame(model, frame, t.xy[o]));
  const Point2 through = engine::DiskFromStored(model, engine::IntoFrame(model, frame, t.xy[q]));
  const Real power = kernel::Dot2(through - centre, through - centre);
  MoveSelected([model, frame, centre, power](engine::PointRange r) {
    engine::ForEachTreated(r, [&](Point2& p) {
      p = engine::DiskFromStored(model, engine::IntoFrame(model, frame, p));
      kernel::InvertInCircle2(centre, power, p);
      p = engine::OutOfFrame(model, frame, engine::StoredFromDisk(model, p));
    });
  }, t.last_point);
  for (int i = 0; i <= t.last_point; ++i) {
    if (t.selected[static_cast<std::size_t>(i)] == 0) continue;
    const Point2 image = engine::DiskFromStored(model, backupPoints[static_cast<std::size_t>(i)]);
    if (!InversionImageInPlane(model, image, offEdge)) return engine::kMsgOutOfBounds;
  }
  return 0;
}

namespace {

// The images a step made that lie outside the hyperbolic plane are no points: their slots stay empty,
// at the blank entry's place whatever way the figure came here (a drag, Undo and Redo, a file);
// `offEdge`: so do those at its edge within rounding.
void EmptyImagesOutsideThePlane(const engine::GeometryModel& model, const TransformImages& images,
                                engine::FigureTables& t, bool offEdge) {
  for (const int source : images.sources) {
    const int image = images.image_of[static_cast<std::size_t>(source)];
    if (image <= images.last_point_before || !t.PointExists(image)) continue;
    const auto k = static_cast<std::size_t>(image);
    const Point2 disk = engine::DiskFromStored(model, t.xy[k]);
    if (!InversionImageInPlane(model, disk, offEdge)) {
      t.exists[k] = 0;
      t.xy[k] = t.blank_point.xy;
    }
  }
}

}  // namespace

int TGeomC2Win::DoInvert(std::string* out) {
  engine::StepEngine& e = stepEngine;
  kernel::ConstructionRecord& step = *e.current();
  const int o = Op(step, 0);
  const int q = Op(step, 1);
  // The images of segments this run makes, none when it fails.
  std::erase_if(transformImages.segment_images,
                [position = StepPosition(e)](const SegmentImage& image) { return image.position == position; });
  if (!e.tables.PointExists(o) || !e.tables.PointExists(q)) return FailTransform(e, engine::kMsgCouldNotFind);
  // What the user chose, as typed, for the description (the step's texts stay as they are).
  const std::string chosen = step.text[1];
  SelectTransformed(step.text[1], false);
  e.tables.selected[o] = 0;
  const Point2 po = e.tables.xy[o];
  const Real power = kernel::Dot2(e.tables.xy[q] - po, e.tables.xy[q] - po);
  // In a hyperbolic window the circle is the one of the model's coordinates where O and Q stood
  // before the motions of the whole figure since the step was made, and the images go where those
  // motions took them: the inversion conjugated by the motions, which follows the figure.
  const engine::StepFrame frame = engine::FrameOf(e.model, step);
  // An image the window cannot hold is refused when the step is made; run again, it leaves its slot
  // empty and the other images stand.
  const bool keepsSlots = kernel::StepRevisionHas(step.revision, kernel::kRevisionInversionKeepsItsSlots);
  // The image of a point of the edge is on the edge: no point of the plane, whatever the rounding.
  const bool offEdge = kernel::StepRevisionHas(step.revision, kernel::kRevisionInversionImagesOnTheEdgeAreNoPoints);
  if (e.model.Hyperbolic && CopiesInStoredModel(step)) {
    // In the circle of the disk's coordinates, whichever model is shown: one figure in both.
    if (const int code = InvertInDisk(e.model, o, q, frame, offEdge); code != 0 && (e.building || !keepsSlots)) {
      return FailTransform(e, code);
    }
  } else {
    const Point2 framedO = engine::IntoFrame(e.model, frame, po);
    const Point2 framedQ = engine::IntoFrame(e.model, frame, e.tables.xy[q]);
    MoveSelected([model = e.model, frame, framedO, framedPower = kernel::Dot2(framedQ - framedO, framedQ - framedO)](
                     engine::PointRange r) {
      engine::ForEachTreated(r, [&](Point2& p) {
        p = engine::IntoFrame(model, frame, p);
        kernel::InvertInCircle2(framedO, framedPower, p);
        p = engine::OutOfFrame(model, frame, p);
      });
    }, e.tables.last_point);
  }
  const int lines = e.tables.last_line;
  const int circles = e.tables.last_circle;
  TransformImages& images = transformImages;
  // The image of each chosen point a drag took away keeps its slot, empty.
  const std::vector<int> gone = keepsSlots ? GoneChosenPoints(e.tables, step.text[1]) : std::vector<int>{};
  // At most two points for each image line and four for each image circle besides the images;
  // three for each line and circle where every image keeps a place of its own.
  const bool fixedPlaces = kernel::StepRevisionHas(step.revision, kernel::kRevisionInvertedCurvesKeepFixedPlaces);
  images.extra_points = fixedPlaces ? 3 * (lines + 1) + 3 * (circles + 1) + static_cast<int>(gone.size())
                                    : 2 * (lines + 1) + 4 * CirclesAboutSelected(e.tables, o) +
                                          static_cast<int>(gone.size()) + GoneCirclesKeepingSlots(e, gone, images.undrawn_circles);
  const bool added = AddImagePoints(e, backupPoints, Op(step, 39) < 0, -1, images, gone);
  images.extra_points = 0;
  if (!added) return FailTransform(e, engine::kMsgNoMoreRoom);
  if (e.model.Hyperbolic && keepsSlots) EmptyImagesOutsideThePlane(e.model, images, e.tables, offEdge);
  const kernel::LinePen* pen = ImagePen();
  const StepMap map = StepMapOf(*this);
  images.by_chosen_points = map.byChosenPoints;
  MakeImageCurves(e, images, [&] {
    InvertLines(e, o, power, images, lines, map.at, pen);
    InvertCircles(e, o, images, circles, map.at, pen);
  });
  RecordStepCounts(e, &images);
  if (out != nullptr) {
    *out = ImageNames(e.tables, images, kNamesShown) + " = " + e.words(kWordInvert) + " " + chosen + " " +
           e.words(kWordInCircle) + " " + PointName(e.tables, o) + PointName(e.tables, q);
  }
  return 0;
}

}  // namespace plane
