// The tangents from a point to a conic of the window's conic lists (kind 210): the step keeps the
// conic's defining points (or its equation) and re-derives the conic at every execution.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/conic_classification.h"
#include "kernel/conic_construction.h"
#include "kernel/conic_equation_records.h"
#include "kernel/conic_tangents.h"
#include "kernel/construction_record.h"
#include "kernel/vector2.h"
#include "plane/conic_inventories.h"
#include "plane/geom_c2_win.h"
#include "plane/step_objects.h"
#include "plane/step_operands.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

// Word code that ExpandTemplate places in the tangent step's text.
constexpr std::int16_t kWordTangentToConic = 240;
// Two-foci conics need an eccentricity above this, since the vertex distance is the half focal
// distance divided by it.
constexpr Real kSmallEccentricity = static_cast<Real>(1e-13);
constexpr Real kParabolaTolerance = static_cast<Real>(1e-13);
constexpr int kTangentKind = 210;
// Message codes NewTangentStep reports through Msg.
constexpr int kMsgMakeSelection = 15;
constexpr int kMsgOutOfLabels = 116;
constexpr int kMsgTooManyLines = 117;

// The forms of a kind-210 step: the number of its defining points.
constexpr int kFormEquation = 0;
// A form is the number of defining points the step holds after the point P in operand 2.
constexpr int kFormTwoFoci = 2;
constexpr int kFormThreePoint = 3;
constexpr int kFormFivePoint = 5;

// A conic brought to what the tangent construction reads: a parabola by focus and directrix, or
// an ellipse or hyperbola by its foci and a point of the curve on or off the focal axis.
struct FocalForm {
  // parabola selects focus, d1 and d2; otherwise ellipse, f1, f2 and v are read.
  bool parabola = false;
  bool ellipse = false;
  Point2 f1, f2, v;      // foci and a point of the curve
  Point2 focus, d1, d2;  // the parabola
};

// Rescales v to the given length, e.g. (3, 4) to length 10 gives (6, 8); a near-zero v gives the
// origin.
Point2 Scaled(Point2 v, Real length) {
  const Real n = std::sqrt(kernel::Dot2(v, v));
  return n > kernel::NullTolerance ? v * (length / n) : Point2{0, 0};
}

// The foci form of a classified conic record; false for the kinds without tangents from a point.
bool FromClassified(const kernel::ConicRecord& conic, FocalForm& form) {
  const std::array<Point2, 4>& s = conic.shape;
  if (conic.kind == kernel::kConicParabola) {
    form.parabola = true;
    form.focus = s[0];
    form.d1 = s[1];
    form.d2 = s[2];
    return true;
  }
  if (conic.kind != kernel::kConicEllipse && conic.kind != kernel::kConicHyperbola) return false;
  form.ellipse = conic.kind == kernel::kConicEllipse;
  const Real a2 = kernel::Dot2(s[1], s[1]);
  const Real b2 = kernel::Dot2(s[2], s[2]);
  const Real f = std::sqrt(form.ellipse ? std::fabs(a2 - b2) : a2 + b2);
  const Point2 toFocus = Scaled(s[1], f);
  form.v = s[0] + s[1];
  form.f1 = s[0] + toFocus;
  form.f2 = s[0] - toFocus;
  return true;
}

}  // namespace

