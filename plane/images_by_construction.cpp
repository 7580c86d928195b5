#include "plane/images_by_construction.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/step_kinds.h"
#include "kernel/line_circle_records.h"
#include "kernel/number_text.h"
#include "kernel/step_revisions.h"
#include "plane/moving_objects.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"

namespace plane {

namespace {

constexpr int kTranslateKind = 145;
constexpr int kGlideReflectKind = 150;
constexpr int kCircumcentreKind = 124;
constexpr int kCircumcircleKind = 131;
constexpr int kRotateDilateKind = 146;
constexpr int kReflectKind = 147;
constexpr int kInvertKind = 148;

bool Lists(const kernel::IndexList& list, int p) {
  return kernel::IndexListFind(list, static_cast<std::uint16_t>(p)) >= 0;
}

// Gives p itself as its image when it is an existing point; whether it was not one already.
bool Fixed(const engine::FigureTables& t, std::vector<int>& image, int p) {
  if (!t.PointExists(p) || image[static_cast<std::size_t>(p)] == p) return false;
  image[static_cast<std::size_t>(p)] = p;
  return true;
}

// The vertices of the triangle whose circumcentre point o is, when a step before the current one
// made o so; none (empty) otherwise.
std::vector<int> CircumcircleVertices(const engine::StepEngine& e, int o) {
  const std::size_t position = StepPosition(e);
  const std::size_t known = std::min({position, e.ends.size(), e.history.steps.size()});
  const int maker = StepOfPoint(std::span<const engine::StepEnds>(e.ends.data(), known), o);
  if (maker < 0) return {};
  const kernel::ConstructionRecord& step = e.history.steps[static_cast<std::size_t>(maker)];
  if (step.kind != kCircumcentreKind && step.kind != kCircumcircleKind) return {};
  return {Op(step, 0), Op(step, 1), Op(step, 2)};
}

// The points on the circle about o through q, as the construction has them.
void OnCircleOfInversion(const engine::StepEngine& e, int o, int q, std::vector<int>& image) {
  const engine::FigureTables& t = e.tables;
  Fixed(t, image, q);
  const std::vector<int> vertices = CircumcircleVertices(e, o);
  const auto on = [&](int p) { return p >= 0 && p <= t.last_point && image[static_cast<std::size_t>(p)] == p; };
  for (bool grew = true; grew;) {
    grew = false;
    if (std::any_of(vertices.begin(), vertices.end(), on)) {
      for (const int v : vertices) grew = Fixed(t, image, v) || grew;
    }
    for (int c = 0; c <= t.last_circle; ++c) {
      const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
      if (!circle.exists || circle.centre != o) continue;
      const auto begin = circle.points.begin();
      const auto end = begin + std::clamp<int>(circle.count, 0, kernel::kCirclePointCapacity);
      if (!std::any_of(begin, end, on)) continue;
      for (auto p = begin; p != end; ++p) {
        if (*p != o) grew = Fixed(t, image, *p) || grew;
      }
    }
  }
}

// Whether a translation or glide reflection along AB carries A onto B: in a hyperbolic window always
// (it moves along AB by the distance AB); in the plane when it moves by AB itself, not by a typed
// vector or another multiple of AB.
bool CarriesAOntoB(const engine::StepEngine& e, const kernel::ConstructionRecord& step) {
  if (!kernel::StepRevisionHas(step.revision, kernel::kRevisionPartedImagesStandInTheirSlots)) return false;
  if (e.model.Hyperbolic) return true;
  if (step.kind == kTranslateKind && Op(step, 2) > 0) return false;
  const std::string& factor = step.text[0];
  if (factor.empty()) return true;
  const std::optional<kernel::Real> k = kernel::ReadWholeReal(factor);
  return k.has_value() && *k == 1;
}

}  // namespace

std::vector<int> ImagesByConstruction(const engine::StepEngine& e) {
  const engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.history.current;
  std::vector<int> image(static_cast<std::size_t>(std::max(t.last_point + 1, 0)), -1);
  const int a = Op(step, 0);
  const int b = Op(step, 1);
  switch (step.kind) {
    case kTranslateKind:
    case kGlideReflectKind:
      if (t.PointExists(a) && t.PointExists(b) && CarriesAOntoB(e, step))
        image[static_cast<std::size_t>(a)] = b;
      break;
    case kRotateDilateKind:
      Fixed(t, image, a);
      break;
    case kReflectKind:
      // The axis AB and every point a line through A and B lists.
      if (!t.PointExists(a) || !t.PointExists(b)) break;
      Fixed(t, image, a);
      Fixed(t, image, b);
      for (int l = 0; l <= t.last_line; ++l) {
        const kernel::SegmentRecord& line = t.lines[static_cast<std::size_t>(l)];
        if (!line.exists || !Lists(line.points, a) || !Lists(line.points, b)) continue;
        for (int k = 0; k < line.points.count && k < kernel::kLinePointCapacity; ++k) {
          Fixed(t, image, line.points.entries[static_cast<std::size_t>(k)]);
        }
      }
      break;
    case kInvertKind:
      if (t.PointExists(a) && t.PointExists(b)) OnCircleOfInversion(e, a, b, image);
      // The centre has no image.
      if (a >= 0 && a <= t.last_point) image[static_cast<std::size_t>(a)] = -1;
      break;
    case engine::kAttachedCopyKind: {
      // A onto C and B onto D.
      const int c = Op(step, 2);
      const int d = Op(step, 3);
      if (t.PointExists(a) && t.PointExists(c)) image[static_cast<std::size_t>(a)] = c;
      if (t.PointExists(b) && t.PointExists(d)) image[static_cast<std::size_t>(b)] = d;
      break;
    }
    default:
      break;
  }
  return image;
}

}  // namespace plane
