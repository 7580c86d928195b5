// Prisms, pyramids and antiprisms over a regular n-gon.
#include "solid/prism_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "kernel/vector3.h"
#include "solid/counted_solid_operands.h"

namespace solid {

namespace {

constexpr int kCountOperand = 0;
constexpr int kFormOperand = 1;
constexpr int kCentreOperand = 2;
constexpr int kColourOperand = 3;

constexpr int kWordPyramid = 291;
constexpr int kWordPrism = 292;
constexpr int kWordAntiprism = 294;
constexpr int kWordEdgeLength = 700;
constexpr int kWordHeight = 741;
constexpr int kWordSlant = 742;
constexpr int kWordArchimedean = 848;
constexpr std::int16_t kTextItem = 1;
constexpr std::int16_t kNumberValueItem = 31;

// The typed edge and height of the step: 0, or 1 when a text gives no number (the height is read
// only when it is asked for).
int ReadLengths(engine::StepEngine& engine, const kernel::ConstructionRecord& record, bool withHeight,
                std::array<Real, 2>& lengths) {
  const std::array<std::string, 2> texts = EdgeAndHeightTexts(record);
  if (const int code = EvaluateLength(engine, texts[0], lengths[0]); code != 0) return code;
  return withHeight ? EvaluateLength(engine, texts[1], lengths[1]) : 0;
}

bool TooShort(Real length) {
  return !(length >= kShortestLength);
}

// The point at angle a on the circle of radius r through first (at angle 0), parallel to the
// x-y plane, raised by dz.
Point3 OnRing(const Point3& first, Real r, Real a, Real dz) {
  return {first.x + r * std::cos(a) - r, first.y + r * std::sin(a), first.z + dz};
}

// The first base vertex of a solid over a ring of radius r whose height runs from 0 to h: at the
// centre point's side half the height below it, beside the model when the step is new, else where
// it stands. Its index, or -1 when the table is full.
int AddFirstVertex(SolidStep& step, const PlaceSolid& place, int centre, Real r, Real h, std::uint16_t tag) {
  if (centre >= 0) {
    const Point3& c = step.tables().xyz[centre];
    return step.AddPoint({c.x + r, c.y, c.z - h / 2}, tag);
  }
  Point3 placed{};
  if (step.building()) {
    placed = place({-r, -r, std::min<Real>(0, h)}, {r, r, std::max<Real>(0, h)});
    placed.x += r;
  }
  return step.AddAnchor(placed, tag);
}

// The points of a ring of n vertices after its first one; false when the table is full.
bool AddRestOfRing(SolidStep& step, int first, int n, Real r, std::uint16_t tag) {
  const Point3 p = step.tables().xyz[first];
  const Real turn = kernel::TwoPi / n;
  for (int i = 1; i < n; ++i) {
    if (step.AddPoint(OnRing(p, r, i * turn, 0), tag) < 0) return false;
  }
  return true;
}

// The edge or height in a description: the typed text, or its value when the texts are a list.
void LengthItem(DescriptionItems& items, const kernel::ConstructionRecord& record, int which) {
  if (CommaTextLayout(record)) {
    items.Item(kNumberValueItem, static_cast<std::int16_t>(which));
  } else {
    items.Item(static_cast<std::int16_t>(kTextItem + which));
  }
}

std::uint16_t SolidTag(SolidStep& step, int centre) {
  return centre >= 0 ? static_cast<std::uint16_t>(step.tables().attrs[centre].tag) : step.NewSolidTag();
}

}  // namespace

int DoPrism(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out) {
  const kernel::ConstructionRecord& record = *engine.current();
  const int n = record.operands[kCountOperand];
  SolidStep step(engine, model, {2 * n, n + 2, 0});
  if (const int code = BeginWithSideCount(step, n); code != 0) return code;
  std::array<Real, 2> lengths{};
  int code = ReadLengths(engine, record, true, lengths);
  const auto [e, h] = lengths;
  if (code == 0 && (TooShort(e) || TooShort(h))) code = engine::kMsgPositiveValue;
  const int centre = CentreOperand(step.tables(), record, kCentreOperand);
  if (code == 0 && centre == kMissingCentre) code = engine::kMsgCouldNotFind;
  if (code != 0) return step.Fail(code);

  const Real r = e * static_cast<Real>(0.5) / std::sin(kernel::Pi / n);
  const std::uint16_t tag = SolidTag(step, centre);
  const int base = AddFirstVertex(step, place, centre, r, h, tag);
  if (base < 0 || !AddRestOfRing(step, base, n, r, tag)) return step.Fail(engine::kMsgNoMoreRoom);
  for (int i = 0; i < n; ++i) {
    const Point3& p = step.tables().xyz[base + i];
    if (step.AddPoint({p.x, p.y, p.z + h}, tag) < 0) return step.Fail(engine::kMsgNoMoreRoom);
  }

  const std::uint16_t colour = FaceColourOperand(record, kColourOperand);
  const int top = base + n;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    AddListFace(step, {base + i, base + j, top + j, top + i}, colour);
  }
  AddRangeFace(step, base, n, colour);
  AddRangeFace(step, top, n, colour);

