// Commands of the plane window that act on the whole figure or on the window's settings: point
// coordinates (the axes come on first), the coordinate editor or, in the Poincare disk, centring a
// vertex, autoextend, and the enablers of the equation dialogs and the coordinate editor.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/selected_point_maps.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "engine/visible_point.h"
#include "kernel/construction_record.h"
#include "kernel/number_text.h"
#include "kernel/text_utils.h"
#include "kernel/vector2.h"
#include "platform/message_box.h"
#include "plane/geom_e_win.h"
#include "plane/similarity_copies.h"

namespace plane {

namespace {

constexpr int kCmdPointCoordinates = 789;
constexpr int kStringCenter = 171;
constexpr int kCentreTextChars = 20;
constexpr int kCentreLabels = 10;
// A parameter this close to an end of its segment counts as outside it.
constexpr kernel::Real kSegmentEnd = 1e-16L;
constexpr int kCoordinatePointKind = 122;
// A point at typed coordinates whose texts were too long for two texts keeps them joined, and
// says so in this operand.
constexpr int kLongTextOperand = 8;
// The numbers a motion writes into a point's coordinates: as many decimals as the reals hold.
constexpr int kTypedDecimals = 20;
// How far from where a motion of the whole figure takes it a point may stand after the replay
// (rounding of the constructions in the disk).
constexpr kernel::Real kMoveTolerance = 1e-9L;
// "cannot move with the figure:", naming the point.
constexpr int kMsgCannotMoveWithFigure = 32;

// The two numbers of a point at typed coordinates, or nullopt when either text is not a plain
// number (an expression of sliders or measures).
std::optional<kernel::Point2> TypedNumbers(const kernel::ConstructionRecord& step) {
  std::string x = step.text[0];
  std::string y = step.text[1];
  if (step.operands[kLongTextOperand] != kernel::kNoOperand &&
      static_cast<std::int16_t>(step.operands[kLongTextOperand]) >= 0) {
    const std::vector<std::string> fields = kernel::SplitCommaList(kernel::JoinConstructionText(step), 2);
    x = fields[0];
    y = fields[1];
  }
  const std::optional<kernel::Real> px = kernel::ReadWholeReal(x);
  const std::optional<kernel::Real> py = kernel::ReadWholeReal(y);
  if (!px || !py) return std::nullopt;
  return kernel::Point2{*px, *py};
}

// The numbers to type, in the model the flag names, for a point stored in the window's model.
kernel::Point2 TypedFromStored(const engine::GeometryModel& model, std::uint8_t typedModel, kernel::Point2 p) {
  const bool typedInHalfPlane = typedModel == engine::kTypedInHalfPlane;
  if (!model.Hyperbolic || typedInHalfPlane == static_cast<bool>(model.HalfPlane)) return p;
  if (typedInHalfPlane) {
    engine::DiskToHalfPlane(p);
  } else {
    engine::HalfPlaneToDisk(p);
  }
  return p;
}

}  // namespace

bool TGeomEWin::WindowCommand(int id) {
  switch (id) {
    case kCmdPointCoordinates:
      if (!axes.axesShown) ToggleAxes();
      ShowCoordinateDialog();
      return true;
    case kCmdGridCoordinates:
      if (!hyperbolic) {
        CmGridCoordinates();
      } else if (!halfPlane) {
        CentreVertex();
      }
      return true;
    case kCmdAutoextend: ToggleAutoextend(); return true;
    default: return false;
  }
}

int TGeomEWin::CentreVertex() {
  // The first point of the figure.
  std::string text;
  tables().ListPointNames(text, 1);
  if (AskValue(kStringCenter, kStringCenter, text, kCentreTextChars) != platform::IDOK) return -1;
  engine::FigureTables& t = tables();
  std::array<std::uint16_t, kCentreLabels + 1> named;
  named.fill(0xFFFF);
  if (t.ParsePointList(text, named, kCentreLabels) < 0) return -1;
  const int vertex = named[0];
  if (!t.PointExists(vertex)) return -1;
  // The motion that takes the vertex to the centre (a point where it stands goes exactly there);
  // a second named point then turns the figure about the centre until it lies on the positive x
  // axis.
  const kernel::Point2 from = t.xy[vertex];
  const auto toCentre = [from](kernel::Point2& p) {
    if (p == from) {
      p = {0, 0};
    } else {
      engine::DiskTranslate(from, {0, 0}, {std::span<kernel::Point2>(&p, 1), {}, 0, 0});
    }
  };
  kernel::Real turn = 0;
  const int second = named[1];
  if (second != vertex && t.PointExists(second)) {
    kernel::Point2 p = t.xy[second];
    toCentre(p);
    if (std::hypot(p.x, p.y) > kSegmentEnd) turn = -std::atan2(p.y, p.x);
  }
  const auto motion = [&](kernel::Point2& p) {
    toCentre(p);
    if (turn != 0) engine::RotateDilateSelected(model(), {0, 0}, 1, turn, {std::span<kernel::Point2>(&p, 1), {}, 0, 0});
  };
  // Points at typed coordinates are placed by their numbers, which the motion rewrites, those of
  // steps undone for Redo too; a point whose coordinates are expressions cannot follow.
  std::vector<kernel::ConstructionRecord*> typed;
  for (std::size_t k = 0; k < history().steps.size(); ++k) typed.push_back(&history().StepAt(k));
  for (engine::UndoneStep& undone : history().UndoneSteps()) typed.push_back(&undone.step);
  std::erase_if(typed, [](const kernel::ConstructionRecord* step) { return step->kind != kCoordinatePointKind; });
  std::vector<kernel::ConstructionRecord> typedBefore;
  std::vector<std::array<std::string, 2>> typedAfter;
  for (const kernel::ConstructionRecord* step : typed) {
    std::optional<kernel::Point2> p = TypedNumbers(*step);
    if (!p) {
      Msg(engine::kMsgNothingToDo);
      return -1;
    }
    *p = engine::StoredFromTyped(model(), step->flag, *p);
    motion(*p);
    *p = TypedFromStored(model(), step->flag, *p);
    std::array<std::string, 2> numbers{kernel::FixedText(p->x, 0, kTypedDecimals),
                                       kernel::FixedText(p->y, 0, kTypedDecimals)};
    if (numbers[0].size() > kernel::kConstructionTextFieldChars || numbers[1].size() > kernel::kConstructionTextFieldChars) {
      Msg(engine::kMsgNothingToDo);
      return -1;
    }
    typedBefore.push_back(*step);
    typedAfter.push_back(std::move(numbers));
  }
  // The open lists follow once the figure is made again where the motion took it.
  const ListsHold hold(*this);
  const FigureState state = TakeFigureState(FigureState::kParameters | FigureState::kRevisions);
  const FigurePlaces& before = state.places;
  // A magnified copy that draws its circles by its similarity cannot follow a motion: it takes on
  // the rule of a copy that stays whole, or the figure is left as it was.
  std::vector<kernel::ConstructionRecord*> steps;
  for (std::size_t k = 0; k < history().steps.size(); ++k) steps.push_back(&history().StepAt(k));
  MakeOlderCopiesWhole(stepEngine, steps);
  // A centre a circle of the drawing is drawn about that is no point of the window stands where the
  // model draws the moved circle about, which is not where the motion takes the point: it need not
  // follow, while it stays such a point.
  const std::vector<std::uint8_t> drawingOnlyBefore = engine::PointsOfTheDrawingOnly(t, model());
  std::vector<bool> existed(before.xy.size());
  for (std::size_t i = 0; i < existed.size(); ++i) existed[i] = t.PointExists(static_cast<int>(i));
  std::vector<bool> circleExisted(static_cast<std::size_t>(t.last_circle + 1));
  for (std::size_t c = 0; c < circleExisted.size(); ++c) circleExisted[c] = t.circles[c].exists != 0;
  for (std::size_t k = 0; k < typed.size(); ++k) {
    kernel::ConstructionRecord& step = *typed[k];
    step.operands[kLongTextOperand] = kernel::kNoOperand;
    step.text[0] = typedAfter[k][0];
    step.text[1] = typedAfter[k][1];
    step.text[2].clear();
  }
  MoveWholeFigure(before, [&](kernel::Point2& p, kernel::Point3&) { motion(p); });
  ReplayCarriedFigure(std::vector<std::uint8_t>(existed.begin(), existed.end()));
  // The figure must have moved as one: every point where the motion takes it, every circle still
  // there. A point the replay put elsewhere (its step places it whatever its points do) leaves the
  // figure as it was, and the message names it (or the centre of a circle that went).
  int astray = -1;
  bool whole = t.last_circle + 1 == static_cast<int>(circleExisted.size());
  for (std::size_t c = 0; c < circleExisted.size() && whole; ++c) {
    whole = circleExisted[c] == (t.circles[c].exists != 0);
    if (!whole) astray = t.circles[c].centre;
  }
  const std::vector<std::uint8_t> drawingOnlyAfter = engine::PointsOfTheDrawingOnly(t, model());
  const auto drawingOnly = [&](std::size_t i) {
    return i < drawingOnlyBefore.size() && drawingOnlyBefore[i] != 0 && i < drawingOnlyAfter.size() &&
           drawingOnlyAfter[i] != 0;
  };
  for (std::size_t i = 0; i < before.xy.size() && whole; ++i) {
    const auto k = static_cast<int>(i);
    kernel::Point2 p = before.xy[i];
    motion(p);
    whole = existed[i] == t.PointExists(k) &&
            (!existed[i] || drawingOnly(i) || std::hypot(t.xy[i].x - p.x, t.xy[i].y - p.y) <= kMoveTolerance);
    if (!whole) astray = k;
  }
  if (!whole) {
    for (std::size_t k = 0; k < typed.size(); ++k) *typed[k] = typedBefore[k];
    PutFigureState(state);
    ReplayConstruction(true);
    // The message names a point the user sees in the figure as it stands again: for a point of
    // the drawing only, a point on the circle drawn about it.
    std::string name;
    if (astray >= 0 && astray < static_cast<int>(before.xy.size())) {
      t.GetPointName(engine::VisiblePointFor(t, model(), astray), name);
    }
    wing.pictureValid = 0;
    Invalidate(false);
    MsgNaming(kMsgCannotMoveWithFigure, name);
    return -1;
  }
  SetModified();
  wing.pictureValid = 0;
  Invalidate(false);
  return vertex;
}

void TGeomEWin::ToggleAutoextend() {
  autoExtend = !autoExtend;
  if (!autoExtend) {
    // Points on segments go back inside them.
    engine::FigureTables& t = tables();
    for (int i = 0; i <= t.last_point; ++i) {
      engine::PointAttrRecord& attr = t.attrs[i];
      if (attr.words[0] >= 0 && (attr.value < kSegmentEnd || attr.value > 1 - kSegmentEnd)) attr.value = 0.5L;
    }
    ReplayConstruction(true);
  }
  SetupMenuChecks(false);
  wing.pictureValid = 0;
  Invalidate(false);
}

}  // namespace plane
