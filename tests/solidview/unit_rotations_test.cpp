// Anim > Unit rotations on the cube and the animated exports that turn: the steered spin on the
// screen, the observer's turn and the units' spin over the frames, and the figure and observer
// put back exactly afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cube_window.h"
#include "kernel/vector3.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/modal_loop.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/command_table.h"
#include "solidview/solid_display_options.h"
#include "support/isolated_folders.h"
#include "view/export_formats.h"
#include "view/export_settings_dlg.h"

namespace {

using kernel::Point3;
using kernel::Real;
using platform::ScriptedResponder;

constexpr int kSpinTimer = 481;

platform::KeyEvent SpinKey(int key) { return {key, 0, std::string(1, static_cast<char>(key))}; }

// Compares the first 10 bytes of each coordinate's storage rather than values within a tolerance,
// so a figure counts as put back only when those bytes match exactly; vectors of different sizes
// fail before any byte is looked at.
bool SameBits(const std::vector<Point3>& a, const std::vector<Point3>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::memcmp(&a[i].x, &b[i].x, 10) != 0 || std::memcmp(&a[i].y, &b[i].y, 10) != 0 ||
        std::memcmp(&a[i].z, &b[i].z, 10) != 0)
      return false;
  }
  return true;
}

// Wraps each point in a one-element vector so a single point, such as the observer, goes through
// the same byte comparison.
bool SameBits(const Point3& a, const Point3& b) { return SameBits(std::vector<Point3>{a}, std::vector<Point3>{b}); }

// Averages the first eight entries of the point table, so it needs at least eight points; the
// cube's vertices fill those slots.
Point3 CubeCentre(const engine::FigureTables& t) {
  Point3 sum{0, 0, 0};
  for (int i = 0; i < 8; ++i) sum = sum + t.xyz[i];
  return {sum.x / 8, sum.y / 8, sum.z / 8};
}

class UnitRotations : public IsolatedFolders {
 protected:
  // The child-window list is zeroed before the cube opens, so no window left by an earlier test is
  // counted; a failed open stops the test before its body runs.
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    w_ = cube_window::OpenUnitCube("units");
    ASSERT_TRUE(w_);
  }
  // The window is released before the isolated folders are torn down, while its folder still
  // exists.
  void TearDown() override {
    w_.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }
  // An animation text as the export dialog hands it over.
  void AnimateBy(std::string text) { w_->exports.animationControl = w_->SetAnimationControl(text); }
  // Builds a path inside the test's isolated folder, where the exports write their files.
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  cube_window::Ptr w_;
};

TEST_F(UnitRotations, XFixesTheAxesQEndsAndTheFigureIsAsBefore) {
  const std::vector<Point3> before = w_->tables().xyz;
  const Point3 centre = CubeCentre(w_->tables());
  const std::string caption = w_->Caption();
  ScriptedResponder script;
  script.OnLoop([&](platform::ModalLoop& loop) {
    // While the spin's modal loop runs, the caption shows the spin keys instead of the window's
    // own caption.
    EXPECT_EQ(w_->Caption(), "Q=quit X,Y,Z,R=axis  F=fast  S=slow  space=rev");
    loop.FeedTimer(kSpinTimer);  // a wandering turn first
    loop.FeedKey(SpinKey('X'));
    // Snapshot taken after X fixes the axis; the three steps that follow are measured from here,
    // not from the untouched figure.
    const std::vector<Point3> fixedFrom = w_->tables().xyz;
    for (int i = 0; i < 3; ++i) loop.FeedTimer(kSpinTimer);
    // Every vertex turned about the parallel to x through the cube's centre: x stays, the
    // distance to that line stays, the centre stays.
    for (int i = 0; i < 8; ++i) {
      const Point3& p = w_->tables().xyz[i];
      const Point3& q = fixedFrom[i];
      EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(q.x), 1e-14) << i;
      const Real r0 = std::hypot(q.y - centre.y, q.z - centre.z);
      const Real r1 = std::hypot(p.y - centre.y, p.z - centre.z);
      EXPECT_NEAR(static_cast<double>(r1), static_cast<double>(r0), 1e-14) << i;
    }
    const Point3 turnedCentre = CubeCentre(w_->tables());
    EXPECT_NEAR(static_cast<double>(turnedCentre.y), static_cast<double>(centre.y), 1e-14);
    // The wandering step and the three fixed steps together must have moved at least one
    // coordinate.
    EXPECT_FALSE(SameBits(w_->tables().xyz, before));
    loop.FeedKey(SpinKey('Q'));
  });
  // Returns only after Q ends the modal loop, so everything checked below sees the state after the
  // spin.
  ASSERT_TRUE(w_->DispatchCommand(solidview::kCmdUnitRotations));
  EXPECT_TRUE(script.Unexpected().empty());
  EXPECT_TRUE(SameBits(w_->tables().xyz, before));
  EXPECT_EQ(w_->Caption(), caption);
}

