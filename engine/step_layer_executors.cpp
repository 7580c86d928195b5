// The step kinds the step layer executes itself, alike in every geometry window: triangles and
// quadrilaterals from data, circles, segments, lines and rays, points on lines, circles and
// polygons, labels, deletions and attributes.

#include <algorithm>
#include <cmath>

#include "engine/circle_places.h"
#include "engine/curve_tables.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/listed_ends.h"
#include "engine/point_parameter.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "engine/step_frames.h"
#include "kernel/arc_sweep.h"
#include "kernel/label_parsing.h"
#include "kernel/labels.h"
#include "kernel/line_intersection2.h"
#include "kernel/plane_primitives.h"
#include "kernel/points_on_curves.h"
#include "kernel/triangle_solvers.h"
#include "kernel/vector2.h"

namespace engine {

namespace {

using kernel::kNoOperand;
using Items = std::initializer_list<std::int16_t>;

// Radians per degree: typed angles are multiplied by it before they are compared with kernel::Pi
// or handed to the solvers, so 90 typed becomes about 1.5708.
constexpr Real kDegree = static_cast<Real>(0.017453292519943295);
// The step kind DoSpecialQuadrilateral checks for folding before it builds a new figure.
constexpr int kIsoscelesTrapezoidKind = 63;

// Operands are stored unsigned; read through a signed 16-bit cast, a stored 0xFFFF comes back as
// -1, which is why callers test Op(...) >= 0 for a present operand.
std::int16_t Op(const kernel::ConstructionRecord& step, int n) { return static_cast<std::int16_t>(step.operands[n]); }

// Whether the points a renaming step renames keep, as slots, the labels their own steps gave them.
bool KeepsOwnLabels(const kernel::ConstructionRecord& step) {
  // Read from the step's own revision bits, so steps of one history can differ in how renaming
  // treats their points.
  return kernel::StepRevisionHas(step.revision, kernel::kRevisionRenamedSlotsKeepTheirOwnLabels);
}

// Builds a pen from three consecutive operands starting at first, each raised by one: operands 0,
// 2, 1 give the pen {1, 3, 2}. DoObjectAttributes builds its pen without this shift.
kernel::LinePen PenFromOperands(const kernel::ConstructionRecord& step, int first) {
  return {static_cast<std::uint16_t>(step.operands[first] + 1), static_cast<std::uint16_t>(step.operands[first + 1] + 1),
          static_cast<std::uint16_t>(step.operands[first + 2] + 1)};
}

// Copies the items and appends kTemplateEnd, the terminator ExpandTemplate reads up to, so callers
// pass bare item lists.
void ExpandItems(StepEngine& engine, std::string* out, Items items) {
  std::vector<std::int16_t> list(items);
  list.push_back(kTemplateEnd);
  engine.ExpandTemplate(out, list);
}

// The description of the step, when one is asked for: a replay asks for none, and then the items
// are not even set out.
inline void Expand(StepEngine& engine, std::string* out, Items items) {
  if (out != nullptr) ExpandItems(engine, out, items);
}

// Returns the label number's text as FormatLabel writes it into a fresh string.
std::string LabelText(int label) {
  std::string name;
  kernel::FormatLabel(label, name);
  return name;
}

}  // namespace

// Reads the three typed values into parameters 0 to 2, derives the missing leg for a
// hypotenuse-and-leg step, and picks the solver by kind and by the model's geometry. It then adds
// the solved triangle as a three-vertex polygon and describes it. Every failure goes through
// reserve, so AdjustTables(3, 3, 0) runs once before the message is returned; success returns 0
// without it.
int StepEngine::DoTriangleFromData(std::string* out) {
  kernel::ConstructionRecord& step = *history.current;
  const int kind = step.kind;
  auto reserve = [&](int result) {
    AdjustTables(3, 3, 0);
    return result;
  };
  std::string texts[3];
  StepTexts(texts[0], texts[1], texts[2]);
  for (int k = 0; k < 3; ++k) {
    if (kind == 67 && k == 1) continue;  // hypotenuse and leg: the second text is not typed
    if (Evaluate(texts[k], step.parameters[k]) != 0) return reserve(kMsgCannotUnderstand);
  }
  Real& a = step.parameters[0];
  Real& b = step.parameters[1];
  Real& c = step.parameters[2];
  // Every typed value must be positive, except the second when it is the SAS angle (kind 52),
  // whose flat cases are handled below, or the untyped leg of kind 67.
  if (a < kernel::NullTolerance || c < kernel::NullTolerance || (kind != 52 && kind != 67 && b < kernel::NullTolerance)) {
    return reserve(kMsgPositiveValue);
  }
  // Operand 20 receives a kFlat code when the data give a degenerate triangle; branches that find
  // none leave it as the step already holds it.
  std::uint16_t& code = step.operands[20];
  const bool hyperbolic = model.Hyperbolic;
  const bool spherical = model.Spherical;
  int solved = 0;
  // For kind 67, a is the hypotenuse and c the typed leg. b is solved from the geometry's
  // Pythagorean relation, and the step then falls to the three-sides case, which checks the
  // triangle inequality again.
  if (kind == 67) {
    // Hypotenuse and leg: solved as three sides with b the other leg.
    if (spherical) {
      // Sphere: cos a = cos b · cos c, so cos c must be positive and larger than cos a. With a = 1
      // and c = 0.5, cos a / cos c ≈ 0.5403 / 0.8776 ≈ 0.616 and b ≈ 0.91.
      if (std::cos(c) < kernel::NullTolerance || std::cos(c) < std::cos(a) + kernel::NullTolerance) {
        return reserve(kMsgInconsistentData);
      }
      b = std::acos(std::cos(a) / std::cos(c));
    } else if (hyperbolic) {
      // Hyperbolic: cosh a = cosh b · cosh c, and b = acosh(cosh a / cosh c) is written as a
      // logarithm; d is positive only when a exceeds c.
      const Real d = std::cosh(a) * std::cosh(a) - std::cosh(c) * std::cosh(c);
      if (d < kernel::NullTolerance) return reserve(kMsgInconsistentData);
      b = std::log(std::cosh(a) + std::sqrt(d)) - std::log(std::cosh(c));
    } else {
      // Euclidean: b = √(a² − c²), so a = 5 and c = 3 give b = 4; a hypotenuse not longer than the
      // leg is refused.
      const Real d = a * a - c * c;
      if (d < kernel::NullTolerance) return reserve(kMsgInconsistentData);
      b = std::sqrt(d);
    }
  }
  switch (kind) {
    case 50:  // three angles
      if (hyperbolic) {
        solved = executors().SolveTriangleAAAHyperbolic();
      } else if (spherical) {
        solved = executors().SolveTriangleAAASpherical();
      } else {
        return reserve(kMsgInconsistentData);  // three angles fix no Euclidean triangle
      }
      break;
    // Kind 51: a and c are the two angles, converted to radians. Their sum must stay below Pi, so
    // 100° with 80° is refused.
    case 51:  // angle, side, angle
      a *= kDegree;
      c *= kDegree;
      if (a + c + kernel::NullTolerance > kernel::Pi) return reserve(kMsgOutOfBounds);
      if (hyperbolic) {
        executors().SolveTriangleASAHyperbolic();
      } else if (spherical) {
        executors().SolveTriangleASASpherical();
      } else {
        executors().SolveTriangleASA();
      }
      break;
    // Kind 52: b is the included angle. In the Euclidean branch it is turned into the third side
    // before SolveTrianglePlane, which then works from three sides.
    case 52: {  // side, angle, side
      b *= kDegree;
      if (hyperbolic) {
        solved = executors().SolveTriangleSASHyperbolic(false);
      } else if (spherical) {
        solved = executors().SolveTriangleSASSpherical(false);
      } else {
        // Law of cosines away from the flat angles: a = 3, c = 4 and 90° give k ≈ 0 and b = 5. An
        // angle near 0 gives the difference of the sides, with a kFlat code chosen by which side
        // is longer; what is left (near 180°) gives their sum and kFlatFirstBetween.
        const Real k = std::cos(b);
        if (k + kernel::SnapTolerance <= 1 && k + 1 >= kernel::SnapTolerance) {
          b = std::sqrt(c * c + a * a - 2 * k * c * a);
        } else if (std::fabs(k - 1) <= kernel::SnapTolerance) {
          b = std::fabs(a - c);
          code = a > c ? kernel::kFlatThirdBetween : kernel::kFlatSecondBetween;
        } else {
          b = a + c;
          code = kernel::kFlatFirstBetween;
        }
        solved = executors().SolveTrianglePlane();
      }
      break;
    }
    // Triangle inequality on three sides: a difference above tolerance refuses the data, and one
    // within tolerance marks a flat triangle. For 2, 3, 5 the differences are −6, −4 and 0, so
    // code becomes kFlatSecondBetween; for 3, 4, 5 none is near zero and code is untouched.
    default: {  // three sides, hypotenuse and leg
      const Real d[3] = {a - b - c, b - c - a, c - a - b};
      const std::uint16_t flat[3] = {kernel::kFlatThirdBetween, kernel::kFlatFirstBetween,
                                     kernel::kFlatSecondBetween};
      for (int k = 0; k < 3; ++k) {
        if (d[k] > kernel::NullTolerance) return reserve(kMsgInconsistentData);
        if (std::fabs(d[k]) <= kernel::NullTolerance) code = flat[k];
      }
      if (hyperbolic) {
        solved = executors().SolveTriangleSSSHyperbolic();
      } else if (spherical) {
        solved = executors().SolveTriangleSSSSpherical();
      } else {
        solved = executors().SolveTrianglePlane();
      }
      break;
    }
  }
  // A positive solver result is a message and ends the step; the polygon is only added after no
  // solver reported one.
  if (solved > 0) return reserve(solved);
  // The counter and line style are set before AddPolygon, so the new polygon is added under the
  // fresh figure number with the style from operands 3 to 5.
  ++figure_counter;
  SetLineStyle(step.operands[3], step.operands[4], step.operands[5]);
  const int added = AddPolygon(3, figure_counter, 1);
  if (added != 0) return reserve(added);
  // Kind 67 names only values 1 and 3, since the second was never typed; the other kinds pick
  // their template word as 800 plus the kind and name all three.
  if (kind == 67) {
    Expand(*this, out, {4, 3, ' ', '=', ' ', 5, 856, '(', 1, ',', 3, ')', ' ', 30, 3});
  } else {
    Expand(*this, out, {4, 3, ' ', '=', ' ', 5, static_cast<std::int16_t>(800 + kind), '(', 1, ',', 2, ',', 3, ')',
                        ' ', 30, 3});
  }
  return 0;
}

// Reads three typed values and requires the first two to be positive and the second, an angle in
// degrees, to stay below 180°. It then lets the model's SAS solver, or RandomFigureHook in the
// Euclidean window, place the figure, and adds it as a four-vertex polygon. Failures go through
// reserve, which calls AdjustTables(4, 4, 0) once.
int StepEngine::DoSpecialQuadrilateral(std::string* out) {
  kernel::ConstructionRecord& step = *history.current;
  const int kind = step.kind;
  auto reserve = [&](int result) {
    AdjustTables(4, 4, 0);
    return result;
  };
  std::string texts[3];
  StepTexts(texts[0], texts[1], texts[2]);
  for (int k = 0; k < 3; ++k) {
    if (Evaluate(texts[k], step.parameters[k]) != 0) return reserve(kMsgCannotUnderstand);
  }
  if (step.parameters[0] < kernel::NullTolerance || step.parameters[1] < kernel::NullTolerance) {
    return reserve(kMsgPositiveValue);
  }
  step.parameters[1] *= kDegree;
  // After conversion 120 typed becomes about 2.094 and passes, while 180 is refused.
  if (step.parameters[1] + kernel::NullTolerance > kernel::Pi) return reserve(kMsgOutOfBounds);
  // A new isosceles trapezoid whose legs lean so far that the top side would shrink to a point or
  // run backwards would cross itself. (Figures stored so keep their steps.)
  if (kind == kIsoscelesTrapezoidKind && building != 0 && !model.Spherical &&
      kernel::IsoscelesTrapezoidFolds(model.Hyperbolic, step.parameters[0], step.parameters[1], step.parameters[2])) {
    return reserve(kMsgInconsistentData);
  }
  // A new figure's placement (the Euclidean one draws it into parameters 3 and 4); the replay keeps
  // what the step holds.
  if (building != 0) {
    step.parameters[3] = 0;
    step.parameters[4] = 0;
  }
  // Hyperbolic and spherical figures reuse the SAS solvers with their argument true; only their
  // positive results end the step.
  if (model.Hyperbolic) {
    if (const int solved = executors().SolveTriangleSASHyperbolic(true); solved > 0) return reserve(solved);
  } else if (model.Spherical) {
    if (const int solved = executors().SolveTriangleSASSpherical(true); solved > 0) return reserve(solved);
  } else {
    executors().RandomFigureHook(static_cast<std::uint16_t>(kind));
  }
  ++figure_counter;
  SetLineStyle(step.operands[3], step.operands[4], step.operands[5]);
  const int added = AddPolygon(4, figure_counter, 1);
  if (added != 0) return reserve(added);
  // The description word depends on the kind: 56 and 58 each have their own, and every other kind
  // shares one.
  const std::int16_t word = kind == 56 ? 194 : kind == 58 ? 195 : 200;
  Expand(*this, out, {4, 4, ' ', '=', ' ', 5, 852, ' ', 5, word, ' ', '(', 1, ',', 2, ',', 3, ')', ' ', 30, 3});
  return 0;
}

// The circle-count limit is tested first and returns kMsgNoMoreRoom without AdjustTables; a
// missing centre or point calls AdjustTables(0, 0, 1) before kMsgCouldNotFind.
int StepEngine::DoCircleCenterPoint(std::string* out) {
  const kernel::ConstructionRecord& step = *history.current;
  if (tables.last_circle >= kLastCircleLimit) return kMsgNoMoreRoom;
  const int centre = Op(step, 0);
  const int point = Op(step, 1);
  if (!tables.PointExists(centre) || !tables.PointExists(point)) {
    AdjustTables(0, 0, 1);
    return kMsgCouldNotFind;
  }
  // The new circle takes the next index and a full 360 arc through the given point; the spherical
  // frame is filled only when frames have been allocated.
  const int c = ++tables.last_circle;
  kernel::CircleRecord& circle = tables.circles[c];
  kernel::InitCircleRecord(circle, static_cast<std::uint16_t>(centre), static_cast<std::int16_t>(point), 360, -1, -1);
  circle.pen = PenFromOperands(step, 3);
  if (model.Spherical && tables.sphere_frames.allocated()) {
    FillCircleFrame(tables.xyz[centre], tables.xyz[point], tables.sphere_frames.circles[c]);
  }
  // Above two dimensions the radius is the straight distance in xyz, so centre (0,0,0) and point
  // (3,4,0) give 5; in the plane it is the model's own Distance between the xy places.
  if (dimension > 2) {
    const Point3 d{tables.xyz[point].x - tables.xyz[centre].x, tables.xyz[point].y - tables.xyz[centre].y,
                   tables.xyz[point].z - tables.xyz[centre].z};
    tables.circle_radius[c] = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  } else {
    tables.circle_radius[c] = Distance(model, tables.xy[centre], tables.xy[point]);
  }
  Expand(*this, out, {10, 11, ' ', '=', ' ', 5, 201, ' ', 30, 3});
  return 0;
}

// Evaluates the typed parameter, may reread the ends from the line's current list, then places the
// point with PlacePointOnSegment. Only kMsgNoMoreRoom skips the description; any other code from
// the executor is returned after the description is written.
int StepEngine::DoDivisionPoint(std::string* out) {
  const kernel::ConstructionRecord& step = *history.current;
  // When operand 8 reads non-negative, the text is joined from the record's pieces; otherwise the
  // first text field is used alone.
  std::string text = static_cast<std::int16_t>(step.operands[8]) >= 0 ? kernel::JoinConstructionText(step) : step.text[0];
  Real t = 0;
  int a = Op(step, 0);
  int b = Op(step, 1);
  const int line = Op(step, 2);
  if (Evaluate(text, t) != 0) {
    AdjustTables(1, 0, 0);
    return kMsgCannotUnderstand;
  }
  // Under this revision a and b may be replaced by the ends the line lists now. This runs only
  // when both points and the line exist, and the existence test below then applies to the ends it
  // returned.
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionTypedAndRandomPointsMeasureFromEndsListedNow) &&
      tables.PointExists(a) && tables.PointExists(b) && line >= 0 && line <= tables.last_line &&
      tables.lines[line].exists) {
    TakeEndsListedNow(tables, line, a, b);
  }
  if (!tables.PointExists(a) || !tables.PointExists(b)) {
    AdjustTables(1, 0, 0);
    return kMsgCouldNotFind;
  }
  // The new point gets the tag CommonPointTag finds for both ends.
  const auto tag = static_cast<std::uint16_t>(tables.CommonPointTag(a, b));
  const int code = executors().PlacePointOnSegment(a, b, line, t, tag);
  if (code == kMsgNoMoreRoom) return code;
  Expand(*this, out, {9, ' ', 5, 202, ' ', 5, 189, ' ', 10, 11, ' ', 5, 179, ' ', 1});
  return code;
}

