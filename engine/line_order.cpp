#include "engine/line_order.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

#include "kernel/vector2.h"

namespace engine {

namespace {

using kernel::Point2;
using kernel::Real;

// The direction from the first listed point to the last, whose products with a point's
// coordinates order the points along the line.
struct Along {
  Real dx;
  Real dy;
  Real Key(const Point2& q) const { return dx * q.x + dy * q.y; }
};

Along AlongList(const std::vector<Point2>& xy, const kernel::IndexList& list, int n) {
  const Point2& first = xy[list.entries[0]];
  const Point2& last = xy[list.entries[static_cast<std::size_t>(n - 1)]];
  return {last.x - first.x, last.y - first.y};
}

// The place a walk from the start of the list finds: the first entry further along than key.
int WalkedPosition(const std::vector<Point2>& xy, const kernel::IndexList& list, int n, const Along& along, Real key) {
  for (int k = 0; k < n; ++k) {
    if (along.Key(xy[list.entries[static_cast<std::size_t>(k)]]) > key) return k;
  }
  return n;
}

// Lists as short as this are walked in one pass with no branch on the comparisons: where the first
// further point lies is as good as random, and a wrong guess, found out only at the end of a chain
// of extended products, costs more than the whole walk. Longer ones keep their order.
constexpr int kShortList = 12;

// Enters p into a short list: every entry from the first further point on moves up one place, the
// one carried taking its place, the entries chosen by masks. The position p took.
int EnterIntoShortList(const std::vector<Point2>& xy, kernel::IndexList& list, int n, const Along& along, int p) {
  const Real key = along.Key(xy[static_cast<std::size_t>(p)]);
  unsigned carried = static_cast<std::uint16_t>(p);
  unsigned further = 0;  // all bits set from the first point further along than p on
  int position = n;      // less one for each entry from the first further point on
  for (int k = 0; k < n; ++k) {
    const unsigned entry = list.entries[static_cast<std::size_t>(k)];
    further |= 0u - static_cast<unsigned>(along.Key(xy[entry]) > key);
    list.entries[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>((carried & further) | (entry & ~further));
    carried = (entry & further) | (carried & ~further);
    position -= static_cast<int>(further & 1u);
  }
  list.entries[static_cast<std::size_t>(n)] = static_cast<std::uint16_t>(carried);
  list.count = static_cast<std::int16_t>(n + 1);
  return position;
}

// The first place whose reach goes further than key, from the reaches rounded to doubles (rounding
// keeps their order): where a rounded reach lies above or below the rounded key, so does the
// extended one. Where they are equal, every entry before the tie reaches less far than key, so the
// first entry of the tie whose own extended key goes further than key is the place.
int PlaceByReach(const std::vector<Point2>& xy, const kernel::IndexList& list, int n, const Along& along,
                 const double* reach, Real key) {
  const double rounded = static_cast<double>(key);
  const int below = static_cast<int>(std::lower_bound(reach, reach + n, rounded) - reach);
  const int further = static_cast<int>(std::upper_bound(reach, reach + n, rounded) - reach);
  for (int k = below; k < further; ++k) {
    if (along.Key(xy[list.entries[static_cast<std::size_t>(k)]]) > key) return k;
  }
  return further;
}

// Points closer than this, by taxicab distance, stand at one place.
constexpr Real kOnePlace = static_cast<Real>(1e-13);

}  // namespace

namespace {

// Whether q stands at the place `at`, to rounding.
bool AtOnePlace(const Point2& q, const Point2& at) { return kernel::TaxiDist2(q, at) < kOnePlace; }

// PassPointsAtItsPlace once the entry after the one at `position` stands at its place: rare enough
// to keep out of the entries' way.
[[gnu::noinline]] int PassFrom(const std::vector<Point2>& xy, kernel::IndexList& list, int position, int n) {
  std::uint16_t* const entries = list.entries.data();
  const std::uint16_t p = entries[position];
  // The points do not move while their entries do: p's place is read where it stands.
  const Point2& at = xy[p];
  do {
    entries[position] = entries[position + 1];
    ++position;
  } while (position + 1 < n && AtOnePlace(xy[entries[position + 1]], at));
  entries[position] = p;
  return position;
}

// The position p, entered at `position` of a list of n entries, ends at: past the entries after it
// that stand at its place. Most stand elsewhere, which the first test tells.
inline int PassIfAtItsPlace(const std::vector<Point2>& xy, kernel::IndexList& list, int position, int n) {
  const auto at = static_cast<std::size_t>(position);
  if (position + 1 >= n || !AtOnePlace(xy[list.entries[at + 1]], xy[list.entries[at]])) return position;
  return PassFrom(xy, list, position, n);
}

}  // namespace

int PassPointsAtItsPlace(const std::vector<Point2>& xy, kernel::IndexList& list, int position) {
  const int n = std::min<int>(list.count, kernel::kLinePointCapacity);
  if (position < 0) return position;
  return PassIfAtItsPlace(xy, list, position, n);
}

void LineOrders::Enter(const std::vector<Point2>& xy, kernel::IndexList& list, int line, int p) {
  const int n = list.count;
  if (n == 2) {
    // A segment's first point mostly goes between its ends, as a branch foresees. Each coordinate
    // is read once: extended reals are slow to load.
    const std::uint16_t first = list.entries[0];
    const std::uint16_t last = list.entries[1];
    const Real fx = xy[first].x;
    const Real fy = xy[first].y;
    const Real lx = xy[last].x;
    const Real ly = xy[last].y;
    const Along along{lx - fx, ly - fy};
    const Real key = along.Key(xy[static_cast<std::size_t>(p)]);
    const int position = along.Key({fx, fy}) > key ? 0 : along.Key({lx, ly}) > key ? 1 : 2;
    list.entries[static_cast<std::size_t>(position)] = static_cast<std::uint16_t>(p);
    list.entries[position == 0 ? 1u : 0u] = first;
    list.entries[position == 2 ? 1u : 2u] = last;
    list.count = 3;
    // Only a point with listed points after it may pass them.
    if (after_points_at_place_) PassIfAtItsPlace(xy, list, position, 3);
    return;
  }
  const Along along = AlongList(xy, list, n);
  if (n <= kShortList) {
    const int position = EnterIntoShortList(xy, list, n, along, p);
    if (after_points_at_place_) PassIfAtItsPlace(xy, list, position, n + 1);
    return;
  }
  const auto entries = list.entries.begin();
  if (scopes_ == 0) {
    const int position = WalkedPosition(xy, list, n, along, along.Key(xy[static_cast<std::size_t>(p)]));
    std::copy_backward(entries + position, entries + n, entries + n + 1);
    list.entries[static_cast<std::size_t>(position)] = static_cast<std::uint16_t>(p);
    list.count = static_cast<std::int16_t>(n + 1);
    if (after_points_at_place_) PassIfAtItsPlace(xy, list, position, n + 1);
    return;
  }
  if (known_.size() <= static_cast<std::size_t>(line)) known_.resize(static_cast<std::size_t>(line) + 1);
  Known& known = known_[static_cast<std::size_t>(line)];
  const bool kept = known.era == era_ && known.list.count == n && std::equal(entries, entries + n, known.list.entries.begin());
  if (!kept) {
    Real reach = -std::numeric_limits<Real>::infinity();
    for (int k = 0; k < n; ++k) {
      const Real key = along.Key(xy[list.entries[static_cast<std::size_t>(k)]]);
      if (key > reach) reach = key;
      known.reach[static_cast<std::size_t>(k)] = static_cast<double>(reach);
    }
  }
  const Real key = along.Key(xy[static_cast<std::size_t>(p)]);
  const double rounded = static_cast<double>(key);
  const double* reach = known.reach.data();
  // The first place whose reach goes further than p: the one it took last time when the rounded
  // reaches before and at that place say so, else where halving them finds.
  if (places_.size() <= static_cast<std::size_t>(p)) places_.resize(static_cast<std::size_t>(p) + 1);
  std::uint8_t& place = places_[static_cast<std::size_t>(p)];
  int position = place;
  if (position > n || (position > 0 && !(reach[position - 1] < rounded)) || (position < n && !(reach[position] > rounded))) {
    position = PlaceByReach(xy, list, n, along, reach, key);
  }
  place = static_cast<std::uint8_t>(position);
  assert(position == WalkedPosition(xy, list, n, along, key) && "a listed point moved and its line's order was kept");
  std::copy_backward(entries + position, entries + n, entries + n + 1);
  list.entries[static_cast<std::size_t>(position)] = static_cast<std::uint16_t>(p);
  list.count = static_cast<std::int16_t>(n + 1);
  // A new first or last point turns the direction the order was read along; a point that went past
  // points at its place leaves reaches that are not its own.
  const bool passed = after_points_at_place_ && PassIfAtItsPlace(xy, list, position, n + 1) != position;
  if (position == 0 || position == n || passed) {
    known.era = 0;
    return;
  }
  // The points before p reach no further than it and the next one further: p's reach is its own
  // key, and the others' stay.
  std::copy_backward(known.reach.begin() + position, known.reach.begin() + n, known.reach.begin() + n + 1);
  known.reach[static_cast<std::size_t>(position)] = rounded;
  known.list = list;
  known.era = era_;
}

}  // namespace engine