  DescriptionItems items;
  items.Names(2 * n)
      .Chars(" = ")
      .Number(n)
      .Chars("-")
      .Word(kWordPrism)
      .Chars("; ")
      .Word(kWordEdgeLength)
      .Chars(" ");
  LengthItem(items, record, 0);
  if (SignedOperand(record, kFormOperand) > 0) {
    items.Chars(" (").Word(kWordArchimedean).Chars(")");
  } else {
    items.Chars("; ").Word(kWordHeight).Chars(" ");
    LengthItem(items, record, 1);
  }
  step.Describe(out, items.Ended(), lengths.data());
  return 0;
}

int DoPyramid(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out) {
  const kernel::ConstructionRecord& record = *engine.current();
  const int n = record.operands[kCountOperand];
  SolidStep step(engine, model, {n + 1, n + 1, 0});
  if (const int code = BeginWithSideCount(step, n); code != 0) return code;
  std::array<Real, 2> lengths{};
  if (const int code = ReadLengths(engine, record, true, lengths); code != 0) return step.Fail(code);
  const auto [e, second] = lengths;
  if (TooShort(e)) return step.Fail(engine::kMsgPositiveValue);

  // The second length is the height, the lateral edge (from the apex to a base vertex) or the
  // slant height (from the apex to the middle of a base edge); the last wins.
  enum class Given : std::uint8_t { kHeight, kLateralEdge, kSlantHeight };
  Given given = record.flag != 0 ? Given::kLateralEdge : Given::kHeight;
  if (SignedOperand(record, kFormOperand) > 0) given = Given::kSlantHeight;
  const Real r = e * static_cast<Real>(0.5) / std::sin(kernel::Pi / n);
  const Real inradius = e * static_cast<Real>(0.5) / std::tan(kernel::Pi / n);
  const Real across = given == Given::kHeight ? 0 : given == Given::kLateralEdge ? r : inradius;
  if (!(std::fabs(second) >= across + kShortestLength)) return step.Fail(engine::kMsgInconsistentData);
  const Real height =
      given == Given::kHeight ? second : std::copysign(std::sqrt(second * second - across * across), second);

  const std::uint16_t tag = step.NewSolidTag();
  const int base = AddFirstVertex(step, place, -1, r, height, tag);
  if (base < 0 || !AddRestOfRing(step, base, n, r, tag)) return step.Fail(engine::kMsgNoMoreRoom);
  const Point3& p = step.tables().xyz[base];
  const int apex = step.AddPoint({p.x - r, p.y, p.z + height}, tag);
  if (apex < 0) return step.Fail(engine::kMsgNoMoreRoom);

  const std::uint16_t colour = FaceColourOperand(record, kColourOperand);
  for (int i = 0; i < n; ++i) AddListFace(step, {base + i, base + (i + 1) % n, apex}, colour);
  AddRangeFace(step, base, n, colour);

  DescriptionItems items;
  items.Names(n + 1)
      .Chars(" = ")
      .Number(n)
      .Chars("-")
      .Word(kWordPyramid)
      .Chars("; ")
      .Word(kWordEdgeLength)
      .Chars(" ");
  LengthItem(items, record, 0);
  items.Chars("; ");
  // "slant" goes with the flag of the lateral edge, not with the slant height's operand.
  if (record.flag != 0) items.Word(kWordSlant).Chars(" ");
  items.Word(kWordHeight).Chars(" ");
  LengthItem(items, record, 1);
  step.Describe(out, items.Ended(), lengths.data());
  return 0;
}