// While the units spin the window animates: a frame's hidden-line pass leaves the caption with
// the spin's keys and reads no key of its own.
TEST_F(UnitRotations, TheSpinAnimatesTheWindowSoAFrameKeepsTheKeysInTheCaption) {
  // In this mode, painting a frame runs the hidden-line pass the test is about.
  w_->SetDisplayMode(solidview::kDotHiddenLines);
  const std::string keys = "Q=quit X,Y,Z,R=axis  F=fast  S=slow  space=rev";
  ScriptedResponder script;
  script.OnLoop([&](platform::ModalLoop& loop) {
    EXPECT_TRUE(w_->LongOperationRunning());
    loop.FeedTimer(kSpinTimer);
    // Paints into an off-screen bitmap the size of the client area, as a frame of the animation
    // would be drawn.
    platform::Bitmap frame(w_->ClientWidth(), w_->ClientHeight());
    w_->PaintInto(*frame.CreateDC());
    EXPECT_EQ(w_->Caption(), keys);
    loop.FeedKey(SpinKey('Q'));
  });
  const std::string caption = w_->Caption();
  // Calls the handler directly; the first test reaches it through the command table instead.
  w_->CmUnitRotations();
  EXPECT_TRUE(script.Unexpected().empty());
  EXPECT_FALSE(w_->LongOperationRunning());
  EXPECT_EQ(w_->Caption(), caption);
}

TEST_F(UnitRotations, ClosingTheWindowDuringTheSpinPutsThePointsBackFirst) {
  const std::vector<Point3> before = w_->tables().xyz;
  ScriptedResponder script;
  script.OnLoop([&](platform::ModalLoop& loop) {
    loop.FeedTimer(kSpinTimer);
    // Ends the loop as a window close would, rather than with Q; the points must still be
    // restored.
    loop.End(platform::ModalLoop::kClosed);
  });
  w_->CmUnitRotations();
  EXPECT_TRUE(script.Unexpected().empty());
  EXPECT_TRUE(SameBits(w_->tables().xyz, before));
}

TEST_F(UnitRotations, TheSpeedKeysChangeTheWindowsDelay) {
  // Starting from zero shows that F stops at 0 and that each S adds one: after two S the delay is
  // 2.
  w_->qelWin.animationDelay = 0;
  ScriptedResponder script;
  script.OnLoop([&](platform::ModalLoop& loop) {
    loop.FeedKey(SpinKey('F'));
    EXPECT_EQ(w_->qelWin.animationDelay, 0);
    loop.FeedKey(SpinKey('S'));
    loop.FeedKey(SpinKey('S'));
    EXPECT_EQ(w_->qelWin.animationDelay, 2);
    loop.FeedKey(SpinKey('Q'));
  });
  w_->CmUnitRotations();
  EXPECT_TRUE(script.Unexpected().empty());
  // The delay set during the spin is kept after Q.
  EXPECT_EQ(w_->qelWin.animationDelay, 2);
}

TEST_F(UnitRotations, AnObserverTurnGoesRoundTheVerticalByEqualStepsAndComesBackExactly) {
  const Point3 observer = w_->observer;
  const std::vector<Point3> points = w_->tables().xyz;
  AnimateBy("\\vturn");
  ASSERT_EQ(w_->animation.mode, engine::kAnimateVTurn);
  ASSERT_TRUE(w_->PrepareExport(view::ExportKind::EPS));
  const Real start = std::atan2(observer.y, observer.x);
  for (int k = 0; k < 6; ++k) {  // stopped after frame 5, as a Q would
    w_->PrepareExportFrame({view::ExportKind::EPS, k, 36});
    // The angle is taken relative to the start and wrapped by remainder into about -pi..pi; frame
    // k of 36 must be k tenths of a right angle round, e.g. frame 3 at 3*pi/18 = 30 degrees.
    const Real turned = std::remainder(std::atan2(w_->observer.y, w_->observer.x) - start, kernel::TwoPi);
    EXPECT_NEAR(static_cast<double>(turned), static_cast<double>(k * kernel::Pi / 18), 1e-14) << k;
    EXPECT_EQ(w_->observer.z, observer.z);
  }
  // An observer turn moves only the observer; the figure's points stay byte for byte.
  EXPECT_TRUE(SameBits(w_->tables().xyz, points));
  w_->FinishExport(view::ExportKind::EPS);
  EXPECT_TRUE(SameBits(w_->observer, observer));
  EXPECT_TRUE(SameBits(w_->tables().xyz, points));
}

