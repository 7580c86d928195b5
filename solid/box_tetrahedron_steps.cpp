// Boxes and tetrahedra.
#include "solid/box_tetrahedron_steps.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kernel/text_utils.h"
#include "kernel/vector3.h"
#include "solid/counted_solid_operands.h"

namespace solid {

namespace {

constexpr int kColourOperand = 3;
constexpr std::int16_t kBoxItem = 258;
constexpr std::int16_t kJoinedTextsItem = 29;
constexpr int kWordTetrahedron = 740;
constexpr int kWordLength = 163;
constexpr int kTetrahedronEdges = 6;

// The three box texts read: the lengths, and the first corner where a text gives it after ";".
struct BoxTexts {
  std::array<Real, 3> lengths{};
  Point3 corner{0, 0, 0};
  bool hasCorner = false;
};

// 0, or 1 when a length or a corner coordinate gives no number.
int ParseBoxTexts(engine::StepEngine& engine, const kernel::ConstructionRecord& record, BoxTexts& box) {
  // A text without ';' leaves its coordinate at 0: "3;1", "4", "5;2" give the corner (1, 0, 2),
  // with hasCorner set.
  std::array<Real, 3> corner{};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string& text = record.text[k];
    const std::size_t semicolon = text.find(';');
    // With no semicolon, substr(0, npos) takes the whole text as the length.
    if (const int code = EvaluateLength(engine, text.substr(0, semicolon), box.lengths[k]); code != 0)
      return code;
    if (semicolon == std::string::npos) continue;
    box.hasCorner = true;
    if (const int code = EvaluateLength(engine, text.substr(semicolon + 1), corner[k]); code != 0)
      return code;
  }
  box.corner = {corner[0], corner[1], corner[2]};
  return 0;
}

// The cosine of the angle between the sides a and b of a triangle whose third side is c; false
// when the three sides close no triangle.
bool TriangleCosine(Real a, Real b, Real c, Real& cosine) {
  // Law of cosines: sides 3 and 4 with a third side of 5 give (9 + 16 - 25) / 24 = 0, a right
  // angle.
  cosine = (a * a + b * b - c * c) / (2 * a * b);
  // The cosine must lie at least kShortestLength inside -1..1, so flat triangles are refused as
  // well as impossible ones.
  return !(cosine + kShortestLength > 1 || cosine + 1 < kShortestLength);
}

}  // namespace

int DoBox(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out) {
  // {8, 6, 0} matches the eight points and six faces added below.
  SolidStep step(engine, model, {8, 6, 0});
  if (const int code = step.Begin(); code != 0) return code;
  const kernel::ConstructionRecord& record = step.record();
  BoxTexts box;
  if (const int code = ParseBoxTexts(engine, record, box); code != 0) return step.Fail(code);
  const Real a = box.lengths[0];
  // A nonzero flag makes a cube, with every edge taken from the first length.
  const Real b = record.flag != 0 ? a : box.lengths[1];
  const Real c = record.flag != 0 ? a : box.lengths[2];
  for (const Real length : {a, b, c}) {
    // Negative lengths are accepted and only their size must reach kShortestLength; a NaN fails
    // the negated comparison.
    if (!(std::fabs(length) >= kShortestLength)) return step.Fail(engine::kMsgPositiveValue);
  }

  const std::uint16_t tag = step.NewSolidTag();
  // Min3 and Max3 give the box's extent even for negative lengths: a = -2 spans x from -2 to 0.
  const Point3 far{a, b, c};
  const Point3 origin{0, 0, 0};
  // A corner given in the texts becomes an ordinary point; otherwise an anchor is placed by place
  // while building, and at the origin otherwise.
  const int first =
      box.hasCorner
          ? step.AddPoint(box.corner, tag)
          : step.AddAnchor(
                step.building() ? place(kernel::Min3(origin, far), kernel::Max3(origin, far)) : Point3{},
                tag);
  if (first < 0) return step.Fail(engine::kMsgNoMoreRoom);
  // The other corners are offset from where the first point actually lies.
  const Point3 p = step.tables().xyz[first];
  // The bottom four corners run around at p.z, and the top four repeat them at p.z + c.
  const std::array<Point3, 7> rest{{{p.x + a, p.y, p.z},
                                    {p.x + a, p.y + b, p.z},
                                    {p.x, p.y + b, p.z},
                                    {p.x, p.y, p.z + c},
                                    {p.x + a, p.y, p.z + c},
                                    {p.x + a, p.y + b, p.z + c},
                                    {p.x, p.y + b, p.z + c}}};
  if (!AddPointRun(step, rest, tag)) return step.Fail(engine::kMsgNoMoreRoom);

  // The corners 1 to 8 of the box are first + 0 to 7.
  const std::uint16_t colour = FaceColourOperand(record, kColourOperand);
  // o = first - 1 makes o + 1 .. o + 8 the corners 1 to 8.
  const int o = first - 1;
  // The bottom face lists its corners in the reverse order of the top face 5, 6, 7, 8.
  AddListFace(step, {o + 4, o + 3, o + 2, o + 1}, colour);
  AddListFace(step, {o + 1, o + 2, o + 6, o + 5}, colour);
  AddListFace(step, {o + 2, o + 3, o + 7, o + 6}, colour);
  AddListFace(step, {o + 3, o + 4, o + 8, o + 7}, colour);
  AddListFace(step, {o + 1, o + 5, o + 8, o + 4}, colour);
  AddListFace(step, {o + 5, o + 6, o + 7, o + 8}, colour);

  DescriptionItems items;
  step.Describe(out, items.Item(kBoxItem).Ended());
  return 0;
}

