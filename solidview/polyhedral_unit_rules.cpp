#include "solidview/polyhedral_unit_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/figure_tables.h"
#include "engine/solid_tables.h"
#include "kernel/number_text.h"
#include "kernel/sphere_arrays.h"

namespace solidview {

namespace {

constexpr int kMsgTooLarge = 20;
constexpr int kFewestFaces = 3;
constexpr int kMostFaces = 5;
constexpr int kFewestSides = 3;
constexpr int kMostSides = 24;
// Sums of face angles this close to a full turn count as a full turn.
constexpr kernel::Real kAngleSlack = 1e-13;
// The snub corners of five faces: four triangles round a square or a pentagon, whose vertex
// figures have no closed form.
constexpr kernel::Real kSnubSquareRadius = 0.9281913779855716;
constexpr kernel::Real kSnubPentagonRadius = 0.9727328505655959;
constexpr int kFiveTrianglesSides = 15;
constexpr int kFourTrianglesAndSquareSides = 16;

}  // namespace

int ReadCount(std::string_view text, int& n) {
  return kernel::ReadWholeNumber(text, n) ? 0 : engine::kMsgCannotUnderstand;
}

int ReadSideCount(std::string_view text, int& n) {
  if (ReadCount(text, n) == 0) return 0;
  const std::optional<kernel::Real> whole = kernel::ReadWholeReal(text);
  if (!whole || *whole != std::floor(*whole)) return engine::kMsgCannotUnderstand;
  n = *whole < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  return 0;
}

int StoreStepTexts(kernel::ConstructionRecord& step, std::span<const std::string> texts) {
  const bool allShort = std::all_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.size() < kernel::kConstructionTextFieldChars;
  });
  if (allShort) {
    for (std::size_t k = 0; k < texts.size() && k < step.text.size(); ++k) step.text[k] = texts[k];
    step.operands[kJoinedTextsOperand] = kernel::kNoOperand;
    return 0;
  }
  std::string joined;
  for (const std::string& t : texts) joined += t + ",";
  // A joined text is never cut: what does not fit is refused whole.
  if (joined.size() > kernel::kConstructionTextChars) return engine::kMsgOutOfBounds;
  kernel::SplitConstructionText(step, joined);
  step.operands[kJoinedTextsOperand] = JoinedTextsMarker(texts.size());
  return 0;
}

kernel::Real VertexFigureRadius(int faces, const std::array<int, 5>& sides) {
  if (faces == kMostFaces) {
    int total = 0;
    for (int s : sides) total += s;
    if (total == kFiveTrianglesSides) return 0.5 / std::sin(kernel::Pi / 5);
    return total == kFourTrianglesAndSquareSides ? kSnubSquareRadius : kSnubPentagonRadius;
  }
  // The vertex figure is the cyclic polygon whose sides are the chords 2 cos(pi/s) between the
  // vertex's neighbours in each face; for three faces the fourth side is 0.
  std::array<kernel::Real, 4> a{};
  kernel::Real sum = 0;
  for (int i = 0; i < faces && i < 4; ++i) {
    a[static_cast<std::size_t>(i)] = 2 * std::cos(kernel::Pi / sides[static_cast<std::size_t>(i)]);
    sum += a[static_cast<std::size_t>(i)];
  }
  const kernel::Real p4 = (sum - 2 * a[0]) * (sum - 2 * a[1]) * (sum - 2 * a[2]) * (sum - 2 * a[3]);
  if (p4 < 1e-13) return 1.0;
  return std::sqrt((a[1] * a[2] + a[3] * a[0]) * (a[3] * a[1] + a[2] * a[0]) * (a[3] * a[2] + a[1] * a[0]) / p4);
}

VertexTypePlan PlanVertexType(int faces, const std::array<int, 5>& sides) {
  VertexTypePlan plan;
  if (faces < kFewestFaces || faces > kMostFaces) {
    plan.code = engine::kMsgOutOfBounds;
    return plan;
  }
  std::array<int, 5> used{};
  kernel::Real reciprocals = 0;
  int total = 0;
  int largest = 0;
  for (int i = 0; i < faces; ++i) {
    const int s = sides[static_cast<std::size_t>(i)];
    if (s < kFewestSides || s > kMostSides) {
      plan.code = engine::kMsgOutOfBounds;
      return plan;
    }
    used[static_cast<std::size_t>(i)] = s;
    reciprocals += 1.0 / s;
    total += s;
    if (s > used[static_cast<std::size_t>(largest)]) largest = i;
  }
  // The face angles at the vertex must stay below a full turn, and the largest face must still be
  // narrow enough for the others to close round it.
  const kernel::Real half = faces / 2.0;
  const int widest = used[static_cast<std::size_t>(largest)];
  if (reciprocals + 1 < half + kAngleSlack || reciprocals + 1 + kAngleSlack > half + 2.0 / widest) {
    plan.code = engine::kMsgInconsistentData;
    return plan;
  }
  for (int k = 0; k < faces; ++k) {
    plan.order[static_cast<std::size_t>(k)] = used[static_cast<std::size_t>((largest + 1 + k) % faces)];
  }
  plan.points = total + 1 - 2 * faces;
  plan.radius = VertexFigureRadius(faces, used);
  return plan;
}

LayeredNeeds SphereArrayNeeds(int variant, int layers) {
  const auto shape = static_cast<kernel::SphereArrayShape>(std::clamp(variant, 0, 2));
  const std::int64_t n = kernel::SphereArrayCount(shape, layers);
  return {.points = 2 * n, .faces = 0, .spheres = n};
}

LayeredNeeds CubePyramidNeeds(int layers) {
  const std::int64_t n = layers;
  return {.points = 7 * n * n + 1, .faces = 5 * n * n + 1, .spheres = 0};
}

int CheckSphereArray(int layers, const LayeredNeeds& needs, const ModelRoom& room) {
  if (layers > kMostLayers) return kMsgTooLarge;
  int code = 0;
  if (layers < 2) code = engine::kMsgNothingToDo;
  if (room.lastPoint + needs.points > engine::kLastPointLimit) code = kMsgTooLarge;
  if (room.lastSurface + needs.spheres > engine::kSurfaceCapacity - 1) code = kMsgTooLarge;
  return code;
}

int CheckCubePyramid(int layers, const LayeredNeeds& needs, const ModelRoom& room) {
  if (layers > kMostLayers) return kMsgTooLarge;
  int code = 0;
  if (layers < 1) code = engine::kMsgNothingToDo;
  if (room.lastPoint + needs.points > engine::kLastPointLimit) code = kMsgTooLarge;
  if (room.lastFace + needs.faces > engine::kFaceCapacity - 1) code = kMsgTooLarge;
  return code;
}

}  // namespace solidview