int TGeomC2Win::DoTangentToConic(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  // Room for two points and two lines is always checked, even when P lies on the conic.
  const engine::StepCreates creates{2, 2};
  if (const int code = engine::CheckRoom(t, creates); code != 0) return engine::FailStep(e, creates, code);
  const int form = Op(step, 0);
  // Operand 1 holds the definition code of the conic's record.
  int code = Op(step, 1);
  const int p = Op(step, 2);
  if (form != kFormEquation && form != kFormTwoFoci && form != kFormThreePoint && form != kFormFivePoint) {
    return engine::FailStep(e, creates, engine::kMsgInconsistentData);
  }
  std::array<Point2, 5> q{};
  // Checks P (operand 2) and then each defining point; only the defining points go into q. The
  // equation form checks P alone.
  for (int i = 0; i <= form; ++i) {
    if (!t.PointExists(Op(step, 2 + i))) return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
    if (i > 0) q[i - 1] = t.xy[Op(step, 2 + i)];
  }
  // The new points take P's tag, shared with the defining points; in the five-point form, the last
  // two must share that tag too, else it is -1.
  int tag = t.attrs[p].tag;
  if (form == kFormTwoFoci) tag = t.CommonPointTag(p, Op(step, 3), Op(step, 4));
  if (form == kFormThreePoint || form == kFormFivePoint) tag = t.CommonPointTag(p, Op(step, 3), Op(step, 4), Op(step, 5));
  if (form == kFormFivePoint && t.CommonPointTag(Op(step, 6), Op(step, 7)) != tag) tag = -1;

  FocalForm conic;
  if (form == kFormTwoFoci) {
    Real ecc = 0;
    if (const int c = e.Evaluate(step.text[0], ecc); c != 0) return engine::FailStep(e, creates, c);
    // A parabola cannot be built from two foci, so e near 1 fails, and e near 0 would divide by
    // zero below.
    if (ecc < kSmallEccentricity || std::fabs(ecc - 1) < kParabolaTolerance) {
      return engine::FailStep(e, creates, engine::kMsgInconsistentData);
    }
    conic.ellipse = ecc < 1;
    const Point2 m = kernel::Midpoint2(q[0], q[1]);
    const Real c = kernel::Dist2(q[0], q[1]) / 2;
    if (c < kernel::NullTolerance) return engine::FailStep(e, creates, engine::kMsgInconsistentData);
    conic.f1 = q[0];
    conic.f2 = q[1];
    // Vertex at distance c/e from the midpoint toward the second focus: foci (0,0) and (6,0) with
    // e = 0.5 give c = 3 and v = (9,0).
    conic.v = m + Scaled(q[1] - m, c / ecc);
  } else if (form == kFormThreePoint && code == 1) {
    Real ecc = 0;
    if (const int c = e.Evaluate(step.text[0], ecc); c != 0) return engine::FailStep(e, creates, c);
    if (ecc < 0) return engine::FailStep(e, creates, engine::kMsgInconsistentData);
    if (std::fabs(ecc - 1) < kParabolaTolerance) {
      // The record's directrix (its first two points) and focus.
      conic.parabola = true;
      conic.d1 = q[0];
      conic.d2 = q[1];
      conic.focus = q[2];
    } else {
      kernel::FocalTriple triple{q[0], q[1], q[2]};
      // Turns the triple in place into the two foci and a curve point.
      if (!kernel::FocusDirectrixToFoci(triple, ecc)) return engine::FailStep(e, creates, engine::kMsgNothingToDo);
      conic.ellipse = ecc < 1;
      conic.f1 = triple[0];
      conic.f2 = triple[1];
      conic.v = triple[2];
    }
  } else if (form == kFormThreePoint) {
    // Codes 0 and 2 hold the foci and a point of an ellipse or hyperbola, which are used as they
    // stand.
    if (code != 0 && code != 2) return engine::FailStep(e, creates, engine::kMsgInconsistentData);
    conic.ellipse = code == 0;
    conic.f1 = q[0];
    conic.f2 = q[1];
    conic.v = q[2];
  } else {
    // Equation and five-point conics are evaluated or fitted, then classified and converted; kinds
    // other than parabola, ellipse and hyperbola fail.
    kernel::ConicRecord record{};
    kernel::InitConicRecord(record);
    if (form == kFormEquation) {
      if (const int c = EvaluateConicEquation(kernel::JoinConstructionText(step), record.coefficients); c != 0) {
        return engine::FailStep(e, creates, c);
      }
    } else if (!kernel::ConicThroughFivePoints(q, record.coefficients)) {
      return engine::FailStep(e, creates, engine::kMsgInconsistentData);
    }
    kernel::ClassifyConic(record);
    kernel::RotateConicShape(record);
    code = record.kind;
    if (!FromClassified(record, conic)) return engine::FailStep(e, creates, engine::kMsgInconsistentData);
  }

  const Point2 at = t.xy[p];
  const kernel::ConicTangents tangents =
      conic.parabola ? kernel::TangentsToParabola(at, conic.focus, conic.d1, conic.d2)
                     : kernel::TangentsToCentralConic(at, conic.f1, conic.f2, conic.v, conic.ellipse);
  // A point inside the conic has no tangent.
  if (tangents.result == kernel::TangentCase::kInside) return engine::FailStep(e, creates, engine::kMsgNothingToDo);
  if (tangents.result == kernel::TangentCase::kFailed) return engine::FailStep(e, creates, engine::kMsgInconsistentData);

  std::vector<Point2> ends;
  // Two tangents give their two points of contact as the line ends.
  if (tangents.result == kernel::TangentCase::kTwo) {
    ends = {tangents.touch[0], tangents.touch[1]};
  } else {
    // P on the conic: the tangent at P, drawn to a new point of it a focal distance away.
    const Real reach = conic.parabola ? kernel::Dist2(at, conic.focus) : kernel::Dist2(conic.f1, conic.f2) / 2;
    // The single tangent's end lies a focal distance from P, or one unit away when that distance
    // is near zero.
    ends = {at + tangents.direction * (reach > kernel::NullTolerance ? reach : 1)};
  }
  // Pen read from operand 8 on, where NewTangentStep's SetStepAttributes(8) writes it.
  const kernel::LinePen pen = PenFromOperands(step, 8);
  for (const Point2& end : ends) {
    // Each end becomes a tagged point, joined to P by a line extended both ways.
    const int touch = AddTaggedPoint(e, end, tag);
    if (touch < 0) return engine::FailStep(e, creates, engine::kMsgNoMoreRoom);
    const int line = AddStepLine(e, p, touch, pen);
    if (line < 0) return engine::FailStep(e, creates, engine::kMsgNoMoreRoom);
    t.lines[line].extends_first = t.lines[line].extends_second = 1;
  }
  // The step always holds two points and two lines.
  if (ends.size() == 1) e.AdjustTables(1, 1, 0);

  if (out != nullptr) {
    const auto name = [](int i) { return static_cast<std::int16_t>(i); };
    const int last = t.last_point;
    // With two tangents, the labels pair P with each of the last two points added.
    const std::vector<std::int16_t> items{6, name(p), 6, name(last), ',', 6, name(p), 6, name(last - 1),
                                          ' ', '=', ' ', 5, kWordTangentToConic, ' ', engine::kTemplateEnd};
    e.ExpandTemplate(out, items);
    // The equation form shows its coefficients. The other forms list their defining points,
    // leaving out operands at or beyond the point capacity.
    if (form == kFormEquation) {
      kernel::CoefficientTexts texts;
      kernel::SplitSixStrings(texts, kernel::JoinConstructionText(step));
      kernel::FormatConicEquation(*out, texts);
    } else {
      std::vector<std::int16_t> names;
      for (int i = 3; i < 3 + form; ++i) {
        if (step.operands[i] < engine::kPointCapacity) names.insert(names.end(), {6, name(Op(step, i))});
      }
      names.push_back(engine::kTemplateEnd);
      std::string text;
      e.ExpandTemplate(&text, names);
      *out += text;
    }
    *out += " ";
    // The step's attributes follow, read from operand 8 on.
    e.AttributeTripleText(*out, 8);
  }
  return 0;
}