// Works like DoDivisionPoint, but the typed value is an angle in degrees converted to radians, and
// only b may be replaced, by the start the circle lists now.
int StepEngine::DoPointOnCircleAtAngle(std::string* out) {
  const kernel::ConstructionRecord& step = *history.current;
  Real angle = 0;
  const int a = Op(step, 0);
  int b = Op(step, 1);
  const int c = Op(step, 2);
  if (Evaluate(step.text[0], angle) != 0) {
    AdjustTables(1, 0, 0);
    return kMsgCannotUnderstand;
  }
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionTypedAndRandomPointsMeasureFromEndsListedNow) &&
      tables.PointExists(b) && c >= 0 && c <= tables.last_circle && tables.circles[c].exists) {
    TakeStartListedNow(tables, c, b);
  }
  if (!tables.PointExists(a) || !tables.PointExists(b)) {
    AdjustTables(1, 0, 0);
    return kMsgCouldNotFind;
  }
  const auto tag = static_cast<std::uint16_t>(tables.CommonPointTag(a, b));
  const int code = executors().PlacePointOnCircle(a, b, c, angle * kDegree, tag);
  if (code == kMsgNoMoreRoom) return code;
  Expand(*this, out, {9, ' ', 5, 202, ' ', 5, 201, ' ', 10, 11, ' ', 5, 179, ' ', 1, ' ', 5, 199});
  return code;
}

