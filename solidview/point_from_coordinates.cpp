// Point > Coordinates (absolute): the dialog that stays open and makes a point at the typed x, y
// and z, and the step it builds. The point is free to move on its own (choice 1), stays where its
// texts put it (choice 2), or joins the unit of a named point and moves with it (choice 3).
#include <array>
#include <string>

#include "engine/windows/do_undo_dlg.h"
#include "solidview/geom_q_win.h"
#include "solidview/polyhedral_unit_rules.h"

namespace solidview {

namespace {

constexpr int kPointCoordinatesAction = 31;
constexpr int kPointXYZKind = 422;
constexpr int kMsgOutOfLabels = 116;
// The choices of the dialog.
constexpr int kDefinedPosition = 2;
constexpr int kSameUnitAsPoint = 3;

}  // namespace

engine::TDoUndoDlg* TGeomQWin::ShowPointCoordinatesDialog() {
  if (!pointCoordinatesDialog_) {
    // On the ball a point is a direction from its centre: the origin gives none, the pole does.
    const char* z = model().Spherical ? "1.0" : "0.0";
    pointCoordinatesDialog_ =
        std::make_unique<engine::TDoUndoDlg>(this, "XYZINPUT", kPointCoordinatesAction, kPointXYZKind,
                                             engine::kDoUndoTextLimit,
                                             engine::DialogTexts{"0.0", "0.0", z, "A", ""});
  }
  pointCoordinatesDialog_->Show();
  return pointCoordinatesDialog_.get();
}

int TGeomQWin::DoPointFromCoordinates3D(engine::DialogTexts& texts, int choice) {
  engine::FigureTables& t = tables();
  if (t.last_point >= engine::kLastPointLimit) return kMsgOutOfLabels;
  int tag = 0;
  if (choice == kDefinedPosition) tag = -1;
  if (choice == kSameUnitAsPoint) {
    const int p = FindPointByName(texts[3]);
    tag = p >= 0 && p <= t.last_point ? t.attrs[static_cast<std::size_t>(p)].tag : 0;
  }
  kernel::ConstructionRecord& step = history().BeginStep(kPointXYZKind);
  step.operands[0] = static_cast<std::uint16_t>(tag);
  const std::array<std::string, 3> coordinates{texts[0], texts[1], texts[2]};
  if (const int code = StoreStepTexts(step, coordinates); code != 0) {
    EndStep(true);
    return code;
  }
  const int code = RunNewStep();
  if (code > 0) return code;
  Update(true);
  return code;
}

}  // namespace solidview
