#include "plane/whole_figure_motion.h"

#include <cmath>
#include <optional>
#include <span>

#include "engine/drawn_circles.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "engine/step_marks.h"
#include "engine/visible_point.h"
#include "kernel/number_text.h"
#include "kernel/text_utils.h"
#include "plane/geom_d_win.h"
#include "plane/similarity_copies.h"

namespace plane {

namespace {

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

bool WholeFigureMotion::Begin(TGeomDWin& window) {
  window_ = &window;
  engine::FigureTables& t = window.tables();
  engine::StepHistory& h = window.history();
  const engine::GeometryModel& model = window.model();
  // Points at typed coordinates are placed by their numbers, which the motion rewrites, those of
  // steps undone for Redo too; a point whose coordinates are expressions cannot follow.
  typed_.clear();
  unfollowed_ = -1;
  begun_ = false;
  const auto take = [&](kernel::ConstructionRecord& step, int made) {
    if (step.kind != kCoordinatePointKind) return true;
    const std::optional<kernel::Point2> p = TypedNumbers(step);
    if (!p) {
      unfollowed_ = made;
      return false;
    }
    typed_.push_back({&step, step, engine::StoredFromTyped(model, step.flag, *p)});
    return true;
  };
  const std::vector<engine::StepEnds>& ends = window.stepEngine.ends;
  for (std::size_t k = 0; k < h.steps.size(); ++k) {
    const int made = k < ends.size() ? ends[k].points : -1;
    if (!take(h.StepAt(k), made)) return false;
  }
  for (engine::UndoneStep& undone : h.UndoneSteps()) {
    if (!take(undone.step, -1)) return false;
  }
  state_ = window.TakeFigureState(FigureState::kParameters | FigureState::kRevisions);
  begun_ = true;
  // A magnified copy that draws its circles by its similarity cannot follow a motion: it takes on
  // the rule of a copy that stays whole, or the figure is put back as it was.
  std::vector<kernel::ConstructionRecord*> steps;
  for (std::size_t k = 0; k < h.steps.size(); ++k) steps.push_back(&h.StepAt(k));
  MakeOlderCopiesWhole(window.stepEngine, steps);
  // A centre a circle of the drawing is drawn about that is no point of the window stands where the
  // model draws the moved circle about, which is not where the motion takes the point: it need not
  // follow, while it stays such a point.
  drawingOnly_ = engine::PointsOfTheDrawingOnly(t, model);
  existed_.assign(state_.places.xy.size(), 0);
  for (std::size_t i = 0; i < existed_.size(); ++i) existed_[i] = t.PointExists(static_cast<int>(i)) ? 1 : 0;
  circleExisted_.assign(static_cast<std::size_t>(t.last_circle + 1), false);
  for (std::size_t c = 0; c < circleExisted_.size(); ++c) circleExisted_[c] = t.circles[c].exists != 0;
  return true;
}

bool WholeFigureMotion::Place(const Motion& motion) {
  const engine::GeometryModel& model = window_->model();
  std::vector<std::array<std::string, 2>> numbers;
  for (const Typed& typed : typed_) {
    kernel::Point2 p = typed.stored;
    motion(p);
    // A point the motion leaves where it stood keeps its numbers as typed.
    if (p == typed.stored) {
      numbers.push_back({typed.before.text[0], typed.before.text[1]});
      continue;
    }
    p = TypedFromStored(model, typed.step->flag, p);
    numbers.push_back({kernel::FixedText(p.x, 0, kTypedDecimals), kernel::FixedText(p.y, 0, kTypedDecimals)});
    if (numbers.back()[0].size() > kernel::kConstructionTextFieldChars ||
        numbers.back()[1].size() > kernel::kConstructionTextFieldChars) {
      return false;
    }
  }
  for (std::size_t k = 0; k < typed_.size(); ++k) {
    kernel::ConstructionRecord& step = *typed_[k].step;
    if (numbers[k][0] == typed_[k].before.text[0] && numbers[k][1] == typed_[k].before.text[1]) {
      step = typed_[k].before;
      continue;
    }
    step.operands[kLongTextOperand] = kernel::kNoOperand;
    step.text[0] = numbers[k][0];
    step.text[1] = numbers[k][1];
    step.text[2].clear();
  }
  window_->MoveWholeFigure(state_.places, [&motion](kernel::Point2& p, kernel::Point3&) { motion(p); });
  return true;
}

bool WholeFigureMotion::Move(const Motion& motion) {
  if (!Place(motion)) return false;
  window_->ReplayCarriedFigure(existed_);
  return true;
}

int WholeFigureMotion::Astray(const Motion& motion) const {
  if (unfollowed_ >= 0 || !begun_) return unfollowed_;
  const engine::FigureTables& t = window_->tables();
  if (t.last_circle + 1 != static_cast<int>(circleExisted_.size())) return t.last_circle >= 0 ? t.circles[0].centre : 0;
  for (std::size_t c = 0; c < circleExisted_.size(); ++c) {
    if (circleExisted_[c] != (t.circles[c].exists != 0)) return t.circles[c].centre;
  }
  const std::vector<std::uint8_t> drawingOnlyAfter = engine::PointsOfTheDrawingOnly(t, window_->model());
  const auto drawingOnly = [&](std::size_t i) {
    return i < drawingOnly_.size() && drawingOnly_[i] != 0 && i < drawingOnlyAfter.size() && drawingOnlyAfter[i] != 0;
  };
  const std::vector<kernel::Point2>& before = state_.places.xy;
  for (std::size_t i = 0; i < existed_.size(); ++i) {
    const auto k = static_cast<int>(i);
    if ((existed_[i] != 0) != t.PointExists(k)) return k;
    if (existed_[i] == 0 || drawingOnly(i)) continue;
    kernel::Point2 p = before[i];
    motion(p);
    if (!(std::hypot(t.xy[i].x - p.x, t.xy[i].y - p.y) <= kMoveTolerance)) return k;
  }
  return -1;
}

bool WholeFigureMotion::Carry(TGeomDWin& window, const Motion& motion) {
  if (!Begin(window)) {
    Refuse(unfollowed_);
    return false;
  }
  if (!Move(motion)) {
    Refuse(-1);
    return false;
  }
  if (const int astray = Astray(motion); astray >= 0) {
    Refuse(astray);
    return false;
  }
  return true;
}

void WholeFigureMotion::PutBack() {
  if (!begun_) return;
  for (const Typed& typed : typed_) *typed.step = typed.before;
  window_->PutFigureState(state_);
  window_->ReplayConstruction(true);
}

void WholeFigureMotion::Refuse(int astray) {
  if (window_ == nullptr) return;
  if (begun_) PutBack();
  engine::FigureTables& t = window_->tables();
  // The message names a point the user sees in the figure as it stands again: for a point of the
  // drawing only, a point on the circle drawn about it.
  std::string name;
  if (astray >= 0 && astray <= t.last_point) t.GetPointName(engine::VisiblePointFor(t, window_->model(), astray), name);
  window_->wing.pictureValid = 0;
  window_->Invalidate(false);
  if (name.empty()) {
    window_->Msg(engine::kMsgNothingToDo);
  } else {
    window_->MsgNaming(kMsgCannotMoveWithFigure, name);
  }
}

}  // namespace plane
