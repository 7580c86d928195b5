// The graphics layer as a window: the view on its client area, the view stack, the view and
// display commands driven by id with the dialogs answered by a script, the lattice dots, labels and
// the stored plane.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/modal_responder.h"
#include "platform/scripted_responder.h"
#include "resources/resource_library.h"
#include "support/extended_expect.h"
#include "view/grid_win.h"
#include "view/line_style.h"
#include "view/qel_wing.h"

using namespace view;
using kernel::Point2;
using kernel::Real;
using platform::IDCANCEL;
using platform::IDOK;
using platform::PointI;
using platform::ScriptedResponder;

namespace {

// Absolute tolerance for the RealsClose checks; checks whose values pass through larger products,
// such as a 200 per cent shift or a width of 3 x 501 / 251, use 1e-12 instead.
constexpr Real kClose = static_cast<Real>(1e-13);

// A graphics window on the (off-)screen with that client size and the plane window's menu; the
// grid layer above it answers the zoom and Last window commands.
class Wing : public TGridWin {
 public:
  // The window is created, given its menu and shown before the first Resize, so the client size
  // set there is set on a window that already exists.
  Wing(int width, int height) : TGridWin(nullptr, "wing") {
    Create();
    // The menu supplies items for the command ids, so the tests below can read their check marks
    // and enabled states through menu() and QueryCommand.
    SetMenu("GEO2MENU");
    Show();
    Resize(width, height);
  }
  // Pending events are processed before the client size is read back, and DeliverSize gets the
  // size the window actually has, not the width and height asked for.
  void Resize(int width, int height) {
    SetClientSize(width, height);
    platform::Application::ProcessPendingEvents();
    DeliverSize(ClientWidth(), ClientHeight());
  }
};

// A target that records where lattice crosses and texts go.
class RecordingPainter : public FigurePainter {
 public:
  using FigurePainter::FigurePainter;
  // The world point of each lattice cross, in drawing order. armX and extra keep only the last
  // cross's horizontal arm and its last argument, and stay -1 until a cross is drawn.
  std::vector<Point2> crosses;
  int armX = -1, extra = -1;

 protected:
  // Segments report success and draw nothing, so only crosses and text extents matter to the
  // tests.
  bool DoSegment(const Point2&, const Point2&, bool) override { return true; }
  void DoLatticeCross(const Point2& p, PointI, int ax, int, int e) override {
    crosses.push_back(p);
    armX = ax;
    extra = e;
  }
  void DoText(PointI, std::string_view, int, int, std::optional<kernel::ColorRef>) override {}
  // Fixed metrics of 10 pixels per byte and 12 pixels high; "-1" measures 20 x 12, which the label
  // test's box depends on.
  platform::SizeI DoTextExtent(std::string_view text) override { return {10 * static_cast<int>(text.size()), 12}; }
};

// The one-value dialog answered with a text (or cancelled), remembering what it offered.
void Answer(ScriptedResponder& script, std::string text, int button, std::string* offered = nullptr) {
  // The handler keeps copies of text and button and the offered pointer, so the string it points
  // to must still exist when the dialog comes up; every caller declares it in the test body.
  script.OnDialog("ONEINPUT", [text, button, offered](platform::Dialog& d) {
    // Read before SetItemText overwrites item 211, so offered holds the value the window proposed,
    // not the scripted answer.
    if (offered) *offered = d.GetItemText(211);
    d.SetItemText(211, text);
    d.PressButton(button);
  });
}

}  // namespace

