// The two layers of a drag's picture on the ball: what the drag moves and what stays.
#include <algorithm>

#include "sphere/geom_s_win.h"

namespace sphere {

void TGeomSWin::MarkMovingObjects(std::span<const int> positions, std::span<const std::uint16_t> moved) {
  moving.Mark(stepEngine.ends, positions, moved);
  MarkMovingFills();
}

engine::DragSteps TGeomSWin::PressDrag(std::span<const std::uint16_t> moved) {
  engine::DragSteps steps = FindDragSteps(moved);
  moving.Take(dragSteps());
  MarkMovingFills();
  return steps;
}

// When any fill moves, every object is marked moving, so the whole picture goes to the moving
// layer rather than only the moving fills.
void TGeomSWin::MarkMovingFills() {
  if (std::any_of(fills.begin(), fills.end(), [&](const kernel::FillRecord& r) { return moving.MovesFill(r); })) {
    moving.MarkAll();
  }
}

bool TGeomSWin::FillInPass(const kernel::FillRecord& record) const {
  // Every fill is drawn in the all pass; otherwise a fill is drawn in the moving pass exactly when
  // it moves, and in the other pass exactly when it stays.
  return drawLayer == plane::DrawLayer::kAll || (drawLayer == plane::DrawLayer::kMoving) == moving.MovesFill(record);
}

bool TGeomSWin::TextInPass(const view::TextList& list, const view::TextItem& item) const {
  if (drawLayer == plane::DrawLayer::kAll) return true;
  // Only plain text can stay, and it stays only when its tied point does not move; text from any
  // other list is always drawn with the moving layer.
  const bool moves = &list != &textItems.plain || moving.MovesPoint(item.tie);
  return (drawLayer == plane::DrawLayer::kMoving) == moves;
}

}  // namespace sphere
