// The commands of the Units menu that make unit and random figures, and Edit > Randomize.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/step_engine.h"
#include "kernel/random.h"
#include "plane/geom11_win.h"
#include "shell/file_msg_win.h"

namespace plane {

namespace {

// Menu command ids handled in OnCommand.
constexpr int kCmdRandomize = 720;
constexpr int kCmdRandomTriangle = 712;
constexpr int kCmdRandomCircle = 706;
constexpr int kCmdInscribedPolygon = 714;
constexpr int kCmdConvexPolygon = 715;
constexpr int kCmdIsoscelesTriangle = 873;
constexpr int kCmdRightTriangle = 713;
constexpr int kCmdKite = 722;
constexpr int kCmdRhombus = 875;

// Step kinds of the random figures.
constexpr int kKindRandomCircle = 54;
constexpr int kKindRandomTriangle = 60;
constexpr int kKindRandomPolygon = 62;
constexpr int kKindRandomRightTriangle = 61;
constexpr int kKindRandomKite = 65;
constexpr int kKindRandomIsoscelesTriangle = 73;
constexpr int kKindRandomRhombus = 75;

// Resource string ids for the prompt asking for the number of sides.
constexpr int kStringInput = 5;
constexpr int kStringSides = 236;

}  // namespace

// Returns the new record so callers can fill its operands and flag before RunUnitStep runs it.
kernel::ConstructionRecord& TGeom11Win::BeginUnitStep(int kind) {
  kernel::ConstructionRecord& step = history().BeginStep(static_cast<kernel::StepKind>(kind));
  SetStepAttributes(3);
  return step;
}

int TGeom11Win::RunUnitStep() {
  const int result = RunNewStep();
  // A positive result is shown, and the menu checks are refreshed whatever the result.
  if (result > 0) Msg(result);
  SetupMenuChecks(false);
  return result;
}

int TGeom11Win::RandomFigure(int kind, bool snap) {
  BeginUnitStep(kind);
  const int result = RunUnitStep();
  // The figure is snapped only when asked for and only when the step did not fail.
  if (snap && result <= 0) SnapNewFigure();
  return result;
}

void TGeom11Win::SnapNewFigure() {
  const engine::FigureTables& t = tables();
  // Copies the places of points 0 through last_point before snapping. The reference t sees the
  // snapped places afterwards for the comparison.
  const std::vector<kernel::Point2> before(t.xy.begin(), t.xy.begin() + (t.last_point + 1));
  SnapToLattice(-1);
  const bool moved = !std::equal(before.begin(), before.end(), t.xy.begin(),
                                 [](const kernel::Point2& a, const kernel::Point2& b) { return a.x == b.x && a.y == b.y; });
  // The construction is replayed and redrawn only when snapping moved some point by an exact
  // comparison of coordinates.
  if (!moved) return;
  ReplayConstruction(true);
  wing.pictureValid = 0;
  Invalidate(false);
}

void TGeom11Win::RandomPolygon(int convex) {
  const engine::FigureTables& t = tables();
  // The default count of sides is 5, 6 or 7. The user may enter from 3 up to the lines still free.
  int n = kernel::Rand31() % 3 + 5;
  const int result = AskIntInRange(kStringInput, kStringSides, 3, engine::kLastLineLimit - t.last_line, n, false);
  if (result == shell::kAskCancelled) return;
  if (result != 0) {
    Msg(result);
    return;
  }
  // The point room is checked after the count is known, before any step is begun.
  if (t.last_point + n > engine::kLastPointLimit) {
    Msg(engine::kMsgCouldNotFind);
    return;
  }
  kernel::ConstructionRecord& step = BeginUnitStep(kKindRandomPolygon);
  step.operands[0] = static_cast<std::uint16_t>(n);
  step.flag = static_cast<std::uint8_t>(convex != 0);
  // Only the convex polygon is snapped, and only after a step that did not fail.
  if (RunUnitStep() <= 0 && convex != 0) SnapNewFigure();
}

void TGeom11Win::Randomize() {
  // building is set only for the length of the replay, which is run with false.
  stepEngine.building = 1;
  ReplayConstruction(false);
  stepEngine.building = 0;
  SetModified();
  Update(true);
  Invalidate(false);
}

bool TGeom11Win::OnCommand(int id) {
  // The first handler that claims the id ends the dispatch.
  if (TransformCommand(id) || HistoryCommand(id) || UnitDialogCommand(id)) return true;
  switch (id) {
    case kCmdRandomTriangle: RandomFigure(kKindRandomTriangle, true); return true;
    case kCmdRandomCircle:
      // The circle room is checked before the step, so a full table gives kMsgNoMoreRoom and
      // nothing is begun.
      if (tables().last_circle >= engine::kLastCircleLimit) {
        Msg(engine::kMsgNoMoreRoom);
      } else {
        RandomFigure(kKindRandomCircle, true);
      }
      return true;
    case kCmdIsoscelesTriangle: RandomFigure(kKindRandomIsoscelesTriangle); return true;
    case kCmdRightTriangle: RandomFigure(kKindRandomRightTriangle); return true;
    case kCmdKite: RandomFigure(kKindRandomKite); return true;
    case kCmdRhombus: RandomFigure(kKindRandomRhombus); return true;
    case kCmdInscribedPolygon: RandomPolygon(0); return true;
    case kCmdConvexPolygon: RandomPolygon(1); return true;
    case kCmdRandomize: Randomize(); return true;
    default:
      // Ids no handler here takes go through these in order and finally to TGeom10Win.
      return AnimMeasCommand(id) || TracingCommand(id) || ObjectDialogCommand(id) || TGeom10Win::OnCommand(id);
  }
}

engine::FigureHoldings TGeom11Win::ReadHoldings(engine::FactsAsked asked) const {
  engine::FigureHoldings h = TGeom10Win::ReadHoldings(asked);
  const std::array<int, 4> curves = CountCurveLists();
  // All four curve lists are counted.
  h.curves = curves[0] + curves[1] + curves[2] + curves[3];
  // Set when any of the three text lists has an entry.
  h.textItems = !textItems.measurements.empty() || !textItems.plain.empty() || !textItems.evaluated.empty();
  h.lastRepeat = history().LastStepRepeatable();
  h.randomize = stepEngine.randomize_allowed != 0;
  // The half-plane flag counts only in the hyperbolic model.
  h.halfPlane = model().Hyperbolic && model().HalfPlane;
  h.axesShown = axes.axesShown != 0;
  // The two lists of conics drawn from points: through three points and about two foci.
  h.drawnConics = curves[0] + curves[1];
  return h;
}

}  // namespace plane
