#include "sphere/ball_images_by_construction.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "kernel/line_circle_records.h"
#include "kernel/vector3.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"

namespace sphere {

namespace {

constexpr int kTurnKind = 146;
constexpr int kMirrorKind = 147;
// A point of the pair a meeting made this far (taxicab) from the common point is the other one; a
// twin of the common point a rounding let through stands next to it.
constexpr kernel::Real kOtherOfThePair = 1;

bool ListedOn(const engine::FigureTables& t, int line, int p) {
  if (line < 0 || line > t.last_line || !t.lines[static_cast<std::size_t>(line)].exists) return false;
  return kernel::IndexListFind(t.lines[static_cast<std::size_t>(line)].points, static_cast<std::uint16_t>(p)) >= 0;
}

// Whether the meeting made q as the antipode of its common point: both stand, both great circles
// list both, and q is not a twin of the common point.
bool MadeTheOtherOfThePair(const engine::FigureTables& t, const BallAntipodeIndex::Meeting& m, int q) {
  return t.PointExists(q) && ListedOn(t, m.first, q) && ListedOn(t, m.second, q) &&
         kernel::TaxiDist3(t.xyz[static_cast<std::size_t>(q)], t.xyz[static_cast<std::size_t>(m.common)]) >
             kOtherOfThePair;
}

bool CommonPointStands(const engine::FigureTables& t, const BallAntipodeIndex::Meeting& m) {
  return t.PointExists(m.common) && ListedOn(t, m.first, m.common) && ListedOn(t, m.second, m.common);
}

// Makes p its own image, and follows it to its antipodes, unless it is already.
void Fix(const engine::FigureTables& t, std::vector<int>& image, std::vector<int>& pending, int p) {
  if (!t.PointExists(p) || image[static_cast<std::size_t>(p)] == p) return;
  image[static_cast<std::size_t>(p)] = p;
  pending.push_back(p);
}

// Every point antipodal by construction to one that is its own image is its own image too: each
// point fixed is followed through the meetings that name it or made it.
void FixAntipodes(const engine::StepEngine& e, BallImagesMemory& memory, std::vector<int>& image) {
  const engine::FigureTables& t = e.tables;
  std::vector<int>& pending = memory.pending;
  if (pending.empty()) return;
  const std::size_t known = std::min({plane::StepPosition(e), e.ends.size(), e.history.steps.size()});
  memory.antipodes.Cover(e, known);
  while (!pending.empty()) {
    const int p = pending.back();
    pending.pop_back();
    memory.antipodes.ForEachMeetingOf(p, known, [&](const BallAntipodeIndex::Meeting& m) {
      if (!CommonPointStands(t, m)) return;
      if (p == m.common) {
        for (int q = m.from; q <= m.to; ++q) {
          if (MadeTheOtherOfThePair(t, m, q)) Fix(t, image, pending, q);
        }
      } else if (MadeTheOtherOfThePair(t, m, p)) {
        Fix(t, image, pending, m.common);
      }
    });
  }
}

}  // namespace

void BallImagesByConstruction(const engine::StepEngine& e, BallImagesMemory& memory, std::vector<int>& image) {
  const engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.history.current;
  image.assign(static_cast<std::size_t>(std::max(t.last_point + 1, 0)), -1);
  memory.pending.clear();
  const int a = plane::Op(step, 0);
  const int b = plane::Op(step, 1);
  if (step.kind == kTurnKind) {
    // An entry on the axis of the turn stays, whatever the angle and the factor.
    Fix(t, image, memory.pending, a);
  } else if (step.kind == kMirrorKind) {
    if (!t.PointExists(a) || !t.PointExists(b)) return;
    Fix(t, image, memory.pending, a);
    Fix(t, image, memory.pending, b);
    // Every line through both, ascending: those the index holds among the lines through a, then
    // the others as they stand.
    const auto fixListed = [&](int l) {
      if (!ListedOn(t, l, a) || !ListedOn(t, l, b)) return;
      const kernel::IndexList& list = t.lines[static_cast<std::size_t>(l)].points;
      for (int k = 0; k < list.count && k < kernel::kLinePointCapacity; ++k) {
        Fix(t, image, memory.pending, list.entries[static_cast<std::size_t>(k)]);
      }
    };
    const int covered = memory.lines.Cover(e);
    assert((covered == 0 || memory.lines.Matches(t)) && "a line below those a drag makes again changed");
    for (const int l : memory.lines.LinesListing(a)) {
      if (l < covered) fixListed(l);
    }
    for (int l = covered; l <= t.last_line; ++l) fixListed(l);
  } else {
    return;
  }
  FixAntipodes(e, memory, image);
}

}  // namespace sphere
