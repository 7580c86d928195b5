/*
 * Prunes colour and opacity steps from a history list without changing the model a replay builds.
 * LaterSteps collects, from the end backwards, what later steps recolour or reset, and Supersede
 * tests one step against that collection. RemoveSupersededSteps and RemoveTogglePairs mark steps,
 * then EraseMarked compacts the list in a single pass. Neither remover ever marks step 0.
 * MarkAfterRemoval moves a block mark, given as a sequence number, onto the compacted list.
 */
#include "solid/extra_steps.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace solid {

namespace {

constexpr int kFaceColourKind = 381;
constexpr int kFillKind = 382;
constexpr int kAllFacesColourKind = 383;
constexpr int kOpacityKind = 384;
constexpr int kPenKind = 385;
constexpr int kAllTransparentKind = 386;

int FirstOperand(const kernel::ConstructionRecord& step) {
  // Operand 0 is read as signed 16 bits, so stored values above 32767 become negative.
  return static_cast<std::int16_t>(step.operands[0]);
}

// What the steps after a point of the history do, gathered from the end backwards.
struct LaterSteps {
  bool allFacesColour = false;
  bool allTransparent = false;
  std::set<int> faceColours, fills, pens;  // by operand 0

  bool Supersede(const kernel::ConstructionRecord& s) const {
    const int o = FirstOperand(s);
    switch (s.kind) {
      case kFaceColourKind: return o < 0 && (allFacesColour || faceColours.contains(o));
      case kFillKind: return o < 0 && fills.contains(o);
      case kPenKind: return o < 0 && pens.contains(o);
      // Only a later step of the same kind counts here; a later kind 386 does not supersede this
      // step.
      case kAllFacesColourKind: return allFacesColour;
      // A face toggle (flag 0) is undone by a later all-transparent step; a curve or surface
      // toggle is not, because that step sets faces only.
      case kOpacityKind: return s.flag == 0 && allTransparent;
      case kAllTransparentKind: return allTransparent;
      default: return false;
    }
  }

  // Opacity toggles are not recorded, because no case in Supersede reads them.
  void Add(const kernel::ConstructionRecord& t) {
    const int o = FirstOperand(t);
    switch (t.kind) {
      case kFaceColourKind: faceColours.insert(o); break;
      case kFillKind: fills.insert(o); break;
      case kPenKind: pens.insert(o); break;
      case kAllFacesColourKind: allFacesColour = true; break;
      case kAllTransparentKind: allTransparent = true; break;
      default: break;
    }
  }
};

// Erases the marked steps, keeping the order of the others; the number erased.
int EraseMarked(StepList& steps, const std::vector<bool>& marked) {
  std::size_t kept = 0;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    if (marked[k]) continue;
    // Steps move forward only once a gap has opened, so kept steps keep their order; the leftover
    // tail is erased afterwards.
    if (kept != k) steps[kept] = std::move(steps[k]);
    ++kept;
  }
  const int erased = static_cast<int>(steps.size() - kept);
  steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(kept), steps.end());
  return erased;
}

}  // namespace

bool IsSupersededStep(const StepList& steps, std::size_t at) {
  if (at >= steps.size()) return false;
  LaterSteps later;
  // The later set is rebuilt on each call, which costs time in proportion to the steps after at.
  for (std::size_t k = at + 1; k < steps.size(); ++k) later.Add(steps[k]);
  return later.Supersede(steps[at]);
}

int RemoveSupersededSteps(StepList& steps) {
  std::vector<bool> marked(steps.size(), false);
  LaterSteps later;
  // Stops at k = 1 so step 0 is never marked; Supersede runs before Add, so each step is judged
  // only against the steps after it.
  for (std::size_t k = steps.size(); k-- > 1;) {
    marked[k] = later.Supersede(steps[k]);
    later.Add(steps[k]);
  }
  return EraseMarked(steps, marked);
}

int RemoveTogglePairs(StepList& steps) {
  std::vector<bool> marked(steps.size(), false);
  // The unpaired toggle of each element so far, by operand 0 and flag byte.
  std::map<std::pair<int, int>, std::size_t> open;
  for (std::size_t k = 1; k < steps.size(); ++k) {
    const kernel::ConstructionRecord& step = steps[k];
    if (step.kind == kAllFacesColourKind || step.kind == kAllTransparentKind) {
      // An all-faces step forgets the open face toggles (flag 0), so a face toggle before it never
      // pairs with one after it; curve and surface toggles stay open.
      std::erase_if(open, [](const auto& entry) { return entry.first.second == 0; });
      continue;
    }
    if (step.kind != kOpacityKind) continue;
    // The key pairs operand 0 with the flag byte, so a face and a surface with equal operand 0
    // never pair.
    const std::pair<int, int> key{FirstOperand(step), step.flag};
    const auto found = open.find(key);
    if (found == open.end()) {
      open.emplace(key, k);
      continue;
    }
    // Both toggles are dropped; the next equal toggle opens a new pair.
    marked[found->second] = true;
    marked[k] = true;
    open.erase(found);
  }
  return EraseMarked(steps, marked);
}

int MarkAfterRemoval(const StepList& kept, int mark) {
  if (mark < 0) return mark;
  int at = -1;
  for (const kernel::ConstructionRecord& step : kept) {
    // The early break relies on kept being in ascending sequence order; at ends at the last kept
    // step whose sequence is at most mark. Example: sequences 0, 2, 5 with mark 4 give 1.
    if (step.sequence > mark) break;
    ++at;
  }
  return at;
}

}  // namespace solid
