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

  // The frame's own points (the start, then along u, v and w): beside the model when new, else
  // as they stood. The solid is laid out from them and they keep their places to the bit, so a run
  // again reads back the very frame it was built in and makes the same points as the first build.
  const int first = step.first_point();
  std::array<Point3, 4> anchors{};
  if (step.building()) {
    const Real side = n * e;
    const Point3 corner = place({0, 0, 0}, {side, side, side});
    const Real inset = static_cast<Real>(0.5) * e * (n - 1);
    const Point3 start{corner.x + inset, corner.y + inset, corner.z + side};
    anchors = {start, start + Point3{e, 0, 0}, start + Point3{0, e, 0}, start + Point3{0, 0, -e}};
  } else {
    for (std::size_t k = 0; k < anchors.size(); ++k) anchors[k] = step.tables().xyz[first + kFramePoints[k]];
  }
  kernel::CubePyramid solid = kernel::BuildCubePyramid(n, anchors[0], anchors[1] - anchors[0],
                                                       anchors[2] - anchors[0], anchors[3] - anchors[0]);
  for (std::size_t k = 0; k < anchors.size(); ++k) {
    solid.points[static_cast<std::size_t>(kFramePoints[k])] = anchors[k];
  }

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