// Kind 116 extends both ends, 117 only the first, and any other kind, such as 111, neither; any
// AddLine failure is reported as kMsgNoMoreRoom.
int StepEngine::DoSegmentLineRay(std::string* out) {
  const kernel::ConstructionRecord& step = *history.current;
  const int a = Op(step, 0);
  const int b = Op(step, 1);
  if (!tables.PointExists(a) || !tables.PointExists(b)) {
    AdjustTables(0, 1, 0);
    return kMsgCouldNotFind;
  }
  if (AddLine(a, b, PenFromOperands(step, 3)) != 0) return kMsgNoMoreRoom;
  // After a successful AddLine, last_line is the new line's index, which the hyperbolic side
  // record, the spherical frame and the copied points below all use.
  kernel::SegmentRecord& line = tables.lines[tables.last_line];
  line.extends_first = (step.kind == 116 || step.kind == 117) ? 1 : 0;
  line.extends_second = step.kind == 116 ? 1 : 0;
  if (model.Hyperbolic) FillSideRecord2D(tables.last_line, a, b);
  if (model.Spherical && tables.sphere_frames.allocated()) {
    FillLineFrame(tables.xyz[a], tables.xyz[b], tables.sphere_frames.lines[tables.last_line]);
  }
  // A step with no copied run lists nothing more: its mark, further on in the record, is not read.
  if (step.operands[kCopiedListFrom] != kNoOperand && CopiesAttachedObject(step)) {
    ListCopiedPoints(*this, false, tables.last_line);
  }
  const std::int16_t word = step.kind == 111 ? 189 : step.kind == 116 ? 216 : 217;
  Expand(*this, out, {5, word, ' ', 10, 11, ' ', 30, 3});
  return 0;
}