TEST(QELWing, A501By501ClientShowsTheDefaultView) {
  Wing w(501, 501);
  ASSERT_EQ(w.ClientWidth(), 501);
  ASSERT_EQ(w.ClientHeight(), 501);
  // The default half-width of 5 spans 10 world units across the 500 pixel steps of a 501-pixel
  // client: 10 / 500 = 0.02.
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.unitsPerPixelX, static_cast<Real>(0.02), kClose);
  // The middle pixel of 0 .. 500 is 250, in both directions.
  EXPECT_EQ(w.XToScreen(0), 250);
  EXPECT_EQ(w.YToScreen(0), 250);
  PointI pixel;
  // World y grows upwards and pixel y downwards, so (5, 5) lands on the right column and the top
  // row.
  EXPECT_TRUE(w.WorldToPixel({5, 5}, pixel));
  EXPECT_EQ(pixel, (PointI{500, 0}));
  EXPECT_TRUE(w.WorldToPixel({-5, -5}, pixel));
  EXPECT_EQ(pixel, (PointI{0, 500}));
  // A point too far away for an integer pixel is refused; the x still written is 502, one pixel
  // beyond the 501-pixel client.
  EXPECT_FALSE(w.WorldToPixel({1e40L, 0}, pixel));
  EXPECT_EQ(pixel.x, 502);
  Point2 back;
  // The inverse mapping takes pixel x 500 back to world x 5.
  w.PixelToWorld({500, 0}, back);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, back.x, 5, kClose);
  w.Destroy();
}

TEST(QELWing, ZoomOutThenInPushesTwoViewsAndTwoLastWindowsRestoreThem) {
  Wing w(501, 501);
  // Greyed on a new window, because nothing has been saved yet.
  EXPECT_FALSE(w.QueryCommand(kCmdLastWindow).enabled);
  // With the default factor of 1.1, zooming out multiplies the half-width: 5 x 1.1 = 5.5, so the
  // box's right edge is 5.5 too.
  w.DispatchCommand(kCmdZoomOut);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.halfWidth, static_cast<Real>(5.5), kClose);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.box.xmax, static_cast<Real>(5.5), kClose);
  // Zooming in divides by the same factor: 5.5 / 1.1 = 5.
  w.DispatchCommand(kCmdZoomIn);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.halfWidth, 5, kClose);
  // Each zoom pushed the view it replaced, first the half-width 5 and then 5.5.
  EXPECT_EQ(w.wing.viewStack.size(), 2u);
  EXPECT_EQ(w.fileMsg.modified, 1);
  EXPECT_TRUE(w.QueryCommand(kCmdLastWindow).enabled);

  // The top of the stack is the 5.5 view: 11 units over 500 pixel steps gives 0.022 units per
  // pixel.
  w.DispatchCommand(kCmdLastWindow);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.halfWidth, static_cast<Real>(5.5), kClose);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.unitsPerPixelX, static_cast<Real>(0.022), kClose);
  w.DispatchCommand(kCmdLastWindow);
  // Exact equality: the saved view is restored as stored, not computed again from the zooms.
  EXPECT_EQ(w.mapping.halfWidth, 5);
  EXPECT_EQ(w.mapping.box.xmin, -5);
  EXPECT_TRUE(w.wing.viewStack.empty());
  EXPECT_FALSE(w.QueryCommand(kCmdLastWindow).enabled);
  w.LastView();  // nothing left: nothing happens
  EXPECT_EQ(w.mapping.halfWidth, 5);

  // Unequal scales zoom both extents about the centre.
  w.SetViewExtents(1, 2, 4, 1, true);
  // With unequal scales, centre (1, 2) and half extents 4 and 1 both grow by 1.1, so xmax = 1 +
  // 4.4 and ymin = 2 - 1.1.
  w.Zoom(true);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.box.xmax, 1 + 4 * 1.1L, kClose);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.box.ymin, 2 - 1.1L, kClose);
  w.Destroy();
}

TEST(QELWing, LastWindowPassesOverSavedViewsThatShowAsTheViewInPlace) {
  Wing w(501, 501);
  w.DispatchCommand(kCmdZoomOut);
  // A change that left the view as it was, as a refit to the view in place saves it.
  w.ViewStack(1);
  // The stack holds the 5 view and then a copy of the 5.5 view in place; Last window passes over
  // that copy, restores the 5 view and leaves the stack empty.
  w.DispatchCommand(kCmdLastWindow);
  EXPECT_EQ(w.mapping.halfWidth, 5);
  EXPECT_TRUE(w.wing.viewStack.empty());
  // Nothing saved but the view in place: nothing to go back to.
  w.ViewStack(1);
  ScriptedResponder script;
  // The only saved entry equals the view in place, so the command shows the message and leaves the
  // view alone.
  w.DispatchCommand(kCmdLastWindow);
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"nothing to do"});
  EXPECT_EQ(w.mapping.halfWidth, 5);
  // The matching entry was used up, so the command is greyed again.
  EXPECT_FALSE(w.QueryCommand(kCmdLastWindow).enabled);
  w.Destroy();
}

