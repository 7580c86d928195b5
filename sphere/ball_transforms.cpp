// Transformations of a spherical figure: rotation about a point with the angular distances from it
// multiplied (kind 146) and reflection in the great circle through two points (kind 147). They
// move the chosen points' coordinates on the ball, and the image points, lines and circles are
// made as in the plane; the images their construction makes points already there are those points.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/selected_point_maps.h"
#include "engine/step_engine.h"
#include "engine/step_marks.h"
#include "kernel/step_revisions.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"
#include "sphere/ball_images_by_construction.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

using kernel::Point3;
using kernel::Real;

constexpr std::int16_t kWordAxis = 122;
constexpr std::int16_t kWordPreviousImages = 222;
constexpr std::int16_t kWordRotateDilate = 224;
constexpr std::int16_t kWordReflect = 225;
constexpr std::size_t kNamesShown = 5;

// "<images> = <word> <selection>", the selection as typed or "previous images".
std::string Head(engine::StepEngine& e, const plane::TransformImages& images, std::int16_t word, bool previous,
                 const std::string& objects) {
  return plane::ImageNames(e.tables, images, kNamesShown) + " = " + e.words(word) + " " +
         (previous ? e.words(kWordPreviousImages) : " " + objects);
}

// The places of the selected points as they stand, for a map to move, in the room the last run's
// took: a drag copies no more than the points the map moves and allocates nothing. The places of
// the others are no one's to read.
std::vector<Point3>& StandingPlaces(const engine::FigureTables& t, std::vector<Point3>& room) {
  const auto count = static_cast<std::size_t>(t.last_point + 1);
  room.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (t.selected[i] != 0) room[i] = t.xyz[i];
  }
  return room;
}

std::string PointName(const engine::FigureTables& t, int i) {
  std::string name;
  t.GetPointName(i, name);
  return name;
}

}  // namespace

int TGeomSWin::MakeBallImages(const std::vector<Point3>& moved, const plane::BallMap& map, const std::string& chosen) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  // The image of each chosen point a drag took away keeps its slot, empty, from the revision on
  // that keeps the slots of gone lines and circles too.
  const std::vector<int> gone =
      kernel::StepRevisionHas(e.current()->revision, kernel::kRevisionCurvesThroughGoneSourcesKeepSlots)
          ? plane::GoneChosenPoints(t, chosen)
          : std::vector<int>{};
  // Image lines and circles take the pen the step keeps, or their sources' pens.
  kernel::LinePen kept;
  const kernel::LinePen* pen = plane::KeptImagePen(*e.current(), kept);
  const int lines = t.last_line;
  const int circles = t.last_circle;
  const int pointsBefore = t.last_point;
  // An image arc may need a point at its start.
  transformImages.extra_points = plane::CirclesAboutSelected(t, -1, true) + static_cast<int>(gone.size());
  // The images the construction makes points already there are those points, whatever a drag does.
  // The list is made in the room the last run's took, so a drag allocates none for it.
  std::vector<int> own;
  if (engine::KeepsImageSlots(*e.current()) &&
      kernel::StepRevisionHas(e.current()->revision, kernel::kRevisionBallImagesByConstruction)) {
    own = std::move(transformImages.by_construction);
    BallImagesByConstruction(e, ballImages_, own);
  }
  const bool added =
      plane::AddImagePoints(e, moved, plane::Op(*e.current(), 39) < 0, -1, transformImages, gone, std::move(own));
  transformImages.extra_points = 0;
  if (!added) return plane::FailTransform(e, engine::kMsgNoMoreRoom);
  plane::AddImageLines(e, transformImages, lines, pen);
  plane::AddImageCircles(e, transformImages, circles, map, pen);
  for (int i = pointsBefore + 1; i <= t.last_point; ++i) {
    t.projected[static_cast<std::size_t>(i)] = PointToScreen(t.xyz[static_cast<std::size_t>(i)]);
  }
  plane::RecordStepCounts(e, &transformImages);
  return 0;
}

void TGeomSWin::KeepWindowSettings(kernel::ConstructionRecord& step) {
  solidview::TGeomQWin::KeepWindowSettings(step);
  if (plane::MakesImageLines(step.kind)) {
    plane::KeepImagePen(step, transform.attributeCopy != 0,
                        {lineAttributes.colour, lineAttributes.thickness, lineAttributes.style});
  }
}

int TGeomSWin::DoTransform146(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const int centre = plane::Op(step, 0);
  const bool previous = step.flag == 1;
  if (!e.tables.PointExists(centre)) return plane::FailTransform(e, engine::kMsgCouldNotFind);
  Real degrees = 0;
  Real factor = 1;
  if (e.Evaluate(step.text[0], degrees) != 0 || e.Evaluate(step.text[1], factor) != 0) {
    return plane::FailTransform(e, engine::kMsgCannotUnderstand);
  }
  e.tables.SelectPoints(previous ? std::string_view{} : std::string_view{step.text[2]});
  std::vector<Point3>& moved = StandingPlaces(e.tables, ballMoved_);
  const Point3 c = e.tables.xyz[static_cast<std::size_t>(centre)];
  const Real radians = degrees * plane::kRadiansPerDegree;
  engine::RotateDilateOnBall(c, factor, radians, {moved, e.tables.selected, 0, e.tables.last_point});
  const plane::BallMap map = [&](Point3 p) {
    engine::RotateDilateOnBall(c, factor, radians, {std::span<Point3>(&p, 1), {}, 0, 0});
    return p;
  };
  if (const int code = MakeBallImages(moved, map, previous ? std::string{} : step.text[2]); code != 0) return code;
  if (out == nullptr) return 0;
  *out = Head(e, transformImages, kWordRotateDilate, previous, step.text[2]) + "; " + PointName(e.tables, centre) +
         ", " + step.text[0] + ", " + step.text[1];
  return 0;
}

int TGeomSWin::DoTransform147(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const int a = plane::Op(step, 0);
  const int b = plane::Op(step, 1);
  const bool previous = step.flag == 1;
  if (!e.tables.PointExists(a) || !e.tables.PointExists(b)) return plane::FailTransform(e, engine::kMsgCouldNotFind);
  e.tables.SelectPoints(previous ? std::string_view{} : std::string_view{step.text[1]});
  std::vector<Point3>& moved = StandingPlaces(e.tables, ballMoved_);
  const Point3 pa = e.tables.xyz[static_cast<std::size_t>(a)];
  const Point3 pb = e.tables.xyz[static_cast<std::size_t>(b)];
  engine::ReflectInGreatCircle(pa, pb, {moved, e.tables.selected, 0, e.tables.last_point});
  const plane::BallMap map = [&](Point3 p) {
    engine::ReflectInGreatCircle(pa, pb, {std::span<Point3>(&p, 1), {}, 0, 0});
    return p;
  };
  if (const int code = MakeBallImages(moved, map, previous ? std::string{} : step.text[1]); code != 0) return code;
  if (out == nullptr) return 0;
  *out = Head(e, transformImages, kWordReflect, previous, step.text[1]) + "; " + e.words(kWordAxis) + " " +
         PointName(e.tables, a) + PointName(e.tables, b);
  return 0;
}

}  // namespace sphere
