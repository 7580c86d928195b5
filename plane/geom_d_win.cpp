/*
 * Routes the mouse construction window's menu commands and drops view-dependent state when the
 * view or figure changes. Tool commands set the current tool, and the two toggles flip their
 * flags; each of these refreshes the menu checks. Every view change frees the temporary tracing
 * trail, and clearing the figure also empties the magnified copy places, the drag flag and the
 * Pick polygon.
 */
#include "plane/geom_d_win.h"

#include "engine/windows/do_undo_dlg.h"
#include "engine/windows/tool_dlg.h"
#include "plane/drag_repaint.h"

namespace plane {

TGeomDWin::TGeomDWin(platform::FrameWindow* parent, std::string_view title) : TGeomC2Win(parent, title) {
  // A new window starts in segments mode.
  qelWin.currentTool = kModeSegments;
}

TGeomDWin::~TGeomDWin() { attachFigureDialog_.reset(); }

bool TGeomDWin::OnCommand(int id) {
  switch (id) {
    case kModeSegments:
    case kModeCircles:
    case kModeDragVertices:
    case kModeCoordinates:
    case kModeRotation:
    case kModeRays:
    case kModeLines:
      // Each mode command number (120–128) is stored directly as the tool number that ToolbarMode
      // reports.
      SetCurrentTool(static_cast<std::uint16_t>(id));
      SetupMenuChecks(false);
      return true;
    case kCmdDeletionByRedrawing:
      // Kept as byte 0 or 1 rather than negated.
      deletionByRedrawing = deletionByRedrawing ? 0 : 1;
      SetupMenuChecks(false);
      return true;
    case kCmdAutoextend:
      autoExtend = !autoExtend;
      SetupMenuChecks(false);
      return true;
    case kCmdGrid: CmGrid(); return true;
    case kCmdRandomTrapezoid: CmRandomQuadrilateral(57); return true;
    case kCmdRandomParallelogram: CmRandomQuadrilateral(59); return true;
    case kCmdRandomIsoscelesTrapezoid: CmRandomQuadrilateral(71); return true;
    case kCmdRandomRectangle: CmRandomQuadrilateral(72); return true;
    case kCmdGridCoordinates: CmGridCoordinates(); return true;
    case kCmdAttachFigure: ShowAttachFigureDialog(); return true;
    // Ids not handled here, including text and paste modes, go to the base window.
    default: return TGeomC2Win::OnCommand(id);
  }
}

void TGeomDWin::SetupMenuChecks(bool redraw) {
  TGeomC2Win::SetupMenuChecks(redraw);
}

void TGeomDWin::ClearFigure() {
  TGeomC2Win::ClearFigure();
  magnifiedCopyPlaces.clear();
  dragging = 0;
  // The Pick's theorem polygon names points of the figure that goes; the figure file keeps none.
  pickVertices.clear();
  pickText.clear();
}

void TGeomDWin::SetViewBox(const kernel::Point2& centre, kernel::Real halfWidth, kernel::Real halfHeight,
                           bool unequal) {
  // The old mapping is compared field by field, so a call that leaves centre and half extents
  // unchanged keeps the trail, even if only the aspect or unequal flag changes.
  const view::ViewMapping before = mapping;
  TGeomC2Win::SetViewBox(centre, halfWidth, halfHeight, unequal);
  if (mapping.centre.x != before.centre.x || mapping.centre.y != before.centre.y ||
      mapping.halfWidth != before.halfWidth || mapping.halfHeight != before.halfHeight) {
    FreeTrail();
  }
}

void TGeomDWin::LastView() {
  FreeTrail();
  TGeomC2Win::LastView();
}

void TGeomDWin::SquareViewChanged() {
  FreeTrail();
  TGeomC2Win::SquareViewChanged();
}

void TGeomDWin::ViewExtentsChanged() {
  FreeTrail();
  TGeomC2Win::ViewExtentsChanged();
}

void TGeomDWin::RefreshDialogLists() {
  // The lists stay as they are while a point is dragged.
  if (dragging) return;
  TGeomC2Win::RefreshDialogLists();
}

void TGeomDWin::OnDestroy() {
  // The attach dialog is released before the base window is torn down.
  attachFigureDialog_.reset();
  TGeomC2Win::OnDestroy();
}

}  // namespace plane
