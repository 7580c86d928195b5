// The random prism or pyramid.
#include "solid/random_prism_step.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "kernel/random.h"
#include "kernel/vector3.h"
#include "solid/counted_solid_operands.h"

namespace solid {

namespace {

constexpr int kCountOperand = 0;
constexpr int kShapeOperand = 1;
constexpr int kColourOperand = 3;
constexpr int kWordPyramid = 291;
constexpr int kWordPrism = 292;

constexpr int kRegularBase = 0;
constexpr int kStretchedBase = 2;
// The size of the base as a part of the model's x width.
constexpr Real kSizeOfModel = static_cast<Real>(0.3);

}  // namespace

// Builds an n-gon base ring and then either one apex or a second ring, and joins them with side
// faces. A pyramid makes n+1 points and n+1 faces, and a prism makes 2n points and n+2 faces. For
// n = 5 that is 6 points and 6 faces, or 10 points and 7 faces.
int DoRandomPrism(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place,
                  const RandomSolidSetting& setting, std::string* out) {
  const kernel::ConstructionRecord& record = *engine.current();
  const int n = record.operands[kCountOperand];
  const bool pyramid = record.flag != 0;
  const int points = pyramid ? n + 1 : 2 * n;
  SolidStep step(engine, model, {points, pyramid ? n + 1 : n + 2, 0});
  if (const int code = BeginWithSideCount(step, n); code != 0) return code;
  const int shape = SignedOperand(record, kShapeOperand);

  // The draws are made on every run, so that the generator moves on alike.
  Real s = step.first_point() - 1 <= 0 ? 1 : kSizeOfModel * setting.modelWidth;
  // With no earlier points the size is 1. Otherwise it is 0.3 of the model's x width, so a width
  // of 10 gives s = 3. A size that is too small or not finite falls back to 1.
  if (!(s >= kShortestLength && std::isfinite(s))) s = 1;
  const Real h = s * kernel::RandomBetween(static_cast<Real>(0.7), 3);
  // Both stretch factors are drawn even when the shape mode does not use them.
  const Real stretchX = static_cast<Real>(1.4) + static_cast<Real>(0.5) * kernel::RandomBetween(0, 1);
  const Real stretchY = static_cast<Real>(0.8) + static_cast<Real>(0.4) * kernel::RandomBetween(0, 1);
  const Real turn = kernel::TwoPi / n;

  // The vertices of a new solid: the base ring, then the apex or the top ring.
  std::array<Point3, 2 * kMostSides> placed{};
  // Only a new build fills placed. On a run again the all-zero entries are handed to AddAnchor,
  // and the free points keep where they stand.
  if (step.building()) {
    const Point3 anchor = place({-s, -s, 0}, {s, s, h});
    const Point3 centre{anchor.x + s, anchor.y, anchor.z};
    for (int i = 0; i < n; ++i) {
      Real phi = i * turn;
      // Modes 1 and 2 move each vertex by up to a fifth of a turn each way. For n = 4 that is ±18°
      // around its 90° slot.
      if (shape > kRegularBase)
        phi += turn * kernel::RandomBetween(static_cast<Real>(-0.2), static_cast<Real>(0.2));
      Point3 offset{s * std::cos(phi), s * std::sin(phi), 0};
      if (shape == kStretchedBase) {
        offset.x *= stretchX;
        offset.y *= stretchY;
      }
      placed[static_cast<std::size_t>(i)] = centre + offset;
      // A top vertex lies straight above its base vertex, h higher.
      if (!pyramid) placed[static_cast<std::size_t>(n + i)] = centre + offset + Point3{0, 0, h};
    }
    if (pyramid) placed[static_cast<std::size_t>(n)] = centre + Point3{0, 0, h};
  }

  const std::uint16_t baseTag = step.NewSolidTag();
  const int base = step.first_point();
  for (int i = 0; i < n; ++i) {
    if (step.AddAnchor(placed[static_cast<std::size_t>(i)], baseTag) < 0)
      return step.Fail(engine::kMsgNoMoreRoom);
  }
  // During an animation the top stays in the base's solid, so no second solid number is used up.
  const std::uint16_t topTag = setting.animating ? baseTag : step.NewSolidTag();
  for (int i = n; i < points; ++i) {
    if (step.AddAnchor(placed[static_cast<std::size_t>(i)], topTag) < 0)
      return step.Fail(engine::kMsgNoMoreRoom);
  }

  const std::uint16_t colour = FaceColourOperand(record, kColourOperand);
  const int top = base + n;
  // j wraps the last side back to vertex 0, which closes the ring of side faces.
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    if (pyramid) {
      AddListFace(step, {base + i, base + j, top}, colour);
    } else {
      AddListFace(step, {base + i, base + j, top + j, top + i}, colour);
    }
  }
  AddRangeFace(step, base, n, colour);
  if (!pyramid) AddRangeFace(step, top, n, colour);
  engine.randomize_allowed = 1;

  DescriptionItems items;
  items.Names(points).Chars(" = ").Number(n).Chars("-").Word(pyramid ? kWordPyramid : kWordPrism);
  step.Describe(out, items.Ended());
  return 0;
}

}  // namespace solid