// Operand 0 picks the end: 1 or more toggles the first, 0 or less the second. In a spherical
// window both flags are set together to the opposite of the first. The description is skipped
// entirely when none is asked for.
int StepEngine::DoToggleExtension(std::string* out) {
  const kernel::ConstructionRecord& step = *history.current;
  const int end = Op(step, 0);
  const int i = Op(step, 1);
  if (i < 0 || i > tables.last_line || !tables.lines[i].exists) return kMsgNoSuchLine;
  kernel::SegmentRecord& line = tables.lines[i];
  bool now_set = false;
  if (model.Spherical) {
    line.extends_first = line.extends_second = line.extends_first ? 0 : 1;
    now_set = line.extends_first != 0;
  } else if (end >= 1) {
    line.extends_first = line.extends_first ? 0 : 1;
    now_set = line.extends_first != 0;
  } else {
    line.extends_second = line.extends_second ? 0 : 1;
    now_set = line.extends_second != 0;
  }
  if (out == nullptr) return 0;
  // The ends named are the first and last listed points. count is clamped to 1 ..
  // kLinePointCapacity, so an empty list reads entry 0 for both; for a negative end the two are
  // named in reverse order.
  const int count = std::clamp<int>(line.points.count, 1, kernel::kLinePointCapacity);
  std::int16_t p = static_cast<std::int16_t>(line.points.entries[0]);
  std::int16_t q = static_cast<std::int16_t>(line.points.entries[count - 1]);
  if (end < 0) std::swap(p, q);
  Expand(*this, out, {5, static_cast<std::int16_t>(now_set ? 205 : 206), ' ', 6, p, 6, q});
  return 0;
}