int DoAntiprism(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place, std::string* out) {
  const kernel::ConstructionRecord& record = *engine.current();
  const int n = record.operands[kCountOperand];
  SolidStep step(engine, model, {2 * n, 2 * n + 2, 0});
  if (const int code = BeginWithSideCount(step, n); code != 0) return code;
  // Every edge equal: the height follows from the edge by the ratio in parameter 1.
  const bool equalEdges = SignedOperand(record, kFormOperand) > 0;
  const int centre = CentreOperand(step.tables(), record, kCentreOperand);
  int code = centre == kMissingCentre ? engine::kMsgCouldNotFind : 0;
  std::array<Real, 2> lengths{};
  if (const int read = ReadLengths(engine, record, !equalEdges, lengths); read != 0) code = read;
  if (equalEdges) lengths[1] = record.parameters[0] * lengths[0];
  const auto [e, h] = lengths;
  if (code == 0 && (TooShort(e) || (!equalEdges && TooShort(h)))) code = engine::kMsgPositiveValue;
  if (code != 0) return step.Fail(code);

  const Real r = e * static_cast<Real>(0.5) / std::sin(kernel::Pi / n);
  const Real turn = kernel::TwoPi / n;
  const std::uint16_t tag = SolidTag(step, centre);
  const int bottom = AddFirstVertex(step, place, centre, r, h, tag);
  if (bottom < 0 || !AddRestOfRing(step, bottom, n, r, tag)) return step.Fail(engine::kMsgNoMoreRoom);
  const Point3 b0 = step.tables().xyz[bottom];
  for (int i = 0; i < n; ++i) {
    if (step.AddPoint(OnRing(b0, r, (i + static_cast<Real>(0.5)) * turn, h), tag) < 0) {
      return step.Fail(engine::kMsgNoMoreRoom);
    }
  }

  const std::uint16_t colour = FaceColourOperand(record, kColourOperand);
  const int top = bottom + n;
  for (int i = 0; i < n; ++i) AddListFace(step, {bottom + i, bottom + (i + 1) % n, top + i}, colour);
  for (int i = 0; i < n; ++i) AddListFace(step, {top + i, bottom + (i + 1) % n, top + (i + 1) % n}, colour);
  AddRangeFace(step, bottom, n, colour);
  AddRangeFace(step, top, n, colour);

  DescriptionItems items;
  items.Names(2 * n)
      .Chars(" = ")
      .Number(n)
      .Chars("-")
      .Word(kWordAntiprism)
      .Chars("; ")
      .Word(kWordEdgeLength)
      .Chars(" ");
  LengthItem(items, record, 0);
  if (equalEdges) {
    items.Chars(" (").Word(kWordArchimedean).Chars(")");
  } else {
    items.Chars("; ").Word(kWordHeight).Chars(" ");
    LengthItem(items, record, 1);
  }
  step.Describe(out, items.Ended(), lengths.data());
  return 0;
}

}  // namespace solid
