/*
 * Finds a command's row in an enabler table and checks what a figure holds against one set of
 * needs. FindCommandEnabler scans the table in order. FigureMeets requires every count to be
 * reached and then the row's single fact to hold, as FactHolds works it out.
 */
#include "engine/command_needs.h"

#include <algorithm>

#include "engine/figure_tables.h"

namespace engine {

const CommandEnabler* FindCommandEnabler(std::span<const CommandEnabler> table, int command) {
  const auto row =
      std::find_if(table.begin(), table.end(), [command](const CommandEnabler& r) { return r.command == command; });
  // The first row for the command wins, and any later duplicate is never seen.
  return row == table.end() ? nullptr : &*row;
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
    case FigureFact::kLineLeft: return h.lineLeft;
    case FigureFact::kAxesShown: return h.axesShown;
    case FigureFact::kUnit: return h.unit;
    case FigureFact::kPointExists: return h.pointExists;
    case FigureFact::kSomethingToBounceOff: return h.lines >= 1 || h.circles >= 1 || h.drawnConics >= 1;
    case FigureFact::kLineOrTwoPoints: return h.lines >= 1 || h.points >= 2;
    // circles is the last index plus one, so with circles equal to kLastCircleLimit the next
    // circle still fits at index kLastCircleLimit.
    case FigureFact::kRoomForACircle: return h.circles <= kLastCircleLimit;
    case FigureFact::kCircleListed: return h.circleListed;
    case FigureFact::kLineProposed: return h.lineProposed;
    case FigureFact::kTwoLinesProposed: return h.twoLinesProposed;
    case FigureFact::kLineAndPointProposed: return h.lineAndPointProposed;
    case FigureFact::kLineAndItsPointProposed: return h.lineAndItsPointProposed;
    case FigureFact::kNever: return false;
  }
  // Reached only by a value outside the named enumerators, which is never offered.
  return false;
}

}  // namespace

bool FigureMeets(const FigureNeeds& needs, const FigureHoldings& h) {
  // Default needs (all zero counts and kNone) are met by any figure, which is how a row with no
  // needs offers its command.
  return h.points >= needs.points && h.lines >= needs.lines && h.circles >= needs.circles &&
         h.curves >= needs.curves && h.faces >= needs.faces && h.curvedElements >= needs.curvedElements &&
         FactHolds(needs.fact, h);
}

}  // namespace engine