TEST(QELWing, AResizeKeepsTheBoxOrTheCentreAndHalfWidth) {
  Wing w(501, 501);
  // A square view centred on (1, 2) with half-width 3, i.e. 6 units across 300 pixel steps after
  // the resize below.
  w.SetSquareView({1, 2}, 3);
  w.Resize(301, 201);
  EXPECT_EQ(w.mapping.centre.x, 1);
  EXPECT_EQ(w.mapping.centre.y, 2);
  EXPECT_EQ(w.mapping.halfWidth, 3);
  // The centre and half-width are kept and the half-height follows the client's new shape: 3 x 201
  // / 301.
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.halfHeight, 201.0L * 3 / 301, kClose);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.unitsPerPixelX, static_cast<Real>(0.02), kClose);

  // With unequal scales the box x -4 .. 4, y -1 .. 1 is what a resize keeps, not the centre and
  // half-width.
  w.SetViewExtents(0, 0, 4, 1, true);
  w.Resize(401, 301);
  EXPECT_EQ(w.mapping.box.xmin, -4);
  EXPECT_EQ(w.mapping.box.xmax, 4);
  EXPECT_EQ(w.mapping.box.ymin, -1);
  EXPECT_EQ(w.mapping.box.ymax, 1);
  // The aspect is the client width times the box height over the box width times the client
  // height: 401 x 2 / (8 x 301).
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.aspect, 401.0L * 2 / (8 * 301), kClose);
  // A box height of 2 over the 300 pixel steps of a 301-pixel client.
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.unitsPerPixelY, 2.0L / 300, kClose);
  w.Destroy();
}

TEST(QELWing, EqualScalesWidenTheViewUntilTheAskedHeightShows) {
  Wing w(501, 251);
  // Half-width 1 and half-height 3 are asked with equal scales on a 501 x 251 client; the height
  // governs, so the half-width grows to 3 x 501 / 251, about 5.99, and the aspect stays 1.
  w.SetView(0, 0, 1, 3, false);
  EXPECT_GE(w.mapping.halfHeight, 3 - kClose);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.halfWidth, 3.0L * 501 / 251, static_cast<Real>(1e-12));
  EXPECT_EQ(w.mapping.aspect, 1);
  w.Destroy();
}

TEST(QELWing, ShiftsMoveByTheShiftFractionOfTheView) {
  Wing w(501, 501);
  w.DispatchCommand(kCmdShiftRight);
  // The default fraction of 1/100 times the view's full width of 10 moves the centre by 0.1.
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.centre.x, static_cast<Real>(0.1), kClose);
  w.DispatchCommand(kCmdShiftUp);
  w.DispatchCommand(kCmdShiftUp);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.centre.y, static_cast<Real>(0.2), kClose);
  w.DispatchCommand(kCmdShiftLeft);
  w.DispatchCommand(kCmdShiftDown);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.centre.x, 0, kClose);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.centre.y, static_cast<Real>(0.1), kClose);
  // Each of the five shifts pushed the view it replaced.
  EXPECT_EQ(w.wing.viewStack.size(), 5u);

  // 200 per cent: one shift moves the centre by twice the view's width.
  ScriptedResponder script;
  std::string offered;
  // The answer "200" becomes the fraction 2. The window offers its current percentage with two
  // decimals, "1.00".
  Answer(script, "200", IDOK, &offered);
  w.DispatchCommand(kCmdShiftPercentage);
  EXPECT_EQ(offered, "1.00");
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.wing.shiftFraction, 2, kClose);
  // A fraction of 2 times the width 10 moves the centre from 0 to 20.
  w.DispatchCommand(kCmdShiftRight);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.centre.x, 20, static_cast<Real>(1e-12));

  // Without the shift-enabled flag the shifts are greyed and do not run.
  w.wing.shiftEnabled = 0;
  EXPECT_FALSE(w.QueryCommand(kCmdShiftLeft).enabled);
  EXPECT_FALSE(w.QueryCommand(kCmdShiftDown).enabled);
  // A greyed command is not run: DispatchCommand returns false and the centre stays at 20.
  EXPECT_FALSE(w.DispatchCommand(kCmdShiftRight));
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.mapping.centre.x, 20, static_cast<Real>(1e-12));
  EXPECT_TRUE(script.Unexpected().empty());
  w.Destroy();
}

