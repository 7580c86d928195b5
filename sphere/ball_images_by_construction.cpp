#include "sphere/ball_images_by_construction.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "kernel/line_circle_records.h"
#include "kernel/vector3.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"

namespace sphere {

namespace {

constexpr int kLinesMeetKind = 103;
constexpr int kTurnKind = 146;
constexpr int kMirrorKind = 147;
// The operands of a meeting of two lines: the two lines, and the point both list, if any.
constexpr int kMetLineOperand = 4;
constexpr int kCommonPointOperand = 6;
// A point of the pair a meeting made this far (taxicab) from the common point is the other one; a
// twin of the common point a rounding let through stands next to it.
constexpr kernel::Real kOtherOfThePair = 1;

bool ListedOn(const engine::FigureTables& t, int line, int p) {
  if (line < 0 || line > t.last_line || !t.lines[static_cast<std::size_t>(line)].exists) return false;
  return kernel::IndexListFind(t.lines[static_cast<std::size_t>(line)].points, static_cast<std::uint16_t>(p)) >= 0;
}

// The pairs of antipodes the steps before the current one made: a meeting of two lines that both
// list a point made the other point where they meet.
std::vector<std::pair<int, int>> AntipodesMade(const engine::StepEngine& e) {
  const engine::FigureTables& t = e.tables;
  std::vector<std::pair<int, int>> pairs;
  const std::size_t known = std::min({plane::StepPosition(e), e.ends.size(), e.history.steps.size()});
  for (std::size_t i = 0; i < known; ++i) {
    const kernel::ConstructionRecord& step = e.history.steps[i];
    if (step.kind != kLinesMeetKind) continue;
    const int common = plane::Op(step, kCommonPointOperand);
    const int first = plane::Op(step, kMetLineOperand);
    const int second = plane::Op(step, kMetLineOperand + 1);
    if (!t.PointExists(common) || !ListedOn(t, first, common) || !ListedOn(t, second, common)) continue;
    const int from = i == 0 ? 0 : e.ends[i - 1].points + 1;
    for (int q = std::max(from, 0); q <= e.ends[i].points; ++q) {
      if (!t.PointExists(q) || !ListedOn(t, first, q) || !ListedOn(t, second, q)) continue;
      if (kernel::TaxiDist3(t.xyz[static_cast<std::size_t>(q)], t.xyz[static_cast<std::size_t>(common)]) >
          kOtherOfThePair) {
        pairs.emplace_back(common, q);
      }
    }
  }
  return pairs;
}

void Fix(const engine::FigureTables& t, std::vector<int>& image, int p) {
  if (t.PointExists(p)) image[static_cast<std::size_t>(p)] = p;
}

bool IsFixed(const std::vector<int>& image, int p) {
  return p >= 0 && static_cast<std::size_t>(p) < image.size() && image[static_cast<std::size_t>(p)] == p;
}

// Every point antipodal by construction to one that is its own image is its own image too.
void FixAntipodes(const engine::StepEngine& e, std::vector<int>& image) {
  const std::vector<std::pair<int, int>> pairs = AntipodesMade(e);
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [p, q] : pairs) {
      if (IsFixed(image, p) != IsFixed(image, q)) {
        Fix(e.tables, image, IsFixed(image, p) ? q : p);
        grew = true;
      }
    }
  }
}

}  // namespace

std::vector<int> BallImagesByConstruction(const engine::StepEngine& e) {
  const engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.history.current;
  std::vector<int> image(static_cast<std::size_t>(std::max(t.last_point + 1, 0)), -1);
  const int a = plane::Op(step, 0);
  const int b = plane::Op(step, 1);
  if (step.kind == kTurnKind) {
    // An entry on the axis of the turn stays, whatever the angle and the factor.
    Fix(t, image, a);
  } else if (step.kind == kMirrorKind) {
    if (!t.PointExists(a) || !t.PointExists(b)) return image;
    Fix(t, image, a);
    Fix(t, image, b);
    for (int l = 0; l <= t.last_line; ++l) {
      if (!ListedOn(t, l, a) || !ListedOn(t, l, b)) continue;
      const kernel::IndexList& list = t.lines[static_cast<std::size_t>(l)].points;
      for (int k = 0; k < list.count && k < kernel::kLinePointCapacity; ++k) {
        Fix(t, image, list.entries[static_cast<std::size_t>(k)]);
      }
    }
  } else {
    return image;
  }
  FixAntipodes(e, image);
  return image;
}

}  // namespace sphere