int DoTetrahedron(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out) {
  SolidStep step(engine, model, {4, 4, 0});
  if (const int code = step.Begin(); code != 0) return code;
  const kernel::ConstructionRecord& record = step.record();

  // The edges AB, AC, BC, CD, BD, AD. A field that gives no number wins over a short edge.
  const std::vector<std::string> fields =
      kernel::SplitCommaList(kernel::JoinConstructionText(record), kTetrahedronEdges);
  std::array<Real, kTetrahedronEdges> e{};
  int evaluation = 0;
  bool shortEdge = false;
  for (std::size_t k = 0; k < e.size(); ++k) {
    const int code = engine.Evaluate(fields[k], e[k]);
    // The first failing field's code is kept; a non-finite value with no code gives
    // kMsgCannotUnderstand.
    if (code != 0 || !std::isfinite(e[k])) {
      if (evaluation == 0) evaluation = code != 0 ? code : engine::kMsgCannotUnderstand;
    } else if (!(e[k] >= kShortestLength)) {
      shortEdge = true;
    }
  }
  // A field that cannot be read is reported before a short edge, as the comment above says.
  if (evaluation != 0) return step.Fail(evaluation);
  if (shortEdge) return step.Fail(engine::kMsgPositiveValue);

  // A at the origin, B on the x axis, C in the x-y plane, D above it.
  Real c1 = 0;
  // c1 is the cosine of the angle at A in triangle ABC, which puts C at (e1·c1, y3, 0).
  if (!TriangleCosine(e[0], e[1], e[2], c1)) return step.Fail(engine::kMsgInconsistentData);
  const Real y3 = e[1] * std::sqrt(1 - c1 * c1);
  Real c2 = 0;
  // In triangle ABD, c2 is the angle at A between AD and AB: x4 is D's projection on AB, and rho
  // is D's distance from the x axis.
  if (!TriangleCosine(e[5], e[0], e[4], c2)) return step.Fail(engine::kMsgInconsistentData);
  const Real rho = e[5] * std::sqrt(1 - c2 * c2);
  const Real x4 = e[5] * c2;
  const Real dx = x4 - e[1] * c1;
  // D lies on the circle of radius rho around the x axis at x4; requiring |CD| = e[3] solves for
  // y4. y3 is not zero, because triangle ABC passed the cosine check.
  const Real y4 = (y3 * y3 + rho * rho + dx * dx - e[3] * e[3]) * static_cast<Real>(0.5) / y3;
  const Real z4Squared = rho * rho - y4 * y4;
  // For a regular tetrahedron with edge 1: y3 = rho = 0.866, dx = 0, y4 = 0.289, z4² = 0.667 and
  // z4 = 0.816; a flat or impossible one falls below kShortestLength.
  if (!(z4Squared >= kShortestLength)) return step.Fail(engine::kMsgInconsistentData);
  const Real z4 = std::sqrt(z4Squared);

  const std::uint16_t tag = step.NewSolidTag();
  // place receives the extent from the origin to (e0, y3, z4).
  const int a = step.AddAnchor(step.building() ? place({0, 0, 0}, {e[0], y3, z4}) : Point3{}, tag);
  if (a < 0) return step.Fail(engine::kMsgNoMoreRoom);
  const Point3 p = step.tables().xyz[a];
  const std::array<Point3, 3> rest{
      {{p.x + e[0], p.y, p.z}, {p.x + e[1] * c1, p.y + y3, p.z}, {p.x + x4, p.y + y4, p.z + z4}}};
  if (!AddPointRun(step, rest, tag)) return step.Fail(engine::kMsgNoMoreRoom);

  const std::uint16_t colour = FaceColourOperand(record, kColourOperand);
  // a to a + 3 are A, B, C and D, and each face is one of their four triangles.
  AddListFace(step, {a, a + 1, a + 2}, colour);
  AddListFace(step, {a, a + 1, a + 3}, colour);
  AddListFace(step, {a, a + 2, a + 3}, colour);
  AddListFace(step, {a + 1, a + 2, a + 3}, colour);

  DescriptionItems items;
  // The description is the four names, " = ", the tetrahedron word, "; ", the length word, and the
  // joined texts.
  items.Names(4)
      .Chars(" = ")
      .Word(kWordTetrahedron)
      .Chars("; ")
      .Word(kWordLength)
      .Chars(" ")
      .Item(kJoinedTextsItem);
  step.Describe(out, items.Ended());
  return 0;
}

}  // namespace solid
