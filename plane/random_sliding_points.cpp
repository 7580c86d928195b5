// The random sliding points of the Point menu: a point at a random place of a segment or circle,
// placed and listed on it as every point on an object is (engine/step_executors.h), at its share
// from the ends (or the start) the object lists now (engine/listed_ends.h); on the image of a
// segment under an inversion, the image of the point of the segment at its share.
#include <array>
#include <cstdint>
#include <string>

#include "engine/listed_ends.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/arc_sweep.h"
#include "kernel/random.h"
#include "kernel/step_revisions.h"
#include "plane/geom_c1_win.h"

namespace plane {

namespace {

using kernel::Real;

constexpr std::uint16_t kNoTag = 0xFFFF;

constexpr std::int16_t kWordMovable = 211;
constexpr std::int16_t kWordAt = 179;
constexpr std::int16_t kWordOn = 202;
constexpr std::int16_t kWordSegment = 189;
constexpr std::int16_t kWordCircle = 201;

// A random segment parameter: four decimals of the generator's value.
constexpr int kSegmentSteps = 10000;

}  // namespace

int TGeomC1Win::DoRandomPointOnSegment(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  int a = static_cast<std::int16_t>(step.operands[0]);
  int b = static_cast<std::int16_t>(step.operands[1]);
  const auto line = static_cast<std::int16_t>(step.operands[2]);
  const engine::StepCreates creates{1};
  if (const int code = engine::CheckRoom(t, creates); code != 0) return engine::FailStep(e, creates, code);
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionTypedAndRandomPointsMeasureFromEndsListedNow) &&
      t.PointExists(a) && t.PointExists(b) && line >= 0 && line <= t.last_line && t.lines[line].exists) {
    engine::TakeEndsListedNow(t, line, a, b);
  }
  if (!t.PointExists(a) || !t.PointExists(b) || line < 0 || line > t.last_line || !t.lines[line].exists) {
    return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
  }
  Real& value = t.attrs[t.last_point + 1].value;
  if (e.building) value = static_cast<Real>(kernel::Rand31() % kSegmentSteps) / kSegmentSteps;
  const Real parameter = value;
  e.randomize_allowed = 1;
  const int result = PlacePointOnSegment(a, b, line, parameter, kNoTag);
  if (result == engine::kMsgNoMoreRoom) return engine::FailStep(e, creates, result);
  if (result > 0) return result;
  engine::PointAttrRecord& attr = t.attrs[t.last_point];
  attr.tag = -1;
  attr.words = {line, -1, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)};
  attr.value = parameter;
  static constexpr std::array<std::int16_t, 20> kItems{5, kWordMovable, ' ', 9, ' ', 5, kWordAt, ' ', 24, ' ',
                                                      5, kWordOn,      ' ', 5, kWordSegment, ' ', 10, 11,
                                                      engine::kTemplateEnd, 0};
  e.ExpandTemplate(out, kItems);
  return 0;
}

int TGeomC1Win::DoRandomPointOnCircle(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  const auto centre = static_cast<std::int16_t>(step.operands[0]);
  int q = static_cast<std::int16_t>(step.operands[1]);
  const auto circle = static_cast<std::int16_t>(step.operands[2]);
  const engine::StepCreates creates{1};
  if (const int code = engine::CheckRoom(t, creates); code != 0) return engine::FailStep(e, creates, code);
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionRandomPointOnInvertedSegmentFollowsSource)) {
    // On the image of a segment under an inversion the point is the image of the point of the
    // segment at its share, as a point clicked there is.
    Real& share = t.attrs[t.last_point + 1].value;
    kernel::Point2 place;
    int line = -1;
    if (PlaceOnImageOfSegment(circle, share, place, line) >= 0) {
      if (e.building) share = kernel::RandomBetween(0, 1);
      e.randomize_allowed = 1;
      return e.PointOnImageOfSegment(PlaceOnImageOfSegment(circle, share, place, line), place, line, out);
    }
  }
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionTypedAndRandomPointsMeasureFromEndsListedNow) &&
      t.PointExists(q) && circle >= 0 && circle <= t.last_circle && t.circles[circle].exists) {
    engine::TakeStartListedNow(t, circle, q);
  }
  if (!t.PointExists(centre) || !t.PointExists(q) || circle < 0 || circle > t.last_circle ||
      !t.circles[circle].exists) {
    return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
  }
  Real& value = t.attrs[t.last_point + 1].value;
  if (e.building) value = kernel::RandomBetween(0, 1);
  const Real parameter = value;
  e.randomize_allowed = 1;
  const Real angle = kernel::AngleAtShareOfArc(parameter, t.circles[circle].arc_angle * (kernel::Pi / 180));
  const int result = PlacePointOnCircle(centre, q, circle, angle, kNoTag);
  if (result == engine::kMsgNoMoreRoom) return engine::FailStep(e, creates, result);
  if (result != 0) return result;
  engine::PointAttrRecord& attr = t.attrs[t.last_point];
  attr.tag = -1;
  attr.words = {-1, circle, centre, static_cast<std::int16_t>(q)};
  attr.value = parameter;
  static constexpr std::array<std::int16_t, 20> kItems{5, kWordMovable, ' ', 9, ' ', 5, kWordAt, ' ', 24, ' ',
                                                      5, kWordOn,      ' ', 5, kWordCircle, ' ', 10, 11,
                                                      engine::kTemplateEnd, 0};
  e.ExpandTemplate(out, kItems);
  return 0;
}

}  // namespace plane