// Moves a point from old_label to new_label. Operands are unsigned, so only the upper bounds need
// checking. The old label is freed only while it still maps to this point, so a label another
// point has since taken keeps its mapping.
int StepEngine::ApplyRelabel(std::string* out) {
  const kernel::ConstructionRecord& step = *history.current;
  const int old_label = step.operands[0];
  const int point = step.operands[1];
  const int new_label = step.operands[2];
  // A point no step made (a record of a damaged file) has no label to change.
  if (old_label >= kPointCapacity || new_label >= kPointCapacity || point < 0 || point > tables.last_point) {
    return kMsgCannotUnderstand;
  }
  if (KeepsOwnLabels(step)) tables.NoteRenamed(point);
  if (tables.label_map[old_label] == point) tables.FreeLabel(old_label);
  tables.label_map[new_label] = static_cast<std::int16_t>(point);
  tables.names[point].label = static_cast<std::uint16_t>(new_label);
  if (out != nullptr) {
    const std::string word = words(120);
    *out = word + " " + LabelText(old_label) + " ---> " + word + " " + LabelText(new_label);
  }
  return 0;
}

// Exchanges the labels of points i and j, building the description first from the labels as they
// stand. Labels at or above kPointCapacity are swapped on the points but not entered in label_map.
// Point i labelled 5 and point j labelled 9 end with i labelled 9, j labelled 5, label_map[5] = j
// and label_map[9] = i.
int StepEngine::SwapLabels(std::string* out) {
  const kernel::ConstructionRecord& step = *history.current;
  const int i = step.operands[0];
  const int j = step.operands[1];
  if (i > tables.last_point || j > tables.last_point) return kMsgCannotUnderstand;
  const std::uint16_t li = tables.names[i].label;
  const std::uint16_t lj = tables.names[j].label;
  if (out != nullptr) {
    const std::string word = words(120);
    *out = word + " " + LabelText(li) + " <---> " + word + " " + LabelText(lj);
  }
  if (KeepsOwnLabels(step)) {
    tables.NoteRenamed(i);
    tables.NoteRenamed(j);
  }
  tables.names[i].label = lj;
  tables.names[j].label = li;
  if (li < kPointCapacity) tables.label_map[li] = static_cast<std::int16_t>(j);
  if (lj < kPointCapacity) tables.label_map[lj] = static_cast<std::int16_t>(i);
  return 0;
}

// Builds the circle of points whose distances to A and B stand in the typed ratio. It is made as
// three new points (an inner and an outer point on the circle and its centre) and a circle record
// through them.
int StepEngine::DoApollonianCircle(std::string* out) {
  const kernel::ConstructionRecord& step = *history.current;
  const int a = Op(step, 0);
  const int b = Op(step, 1);
  auto reserve = [&](int result) {
    AdjustTables(3, 0, 1);
    return result;
  };
  // The circle limit is checked before anything else and returns without AdjustTables; later
  // failures go through reserve, which calls AdjustTables(3, 0, 1).
  if (tables.last_circle >= kLastCircleLimit) return kMsgNoMoreRoom;
  Real ratio = 0;
  if (Evaluate(step.text[0], ratio) != 0) return reserve(kMsgCannotUnderstand);
  if (!tables.PointExists(a) || !tables.PointExists(b)) return reserve(kMsgCouldNotFind);
  if (ratio < kernel::NullTolerance || std::fabs(ratio - 1) < kernel::NullTolerance ||
      Dist2(tables.xy[a], tables.xy[b]) < kernel::NullTolerance) {
    return reserve(kMsgCouldNotFind);  // no circle: the points coincide or the ratio is 1
  }
  // Drawn in the model's coordinates where A and B stood before the motions of the whole figure
  // since the step was made, each point going where they took it.
  const StepFrame frame = PlacingFrameOf(model, step);
  Point2 centre, inner, outer;
  Real radius = 0;
  kernel::ApolloniusCircle(IntoFrame(model, frame, tables.xy[a]), IntoFrame(model, frame, tables.xy[b]), ratio, centre,
                           inner, outer, radius);
  // Computed in the disk, a place outside it is no point of the plane: a centre there leaves no
  // circle of the window, and an outer point there is not made.
  const auto outsideDisk = [&](const Point2& p) { return frame.inDisk && !(kernel::Dot2(p, p) < 1); };
  if (outsideDisk(centre)) return reserve(kMsgOutOfBounds);
  // outerMade is decided in the frame, before the three places are carried back out of it.
  const bool outerMade = !outsideDisk(outer);
  for (Point2* p : {&centre, &inner, &outer}) *p = OutOfFrame(model, frame, *p);
  const std::uint16_t tag = static_cast<std::uint16_t>(tables.CommonPointTag(a, b));
  // Points are added in the order inner, outer, centre, so afterwards last_point is the centre,
  // last_point − 1 the outer point and last_point − 2 the inner one; the circle record below
  // depends on this order.
  if (AddPoint(inner, tag, -1) < 0 || AddPoint(outer, tag, -1) < 0 || AddPoint(centre, tag, -1) < 0) {
    return kMsgNoMoreRoom;
  }
  if (!outerMade) {
    // Not there, it stands at the origin as a placeholder does, so that a file keeps no place for it.
    const auto o = static_cast<std::size_t>(tables.last_point - 1);
    tables.exists[o] = 0;
    tables.xy[o] = Point2{};
  }
  const int last = tables.last_point;
  const int c = ++tables.last_circle;
  // The circle is centred on the last point, passes through the inner point, also lists the outer
  // one, and has a full 360 arc.
  kernel::InitCircleRecord(tables.circles[c], static_cast<std::uint16_t>(last), static_cast<std::int16_t>(last - 2),
                           360, static_cast<std::int16_t>(last - 1), -1);
  tables.circles[c].pen = PenFromOperands(step, 3);
  // The radius is the model's distance from the centre to the inner point, both taken back out of
  // the frame.
  tables.circle_radius[c] = Distance(model, centre, inner);
  Expand(*this, out, {9, 8, ' ', 5, 786, '(', 8, 10, ':', 8, 11, ' ', '=', ' ', 1, ')', ' ', 30, 3});
  return 0;
}

