// Steps that take points and lines from the window's conics: a point at a parameter on a conic
// by foci or by focus and directrix (kind 203), the centre, a focus with its vertex, or the
// asymptotes of a conic through five points or of a typed equation (kind 211), and the asymptotes
// of a hyperbola by foci or by focus and directrix (kind 212); and the creators the conic dialogs
// make these steps with.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/conic_classification.h"
#include "kernel/conic_construction.h"
#include "kernel/conic_equation_records.h"
#include "kernel/conic_points.h"
#include "kernel/construction_record.h"
#include "kernel/number_text.h"
#include "kernel/vector2.h"
#include "plane/geom_c2_win.h"

namespace plane {

using kernel::Point2;
using kernel::Real;

namespace {

// Message code returned through FailStep when the asked feature does not exist for the conic's
// kind, or when the points and lines found differ from the counts the step declares.
constexpr int kMsgNothingToShow = 10;
// An eccentricity within this distance of 1 is taken as a parabola; kind 212 also needs at least 1
// plus this before it draws asymptotes.
constexpr Real kParabolaTolerance = static_cast<Real>(1e-13);
// Index into the window's roles of the colour that new conic feature and asymptote lines take.
constexpr int kInventoryColourRole = 4;

// Codes of words that ExpandTemplate puts into a step's text, each placed in the item lists below.
constexpr std::int16_t kWordConic = 123;
constexpr std::int16_t kWordEllipse = 165;
constexpr std::int16_t kWordParabola = 166;
constexpr std::int16_t kWordHyperbola = 167;
constexpr std::int16_t kWordCenter = 171;
constexpr std::int16_t kWordAt = 179;
constexpr std::int16_t kWordOn = 202;
constexpr std::int16_t kWordEccentricity = 249;
constexpr std::int16_t kWordVertex = 735;
constexpr std::int16_t kWordFocus = 821;
constexpr std::int16_t kWordAsymptotes = 876;

// Operands are stored unsigned; reading them as signed 16-bit makes a stored 65535 come back as
// -1.
int Operand(const kernel::ConstructionRecord& step, int i) { return static_cast<std::int16_t>(step.operands[i]); }
// Narrows a point index to one 16-bit template item.
std::int16_t Item(int i) { return static_cast<std::int16_t>(i); }

// The pen of operands first..first+2 (each stored one less than its value).
kernel::LinePen PenOf(const kernel::ConstructionRecord& step, int first) {
  // Adds the one back, so a stored 2 gives pen word 3 and a stored 0 gives 1; the sum wraps in 16
  // bits.
  auto word = [&](int i) { return static_cast<std::uint16_t>(step.operands[first + i] + 1); };
  return {word(0), word(1), word(2)};
}

// The six coefficients as the step keeps them: "a,b,c,d,e,f," over its three texts. Each in the
// fixed form (width 5, 3 decimals) when the whole fits the texts, else in the shortest
// scientific form that fits.
std::string CoefficientText(const std::array<Real, 6>& coef) {
  // First pass: every coefficient in fixed form with a trailing comma, e.g. six values of 1 give
  // "1.000," six times, 36 characters.
  std::string text;
  for (Real c : coef) {
    // A value that rounds to zero shows no sign.
    text += kernel::FormatLD(c, 5, 3) + ",";
  }
  // Only when the fixed text overflows the record's text: rebuilds it with %g at 17 significant
  // digits, then 16 and so on, stopping at the first precision that fits; if even one digit
  // overflows, that one-digit text is returned.
  for (int digits = 17; text.size() > kernel::kConstructionTextChars && digits >= 1; --digits) {
    text.clear();
    for (Real c : coef) {
      // snprintf cuts anything past the 48-character buffer, so each piece stays bounded.
      std::array<char, 48> buffer{};
      std::snprintf(buffer.data(), buffer.size(), "%.*Lg,", digits, c);
      text += buffer.data();
    }
  }
  return text;
}

// Appends "{equation}" written from the step's six coefficient texts.
void AppendEquation(std::string& out, const kernel::ConstructionRecord& step) {
  // Rejoins the step's text fields into one string and splits it at the commas into the six
  // coefficient texts that FormatConicEquation writes out.
  kernel::CoefficientTexts texts;
  kernel::SplitSixStrings(texts, kernel::JoinConstructionText(step));
  out += "{";
  kernel::FormatConicEquation(out, texts);
  out += "}";
}

}  // namespace

// Evaluates the six texts in order and stops at the first nonzero engine code, which it returns;
// coef is then filled only up to that index. Returns 0 when all six evaluate.
int TGeomC2Win::EvaluateConicEquation(const std::string& joined, std::array<Real, 6>& coef) {
  kernel::CoefficientTexts texts;
  kernel::SplitSixStrings(texts, joined);
  for (int i = 0; i < 6; ++i) {
    if (const int code = stepEngine.Evaluate(texts[i], coef[i]); code != 0) return code;
  }
  return 0;
}

int TGeomC2Win::DoConic(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  // The step makes one point; the room is checked before anything else, and every failure goes
  // through FailStep with this count.
  const engine::StepCreates creates{1};
  if (const int code = engine::CheckRoom(t, creates); code != 0) return engine::FailStep(e, creates, code);
  // Form 1 is focus and directrix with an eccentricity, 2 an ellipse and 3 a hyperbola by foci and
  // a curve point, 4 foci with an eccentricity; NewConicPointStep writes these forms.
  const int form = Operand(step, 0);
  const std::array<int, 3> op{Operand(step, 1), Operand(step, 2), Operand(step, 3)};
  // All three points are checked before the form, so a missing point reports could-not-find even
  // for a bad form.
  for (int p : op) {
    if (!t.PointExists(p)) return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
  }
  if (form < 1 || form > 4) return engine::FailStep(e, creates, engine::kMsgCannotUnderstand);
  const std::array<Point2, 3> q{t.xy[op[0]], t.xy[op[1]], t.xy[op[2]]};
  // The new point keeps the tag the first two points share. Except in form 4, whose third operand
  // repeats the second, the third point must share it too, else the tag is -1.
  int tag = t.CommonPointTag(op[0], op[1]);
  if (form != 4 && t.attrs[op[2]].tag != tag) tag = -1;

  Real param = 0;
  // Text field 0 holds the parameter at which the point is taken.
  if (const int code = e.Evaluate(step.text[0], param); code != 0) return engine::FailStep(e, creates, code);
  bool ellipse = form == 2;
  bool parabola = false;
  Real ecc = 1;
  // Only forms 1 and 4 read an eccentricity, from text field 1; e.g. e = 0.5 gives an ellipse, e =
  // 1 a parabola and e = 2 a hyperbola, while forms 2 and 3 keep the type their form names.
  if (form == 1 || form == 4) {
    if (const int code = e.Evaluate(step.text[1], ecc); code != 0) return engine::FailStep(e, creates, code);
    if (ecc < 0) return engine::FailStep(e, creates, engine::kMsgPositiveValue);
    parabola = std::fabs(ecc - 1) < kParabolaTolerance;
    ellipse = ecc < 1;
  }

  Point2 p;
  if (parabola) {
    // Focus operand 1, directrix through operands 2 and 3.
    p = kernel::ParabolaPoint(q[0], q[1], q[2], param);
  } else {
    kernel::ConicAxes shape{};
    bool built = false;
    if (form == 1) {
      // FocalTriple takes the directrix points first and the focus last, while the step names the
      // focus first.
      kernel::FocalTriple triple{q[1], q[2], q[0]};
      built = kernel::ConicFromFocusDirectrix(triple, ecc, shape);
    } else if (form == 4) {
      built = kernel::ConicFromFociEcc(q[0], q[1], ecc, shape);
    } else {
      // The value ConicFromFociPoint reports here is not used by this step.
      Real found = 0;
      built = kernel::ConicFromFociPoint({q[0], q[1], q[2]}, ellipse, shape, found);
    }
    if (!built) return engine::FailStep(e, creates, engine::kMsgCannotUnderstand);
    p = kernel::CentralConicPoint(shape, param, ellipse);
  }
  // A tag of -1 goes in as 65535; a negative result means the point could not be added.
  if (e.AddPoint(p, static_cast<std::uint16_t>(tag), -1) < 0) return engine::FailStep(e, creates, engine::kMsgNoMoreRoom);

  // The step text is built only when the caller asks for it; the geometry above runs either way.
  if (out != nullptr) {
    std::vector<std::int16_t> items{9, ' ', 5, kWordOn, ' ', 5};
    if (form == 2 || form == 3) {
      items.insert(items.end(), {form == 2 ? kWordEllipse : kWordHyperbola, '{', 11, 12, ';', 6, Item(op[2]), '}'});
    } else {
      items.insert(items.end(), {parabola ? kWordParabola : kWordConic, '{', 11, 12, ';', ' ', 5, kWordEccentricity,
                                 ' ', 2, '}'});
    }
    items.insert(items.end(), {' ', 5, kWordAt, ' ', 1, engine::kTemplateEnd});
    e.ExpandTemplate(out, items);
  }
  return 0;
}

int TGeomC2Win::DoKind211(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  kernel::ConstructionRecord& step = *e.current();
  // Feature 0 asks for the centre, 1 and 2 for a focus with its vertex on one side or the other, 3
  // for the asymptotes.
  const int feature = Operand(step, 0);
  // Operands 1 and 2 hold the point and line counts the creating dialog declared; the result below
  // must match them exactly.
  const engine::StepCreates creates{static_cast<std::int16_t>(Operand(step, 1)),
                                    static_cast<std::int16_t>(Operand(step, 2))};
  // Negative counts return the message directly rather than through FailStep.
  if (creates.points < 0 || creates.lines < 0) return engine::kMsgCannotUnderstand;
  if (const int code = engine::CheckRoom(t, creates); code != 0) return engine::FailStep(e, creates, code);

  kernel::ConicRecord conic{};
  kernel::InitConicRecord(conic);
  // Flag 0: the conic is the equation in the step's text. Flag 1: it passes through the five
  // points in operands 3 to 7.
  if (step.flag == 0) {
    if (const int code = EvaluateConicEquation(kernel::JoinConstructionText(step), conic.coefficients); code != 0) {
      return engine::FailStep(e, creates, code);
    }
  } else {
    std::array<Point2, 5> five{};
    for (int i = 0; i < 5; ++i) {
      const int p = Operand(step, 3 + i);
      if (!t.PointExists(p)) return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
      five[i] = t.xy[p];
    }
    // Five points that fix no single conic fail the step.
    if (!kernel::ConicThroughFivePoints(five, conic.coefficients)) {
      return engine::FailStep(e, creates, engine::kMsgInconsistentData);
    }
    // The step always shows the equation of the conic as it is now.
    kernel::SplitConstructionText(step, CoefficientText(conic.coefficients));
  }
  // Classification sets the kind; RotateConicShape fills the shape vectors the cases below read,
  // with s[0] as the base point.
  kernel::ClassifyConic(conic);
  kernel::RotateConicShape(conic);
  const std::array<Point2, 4>& s = conic.shape;
  const int k = conic.kind;
  const bool central = k == kernel::kConicEllipse || k == kernel::kConicHyperbola;

  std::vector<Point2> points;
  // Each feature holds only for some kinds: e.g. feature 2 on an ellipse gives s[0] - s[3] and
  // s[0] - s[1], while feature 3 on an ellipse finds nothing and the step fails below.
  if (feature == 0 && (central || k == kernel::kConicCrossingLines)) {
    points = {s[0]};
  } else if ((feature == 1 || feature == 2) && central) {
    const Real side = feature == 1 ? 1 : -1;
    points = {s[0] + side * s[3], s[0] + side * s[1]};
  } else if ((feature == 1 && (k == kernel::kConicParabola || k == kernel::kConicCrossingLines)) ||
             (feature == 2 && k == kernel::kConicCrossingLines)) {
    points = {s[0], s[3]};
  } else if (feature == 3 && k == kernel::kConicHyperbola) {
    points = {s[0], s[0] + s[1] + s[2], s[0] - s[1] + s[2]};
  }
  // Only the asymptotes make lines: two, each from the first new point.
  const int lines = feature == 3 ? 2 : 0;
  if (points.empty() || static_cast<int>(points.size()) != creates.points || lines != creates.lines) {
    return engine::FailStep(e, creates, kMsgNothingToShow);
  }

  // Index the first new point will take; the lines join it to the next one and the one after.
  const int first = t.last_point + 1;
  for (const Point2& p : points) {
    // After CheckRoom has passed, a failed add returns the message without FailStep.
    if (e.AddPoint(p, static_cast<std::uint16_t>(-1), -1) < 0) return engine::kMsgNoMoreRoom;
  }
  for (int i = 1; i <= lines; ++i) {
    // Pen from operands 8 to 10, where the creators store the colour and two zeros.
    if (e.AddLine(first, first + i, PenOf(step, 8)) != 0) return engine::kMsgNoMoreRoom;
    kernel::SegmentRecord& line = t.lines[t.last_line];
    // Both ends extended, so each segment is drawn as a full line.
    line.extends_first = line.extends_second = 1;
  }

  if (out != nullptr) {
    // Labels are counted back from the last point, so they name the points this run just added.
    const int last = t.last_point;
    std::vector<std::int16_t> items;
    if (feature == 0) {
      items = {9, ' ', '=', ' ', 5, kWordCenter};
    } else if (feature == 3) {
      items = {6, Item(last - 2), 6, Item(last - 1), ',', 6, Item(last - 2), 9, ' ', '=', ' ', 5, kWordAsymptotes};
    } else {
      items = {6, Item(last - 1), ',', 9, ' ', '=', ' ', 5, kWordFocus, ',', 5, kWordVertex};
    }
    items.push_back(engine::kTemplateEnd);
    e.ExpandTemplate(out, items);
    AppendEquation(*out, step);
  }
  return 0;
}

int TGeomC2Win::DoKind212(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  // Always the centre and two asymptote points, with two lines.
  const engine::StepCreates creates{3, 2};
  if (const int code = engine::CheckRoom(t, creates); code != 0) return engine::FailStep(e, creates, code);
  // Form 0 reads two points; forms 1 and 2 read three. In form 0 q[2] stays zero.
  const int form = Operand(step, 3);
  const int n = form == 0 ? 2 : 3;
  std::array<Point2, 3> q{};
  for (int i = 0; i < n; ++i) {
    const int p = Operand(step, i);
    if (!t.PointExists(p)) return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
    q[i] = t.xy[p];
  }
  Real ecc = 0;
  // Text field 0 is evaluated for every form, even form 2, whose label does not show it.
  if (const int code = e.Evaluate(step.text[0], ecc); code != 0) return engine::FailStep(e, creates, code);
  // Only a hyperbola has asymptotes, so the eccentricity must exceed 1 by the parabola tolerance.
  if (ecc < 1 + kParabolaTolerance) return engine::FailStep(e, creates, engine::kMsgInconsistentData);

  kernel::ConicAxes shape{};
  bool built = false;
  if (form == 0) {
    built = kernel::ConicFromFociEcc(q[0], q[1], ecc, shape);
  } else if (form == 1) {
    // Focus operand 0, directrix through operands 1 and 2.
    kernel::FocalTriple triple{q[1], q[2], q[0]};
    built = kernel::ConicFromFocusDirectrix(triple, ecc, shape);
  } else if (form == 2) {
    Real found = 0;
    // false asks ConicFromFociPoint for a hyperbola.
    built = kernel::ConicFromFociPoint(q, false, shape, found);
  }
  // A form outside 0 to 2 leaves built false and fails here as well.
  if (!built) return engine::FailStep(e, creates, engine::kMsgInconsistentData);

  const int first = t.last_point + 1;
  // The centre first, then centre ± shape[1] + shape[2], so each asymptote runs from the centre
  // through one of the other two points.
  for (const Point2& p : {shape[0], shape[0] + shape[1] + shape[2], shape[0] - shape[1] + shape[2]}) {
    if (e.AddPoint(p, static_cast<std::uint16_t>(-1), -1) < 0) return engine::kMsgNoMoreRoom;
  }
  for (int i = 1; i <= 2; ++i) {
    if (e.AddLine(first, first + i, PenOf(step, 4)) != 0) return engine::kMsgNoMoreRoom;
    kernel::SegmentRecord& line = t.lines[t.last_line];
    line.extends_first = line.extends_second = 1;
  }

  if (out != nullptr) {
    std::vector<std::int16_t> items{6, Item(first), 6, Item(first + 1), ',', 6, Item(first), 6, Item(first + 2),
                                    ' ', '=', ' ', 5, kWordAsymptotes, '{', 5, kWordHyperbola, ' ', 10, 11, ';'};
    if (form == 2) {
      items.insert(items.end(), {12});
    } else {
      items.insert(items.end(), {' ', 5, kWordEccentricity, ' ', 1});
    }
    items.insert(items.end(), {'}', engine::kTemplateEnd});
    e.ExpandTemplate(out, items);
  }
  return 0;
}

namespace {

// The line colour of the conic steps' lines, stored one less than its index.
std::uint16_t InventoryLineColour(const shell::PreWinData& data) {
  // Stored one less, matching PenOf, which adds the one back when the step runs.
  return static_cast<std::uint16_t>(data.roles[kInventoryColourRole] - 1);
}

}  // namespace

// Flag 0: the equation text goes into the step, and operands 3 to 7 are not set.
int TGeomC2Win::NewConicFeatureStep(int feature, int points, int lines, std::string_view equation) {
  kernel::ConstructionRecord& step = history().BeginStep(211);
  step.operands[0] = static_cast<std::uint16_t>(feature);
  step.operands[1] = static_cast<std::uint16_t>(points);
  step.operands[2] = static_cast<std::uint16_t>(lines);
  step.operands[8] = InventoryLineColour(preWin);
  // Pen words 2 and 3 are stored as 0, so PenOf reads them as 1.
  step.operands[9] = 0;
  step.operands[10] = 0;
  step.flag = 0;
  kernel::SplitConstructionText(step, equation);
  return RunNewStep();
}

// Flag 1: no text is written here, since DoKind211 writes the fitted equation into the step on
// every run.
int TGeomC2Win::NewConicFeatureStepFromPoints(int feature, int points, int lines, std::span<const int, 5> five) {
  kernel::ConstructionRecord& step = history().BeginStep(211);
  step.operands[0] = static_cast<std::uint16_t>(feature);
  step.operands[1] = static_cast<std::uint16_t>(points);
  step.operands[2] = static_cast<std::uint16_t>(lines);
  for (int i = 0; i < 5; ++i) step.operands[3 + i] = static_cast<std::uint16_t>(five[i]);
  step.operands[8] = InventoryLineColour(preWin);
  step.operands[9] = 0;
  step.operands[10] = 0;
  step.flag = 1;
  return RunNewStep();
}

int TGeomC2Win::NewAsymptotesStep(int p0, int p1, int p2, int form, std::string_view eccentricity) {
  kernel::ConstructionRecord& step = history().BeginStep(212);
  step.operands[0] = static_cast<std::uint16_t>(p0);
  step.operands[1] = static_cast<std::uint16_t>(p1);
  step.operands[2] = static_cast<std::uint16_t>(p2);
  step.operands[3] = static_cast<std::uint16_t>(form);
  step.operands[4] = InventoryLineColour(preWin);
  step.operands[5] = 0;
  step.operands[6] = 0;
  // The eccentricity text is cut to one text field.
  step.text[0] = std::string(eccentricity.substr(0, kernel::kConstructionTextFieldChars));
  return RunNewStep();
}

int TGeomC2Win::NewConicPointStep(int position, std::string_view parameter, int inventory) {
  // An inventory of 3 picks the three-point list; any other value picks the two-foci list.
  const std::vector<ConicDefinition>& list = inventory == 3 ? conics.threePoint : conics.twoFoci;
  // A position outside the list starts no step.
  if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return engine::kMsgInconsistentData;
  const ConicDefinitionFields f = ReadDefinition(list[static_cast<std::size_t>(position)]);
  // Record codes 0 (ellipse by foci and a point) and 2 (hyperbola) are the step's forms 2 and 3.
  const int form = f.code == kDefinitionEllipse ? 2 : f.code == kDefinitionHyperbola ? 3 : f.code;
  kernel::ConstructionRecord& step = history().BeginStep(203);
  step.operands[0] = static_cast<std::uint16_t>(form);
  // The step names the focus first: a record by focus and directrix holds the directrix first.
  const std::array<int, 3> points =
      f.code == kDefinitionEccentricity ? std::array<int, 3>{f.points[2], f.points[0], f.points[1]} : f.points;
  for (int i = 0; i < 3; ++i) step.operands[1 + i] = static_cast<std::uint16_t>(points[i]);
  step.text[0] = std::string(parameter.substr(0, kernel::kConstructionTextFieldChars));
  step.text[1] = f.text.substr(0, kernel::kConstructionTextFieldChars);
  const int code = RunNewStep();
  // Negative codes are returned as 0; only positive codes reach the caller.
  return code > 0 ? code : 0;
}

}  // namespace plane