// The percentage is a number of the program: 2 per cent is the fraction 2/100 to the last of its
// 80 bits, not a double's 0.02 widened, and so is the one per cent a window starts with.
TEST(QELWing, TheShiftPercentageIsReadInEightyBits) {
  Wing w(501, 501);
  // Exact equality rather than RealsClose, so any difference in the last bit would fail.
  EXPECT_EQ(w.wing.shiftFraction, 1 / static_cast<Real>(100));
  ScriptedResponder script;
  Answer(script, "2", IDOK);
  w.DispatchCommand(kCmdShiftPercentage);
  EXPECT_EQ(w.wing.shiftFraction, 2 / static_cast<Real>(100));
  const Real halfWidth = w.mapping.halfWidth;
  w.DispatchCommand(kCmdShiftRight);
  // The expected value is computed in the same order, half-width x fraction x 2, so it can be
  // compared exactly: 5 x 0.02 x 2 = 0.2.
  EXPECT_EQ(w.mapping.centre.x, halfWidth * (2 / static_cast<Real>(100)) * 2);
  EXPECT_TRUE(script.Unexpected().empty());
  w.Destroy();
}

TEST(QELWing, AZoomBeyondEverySizeKeepsTheView) {
  Wing w(301, 301);
  // Half the largest Real is finite, so products with it overflow only for some views.
  const Real huge = std::numeric_limits<Real>::max() / 2;
  for (const Real factor : {std::numeric_limits<Real>::infinity(), huge}) {
    for (const bool unequal : {false, true}) {
      SCOPED_TRACE(unequal ? "unequal scales" : "equal scales");
      // The same view is set again before each case, so each case starts from its own snapshot.
      w.SetViewExtents(1, 2, 4, 3, unequal);
      const view::ViewMapping before = w.mapping;
      // Set directly, without going through the dialog that refuses values that are not positive.
      w.wing.zoomFactor = factor;
      for (const bool out : {true, false}) {
        // Out first and then in, so both directions are tried from the snapshot.
        w.Zoom(out);
        w.Zoom(out);  // twice: a small view zoomed in by a huge factor vanishes only at the second step
        EXPECT_TRUE(std::isfinite(w.mapping.halfWidth) && std::isfinite(w.mapping.halfHeight));
        EXPECT_GT(w.mapping.halfWidth, 0);
        EXPECT_GT(w.mapping.halfHeight, 0);
      }
      // Only the infinite factor is checked to leave the view exactly as it was; the huge finite
      // one only has to leave a finite, positive view.
      if (factor > huge) {
        EXPECT_EQ(w.mapping.halfWidth, before.halfWidth);
        EXPECT_EQ(w.mapping.centre.x, before.centre.x);
      }
    }
  }
  w.Destroy();
}

TEST(QELWing, ZoomFactorAcceptsOnlyPositiveValues) {
  Wing w(301, 301);
  ScriptedResponder script;
  std::string offered;
  // The answer 1.5 is above the default 1.1 and is accepted.
  Answer(script, "1.5", IDOK, &offered);
  w.DispatchCommand(kCmdZoomFactor);
  EXPECT_EQ(offered, "1.10000");  // the window's 5 decimals
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.wing.zoomFactor, static_cast<Real>(1.5), kClose);
  EXPECT_EQ(w.fileMsg.modified, 1);

  w.fileMsg.modified = 0;
  Answer(script, "-2", IDOK);
  // Scripts the OK for the message box that the refused negative answer brings up.
  script.AnswerMessage(IDOK);
  w.DispatchCommand(kCmdZoomFactor);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.wing.zoomFactor, static_cast<Real>(1.5), kClose);
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"positive value?"});
  EXPECT_EQ(w.fileMsg.modified, 1);  // every OK marks the window

  w.fileMsg.modified = 0;
  // Cancel leaves both the factor and the modified flag as they were.
  Answer(script, "3", IDCANCEL);
  w.DispatchCommand(kCmdZoomFactor);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, w.wing.zoomFactor, static_cast<Real>(1.5), kClose);
  EXPECT_EQ(w.fileMsg.modified, 0);
  EXPECT_TRUE(script.Unexpected().empty());
  w.Destroy();
}