namespace {

// Deletes the lines or circles of (point, point, object) triples; returns how many existed.
template <class Exists>
int DeleteTriples(StepEngine& engine, kernel::ConstructionRecord& step, Exists exists_of, int last) {
  int existed = 0;
  std::string names;
  // Triples are read until a negative first operand or until a whole triple no longer fits in the
  // operands. An object index out of range is skipped, but its two point names are still written.
  for (int i = 0; i + 2 < kernel::kConstructionOperands && Op(step, i) >= 0; i += 3) {
    const int object = Op(step, i + 2);
    if (object >= 0 && object <= last) {
      std::uint8_t& exists = exists_of(object);
      // Only objects that still existed are counted, so an object named twice in one step counts
      // once.
      if (exists) ++existed;
      exists = 0;
    }
    engine.tables.AppendPointName(names, Op(step, i));
    engine.tables.AppendPointName(names, Op(step, i + 1));
    names += ' ';
  }
  // The names, each pair followed by a space, replace the first text field, cut to the field's
  // length.
  step.text[0] = names.substr(0, kernel::kConstructionTextFieldChars);
  return existed;
}

}  // namespace

// Returns DeleteTriples' count of lines that existed rather than 0.
int StepEngine::DoDeleteLines(std::string* out) {
  kernel::ConstructionRecord& step = *history.current;
  const int existed = DeleteTriples(
      *this, step, [&](int i) -> std::uint8_t& { return tables.lines[i].exists; }, tables.last_line);
  Expand(*this, out, {5, 219, ':', ' ', 1});
  return existed;
}

// Works like DoDeleteLines for circles and returns the count of circles that existed.
int StepEngine::DoDeleteCircles(std::string* out) {
  kernel::ConstructionRecord& step = *history.current;
  const int existed = DeleteTriples(
      *this, step, [&](int i) -> std::uint8_t& { return tables.circles[i].exists; }, tables.last_circle);
  Expand(*this, out, {5, 220, ':', ' ', 1});
  return existed;
}

// Every line slot up to last_line is marked absent; last_line itself is left as it is.
int StepEngine::DeleteAllLines(std::string* out) {
  for (int i = 0; i <= tables.last_line; ++i) tables.lines[i].exists = 0;
  Expand(*this, out, {5, 223});
  return 0;
}

// Operand 0 is the count n of objects listed from operand 4, and 4 + n must fit in the operands.
// The flag picks lines or circles, and indices outside the table are skipped.
int StepEngine::DoObjectAttributes(std::string* out) {
  const kernel::ConstructionRecord& step = *history.current;
  const int n = Op(step, 0);
  if (n < 0 || 4 + n > kernel::kConstructionOperands) return kMsgCannotUnderstand;
  // The pen takes operands 1, 3, 2 in that order and unshifted, unlike PenFromOperands; the
  // description names them in the same order.
  const kernel::LinePen pen{step.operands[1], step.operands[3], step.operands[2]};
  const bool lines = step.flag != 0;
  for (int k = 0; k < n; ++k) {
    const int i = Op(step, 4 + k);
    if (lines && i >= 0 && i <= tables.last_line) tables.lines[i].pen = pen;
    if (!lines && i >= 0 && i <= tables.last_circle) tables.circles[i].pen = pen;
  }
  Expand(*this, out, {5, static_cast<std::int16_t>(lines ? 216 : 172), ' ', '(', 5, 146, ' ', 21,
                      static_cast<std::int16_t>(step.operands[1]), ',', ' ', 5, 230, ' ', 23,
                      static_cast<std::int16_t>(step.operands[3]), ',', ' ', 5, 231, ' ', 22,
                      static_cast<std::int16_t>(step.operands[2]), ')', ':', ' ', 1});
  return 0;
}