int TGeomC2Win::NewTangentStep(int curve, std::string pointText, int curveClass) {
  // Class 0 goes to the base window's tangent step; the conic lists handle every other class.
  if (curveClass == 0) return TGeomC1Win::NewTangentStep(curve, std::move(pointText), curveClass);
  const engine::FigureTables& t = tables();
  int code = 0;
  // The checks run in order and each later failure replaces the code, so could-not-find outranks
  // make-selection, which outranks the room checks.
  if (t.last_point > engine::kLastPointLimit - 2) code = kMsgOutOfLabels;
  if (t.last_line > engine::kLastLineLimit - 2) code = kMsgTooManyLines;
  if (curve < 0) code = kMsgMakeSelection;
  const int p = FindPointByName(pointText);
  // For a negative or out-of-range curve, the entry has no record set.
  const ConicInventories::Entry entry = conics.EntryAt(curve);
  if (p < 0 || !t.PointExists(p) || (curve >= 0 && !entry.Found())) code = engine::kMsgCouldNotFind;
  if (code != 0) {
    Msg(code);
    return code;
  }

  kernel::ConstructionRecord& step = history().BeginStep(kTangentKind);
  step.operands[2] = static_cast<std::uint16_t>(p);
  if (entry.definition) {
    const ConicDefinitionFields f = ReadDefinition(*entry.definition);
    // A two-foci record gives form 2 with its first two points; a three-point record gives form 3
    // with all three. Operand 1 keeps the record code that DoTangentToConic uses for three-point
    // forms.
    const int form = entry.place.list == kCurveListTwoFoci ? kFormTwoFoci : kFormThreePoint;
    step.operands[0] = static_cast<std::uint16_t>(form);
    step.operands[1] = f.code;
    for (int i = 0; i < form; ++i) step.operands[3 + i] = static_cast<std::uint16_t>(f.points[i]);
    step.text[0] = f.text.substr(0, kernel::kConstructionTextFieldChars);
  } else if (entry.conic) {
    step.operands[0] = kFormFivePoint;
    step.operands[1] = 0;
    // Five-point conics copy their point slots as stored.
    for (int i = 0; i < 5; ++i) step.operands[3 + i] = entry.conic->point_slots[i];
  } else {
    step.operands[0] = kFormEquation;
    step.operands[1] = 0;
    // Equation conics store their six coefficient texts, each blank one as "0.0".
    kernel::SplitConstructionText(step, StepEquationText(*entry.equation));
  }
  SetStepAttributes(8);
  code = RunNewStep();
  // Only positive codes are shown; the code is returned either way.
  if (code > 0) Msg(code);
  return code;
}

}  // namespace plane