TEST(QELWing, PenWidthsAreAskedFromZeroTo32767) {
  Wing w(301, 301);
  ScriptedResponder script;
  std::string offered;
  Answer(script, "3", IDOK, &offered);
  w.DispatchCommand(kCmdAxisScreenThickness);
  // The axis width offered is the default of 1.
  EXPECT_EQ(offered, "1");
  EXPECT_EQ(w.axes.axisPenWidth, 3);
  EXPECT_EQ(w.fileMsg.modified, 1);

  // The same value again changes nothing.
  w.fileMsg.modified = 0;
  // The same value as before is accepted without marking the window.
  Answer(script, "3", IDOK);
  w.DispatchCommand(kCmdAxisScreenThickness);
  EXPECT_EQ(w.fileMsg.modified, 0);

  // Too large for the 16-bit setting: refused with message 17; negative: with message 14.
  for (const char* text : {"32768", "40000", "-1", "99999999999999999999"}) {
    Answer(script, text, IDOK);
    script.AnswerMessage(IDOK);
    w.DispatchCommand(kCmdGridScreenThickness);
    // Each refusal leaves the grid width at its default of 1.
    EXPECT_EQ(w.axes.gridPenWidth, 1) << text;
  }
  EXPECT_EQ(script.Messages(),
            (std::vector<std::string>{"out of bounds", "out of bounds", "positive value?", "out of bounds"}));
  // 32767, the top of the 16-bit range, is accepted.
  Answer(script, "32767", IDOK);
  w.DispatchCommand(kCmdGridScreenThickness);
  EXPECT_EQ(w.axes.gridPenWidth, 32767);

  // A printed width of 0 is stored as 1, and a 0 set elsewhere is raised even on Cancel.
  Answer(script, "0", IDOK);
  // The answer 0 is stored as 1 for the printed axis width.
  w.DispatchCommand(kCmdAxisPrintedThickness);
  EXPECT_EQ(w.axes.axisPrintedWidth, 1);
  // Zero is set directly, so the dialog starts from a width it would never store.
  w.axes.gridPrintedWidth = 0;
  Answer(script, "5", IDCANCEL);
  w.DispatchCommand(kCmdGridPrintedThickness);
  // Cancelled, yet the stored 0 is raised to 1.
  EXPECT_EQ(w.axes.gridPrintedWidth, 1);
  EXPECT_TRUE(script.Unexpected().empty());
  w.Destroy();
}