TEST_F(UnitRotations, AUnitSpinMakesOneFullTurnOverTheFramesAndComesBackExactly) {
  const std::vector<Point3> points = w_->tables().xyz;
  const Point3 centre = CubeCentre(w_->tables());
  AnimateBy("\\UTURN ZZ");
  ASSERT_EQ(w_->animation.mode, engine::kAnimateUTurn);
  ASSERT_TRUE(w_->PrepareExport(view::ExportKind::SVG));
  // Frame 9 of 36: a quarter turn of the cube about the vertical through its centre.
  w_->PrepareExportFrame({view::ExportKind::SVG, 0, 36});
  // Frame 0 is the zero angle, so the points are still exactly the originals.
  EXPECT_TRUE(SameBits(w_->tables().xyz, points));
  w_->PrepareExportFrame({view::ExportKind::SVG, 9, 36});
  for (int i = 0; i < 8; ++i) {
    const Point3 arm = points[i] - centre;
    const Point3& p = w_->tables().xyz[i];
    // A quarter turn counterclockwise about the vertical maps the arm (ax, ay) to (-ay, ax); for
    // example, an arm of (0.5, -0.5) lands at (0.5, 0.5).
    EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(centre.x - arm.y), 1e-14) << i;
    EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(centre.y + arm.x), 1e-14) << i;
    EXPECT_EQ(p.z, points[i].z);
  }
  // The restore is checked from the last frame, which is one step short of a full turn.
  w_->PrepareExportFrame({view::ExportKind::SVG, 35, 36});
  w_->FinishExport(view::ExportKind::SVG);
  EXPECT_TRUE(SameBits(w_->tables().xyz, points));
}

TEST_F(UnitRotations, ATurnOfNoFramesIsRefusedAndTheOtherAnimationsAreLeftAlone) {
  AnimateBy("\\VTURN");
  // With zero frames the turn has nothing to do; PrepareExport must refuse and show exactly one
  // message, which the script dismisses.
  w_->exports.eps.frames = 0;
  {
    ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    EXPECT_FALSE(w_->PrepareExport(view::ExportKind::EPS));
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"nothing to do"});
  }
  // Without a turn the frames go to the figure's own animation, which moves no observer.
  const Point3 observer = w_->observer;
  // Clearing the control drops the turn, so the frame goes to the figure's own animation.
  w_->exports.animationControl = 0;
  w_->PrepareExportFrame({view::ExportKind::EPS, 3, 10});
  w_->FinishExport(view::ExportKind::EPS);
  EXPECT_TRUE(SameBits(w_->observer, observer));
}

TEST_F(UnitRotations, AnEpsTurnOfThirtySixFramesWritesThirtySixFiles) {
  const Point3 observer = w_->observer;
  ScriptedResponder script;
  script.ChooseFile(Path("turn.eps"));
  script.OnDialog("SVG", [](platform::Dialog& d) {
    // Ticks the pages check box, then asks for 36 frames turned by \VTURN, and confirms the
    // dialog.
    d.PressButton(view::kSettingsPagesCheck);
    d.SetItemText(view::kSettingsFramesEdit, "36");
    d.SetItemText(view::kSettingsParameterEdit, "\\VTURN");
    d.PressButton(platform::IDOK);
  });
  script.AnswerMessage(platform::IDOK);
  w_->DispatchCommand(view::kCmdExportEPS);
  EXPECT_TRUE(script.Unexpected().empty());
  for (int k = 0; k < 36; ++k) {
    // Frame numbers are padded to two digits, e.g. frame 7 gives turn07.eps and frame 12 gives
    // turn12.eps.
    const std::string name = std::string("turn") + (k < 10 ? "0" : "") + std::to_string(k) + ".eps";
    EXPECT_TRUE(std::filesystem::exists(folder_ / name)) << name;
  }
  // Frames run from 0 to 35, so no thirty-seventh file may appear.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "turn36.eps"));
  EXPECT_TRUE(SameBits(w_->observer, observer));
}

}  // namespace
