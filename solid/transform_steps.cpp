/*
 * The transformation steps in space, each a free function run by the step engine. Apart from the
 * plane normal, which adds one point and segment through SolidStep, each step builds a
 * TransformTail before it touches the tables and checks its operands and texts, failing through
 * the tail so that the point count is restored. It then selects the points, writes their images
 * into model.images and hands over to TransformTail::Finish, which copies the faces and curves and
 * writes the description. The random draws and the out-of-bounds checks are made only while
 * engine.building is set.
 */
#include "solid/transform_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/windows/geom_win.h"
#include "kernel/frames3.h"
#include "kernel/polygon_measures3.h"
#include "kernel/random.h"
#include "kernel/vector3.h"
#include "solid/image_maps.h"
#include "solid/model_operations.h"
#include "solid/solid_step.h"
#include "solid/transform_tail.h"

namespace solid {

namespace {

// The tag of every image made by kinds 443 to 446; the magnified copy takes a fresh number from
// the figure counter instead.
constexpr std::uint16_t kConstructedTag = 0xFFFF;
// How many new point names a description lists: 5 for the transformations and 12 for the magnified
// copy.
constexpr int kNamesShown = 5;
constexpr int kCopyNamesShown = 12;
constexpr int kMsgCoincidentPoints = 127;
constexpr int kMsgCollinearPoints = 129;
constexpr int kMsgCoplanarPoints = 143;
constexpr Real kDegreesPerRadian = static_cast<Real>(57.29577951308232L);

// Indices into engine.words, used to build the descriptions.
constexpr std::int16_t kWordCenter = 171;
constexpr std::int16_t kWordAt = 179;
constexpr std::int16_t kWordCopy = 197;
constexpr std::int16_t kWordMagnified = 198;
constexpr std::int16_t kWordDegrees = 199;
constexpr std::int16_t kWordPerpTo = 210;
constexpr std::int16_t kWordCircumcenter = 212;
constexpr std::int16_t kWordTranslate = 221;
constexpr std::int16_t kWordPlaneNormal = 653;
constexpr std::int16_t kWordMidpoint = 762;
constexpr std::int16_t kWordAxis = 763;
constexpr std::int16_t kWordDilate = 772;
constexpr std::int16_t kWordRotate = 773;
constexpr std::int16_t kWordAwayFromPlane = 777;

// The axis codes of a rotation about a coordinate axis (operand 1).
constexpr int kAxisCodeX = -10;
constexpr int kAxisCodeY = -20;
constexpr int kAxisCodeZ = -30;

// The gap left between the model and a magnified copy, as a share of the model's width.
constexpr Real kCopyGapShare = static_cast<Real>(0.1);
// The gap never falls below this, however narrow the model is.
constexpr Real kSmallestCopyGap = static_cast<Real>(0.5);

// The operand is read as a signed 16-bit value, so a stored word above 32767 comes out negative;
// this is how the axis codes -10, -20 and -30 arrive.
int Operand(const kernel::ConstructionRecord& step, int k) {
  return static_cast<std::int16_t>(step.operands[static_cast<std::size_t>(k)]);
}

// The names of the points, in the order given, run together as AppendPointName writes them.
std::string Names(const engine::FigureTables& t, std::initializer_list<int> points) {
  std::string text;
  for (const int p : points) t.AppendPointName(text, p);
  return text;
}

// Text k of the step evaluated: 0, or 1 ("cannot understand").
int EvaluateText(engine::StepEngine& engine, const std::string& text, Real& value) {
  return engine.Evaluate(text, value) != 0 ? engine::kMsgCannotUnderstand : 0;
}

// The "x,y,z" of a translation's text 3: 6 when a comma is missing, 1 when a field is no number.
int EvaluateVector(engine::StepEngine& engine, const std::string& text, Point3& v) {
  // The text is split at its first two commas, and the third field is all the rest, so "1,2,3,4"
  // hands "3,4" to the evaluator. The first field that fails stops the loop with 1.
  const std::size_t first = text.find(',');
  const std::size_t second = first == std::string::npos ? first : text.find(',', first + 1);
  if (second == std::string::npos) return engine::kMsgInconsistentData;
  const std::array<std::string, 3> fields{text.substr(0, first), text.substr(first + 1, second - first - 1),
                                          text.substr(second + 1)};
  std::array<Real, 3> c{};
  for (std::size_t k = 0; k < 3; ++k) {
    if (const int code = EvaluateText(engine, fields[k], c[k])) return code;
  }
  v = {c[0], c[1], c[2]};
  return 0;
}

// The box of the existing points, and of the selected images.
void PointBox(const engine::FigureTables& t, std::span<const Point3> points, bool selectedOnly, Point3& lo,
              Point3& hi) {
  // lo and hi are left as passed when no point qualifies; points is indexed by point number, as
  // t.exists is.
  bool first = true;
  for (int i = 0; i <= t.last_point; ++i) {
    if (!t.exists[i] || (selectedOnly && !t.selected[i])) continue;
    const Point3& p = points[static_cast<std::size_t>(i)];
    lo = first ? p : kernel::Min3(lo, p);
    hi = first ? p : kernel::Max3(hi, p);
    first = false;
  }
}

// The shift along x that puts the selected images to the right of the model with a gap.
Point3 CopyBesideModel(const engine::FigureTables& t, const ModelTables& model) {
  Point3 lo{}, hi{}, copyLo{}, copyHi{};
  PointBox(t, t.xyz, false, lo, hi);
  PointBox(t, model.images, true, copyLo, copyHi);
  // Example: with the model spanning x from 0 to 10 and the copy starting at x = 2, the gap is
  // max(1, 0.5) = 1 and the shift is 10 + 1 − 2 = 9. A copy that already lies beyond the gap is
  // not moved back.
  const Real gap = std::max(kCopyGapShare * (hi.x - lo.x), kSmallestCopyGap);
  return {std::max(hi.x + gap - copyLo.x, Real{0}), 0, 0};
}

struct Axis {
  Point3 centre;
  Point3 direction;
};

// The axis of a rotation step by its mode (see DoRotate), with text 3 rewritten to name it.
int RotationAxis(engine::StepEngine& engine, kernel::ConstructionRecord& step, Axis& axis) {
  const engine::FigureTables& t = engine.tables;
  const int mode = Operand(step, 0);
  // Only modes 1 to 4 exist; any other mode is inconsistent data.
  if (mode < 1 || mode > 4) return engine::kMsgInconsistentData;
  const int a = Operand(step, 1);
  std::string& named = step.text[2];
  // A negative first point is a coordinate-axis code and is valid only in mode 1. The axis then
  // passes through the origin, and text 3 becomes "x", "y" or "z" by the code's position in the
  // table.
  if (a < 0) {
    named.clear();
    static constexpr std::array<std::pair<int, Point3>, 3> kAxes{
        {{kAxisCodeX, {1, 0, 0}}, {kAxisCodeY, {0, 1, 0}}, {kAxisCodeZ, {0, 0, 1}}}};
    for (std::size_t k = 0; k < kAxes.size(); ++k) {
      if (mode != 1 || kAxes[k].first != a) continue;
      axis = {{0, 0, 0}, kAxes[k].second};
      named = std::string(1, static_cast<char>('x' + k));
      return 0;
    }
    return engine::kMsgCouldNotFind;
  }
  const int b = Operand(step, 2);
  const int c = Operand(step, 3);
  const int d = Operand(step, 4);
  // Mode 1 needs A and B, mode 2 also needs C, and modes 3 and 4 also need D.
  if (!t.PointExists(a) || !t.PointExists(b) || (mode >= 2 && !t.PointExists(c)) ||
      (mode >= 3 && !t.PointExists(d))) {
    return engine::kMsgCouldNotFind;
  }
  named = Names(t, {a, b});
  const Point3& pa = t.xyz[a];
  const Point3& pb = t.xyz[b];
  // The line AB, with its direction made unit length; A = B fails with 127.
  if (mode == 1) {
    axis = {pa, pb - pa};
    return kernel::Normalize3(axis.direction) ? 0 : kMsgCoincidentPoints;
  }
  // The circumcircle of ABC gives its centre, and the normal of its plane gives the direction;
  // either one fails with 129 for collinear points.
  if (mode == 2) {
    named += Names(t, {c});
    if (kernel::Circumcenter3(pa, pb, t.xyz[c], axis.centre) != 0) return kMsgCollinearPoints;
    return kernel::PlaneNormal3(pa, pb, t.xyz[c], axis.direction, true) ? 0 : kMsgCollinearPoints;
  }
  named += Names(t, {c, d});
  // Modes 3 and 4 take the circumsphere centre, failing with 143 for coplanar points. The
  // direction then runs to the midpoint of AB (mode 3) or to A (mode 4), and 143 is returned again
  // when it has no length.
  if (kernel::Circumsphere3(pa, pb, t.xyz[c], t.xyz[d], axis.centre) != 0) return kMsgCoplanarPoints;
  axis.direction = (mode == 3 ? kernel::Midpoint3(pa, pb) : pa) - axis.centre;
  return kernel::Normalize3(axis.direction) ? 0 : kMsgCoplanarPoints;
}

// The axis of a rotation step, with text 3 naming it (cut to the text's size).
int NamedRotationAxis(engine::StepEngine& engine, kernel::ConstructionRecord& step, Axis& axis) {
  // Text 3 is cut to kConstructionTextFieldChars even when the axis is refused.
  const int code = RotationAxis(engine, step, axis);
  if (step.text[2].size() > kernel::kConstructionTextFieldChars)
    step.text[2].resize(kernel::kConstructionTextFieldChars);
  return code;
}

// "axis ..." of a rotation's description by its mode.
std::string AxisText(const engine::StepEngine& engine, const kernel::ConstructionRecord& step) {
  const std::string axis = engine.words(kWordAxis) + " ";
  const std::string& named = step.text[2];
  // Mode 2 names the normal at the circumcentre, and modes 3 and 4 name the segment from the
  // circumsphere centre; mode 1 and any other value give just "axis" and the names in text 3.
  switch (Operand(step, 0)) {
    case 2:
      return axis + engine.words(kWordPerpTo) + " " + named + " " + engine.words(kWordAt) + " " +
             engine.words(kWordCircumcenter);
    case 3:
    case 4: {
      const std::string from = "(" + engine.words(kWordCircumcenter) + " " + named + ")->";
      if (Operand(step, 0) == 4) return axis + from + Names(engine.tables, {Operand(step, 1)});
      return axis + from + "(" + engine.words(kWordMidpoint) + " " +
             Names(engine.tables, {Operand(step, 1), Operand(step, 2)}) + ")";
    }
    default:
      return axis + named;
  }
}

}  // namespace

int DoCopyMagnified(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  // The copy selects the points of text 2 directly and checks no operand, so it can fail only
  // inside Finish.
  const kernel::ConstructionRecord& step = *engine.current();
  engine::FigureTables& t = engine.tables;
  TransformTail tail(engine, model);
  tail.Select(step.text[1], false);
  if (engine.building != 0) {
    // While building: one random angle from 0 to 2π and one random unit axis, shared by all the
    // points. Each selected image is then scaled about the origin by parameter 0, and turned only
    // when the flag has kTurnsCopy.
    const Real angle = 2 * kernel::Pi * kernel::RandomBetween(0, 1);
    SetAxisRotation(model, engine::TGeomWin::RandomUnitVector3D(), angle);
    const Real m = step.parameters[0];
    for (int i = 0; i <= t.last_point; ++i) {
      if (!t.selected[i]) continue;
      Point3& p = model.images[static_cast<std::size_t>(i)];
      p = m * p;
      if ((step.flag & kTurnsCopy) != 0) ApplyRotation(model, p);
    }
    // The shift beside the model is stretched by a random factor between 1 and 2, then applied to
    // the images up to the last point.
    const Point3 shift = (1 + kernel::RandomBetween(0, 1)) * CopyBesideModel(t, model);
    TranslateImages(t, model, shift, t.last_point);
  }
  // Curves are scaled by the factor's size, so a negative factor gives no negative radii.
  if (engine::ScalesCurves(step)) tail.ScaleCurves(std::fabs(step.parameters[0]));
  // Each run takes a new figure number as its tag.
  const auto tag = static_cast<std::uint16_t>(++engine.figure_counter);
  return tail.Finish(
      tag, kCopyNamesShown,
      engine.words(kWordCopy) + "(" + step.text[1] + ") " + engine.words(kWordMagnified) + " " + step.text[0],
      out);
}

int DoPlaneNormal(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SolidStep step(engine, model, {1, 1, 0});
  if (const int code = step.Begin()) return code;
  const kernel::ConstructionRecord& record = step.record();
  const engine::FigureTables& t = step.tables();
  const int a = Operand(record, 0);
  const int b = Operand(record, 1);
  const int c = Operand(record, 2);
  if (!t.PointExists(a) || !t.PointExists(b) || !t.PointExists(c)) return step.Fail(engine::kMsgCouldNotFind);
  // When operand 3 is zero, the normal takes the length of text 1; otherwise the result of
  // PlaneNormal3 is used as it stands.
  const bool typedLength = Operand(record, 3) == 0;
  Point3 n{};
  if (!kernel::PlaneNormal3(t.xyz[a], t.xyz[b], t.xyz[c], n, false)) return step.Fail(kMsgCollinearPoints);
  if (typedLength) {
    Real length = 0;
    if (EvaluateText(engine, record.text[0], length) != 0) return step.Fail(engine::kMsgCannotUnderstand);
    // A length that ScaleTo3 refuses fails with 129, as collinear points do.
    if (!kernel::ScaleTo3(n, length)) return step.Fail(kMsgCollinearPoints);
  }
  // The tip carries the tag common to A, B and C; a full point table fails with no more room.
  const int tip = step.AddPoint(t.xyz[b] + n, step.CommonTag(a, b, c));
  if (tip < 0) return step.Fail(engine::kMsgNoMoreRoom);
  const std::array<std::uint16_t, 2> ends{static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(tip)};
  // A face with two vertices: the segment from B to the tip.
  step.AddFace(ends, 1);
  // The description shows text 3, and text 1 only when it set the length.
  if (out != nullptr) {
    *out = Names(t, {b, tip}) + " = " + engine.words(kWordPlaneNormal) + "(" + record.text[2] +
           (typedLength ? "," + record.text[0] : std::string{}) + ")";
  }
  return 0;
}

int DoNormalTranslate(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  const kernel::ConstructionRecord& step = *engine.current();
  engine::FigureTables& t = engine.tables;
  TransformTail tail(engine, model);
  const int a = Operand(step, 0);
  const int b = Operand(step, 1);
  const int c = Operand(step, 2);
  // These checks fail through the tail, so the point count returns to where the step began.
  if (!t.PointExists(a) || !t.PointExists(b) || !t.PointExists(c)) return tail.Fail(engine::kMsgCouldNotFind);
  Point3 v{};
  if (!kernel::PlaneNormal3(t.xyz[a], t.xyz[b], t.xyz[c], v, true)) return tail.Fail(kMsgCollinearPoints);
  Real distance = 0;
  if (const int code = EvaluateText(engine, step.text[0], distance)) return tail.Fail(code);
  // The normal is scaled by the evaluated distance, so a negative distance moves the points to the
  // other side of the plane.
  v = distance * v;
  // This check is made only while building; a step that is run again skips it.
  if (engine.building != 0 && !MoveKeepsPointsApart(t, v, model.point_tolerance)) {
    return tail.Fail(engine::kMsgOutOfBounds);
  }
  // Any nonzero flag means the step acts on the previous images, and the description then says so
  // instead of showing the typed list.
  const bool previous = step.flag != 0;
  tail.Select(step.text[1], previous);
  TranslateImages(t, model, v, t.last_point);
  return tail.Finish(kConstructedTag, kNamesShown,
                     engine.words(kWordTranslate) + " " + tail.SelectionText(step.text[1], previous) + " " +
                         step.text[0] + " " + engine.words(kWordAwayFromPlane) + " " + Names(t, {a, b, c}),
                     out);
}

int DoDilate(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  const kernel::ConstructionRecord& step = *engine.current();
  engine::FigureTables& t = engine.tables;
  TransformTail tail(engine, model);
  const int o = Operand(step, 0);
  if (!t.PointExists(o)) return tail.Fail(engine::kMsgCouldNotFind);
  Real factor = 0;
  if (const int code = EvaluateText(engine, step.text[0], factor)) return tail.Fail(code);
  // The kScalesCurves bit is masked out, so only the other bits of the flag mean the previous
  // images.
  const bool previous = (step.flag & ~kScalesCurves) != 0;
  tail.Select(step.text[1], previous);
  DilateMarkedPoints(t, model, t.xyz[o], factor, t.last_point);
  if (engine::ScalesCurves(step)) tail.ScaleCurves(std::fabs(factor));
  return tail.Finish(kConstructedTag, kNamesShown,
                     engine.words(kWordDilate) + " " + tail.SelectionText(step.text[1], previous) + "(" +
                         step.text[0] + "), " + engine.words(kWordCenter) + " " + Names(t, {o}),
                     out);
}

int DoTranslate3D(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  const kernel::ConstructionRecord& step = *engine.current();
  engine::FigureTables& t = engine.tables;
  TransformTail tail(engine, model);
  // When operand 2 is above 0 the vector is typed in text 3; otherwise it runs from operand 0 to
  // operand 1.
  const bool typedVector = Operand(step, 2) > 0;
  Point3 v{};
  std::string vectorText;
  if (typedVector) {
    if (const int code = EvaluateVector(engine, step.text[2], v)) return tail.Fail(code);
    vectorText = "[" + step.text[2] + "]";
  } else {
    const int a = Operand(step, 0);
    const int b = Operand(step, 1);
    if (!t.PointExists(a) || !t.PointExists(b)) return tail.Fail(engine::kMsgCouldNotFind);
    v = t.xyz[b] - t.xyz[a];
    vectorText = Names(t, {a, b});
  }
  Real factor = 0;
  // The multiplier of text 1: with text 1 evaluating to 2 and the vector AB, the points move twice
  // AB.
  if (const int code = EvaluateText(engine, step.text[0], factor)) return tail.Fail(code);
  // A new translation far beyond the figure's size is refused: the figure would not run again as
  // it stood (its points would fall within the tolerance of the larger model).
  if (engine.building != 0 && !MoveKeepsPointsApart(t, factor * v, model.point_tolerance)) {
    return tail.Fail(engine::kMsgOutOfBounds);
  }
  const bool previous = step.flag != 0;
  tail.Select(step.text[1], previous);
  TranslateImages(t, model, factor * v, t.last_point);
  return tail.Finish(kConstructedTag, kNamesShown,
                     engine.words(kWordTranslate) + " " + tail.SelectionText(step.text[1], previous) + " (" +
                         step.text[0] + ")*" + vectorText,
                     out);
}

int DoRotate(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  // Not const, because NamedRotationAxis rewrites text 3 of the step itself.
  kernel::ConstructionRecord& step = *engine.current();
  engine::FigureTables& t = engine.tables;
  TransformTail tail(engine, model);
  Axis axis{};
  // A refused axis fails before Select, so no image is made.
  if (const int code = NamedRotationAxis(engine, step, axis)) return tail.Fail(code);
  Real degrees = 0;
  if (const int code = EvaluateText(engine, step.text[0], degrees)) return tail.Fail(code);
  const bool previous = step.flag != 0;
  tail.Select(step.text[1], previous);
  // Degrees become radians: 90 degrees gives 90 / 57.2958 ≈ 1.5708.
  RotateMarkedPoints(t, model, axis.centre, axis.direction, degrees / kDegreesPerRadian, t.last_point);
  return tail.Finish(kConstructedTag, kNamesShown,
                     engine.words(kWordRotate) + " " + tail.SelectionText(step.text[1], previous) + " " +
                         step.text[0] + " " + engine.words(kWordDegrees) + "; " + AxisText(engine, step),
                     out);
}

}  // namespace solid
