#include "plane/command_enablers.h"

#include <algorithm>

namespace plane {

const PlaneCommandEnabler* FindPlaneCommandEnabler(int command) {
  const auto* row = std::find_if(kPlaneCommandEnablers.begin(), kPlaneCommandEnablers.end(),
                                 [command](const PlaneCommandEnabler& r) { return r.command == command; });
  return row == kPlaneCommandEnablers.end() ? nullptr : row;
}

namespace {

bool FactHolds(FigureFact fact, const FigureHoldings& h) {
  switch (fact) {
    case FigureFact::kNone: return true;
    case FigureFact::kHistory: return h.history;
    case FigureFact::kTextItems: return h.textItems;
    case FigureFact::kLastRepeat: return h.lastRepeat;
    case FigureFact::kRandomize: return h.randomize;
    // A polygon's sides, a circle or a conic.
    case FigureFact::kSomethingToFill: return h.lines >= 3 || h.circles >= 1 || h.curves >= 1;
    case FigureFact::kNotHalfPlane: return !h.halfPlane;
    case FigureFact::kNever: return false;
  }
  return false;
}

}  // namespace

bool FigureMeets(const FigureNeeds& needs, const FigureHoldings& h) {
  return h.points >= needs.points && h.lines >= needs.lines && h.circles >= needs.circles &&
         h.curves >= needs.curves && FactHolds(needs.fact, h);
}

}  // namespace plane
