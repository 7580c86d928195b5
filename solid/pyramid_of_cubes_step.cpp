// The stepped pyramid of cubes.
#include "solid/pyramid_of_cubes_step.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "kernel/cube_pyramid.h"
#include "kernel/vector3.h"
#include "solid/counted_solid_operands.h"

namespace solid {

namespace {

constexpr int kLayersOperand = 0;
constexpr int kPointCountOperand = 1;
constexpr int kFaceCountOperand = 2;
constexpr int kColourOperand = 3;
constexpr int kWordPyramidOfCubes = 824;
constexpr int kWordEdgeLength = 700;
constexpr int kAllNamesBelow = 13;
constexpr std::int16_t kFirstTextItem = 1;
constexpr std::int16_t kPointNameItem = 6;
constexpr std::int16_t kSecondNewestItem = 8;
constexpr std::int16_t kNewestItem = 9;
// The points of its own that give the frame of a pyramid run again: start, along u, v and w.
constexpr std::array<int, 4> kFramePoints{3, 0, 2, 7};

MadeCounts MadeByLayers(int n) {
  MadeCounts made;
  // Far more layers than any table holds are out of bounds before they are counted.
  made.inBounds = n >= 1 && n <= engine::kLastPointLimit;
  if (!made.inBounds) return made;
  made.points = kernel::CubePyramidPointCount(n);
  made.faces = kernel::CubePyramidFaceCount(n);
  return made;
}

}  // namespace

int DoPyramidOfCubes(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place,
                     std::string* out) {
  const kernel::ConstructionRecord& record = *engine.current();
  const int n = SignedOperand(record, kLayersOperand);
  const MadeCounts made = MadeByLayers(n);
  const int stored = SignedOperand(record, kPointCountOperand);
  SolidStep step(engine, model, {std::max(stored, 0), made.faces, 0});
  if (const int code = BeginWithStoredCounts(step, made, stored); code != 0) return code;
  if (SignedOperand(record, kFaceCountOperand) != made.faces) return step.Fail(engine::kMsgInconsistentData);

  std::string text = record.text[0];
  Real e = 0;
  if (const int code = engine.executors().EvaluateText(text, e); code > 0) return step.Fail(code);
  if (!(e >= kShortestLength)) return step.Fail(engine::kMsgPositiveValue);

  // The frame: beside the model when new, else from the solid's own points as they stood.
  const int first = step.first_point();
  std::array<Point3, 4> frame{};
  if (step.building()) {
    const Real side = n * e;
    const Point3 corner = place({0, 0, 0}, {side, side, side});
    const Real inset = static_cast<Real>(0.5) * e * (n - 1);
    frame = {Point3{corner.x + inset, corner.y + inset, corner.z + side}, Point3{e, 0, 0}, Point3{0, e, 0},
             Point3{0, 0, -e}};
  } else {
    const engine::FigureTables& t = step.tables();
    frame[0] = t.xyz[first + kFramePoints[0]];
    for (std::size_t k = 1; k < frame.size(); ++k) frame[k] = t.xyz[first + kFramePoints[k]] - frame[0];
  }
  const kernel::CubePyramid solid = kernel::BuildCubePyramid(n, frame[0], frame[1], frame[2], frame[3]);

  const std::uint16_t tag = step.NewSolidTag();
  if (!AddPointRun(step, solid.points, tag)) return step.Fail(engine::kMsgNoMoreRoom);
  step.PlainNewPoints();
  const std::uint16_t colour = FaceColourOperand(record, kColourOperand);
  std::array<std::uint16_t, kMostSides> list{};
  for (const std::vector<int>& face : solid.faces) {
    for (std::size_t i = 0; i < face.size(); ++i) list[i] = static_cast<std::uint16_t>(first + face[i]);
    step.AddFace(std::span(list).first(face.size()), colour);
  }

  DescriptionItems items;
  if (made.points < kAllNamesBelow) {
    items.Names(made.points);
  } else {
    items.Item(kPointNameItem, static_cast<std::int16_t>(first))
        .Item(kPointNameItem, static_cast<std::int16_t>(first + 1))
        .Chars("...")
        .Item(kSecondNewestItem)
        .Item(kNewestItem);
  }
  items.Chars(" = ")
      .Word(kWordPyramidOfCubes)
      .Chars("; ")
      .Word(kWordEdgeLength)
      .Chars(" ")
      .Item(kFirstTextItem);
  step.Describe(out, items.Ended());
  return 0;
}

}  // namespace solid