// Places a point on an existing segment at the parameter the new slot already holds, not at a
// typed one.
int StepEngine::DoPointOnSegment(std::string* out) {
  const kernel::ConstructionRecord& step = *history.current;
  int a = Op(step, 0);
  int b = Op(step, 1);
  const int line = Op(step, 2);
  // Under this revision a and b become the ends the line lists now, before the checks below.
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionPartedImagesStandInTheirSlots) && line >= 0 &&
      line <= tables.last_line && tables.lines[line].exists) {
    TakeEndsListedNow(tables, line, a, b);
  }
  // A full point table is reported here as kMsgCouldNotFind, and every failure calls
  // AdjustTables(1, 0, 0).
  if (!tables.PointExists(a) || !tables.PointExists(b) || line < 0 || line > tables.last_line ||
      !tables.lines[line].exists || tables.last_point >= kLastPointLimit) {
    AdjustTables(1, 0, 0);
    return kMsgCouldNotFind;
  }
  // The parameter is read where the new point keeps it (the slot the executor claims).
  const Real& t = PlacedParameter(*this);
  const int code = executors().PlacePointOnSegment(a, b, line, t, 0xFFFF);
  if (code == kMsgNoMoreRoom) return code;
  // The new point's words record the line first, −1 for the circle, then the ends as used.
  tables.attrs[tables.last_point].words = {static_cast<std::int16_t>(line), -1, static_cast<std::int16_t>(a),
                                           static_cast<std::int16_t>(b)};
  Expand(*this, out, {5, 211, ' ', 9, ' ', 5, 179, ' ', 24, ' ', 5, 202, ' ', 5, 189, ' ', 10, 11});
  return code;
}

// Under its revision, this first tries to place the point on the image of a segment. A
// non-negative result from PlaceOnImageOfSegment hands the step to PointOnImageOfSegment; a
// negative one falls through to the ordinary circle placement.
int StepEngine::DoPointOnCircle(std::string* out) {
  const kernel::ConstructionRecord& step = *history.current;
  const int a = Op(step, 0);
  int b = Op(step, 1);
  const int c = Op(step, 2);
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionPointOnInvertedSegmentFollowsSource) &&
      tables.last_point < kLastPointLimit) {
    Point2 place;
    int line = -1;
    const int placed = executors().PlaceOnImageOfSegment(c, PlacedParameter(*this), place, line);
    if (placed >= 0) return PointOnImageOfSegment(placed, place, line, out);
  }
  // Under this revision b may become the start the circle lists now.
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionPartedImagesStandInTheirSlots) && c >= 0 &&
      c <= tables.last_circle && tables.circles[c].exists) {
    TakeStartListedNow(tables, c, b);
  }
  if (!tables.PointExists(a) || !tables.PointExists(b) || c < 0 || c > tables.last_circle ||
      !tables.circles[c].exists || tables.last_point >= kLastPointLimit) {
    AdjustTables(1, 0, 0);
    return kMsgCouldNotFind;
  }
  // slot is the index the new point will take. When the hyperbolic drawing keeps a share for it,
  // the parameter is rewritten from the signed angle made by b, a and the place already stored in
  // that slot, in degrees, as a share of the circle's arc angle.
  const auto slot = static_cast<std::size_t>(tables.last_point + 1);
  if (model.Hyperbolic && tables.InDrawingPlane(c) && slot < shares_at_places.size() && shares_at_places[slot] != 0) {
    PlacedParameter(*this) = ShareOfArc(
        kernel::SignedAngle2(tables.xy[b], tables.xy[a], tables.xy[slot]) * (180 / kernel::Pi), tables.circles[c].arc_angle);
  }
  const Real t = PlacedParameter(*this);
  // The share is turned into an angle along the arc, with the arc angle converted from degrees to
  // radians.
  const Real angle = kernel::AngleAtShareOfArc(t, (kernel::Pi / 180) * tables.circles[c].arc_angle);
  const int code = executors().PlacePointOnCircle(a, b, c, angle, 0xFFFF);
  if (code == kMsgNoMoreRoom) return code;
  // The words record −1 for the line, then the circle and the two points.
  tables.attrs[tables.last_point].words = {-1, static_cast<std::int16_t>(c), static_cast<std::int16_t>(a),
                                           static_cast<std::int16_t>(b)};
  Expand(*this, out, {5, 211, ' ', 9, ' ', 5, 179, ' ', 24, ' ', 5, 202, ' ', 5, 201, ' ', 10, 11});
  return code;
}

// A nonzero placed is a message from PlaceOnImageOfSegment, returned after AdjustTables(1, 0, 0);
// zero means place holds the point.
int StepEngine::PointOnImageOfSegment(int placed, const Point2& place, int line, std::string* out) {
  const kernel::ConstructionRecord& step = *history.current;
  const int c = Op(step, 2);
  if (placed != 0) {
    AdjustTables(1, 0, 0);
    return placed;
  }
  if (AddPoint(place, 0xFFFF, -1) < 0) return kMsgNoMoreRoom;
  const int p = tables.last_point;
  int code = 0;
  // The point is attached to the circle while it exists, otherwise to the line when one was found;
  // with neither it is added unattached and code stays 0.
  if (tables.circles[c].exists) {
    code = AddPointToCircle(tables, p, c) ? 0 : kMsgCurveRefusesPoint;
  } else if (line >= 0) {
    code = AddPointToLine(tables, model, dimension, p, line) ? 0 : kMsgLineRefusesPoint;
  }
  // The words keep the step's own operands 0 and 1, read again here.
  tables.attrs[p].words = {-1, static_cast<std::int16_t>(c), static_cast<std::int16_t>(Op(step, 0)),
                           static_cast<std::int16_t>(Op(step, 1))};
  Expand(*this, out, {5, 211, ' ', 9, ' ', 5, 179, ' ', 24, ' ', 5, 202, ' ', 5, 201, ' ', 10, 11});
  return code;
}