TEST(QELWing, AxisNamesPiSymbolAndMinusSign) {
  Wing w(301, 301);
  ScriptedResponder script;
  // Items 211 and 213 get "t" and "w"; the middle name keeps its "y".
  script.FillAndPress("AXVBLS", {{211, "t"}, {213, "w"}}, IDOK);
  w.DispatchCommand(kCmdAxisNames);
  EXPECT_EQ(w.axes.axisNames, (std::array<std::string, 3>{"t", "y", "w"}));
  // New axis names do not mark the figure.
  EXPECT_EQ(w.fileMsg.modified, 0);
  // Cancel keeps the names from the previous OK.
  script.FillAndPress("AXVBLS", {{211, "u"}}, IDCANCEL);
  w.DispatchCommand(kCmdAxisNames);
  EXPECT_EQ(w.axes.axisNames[0], "t");

  std::string offered;
  // 256 is refused as out of bounds, and the offered current value 112 stays.
  Answer(script, "256", IDOK, &offered);
  script.AnswerMessage(IDOK);
  w.DispatchCommand(kCmdPiSymbol);
  EXPECT_EQ(offered, "112");
  EXPECT_EQ(w.axes.piCharacter, 112);
  // 80 is accepted.
  Answer(script, "80", IDOK);
  w.DispatchCommand(kCmdPiSymbol);
  EXPECT_EQ(w.axes.piCharacter, 80);

  // The minus sign: OK switches the substitution on, Cancel off.
  Answer(script, "151", IDOK, &offered);
  // OK stores the answer 151 and switches the substitution on; the window offered 150.
  w.DispatchCommand(kCmdMinusSign);
  EXPECT_EQ(offered, "150");
  EXPECT_EQ(w.axes.minusSubstitution, 1);
  EXPECT_EQ(w.axes.minusCharacter, 151);
  // 31 is refused as out of bounds, leaving both the character 151 and the substitution on.
  Answer(script, "31", IDOK);
  script.AnswerMessage(IDOK);
  w.DispatchCommand(kCmdMinusSign);
  EXPECT_EQ(w.axes.minusCharacter, 151);
  EXPECT_EQ(w.axes.minusSubstitution, 1);
  // Set beforehand, so the test can see whether the Cancel below clears it.
  w.wing.pictureValid = 1;
  Answer(script, "151", IDCANCEL);
  w.DispatchCommand(kCmdMinusSign);
  // Cancel switches the substitution off and clears pictureValid, so the picture is drawn again.
  EXPECT_EQ(w.axes.minusSubstitution, 0);
  EXPECT_EQ(w.wing.pictureValid, 0);
  // Cancelling again, with the substitution off, does not redraw.
  w.wing.pictureValid = 1;
  Answer(script, "151", IDCANCEL);
  w.DispatchCommand(kCmdMinusSign);
  // With the substitution already off, Cancel leaves pictureValid set.
  EXPECT_EQ(w.wing.pictureValid, 1);
  // The two refusals are the answers 256 and 31.
  EXPECT_EQ(script.Messages(), std::vector<std::string>(2, "out of bounds"));
  EXPECT_TRUE(script.Unexpected().empty());
  w.Destroy();
}

TEST(QELWing, AxesTogglesPushViewsAndSwitchesShowTheirCheckMarks) {
  Wing w(301, 301);
  // The first toggle switches the axes on and checks the menu item.
  w.DispatchCommand(kCmdAxes);
  EXPECT_EQ(w.axes.axesShown, 1);
  EXPECT_TRUE(w.menu().IsChecked(kCmdAxes));
  w.DispatchCommand(kCmdAxes);
  EXPECT_EQ(w.axes.axesShown, 0);
  EXPECT_FALSE(w.menu().IsChecked(kCmdAxes));
  // Each toggle pushed the view it replaced, so Last window below brings back the axes state too.
  EXPECT_EQ(w.wing.viewStack.size(), 2u);
  EXPECT_EQ(w.fileMsg.modified, 0);  // the axes do not mark the figure
  w.DispatchCommand(kCmdLastWindow);
  EXPECT_EQ(w.axes.axesShown, 1);
  w.DispatchCommand(kCmdLastWindow);
  EXPECT_EQ(w.axes.axesShown, 0);

  // Opaque labels start checked, so one toggle turns them off.
  EXPECT_TRUE(w.menu().IsChecked(kCmdOpaqueLabels));
  w.DispatchCommand(kCmdOpaqueLabels);
  EXPECT_EQ(w.axes.opaqueLabels, 0);
  EXPECT_FALSE(w.menu().IsChecked(kCmdOpaqueLabels));
  // Unlike the axes, this switch marks the figure modified.
  EXPECT_EQ(w.fileMsg.modified, 1);
  w.DispatchCommand(kCmdSolidArrowheads);
  EXPECT_EQ(w.wing.solidArrowheads, 1);
  EXPECT_TRUE(w.menu().IsChecked(kCmdSolidArrowheads));

  // Other stack operations change nothing.
  w.ViewStack(1);
  w.ViewStack(2);
  w.ViewStack(-7);
  // The stack holds one entry after ViewStack(1), and the codes 2 and -7 added or removed nothing.
  EXPECT_EQ(w.wing.viewStack.size(), 1u);
  w.ViewStack(0);
  // Code 0 clears the stack.
  EXPECT_TRUE(w.wing.viewStack.empty());
  w.Destroy();
}

