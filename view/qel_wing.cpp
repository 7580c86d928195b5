// The view of the graphics layer: updating it to the client area, the view changes and the stack
// of earlier views.

#include "view/qel_wing.h"

#include <algorithm>
#include <cmath>

#include "kernel/number_text.h"
#include "view/print_layout.h"
#include "view/view_extents.h"
#include "resources/resource_library.h"
#include "shell/message_numbers.h"

namespace view {

using kernel::Point2;
using kernel::Real;

namespace {
constexpr int kNonameString = 29;  // "noname"
}  // namespace

TQELWing::TQELWing(platform::FrameWindow* parent, std::string_view title) : TQELWin(parent, title) {
  // Every export base path starts as the loaded "noname" string, so each export kind has a file
  // name before the user picks one.
  exports.basePaths.fill(resources::LoadString(kNonameString));
}

void TQELWing::SetupWindow() {
  TQELWin::SetupWindow();
  // The base set-up runs first, then the view is fitted to the client area, and only then are the
  // check marks set from the settings.
  UpdateView();
  SetupMenuChecks(false);
}

void TQELWing::OnSize(int width, int height) {
  TQELWin::OnSize(width, height);
  // Unequal scales keep the box, equal scales the centre and half width.
  UpdateView();
  // Clearing pictureValid makes the next paint draw the picture anew at the new size.
  wing.pictureValid = 0;
}

void TQELWing::TakePictureArea() {
  // UpdateScale and UpdateView both call this first, so the mapping always works with the base
  // layer's current picture size, origin and printing flag.
  mapping.width = preWin.width;
  mapping.height = preWin.height;
  mapping.offsetX = preWin.originX;
  mapping.offsetY = preWin.originY;
  mapping.printing = qelWin.printing != 0;
}

void TQELWing::UpdateScale() {
  TakePictureArea();
  view::UpdateScale(mapping);
}

void TQELWing::UpdateView() {
  // The client size is read before the picture area is copied into the mapping, and
  // FitViewToClient then works on that mapping.
  ReadClientSize();
  TakePictureArea();
  FitViewToClient(mapping);
}

void TQELWing::ResetDeviceState() {
  TQELWin::ResetDeviceState();
  // Runs after the base reset, so the scales use the picture area and printing flag the reset
  // left; the client region is built last, from the new scales.
  UpdateScale();
  MakeClientRegion();
}

void TQELWing::UpdateClientArea() {
  TQELWin::UpdateClientArea();
  UpdateView();
}

// The full world width is twice the half width, so a half width of 5 passes 10.
Real TQELWing::PictureWidth() { return PrintedWidth(printFormat.width, printFormat.xUnit, 2 * mapping.halfWidth); }

void TQELWing::SetView(Real cx, Real cy, Real hw, Real hh, bool unequal) {
  mapping.unequal = unequal ? 1 : 0;
  if (unequal) {
    // The box these extents give; they stay the view's centre and half extents.
    mapping.centre = {cx, cy};
    mapping.halfWidth = hw;
    mapping.halfHeight = hh;
    mapping.box = BoxOfExtents(mapping.centre, hw, hh);
    UpdateView();
    return;
  }
  mapping.centre = {cx, cy};
  mapping.halfWidth = hw;
  UpdateView();
  // The halfHeight > 0 test keeps the division defined. Example: if UpdateView left halfHeight 2
  // for halfWidth 4 and hh is 3, halfWidth becomes 3 * 4 / 2 = 6, which gives half height 3 at the
  // same shape.
  if (mapping.halfHeight < hh && mapping.halfHeight > 0) {
    // Widen until the requested height shows too.
    mapping.halfWidth = hh * mapping.halfWidth / mapping.halfHeight;
    UpdateView();
  }
}

void TQELWing::SetSquareView(const Point2& centre, Real halfWidth) {
  // The view being replaced is pushed before anything changes, so LastView can return to it.
  ViewStack(1);
  mapping.centre = centre;
  mapping.halfWidth = halfWidth;
  mapping.unequal = 0;
  mapping.aspect = 1;
  UpdateView();
  wing.pictureValid = 0;
  Invalidate(false);
  fileMsg.modified = 1;
  SquareViewChanged();
}

void TQELWing::SetViewExtents(Real cx, Real cy, Real hw, Real hh, bool unequal) {
  ViewStack(1);
  SetView(cx, cy, hw, hh, unequal);
  wing.pictureValid = 0;
  Invalidate(false);
  fileMsg.modified = 1;
  ViewExtentsChanged();
}

void TQELWing::Zoom(bool out) {
  // Zooming out multiplies the half extents by the factor, and zooming in divides them. With
  // factor 2 and half width 3, out gives 6 and in gives 1.5.
  const Real f = out ? wing.zoomFactor : 1 / wing.zoomFactor;
  // A view no number can give (by a factor beyond every size, from a damaged settings or figure
  // file, or typed) stays as it is: too large, or too small to tell its edges and pixels apart.
  const Real hw = mapping.halfWidth * f;
  const Real hh = mapping.halfHeight * f;
  const kernel::Point2 c = mapping.centre;
  // A negative or zero size fails the c - h < c + h comparisons. So does a size too small to
  // change the centre when added to it. The isfinite checks refuse overflowing extents and scales.
  if (!(std::isfinite(hw) && std::isfinite(hh) && c.x - hw < c.x + hw && c.y - hh < c.y + hh &&
        std::isfinite(mapping.pixelsPerUnitX / f) && std::isfinite(mapping.pixelsPerUnitY / f)))
    return;
  // With unequal scales both extents are kept; with equal scales only the half width is passed,
  // and the height follows from the window.
  if (mapping.unequal)
    SetViewExtents(mapping.centre.x, mapping.centre.y, hw, hh, true);
  else
    SetSquareView(mapping.centre, hw);
}

void TQELWing::ShiftView(Real dx, Real dy) {
  // dx and dy are fractions of the full width and height, so the offset is halfWidth * 2 * dx.
  // Example: halfWidth 5 and dx 0.1 move the centre by 1.
  const Point2 centre{mapping.centre.x + mapping.halfWidth * dx * 2, mapping.centre.y + mapping.halfHeight * dy * 2};
  if (mapping.unequal)
    SetViewExtents(centre.x, centre.y, mapping.halfWidth, mapping.halfHeight, true);
  else
    SetSquareView(centre, mapping.halfWidth);
}

// Any other op, or -1 on an empty stack, changes nothing but the check marks.
void TQELWing::ViewStack(int op) {
  if (op == 1) {
    ViewRecord record;
    SaveViewRecord(record);
    wing.viewStack.push_back(record);
  } else if (op == -1 && !wing.viewStack.empty()) {
    RestoreViewRecord(wing.viewStack.back());
    wing.viewStack.pop_back();
  } else if (op == 0) {
    wing.viewStack.clear();
  }
  SetupMenuChecks(false);
}

bool TQELWing::DropViewsInPlace() {
  // A change that left the view as it was saved the view in place: no view to go back to.
  ViewRecord current;
  SaveViewRecord(current);
  while (!wing.viewStack.empty() && SameView(wing.viewStack.back(), current, HalfPixel())) wing.viewStack.pop_back();
  if (!wing.viewStack.empty()) return true;
  SetupMenuChecks(false);
  Msg(shell::kNothingToDo);
  return false;
}

Real TQELWing::HalfPixel() const {
  // fabs makes the sign of a scale irrelevant. Example: 0.02 and -0.04 units per pixel give 0.01.
  return std::min(std::fabs(mapping.unitsPerPixelX), std::fabs(mapping.unitsPerPixelY)) / 2;
}

void TQELWing::FitViewCommand(const std::function<void()>& fit) {
  // The box is copied because after refers to the live box that fit() changes.
  const kernel::Box2 before = mapping.box;
  fit();
  const kernel::Box2& after = mapping.box;
  const Real d = HalfPixel();
  if (std::fabs(after.xmin - before.xmin) <= d && std::fabs(after.xmax - before.xmax) <= d &&
      std::fabs(after.ymin - before.ymin) <= d && std::fabs(after.ymax - before.ymax) <= d) {
    Msg(shell::kNothingToDo);
  }
}

void TQELWing::LastView() {
  // An empty stack returns at once without the "nothing to do" message that DropViewsInPlace would
  // give.
  if (wing.viewStack.empty() || !DropViewsInPlace()) return;
  ViewStack(-1);
  UpdateView();
  wing.pictureValid = 0;
  Invalidate(false);
}

void TQELWing::SaveViewRecord(ViewRecord& record) const { record = MakeViewRecord(mapping, axes); }

void TQELWing::RestoreViewRecord(const ViewRecord& record) { ApplyViewRecord(record, mapping, axes); }

int TQELWing::ParseNumber(std::string_view text, Real& value) {
  value = kernel::StrToLD(text);
  return 0;
}

void TQELWing::ToggleAxes() {
  ViewStack(1);
  // The push happens before the toggle, and the record is made from axes too, so "Last window" can
  // also undo the axes switch.
  axes.axesShown = axes.axesShown ? 0 : 1;
  SetupMenuChecks(false);
  InvalidateBuffer(shell::kBackgroundBitmap);
  Invalidate(false);
}

void TQELWing::ToggleSolidArrowheads() {
  // Unlike the axes switch, this is not pushed on the view stack, but it does mark the file
  // modified.
  wing.solidArrowheads = wing.solidArrowheads ? 0 : 1;
  SetupMenuChecks(false);
  fileMsg.modified = 1;
  InvalidateBuffer(shell::kBackgroundBitmap);
  Invalidate(false);
}

void TQELWing::SetupMenuChecks(bool redraw) {
  CheckMenu(kCmdOpaqueLabels, axes.opaqueLabels != 0);
  CheckMenu(kCmdSolidArrowheads, wing.solidArrowheads != 0);
  CheckMenu(kCmdAxes, axes.axesShown != 0);
  CheckMenu(kCmdMinusSign, axes.minusSubstitution != 0);
  TQELWin::SetupMenuChecks(redraw);
}

bool TQELWing::SetPlaneByPoints(const kernel::Point3& p1, const kernel::Point3& p2, const kernel::Point3& p3) {
  return kernel::PlaneThroughPoints3(p1, p2, p3, wing.plane);
}

bool TQELWing::SetPlane(kernel::PlaneRecord& plane) {
  // The record is normalised in place even when it is valid; wing.plane is written only after
  // normalisation succeeds.
  if (!kernel::NormalizePlane3(plane)) return false;
  wing.plane = plane;
  return true;
}

}  // namespace view
