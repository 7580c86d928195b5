#pragma once
// The order of the points listed on a line of the plane: a new point goes before the first listed
// point that lies further along the line than it, seen from the first listed point towards the
// last, and after them all when none does. A replay lists every point placed on a segment again;
// while it runs, the order of a line of more than a few points is kept from one entry to the next:
// for each listed point the furthest reach along the line of the points up to it, rounded to a
// double. A point goes where it went the last time it was entered when the reaches on either side
// of that place say so (a replay of a figure that did not move), else where halving the reaches
// finds; only where a rounded reach ties with the point's rounded key are extended keys compared.
// A list entered this way is the one a walk from the start of the list gives, bit for bit.
//
// The orders are kept only within a Scope (the steps of a replay, a new step), and what is kept of
// a line holds while the line lists what it listed after its last entry and no listed point has
// moved: whoever moves points that may be listed within a scope (a replay from a step, a step that
// moves points it did not make, a step put back onto its own places) calls Forget; a list that
// changed otherwise is seen at the next entry. Outside a scope every entry walks the list.
//
// Where the step that enters a point asks for it (AfterPointsAtItsPlace), the point goes after the
// listed points that stand at its place to rounding (a taxicab distance below 1e-13): the older
// first, whichever way the rounding of the places falls.

#include <array>
#include <cstdint>
#include <vector>

#include "kernel/line_circle_records.h"
#include "kernel/real.h"

namespace engine {

class LineOrders {
 public:
  LineOrders() = default;
  // A copy of the tables knows nothing of the orders yet; it finds them again at its next entry.
  LineOrders(const LineOrders& /*other*/) {}
  LineOrders& operator=(const LineOrders& /*other*/) {
    Forget();
    return *this;
  }

  // While it lasts, the orders are kept from one entry to the next; none kept before is used.
  class Scope {
   public:
    explicit Scope(LineOrders& orders) : orders_(orders) {
      orders_.Forget();
      ++orders_.scopes_;
    }
    ~Scope() {
      --orders_.scopes_;
      orders_.Forget();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    LineOrders& orders_;
  };

  // Points may have moved: no order kept so far is used again.
  void Forget() {
    if (++era_ == 0) {
      known_.clear();
      era_ = 1;
    }
  }

  // Enters point p into the list of line `line` (at least one entry, room for one more) at its place
  // along the line.
  void Enter(const std::vector<kernel::Point2>& xy, kernel::IndexList& list, int line, int p);

  // Whether the points entered go after the listed points standing at their places: the rule of the
  // step that enters them, while a RuleScope lasts.
  bool AfterPointsAtItsPlace() const { return after_points_at_place_; }
  class RuleScope {
   public:
    RuleScope(LineOrders& orders, bool afterPointsAtItsPlace)
        : orders_(orders), was_(orders.after_points_at_place_) {
      orders_.after_points_at_place_ = afterPointsAtItsPlace;
    }
    ~RuleScope() { orders_.after_points_at_place_ = was_; }
    RuleScope(const RuleScope&) = delete;
    RuleScope& operator=(const RuleScope&) = delete;

   private:
    LineOrders& orders_;
    bool was_;
  };

 private:
  struct Known {
    std::uint32_t era = 0;  // 0: nothing known
    kernel::IndexList list;
    // reach[k]: the largest key along the line among entries 0..k (an entry whose key is no
    // number reaches nowhere), rounded to a double: a comparison with a rounded key that is not a
    // tie is the extended one's, and half as many bytes move when a point goes in.
    std::array<double, kernel::kLinePointCapacity> reach{};
  };

  std::vector<Known> known_;
  std::vector<std::uint8_t> places_;  // per point: where it was entered last
  std::uint32_t era_ = 1;
  int scopes_ = 0;  // the scopes open
  bool after_points_at_place_ = false;
};

// Moves the entry at `position` of the list, point p, past the entries after it that stand at p's
// place to rounding; the position it ends at.
int PassPointsAtItsPlace(const std::vector<kernel::Point2>& xy, kernel::IndexList& list, int position);

}  // namespace engine
