// Square and triangular pyramids and cubes of equal spheres.
#include "solid/sphere_array_steps.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "kernel/vector3.h"

namespace solid {

namespace {

constexpr std::int16_t kWord = 5;
constexpr std::int16_t kName = 6;
constexpr std::int16_t kFirstText = 1;
constexpr std::int16_t kNewPointNames = 4;
constexpr std::int16_t kWordRadius = 169;
constexpr std::int16_t kWordSquarePyramid = 751;
constexpr std::int16_t kWordTriangularPyramid = 752;
constexpr std::int16_t kWordCube = 753;

// From this many points on, the description names only the first two and the last two.
constexpr int kPointsNamedInFull = 13;

std::int16_t Word(kernel::SphereArrayShape shape) {
  switch (shape) {
    case kernel::SphereArrayShape::kSquarePyramid:
      return kWordSquarePyramid;
    case kernel::SphereArrayShape::kTriangularPyramid:
      return kWordTriangularPyramid;
    case kernel::SphereArrayShape::kCube:
      return kWordCube;
  }
  return kWordCube;
}

}  // namespace

int DoSphereArray(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place,
                  kernel::SphereArrayShape shape, std::string* out) {
  const kernel::ConstructionRecord& record = *engine.current();
  const int n = record.operands[0];
  const int points = record.operands[1];
  const int spheres = record.operands[2];
  // The counts the step holds must be the ones of its n, or its points would land elsewhere than
  // where later steps look for them.
  const std::int64_t count = kernel::SphereArrayCount(shape, n);
  const bool consistent = count >= 1 && spheres == count && points == 2 * count;
  SurfaceStep step(engine, model, {points, 0, spheres});
  step.NumberOldFigure(spheres);
  const int room = step.Begin();
  if (!consistent) return room != 0 ? engine::kMsgInconsistentData : step.Fail(engine::kMsgInconsistentData);
  if (room != 0) return room;

  // An unreadable radius counts as 0: the radius test follows and replaces its message.
  Real r = 0;
  int code = step.Compile(record.text[0], r, TextRule::kRefusePositive);
  if (code != 0) r = 0;
  if (!(r >= kernel::NullTolerance)) code = engine::kMsgPositiveValue;
  if (code != 0) return step.Fail(code);

  // The centres first, then the top points in the same order; the first centre is the array's
  // free point.
  engine::FigureTables& t = step.tables();
  const std::uint16_t tag = step.NewSolidTag();
  Point3 low, high;
  kernel::SphereArrayExtent(shape, n, r, low, high);
  const int first = step.AddAnchor(step.building() ? place(low, high) : Point3{}, tag);
  if (first < 0) return step.Fail(engine::kMsgNoMoreRoom);
  std::vector<Point3> centres(static_cast<std::size_t>(spheres));
  kernel::SphereArrayCentres(shape, n, r, t.xyz[first], centres);
  for (std::size_t i = 1; i < centres.size(); ++i) {
    if (step.AddPoint(centres[i], tag) < 0) return step.Fail(engine::kMsgNoMoreRoom);
  }
  for (const Point3& c : centres) {
    if (step.AddPoint(c + Point3{0, 0, r}, tag) < 0) return step.Fail(engine::kMsgNoMoreRoom);
  }
  step.PlainNewPoints();
  for (int i = 0; i < spheres; ++i) {
    kernel::SurfaceRecord s;
    kernel::InitSurfaceRecord(s, kernel::kSurfaceSphere, static_cast<std::int16_t>(first + i),
                              static_cast<std::int16_t>(first + spheres + i), r, -1, 2 * r, 0, -1, -1);
    step.AddSurface(s, i);
  }

  // "AA' = cube of spheres; radius 1", or "AB...YZ = ..." from 13 points on.
  std::vector<std::int16_t> items;
  if (points >= kPointsNamedInFull) {
    items = {kName, static_cast<std::int16_t>(first), kName, static_cast<std::int16_t>(first + 1), '.', '.',
             '.'};
  }
  items.insert(items.end(), {kNewPointNames, 2, ' ', '=', ' ', kWord, Word(shape), ';', ' ', kWord,
                             kWordRadius, ' ', kFirstText, engine::kTemplateEnd});
  step.Describe(out, items);
  return 0;
}

}  // namespace solid
