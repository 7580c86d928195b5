// Points pasted as text in space and on the ball: the numbers of the text three at a time, each
// three one step of a point computed from its coordinates. Every three are read before the first
// point is made, so a paste is taken whole or not at all, and the view follows once at the end.
#include <array>
#include <string>
#include <vector>

#include "engine/object_list_text.h"
#include "kernel/construction_record.h"
#include "kernel/vector3.h"
#include "solidview/geom_q_win.h"
#include "solidview/polyhedral_unit_rules.h"

namespace solidview {

namespace {

constexpr int kPointXYZKind = 422;
constexpr int kMsgNullAxis = 6;
constexpr int kMsgOutOfLabels = 116;

}  // namespace

int TGeomQWin::PastedCoordinatesCheck(const std::vector<std::array<std::string, 3>>& points) {
  if (points.empty()) return engine::kMsgNothingToDo;
  if (static_cast<long>(tables().last_point) + static_cast<long>(points.size()) > engine::kLastPointLimit) {
    return kMsgOutOfLabels;
  }
  kernel::ConstructionRecord scratch{};
  for (const std::array<std::string, 3>& texts : points) {
    if (const int code = StoreStepTexts(scratch, texts); code != 0) return code;
    kernel::Point3 p{0, 0, 0};
    std::array<kernel::Real*, 3> xyz{&p.x, &p.y, &p.z};
    for (std::size_t k = 0; k < 3; ++k) {
      if (const int code = stepEngine.Evaluate(texts[k], *xyz[k]); code > 0) return code;
    }
    // The ball puts each point on the unit sphere: the origin has no place there.
    if (model().Spherical && !kernel::Normalize3(p)) return kMsgNullAxis;
  }
  return 0;
}

int TGeomQWin::MakePastedPoints(std::string_view text) {
  const std::vector<std::string> numbers = engine::PastedNumbers(text);
  std::vector<std::array<std::string, 3>> points;
  for (std::size_t k = 0; k + 3 <= numbers.size(); k += 3) points.push_back({numbers[k], numbers[k + 1], numbers[k + 2]});
  if (const int code = PastedCoordinatesCheck(points); code != 0) return code;

  for (const std::array<std::string, 3>& texts : points) {
    kernel::ConstructionRecord& step = history().BeginStep(kPointXYZKind);
    // Computed from its texts at every replay, as Point > Coordinates makes a "defined position".
    step.operands[0] = kernel::kNoOperand;
    StoreStepTexts(step, texts);
    // Every text was read above, so no step should fail here; one that does is dropped with what
    // it reserved, and the caller takes the whole paste back.
    if (const int result = RunBlockStep(engine::StepEngine::NewStepKept::kWhenMade); result > 0) return result;
  }
  return 0;
}

int TGeomQWin::ImportCoordinatePoints(std::string_view text) {
  StepBlock block = BeginStepBlock();
  const std::size_t steps = history().steps.size();
  const int code = MakePastedPoints(text);
  if (code > 0) {
    RefuseStepBlock(std::move(block));
  } else if (history().steps.size() != steps) {
    wing.pictureValid = 0;
    Update(true);
    FigureChanged();
  }
  return code;
}

}  // namespace solidview