TEST(QELWing, ThePlaneWindowsKeysReachTheViewCommands) {
  const resources::AcceleratorTable& keys = resources::LoadAccelerators("GEO2MENU");
  // Returns the command of the first entry whose key and modifiers both match exactly, or -1 when
  // no entry matches.
  auto commandOf = [&keys](int key, unsigned modifiers) {
    for (const resources::Accelerator& a : keys.entries)
      if (a.key == key && a.modifiers == modifiers) return a.command;
    return -1;
  };
  EXPECT_EQ(commandOf(resources::kKeyLeft, 0), kCmdShiftLeft);
  EXPECT_EQ(commandOf(resources::kKeyRight, 0), kCmdShiftRight);
  EXPECT_EQ(commandOf(resources::kKeyUp, 0), kCmdShiftUp);
  EXPECT_EQ(commandOf(resources::kKeyDown, 0), kCmdShiftDown);
  // PageDown zooms out and PageUp zooms in.
  EXPECT_EQ(commandOf(resources::kKeyPageDown, 0), kCmdZoomOut);
  EXPECT_EQ(commandOf(resources::kKeyPageUp, 0), kCmdZoomIn);
  EXPECT_EQ(commandOf('A', resources::kControl), kCmdAxes);
}

TEST(QELWing, LatticeDotsStartAtTheFirstPointRightOfTheLeftEdge) {
  Wing w(501, 501);
  w.SetViewExtents(7.5L, 0, 5, 5, true);  // x from 2.5 to 12.5, right of the origin
  w.axes.latticeDots = 1;
  // The rows come from the tick range -5 .. 5, while the columns come from the view.
  w.axes.tickFirstY = -5;
  w.axes.tickLastY = 5;
  RecordingPainter painter(w.mapping);
  w.DrawLatticeDots(painter, MakeAttribute(4, 2));
  // Rows y = -4 .. 4 (the edges excluded), columns x = 3 .. 12.
  ASSERT_EQ(painter.crosses.size(), 9u * 10u);
  // The first column is x 3, the first whole number right of the left edge 2.5.
  EXPECT_EQ(painter.crosses.front().x, 3);
  EXPECT_EQ(painter.crosses.front().y, -4);
  EXPECT_EQ(painter.crosses.back().x, 12);
  EXPECT_EQ(painter.armX, 2);  // half the dot size of 5, in whole pixels
  EXPECT_EQ(painter.extra, 2);  // (width 2 - 1) x 2
  painter.crosses.clear();
  // With the lattice dots off, nothing is drawn, even with the same attribute.
  w.axes.latticeDots = 0;
  w.DrawLatticeDots(painter, MakeAttribute(4, 2));
  EXPECT_TRUE(painter.crosses.empty());
  w.Destroy();
}

TEST(QELWing, LabelsArePlacedInTheClientArea) {
  Wing w(501, 501);
  RecordingPainter painter(w.mapping);
  std::string text = "-1";
  Point2 p{0, 0};
  PixelBox box;
  // "-1" measures 20 x 12 (10 pixels per byte, 12 high). Centred on pixel (250, 250), its box is
  // 240 .. 260 by 244 .. 256.
  EXPECT_TRUE(w.PlaceLabel(painter, text, p, 0, 0, box));
  EXPECT_EQ(box, (PixelBox{240, 244, 260, 256}));  // a 20 x 12 text centred on (250, 250)
  // p is moved to the box's top-left corner in world units: -10 pixels x 0.02 = -0.2, and 6 pixels
  // above the centre gives 0.12.
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, p.x, static_cast<Real>(-0.2), kClose);
  EXPECT_PRED_FORMAT3(kernel_test::RealsClose, p.y, static_cast<Real>(0.12), kClose);
  // Without the minus substitution the text is unchanged.
  EXPECT_EQ(text, "-1");
  w.axes.minusSubstitution = 1;
  p = {5, 5};  // the corner: a label set above and right of it leaves the client area
  // The point (5, 5) is pixel (500, 0); a label set above and right of it leaves the 501 x 501
  // client, so PlaceLabel returns false.
  EXPECT_FALSE(w.PlaceLabel(painter, text, p, 1, 1, box));
  // The text is still rewritten with the substitute minus, even though placing failed.
  EXPECT_EQ(text, "\x96" "1");
  w.Destroy();
}