// Counts the vertices up to the first kNoOperand, accepts 2 to kMaxVertices of them and requires
// each to exist. It then claims a polygon record and places the point on it with
// PlacePolygonPoints.
int StepEngine::DoPointOnPolygonStep(std::string* out) {
  kernel::ConstructionRecord& step = *history.current;
  constexpr int kMaxVertices = 24;
  auto reserve = [&](int result) {
    AdjustTables(1, 0, 0);
    return result;
  };
  int count = 0;
  while (count < kernel::kConstructionOperands && step.operands[count] != kNoOperand) ++count;
  if (count > kMaxVertices) return reserve(kMsgOutOfBounds);
  if (count < 2) return reserve(kMsgCouldNotFind);
  for (int k = 0; k < count; ++k) {
    if (!tables.PointExists(step.operands[k])) return reserve(kMsgCouldNotFind);
  }
  if (count > 2 && step.operands[count - 1] == step.operands[0]) {
    // A closing vertex equal to the first is dropped, and the label text follows.
    step.operands[--count] = kNoOperand;
    std::string names;
    for (int k = 0; k < count; ++k) tables.AppendPointName(names, step.operands[k]);
    step.text[0] = names.substr(0, kernel::kConstructionTextFieldChars);
  }
  // The starting parameter is the value held by the next point slot, its index clamped to
  // kLastPointLimit; a typed step replaces it with its second text.
  Real t = tables.attrs[std::min(tables.last_point + 1, kLastPointLimit)].value;
  const bool typed = step.flag != 0;
  // A point dragged along the polygon needs a polygon the window can follow it on.
  if (!typed) {
    if (const int code = executors().CheckConvexPolygon(step.operands); code != 0) return reserve(code);
  }
  if (typed) {
    const int result = Evaluate(step.text[1], t);
    if (result != 0) return reserve(result);
  }
  // The capacity check comes after all input checks, so a refused step claims no polygon record.
  if (last_polygon + 1 >= kPolygonCapacity) return reserve(kMsgNoMoreRoom);
  PolygonRecord& polygon = polygons[++last_polygon];
  // n stores one less than the vertex count, 2 for A, B, C, and the vertices follow in order;
  // fixed_parameter is 1 for a dragged point, 0 for a typed one.
  polygon.n = static_cast<std::int16_t>(count - 1);
  for (int k = 0; k < count; ++k) polygon.vertices[k] = step.operands[k];
  polygon.fixed_parameter = typed ? 0 : 1;
  // A nonzero result of PlacePolygonPoints is returned as it is, without AdjustTables.
  const int placed = PlacePolygonPoints(last_polygon, 0, t);
  if (placed != 0) return placed;
  // The parameter is stored on the new point, in the slot the starting value above is read from.
  tables.attrs[tables.last_point].value = t;
  if (typed) {
    Expand(*this, out, {9, ' ', 5, 202, ' ', 1, ' ', '(', 2, ')'});
  } else {
    Expand(*this, out, {9, ' ', 5, 202, ' ', 1});
  }
  return 0;
}

// Places the point on hypercycle h at the parameter the new slot holds, and reports a full point
// table as kMsgCouldNotFind. The first word holds h plus 10000 (10003 for hypercycle 3), where
// segment points keep a plain line index.
int StepEngine::DoPointOnHypercycle(std::string* out) {
  const kernel::ConstructionRecord& step = *history.current;
  const int h = Op(step, 0);
  if (h < 0 || h > tables.last_hypercycle || !tables.hypercycle_points[h].exists || tables.last_point >= kLastPointLimit) {
    AdjustTables(1, 0, 0);
    return kMsgCouldNotFind;
  }
  if (AddPoint(PointOnHypercycleAt(model, tables, h, PlacedParameter(*this)), 0xFFFF, -1) < 0) return kMsgNoMoreRoom;
  const int i = tables.last_point;
  tables.attrs[i].words = {static_cast<std::int16_t>(h + 10000), -1, -1, -1};
  const int code = AddPointToHypercycle(tables, i, h) ? 0 : kMsgCurveRefusesPoint;
  Expand(*this, out, {5, 211, ' ', 9, ' ', 5, 179, ' ', 24, ' ', 5, 202, ' ', 5, 701, ' ', 3});
  return code;
}

// Works as for hypercycles, with h plus 20000 in the first word and the place taken from
// kernel::PointOnHorocycle.
int StepEngine::DoPointOnHorocycle(std::string* out) {
  const kernel::ConstructionRecord& step = *history.current;
  const int h = Op(step, 0);
  if (h < 0 || h > tables.last_horocycle || !tables.horocycle_points[h].exists || tables.last_point >= kLastPointLimit) {
    AdjustTables(1, 0, 0);
    return kMsgCouldNotFind;
  }
  // A horocycle is a circle of the model in either model: its point turned about its centre.
  if (AddPoint(kernel::PointOnHorocycle(tables.horocycles[h], PlacedParameter(*this)), 0xFFFF, -1) < 0) {
    return kMsgNoMoreRoom;
  }
  const int i = tables.last_point;
  tables.attrs[i].words = {static_cast<std::int16_t>(h + 20000), -1, -1, -1};
  const int code = AddPointToHorocycle(tables, i, h) ? 0 : kMsgCurveRefusesPoint;
  Expand(*this, out, {5, 211, ' ', 9, ' ', 5, 179, ' ', 24, ' ', 5, 202, ' ', 5, 702, ' ', 2});
  return code;
}

}  // namespace engine
