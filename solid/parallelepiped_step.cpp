// The parallelepiped from a corner and three scaled directions.
#include "solid/parallelepiped_step.h"

#include <array>
#include <cstdint>

#include "kernel/vector3.h"
#include "solid/counted_solid_operands.h"

namespace solid {

namespace {

constexpr int kCorner = 0;
// Operand 0 is the corner, and the pairs (1,2), (3,4) and (5,6) each give one direction as second
// minus first.
constexpr int kPointOperands = 7;
constexpr int kColourOperand = 7;
// The eighth corner is the given corner point itself, so only seven points are made.
constexpr int kNewPoints = 7;
constexpr int kWordParallelepiped = 695;
constexpr std::int16_t kPointNameItem = 6;
constexpr std::int16_t kFirstOperandNameItem = 10;
constexpr std::int16_t kFirstTextItem = 1;

}  // namespace

int DoParallelepiped(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  const kernel::ConstructionRecord& record = *engine.current();
  SolidStep step(engine, model, {kNewPoints, 6, 0});
  if (const int code = step.Begin(); code != 0) return code;
  const engine::FigureTables& t = step.tables();
  std::array<int, kPointOperands> given{};
  int code = 0;
  // Every operand is checked before failing. A missing point sets could-not-find, but a factor
  // that does not evaluate then overrides it with cannot-understand.
  for (int k = 0; k < kPointOperands; ++k) {
    given[static_cast<std::size_t>(k)] = record.operands[static_cast<std::size_t>(k)];
    if (!t.PointExists(given[static_cast<std::size_t>(k)])) code = engine::kMsgCouldNotFind;
  }
  std::array<Real, 3> factors{};
  for (int k = 0; k < 3; ++k) {
    if (EvaluateLength(engine, record.text[static_cast<std::size_t>(k)],
                       factors[static_cast<std::size_t>(k)]) != 0) {
      code = engine::kMsgCannotUnderstand;
    }
  }
  if (code != 0) return step.Fail(code);

  const auto at = [&](int k) { return t.xyz[given[static_cast<std::size_t>(k)]]; };
  const Point3 o = at(kCorner);
  // For example, point 1 at (0,0,0), point 2 at (1,0,0) and factor 2 give u1 = (2,0,0).
  const Point3 u1 = factors[0] * (at(2) - at(1));
  const Point3 u2 = factors[1] * (at(4) - at(3));
  const Point3 u3 = factors[2] * (at(6) - at(5));
  const std::array<Point3, kNewPoints> vertices{o + u1,      o + u1 + u2,      o + u2,     o + u3,
                                                o + u1 + u3, o + u1 + u2 + u3, o + u2 + u3};
  const std::uint16_t tag = step.NewSolidTag();
  // The new points take the indices v to v+6 in the array's order: v = o+u1, v+1 = o+u1+u2, v+2 =
  // o+u2, v+3 = o+u3, v+4 = o+u1+u3, v+5 = o+u1+u2+u3, v+6 = o+u2+u3.
  const int v = step.first_point();
  if (!AddPointRun(step, vertices, tag)) return step.Fail(engine::kMsgNoMoreRoom);

  const std::uint16_t colour = FaceColourOperand(record, kColourOperand);
  const int c = given[kCorner];
  // c, v, v+1 and v+2 form the face without u3, and v+3 to v+6 form the face opposite it. Each
  // pair of opposite faces lists its corners in reverse turn: this one runs 0, u2, u1+u2, u1,
  // while the top runs u3, u1+u3, u1+u2+u3, u2+u3.
  AddListFace(step, {c, v + 2, v + 1, v}, colour);
  AddListFace(step, {c, v, v + 4, v + 3}, colour);
  AddListFace(step, {c, v + 3, v + 6, v + 2}, colour);
  AddListFace(step, {v, v + 1, v + 5, v + 4}, colour);
  AddListFace(step, {v + 2, v + 6, v + 5, v + 1}, colour);
  AddListFace(step, {v + 3, v + 4, v + 5, v + 6}, colour);

  DescriptionItems items;
  items.Item(kFirstOperandNameItem)
      .Names(kNewPoints)
      .Chars(" = ")
      .Word(kWordParallelepiped)
      .Chars("(")
      .Item(kFirstOperandNameItem);
  // Operand-name items 11 to 14 name points 1 to 4. The sixth point is named through item 6 with
  // its point index given[6].
  for (int k = 0; k < 3; ++k) {
    items.Chars("+(").Item(static_cast<std::int16_t>(kFirstTextItem + k)).Chars(")*");
    items.Item(static_cast<std::int16_t>(kFirstOperandNameItem + 1 + 2 * k));
    if (k < 2) {
      items.Item(static_cast<std::int16_t>(kFirstOperandNameItem + 2 + 2 * k));
    } else {
      items.Item(kPointNameItem, static_cast<std::int16_t>(given[6]));
    }
  }
  step.Describe(out, items.Chars(")").Ended());
  return 0;
}

}  // namespace solid