TEST(QELWing, TheStoredPlaneIsNormalised) {
  Wing w(101, 101);
  // c and d of 2 and 6 are divided by c, giving 1 and 3.
  kernel::PlaneRecord plane{0, 0, 2, 6};
  // SetPlane writes the normalised values back into its argument as well as storing them.
  ASSERT_TRUE(w.SetPlane(plane));
  EXPECT_EQ(plane.c, 1);
  EXPECT_EQ(plane.d, 3);
  EXPECT_EQ(w.wing.plane.c, 1);
  EXPECT_EQ(w.wing.plane.d, 3);
  // With c 1 and d 3, the point with third coordinate 5 gives 2.
  EXPECT_EQ(w.PlaneValue({0, 0, 5}), 2);
  kernel::PlaneRecord none{};
  // An all-zero record is refused.
  EXPECT_FALSE(w.SetPlane(none));
  // Three points on one line are refused, and the stored plane keeps its d of 3.
  EXPECT_FALSE(w.SetPlaneByPoints({0, 0, 0}, {1, 0, 0}, {2, 0, 0}));
  EXPECT_EQ(w.wing.plane.d, 3);
  w.Destroy();
}

TEST(QELWing, PrintedPenWidthsFollowTheDeviceWidth) {
  EXPECT_EQ(PrintPenWidthFor(4800, 2, 1), 11);  // (5 x 4800 - 1023) / 2048 = 11.2
  // A last argument of 9 gives 99, nine times the 11 of a last argument of 1.
  EXPECT_EQ(PrintPenWidthFor(4800, 2, 9), 99);
  // Whatever the formula gives below 1 is raised to 1.
  EXPECT_EQ(PrintPenWidthFor(300, 0, 1), 1);  // at least 1
  // (5 x 2765 - 1023) / 2048 = 12802 / 2048 = 6.25, truncated to 6.
  EXPECT_EQ(PrintPenWidthFor(2765, 2, 1), 6);  // 6.25
}

TEST(QELWing, FrameAndParallelogramOnTheWindowsPicture) {
  Wing w(21, 21);
  platform::Bitmap bitmap(21, 21);
  // Each painter below lives in its own block, so it is destroyed before the bitmap's pixels are
  // read.
  std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
  {
    DcFigurePainter painter(*dc, w.mapping, w.DcRules());
    painter.SetPen({InkColor::Value(kernel::kBlackRef), 1, kLineSolid});
    w.DrawParallelogram(painter, 2, 2, 6, 0, 2, 4);
    w.DrawPictureFrame(painter);  // the print format has no frame
  }
  // Rows 2 and 6 from x 2 to 7 and 4 to 9; slanted sides between them.
  EXPECT_EQ(*bitmap.GetPixel(2, 2), platform::kBlack);
  EXPECT_EQ(*bitmap.GetPixel(7, 2), platform::kBlack);
  EXPECT_EQ(*bitmap.GetPixel(9, 6), platform::kBlack);
  EXPECT_EQ(*bitmap.GetPixel(4, 6), platform::kBlack);
  // Without frameImage no frame is drawn, so the corner stays white.
  EXPECT_EQ(*bitmap.GetPixel(0, 0), platform::kWhite);
  w.printFormat.frameImage = 1;
  {
    DcFigurePainter painter(*dc, w.mapping, w.DcRules());
    w.DrawPictureFrame(painter);
  }
  for (const PointI p : {PointI{0, 0}, PointI{20, 0}, PointI{20, 20}, PointI{0, 20}, PointI{10, 0}, PointI{0, 10}})
    EXPECT_EQ(*bitmap.GetPixel(p.x, p.y), platform::kBlack) << p.x << "," << p.y;
  // The frame is one pixel wide: the pixel just inside the corner stays white.
  EXPECT_EQ(*bitmap.GetPixel(1, 1), platform::kWhite);
  w.Destroy();
}
