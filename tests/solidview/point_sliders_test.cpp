// Moving points of the window in space: the coordinate sliders on a vertex of the unit cube carry
// the whole cube and what is built on it, Edit > Coordinates chooses between the sliders and the
// coordinate editor, and the mouse buttons act by the toolbar mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "cube_window.h"
#include "platform/scripted_responder.h"
#include "resources/resource_script.h"
#include "solid/model_projection.h"
#include "solidview/coordinate_sliders.h"
#include "space_file_window.h"
#include "support/isolated_folders.h"

namespace {

using kernel::Point3;
using platform::Dialog;
using solidview::SliderAxis;
using solidview::TCoordDlg;

// The cube's vertices are 0 to 7 (solid 1); point 8 is the middle of the diagonal from A to C'
// (kind 401); point 9 is typed by its coordinates and belongs to no solid.
class PointSliders : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    window = cube_window::OpenUnitCube("sliders.kv3");
    ASSERT_TRUE(window);
    kernel::ConstructionRecord& step = window->history().BeginStep(401);
    step.operands[0] = 1;
    step.operands[1] = 0;
    step.operands[2] = 6;
    step.text[0] = "0.5";
    ASSERT_EQ(window->RunNewStep(), 0);
    ASSERT_EQ(window->ImportPointsText("5 5 5"), 0);
    ASSERT_EQ(window->tables().last_point, 9);
    ASSERT_EQ(window->tables().attrs[0].tag, 1);
    ASSERT_LT(window->tables().attrs[9].tag, 0);
  }
  void TearDown() override {
    window.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  // Runs the sliders on point i, driven by `drive`; the messages shown meanwhile.
  std::vector<std::string> Sliders(int i, const std::function<void(TCoordDlg&)>& drive) {
    platform::ScriptedResponder script;
    script.OnDialog("XYZSLIDE", [&](Dialog& d) {
      caption = d.Caption();
      drive(dynamic_cast<TCoordDlg&>(d));
    });
    window->OpenCoordinateSliders(i);
    EXPECT_TRUE(script.Finished());
    return script.Messages();
  }

  Point3 At(int i) const { return window->tables().xyz[static_cast<std::size_t>(i)]; }
  int Steps() const { return window->sliders.steps; }

  cube_window::Ptr window;
  std::string caption;
};

TEST(SliderPosition, StaysOnTheBarAndZeroRangeKeepsItAtTheLeft) {
  struct Case {
    SliderAxis axis;
    int position;
  };
  const Case cases[] = {
      {{0, 0.5L, 2}, 25}, {{-1, 1, 1}, 100}, {{0, 3, 2}, 100},
      {{0, -1, 2}, 0},    {{2, 5, 2}, 0},    {{2, 2, 2}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(solidview::SliderPositionOf(c.axis, 100), c.position);
  EXPECT_EQ(solidview::SliderValueOf({-1, 0, 3}, 25, 100), 0);
}

TEST_F(PointSliders, EnterBeyondTheHighBoundMovesTheWholeCubeAndRaisesTheBound) {
  const Point3 before[] = {At(0), At(6), At(8), At(9)};
  ASSERT_LT(window->boxMax.x, 8);
  const auto messages = Sliders(0, [&](TCoordDlg& d) {
    EXPECT_EQ(d.GetItemText(solidview::kCoordEditX), window->FormatNumber(0, true));
    d.SetItemText(solidview::kCoordEditX, "8");
    d.PressKey(resources::kKeyEnter);
    EXPECT_EQ(d.axis(0).high, 8);
    EXPECT_EQ(d.ScrollPosition(solidview::kCoordSlider), Steps());
    // "set L" at the high bound changes nothing.
    const SliderAxis x = d.axis(0);
    d.PressButton(solidview::kCoordSetLow);
    EXPECT_EQ(d.axis(0).low, x.low);
    EXPECT_EQ(d.ScrollPosition(solidview::kCoordSlider), Steps());
    // "y" shows the y slider and leaves the point.
    d.PressButton(solidview::kCoordAxisY);
    EXPECT_EQ(d.activeAxis(), 1);
    EXPECT_EQ(d.ScrollPosition(solidview::kCoordSlider), solidview::SliderPositionOf(d.axis(1), Steps()));
    EXPECT_EQ(At(0).x, 8);
  });
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(caption, "coordinates of A");
  EXPECT_EQ(At(0).x, 8);
  EXPECT_EQ(At(6).x, before[1].x + 8);
  EXPECT_EQ(At(6).y, before[1].y);
  // Built on the cube: follows through the replay; typed apart from it: stays.
  EXPECT_EQ(At(8).x, before[2].x + 8);
  EXPECT_EQ(At(9).x, before[3].x);
  EXPECT_TRUE(window->fileMsg.modified != 0);
}

// A move measures the model's box and epsilon again, as an opening of the saved figure does; the
// observer, the point it looks at and the view stay, so that the point that did not move and the
// corners of the old box keep their pixels, at a slider's step as after a long move. Saved after
// the long move, the figure opens looking at the middle of its box, in a view that puts the point
// the window showed on its pixel and the old box near where it stood.
TEST_F(PointSliders, AMoveMeasuresTheModelAgainAndKeepsWhatStoodStillOnItsPixels) {
  const Point3 still[] = {At(9), window->boxMin, window->boxMax, {window->boxMin.x, window->boxMax.y, window->boxMin.z}};
  const auto pixel = [](solidview::TGeom3Win& w, const Point3& p) {
    return solid::PointToScreen(w.frame, w.mapping, p);
  };
  std::vector<engine::PixelPoint> before;
  for (const Point3& p : still) before.push_back(pixel(*window, p));
  const Point3 eye = window->observer, middle = window->viewCentre;
  struct Move {
    const char* what;
    std::function<void(TCoordDlg&)> act;
  };
  const Move moves[] = {
      {"one step of the slider",
       [](TCoordDlg& d) { d.ScrollBy(solidview::kCoordSlider, platform::ScrollKind::LineRight); }},
      {"x = 20",
       [](TCoordDlg& d) {
         d.SetItemText(solidview::kCoordEditX, "20");
         d.PressKey(resources::kKeyEnter);
       }},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    const Point3 moved = At(0);
    Sliders(0, m.act);
    ASSERT_NE(At(0).x, moved.x);
    ASSERT_EQ(At(9).x, still[0].x);
    Point3 low, high;
    const kernel::ModelBoxView measured = window->MeasureModelBox(low, high);
    EXPECT_TRUE(window->boxMin == low && window->boxMax == high);
    EXPECT_EQ(window->modelEpsilon, measured.epsilon);
    EXPECT_TRUE(window->observer == eye && window->viewCentre == middle);
    for (std::size_t k = 0; k < before.size(); ++k) {
      const engine::PixelPoint now = pixel(*window, still[k]);
      EXPECT_LE(std::abs(now.x - before[k].x), 1) << k;
      EXPECT_LE(std::abs(now.y - before[k].y), 1) << k;
    }
  }
  const std::string path = (folder_ / "moved.kv3").string();
  space_file_window::SaveAs(*window, path);
  cube_window::Ptr opened = cube_window::OpenUnitCube("other.kv3");
  ASSERT_TRUE(opened);
  ASSERT_EQ(opened->ClientWidth(), window->ClientWidth());
  ASSERT_EQ(opened->ClientHeight(), window->ClientHeight());
  ASSERT_EQ(space_file_window::Open(*opened, path), 0);
  for (std::size_t k = 0; k < before.size(); ++k) {
    const engine::PixelPoint now = pixel(*opened, still[k]);
    EXPECT_LE(std::abs(now.x - before[k].x) + std::abs(now.y - before[k].y),
              k == 0 ? 2 : window->ClientWidth() / 10)
        << k;
  }
}

TEST_F(PointSliders, TheSliderCarriesTheCubeAndWhatIsBuiltOnIt) {
  const Point3 b6 = At(6);
  const Point3 b8 = At(8);
  kernel::Real expected = 0;
  Sliders(0, [&](TCoordDlg& d) {
    const SliderAxis x = d.axis(0);
    d.ScrollBy(solidview::kCoordSlider, platform::ScrollKind::Track, Steps() / 2);
    expected = solidview::SliderValueOf(x, Steps() / 2, Steps());
    EXPECT_EQ(d.axis(0).current, expected);
    EXPECT_EQ(d.GetItemText(solidview::kCoordEditX), window->FormatNumber(At(0).x, true));
  });
  ASSERT_NE(expected, 0);
  // The edit showed the value in the window's number format; the point went there.
  const kernel::Real dx = At(0).x;
  EXPECT_NEAR(static_cast<double>(dx), static_cast<double>(expected), 1e-4);
  EXPECT_EQ(At(6).x, b6.x + dx);
  EXPECT_EQ(At(8).x, b8.x + dx);
  EXPECT_EQ(At(9).x, 5);
}

TEST_F(PointSliders, AZeroRangeKeepsTheSliderAtTheLeft) {
  window->boxMin.x = window->boxMax.x = 0;
  Sliders(0, [&](TCoordDlg& d) {
    EXPECT_EQ(d.axis(0).low, d.axis(0).high);
    EXPECT_EQ(d.ScrollPosition(solidview::kCoordSlider), 0);
    d.SetItemText(solidview::kCoordEditX, "-2");
    d.PressKey(resources::kKeyEnter);
    EXPECT_EQ(d.ScrollPosition(solidview::kCoordSlider), 0);
  });
  EXPECT_EQ(At(0).x, -2);
}

TEST_F(PointSliders, AFieldThatFailsLeavesThePointAndTheLastFailureIsReported) {
  std::string zText = "1+";
  engine::ExprValue ignored;
  const int zCode = window->CompileExpression(zText, ignored);
  ASSERT_GT(zCode, 0);
  const auto messages = Sliders(0, [&](TCoordDlg& d) {
    d.SetItemText(solidview::kCoordEditX, "qq");
    d.SetItemText(solidview::kCoordEditZ, "1+");
    EXPECT_EQ(d.Apply(), zCode);
    d.PressKey(resources::kKeyEnter);
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(At(0).x, 0);
  EXPECT_EQ(At(0).z, 0);
  EXPECT_EQ(window->MovePointXYZ(40, {1, 1, 1}), 2);
}

TEST_F(PointSliders, EditCoordinatesChoosesByThePoint) {
  struct Case {
    std::string typed;  // empty: the proposed name, the last point's
    const char* opens;  // the dialog that follows, or null
    int messages;
  };
  const Case cases[] = {{"A", "XYZSLIDE", 0}, {"", "XYZEDIT", 0}, {"Q7", nullptr, 1}};
  std::string lastName;
  window->AppendPointName(lastName, 9);
  for (const Case& c : cases) {
    platform::ScriptedResponder script;
    script.OnDialog("ONEINPUT", [&](Dialog& d) {
      EXPECT_EQ(d.GetItemText(211), lastName);
      if (!c.typed.empty()) d.SetItemText(211, c.typed);
      d.PressButton(platform::IDOK);
    });
    if (c.opens != nullptr)
      script.OnDialog(c.opens, [](Dialog& d) { d.PressButton(platform::IDCANCEL); });
    else
      script.AnswerMessage(platform::IDOK);
    window->DispatchCommand(solidview::kCmdCoordinates);
    EXPECT_TRUE(script.Finished()) << c.typed;
    EXPECT_TRUE(script.Unexpected().empty()) << c.typed;
    EXPECT_EQ(static_cast<int>(script.Messages().size()), c.messages) << c.typed;
  }
}

// --- The mouse --------------------------------------------------------------------------

class SolidMouse : public PointSliders {
 protected:
  platform::PointI PixelOf(int i) const {
    const engine::PixelPoint q = window->PointToScreen(At(i));
    return {q.x, q.y};
  }
  // A click in the toolbar mode; the dialogs and messages it showed.
  std::vector<platform::ScriptedResponder::Shown> Click(int mode, platform::PointI at,
                                                        platform::MouseButton button,
                                                        platform::ScriptedResponder& script) {
    window->qelWin.currentTool = static_cast<std::uint16_t>(mode);
    platform::MouseEvent e;
    e.x = at.x;
    e.y = at.y;
    e.button = button;
    window->DeliverMouseDown(e);
    return script.shown();
  }
};

TEST_F(SolidMouse, EditCoordinatesModeRefusesAConstructedPointAndSlidesAVertex) {
  {
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    Click(122, PixelOf(9), platform::MouseButton::Left, script);
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"cannot move this point"});
  }
  {
    platform::ScriptedResponder script;
    script.OnDialog("XYZSLIDE", [&](Dialog& d) { caption = d.Caption(); });
    Click(122, PixelOf(6), platform::MouseButton::Left, script);
    EXPECT_TRUE(script.Finished());
    std::string name;
    window->AppendPointName(name, 6);
    EXPECT_EQ(caption, "coordinates of " + name);
  }
  {
    // Nowhere near a point: nothing at all.
    platform::ScriptedResponder script;
    EXPECT_TRUE(Click(122, {2, 2}, platform::MouseButton::Left, script).empty());
  }
  {
    // The right button hands the typed point to the coordinate editor.
    platform::ScriptedResponder script;
    script.OnDialog("XYZEDIT", [](Dialog& d) { d.PressButton(platform::IDCANCEL); });
    Click(122, PixelOf(9), platform::MouseButton::Right, script);
    EXPECT_TRUE(script.Finished());
  }
}

TEST_F(SolidMouse, TextModeRightButtonPlacesATextInEmptySpaceAndRelabelsAPoint) {
  {
    platform::ScriptedResponder script;
    script.OnDialog("NEWTEXT", [](Dialog& d) { d.PressButton(platform::IDCANCEL); });
    Click(123, {3, 3}, platform::MouseButton::Right, script);
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(script.Unexpected().empty());
  }
  window->UpdateNow();  // the labels get their places on the screen
  const engine::PointNameRecord& n = window->tables().names[9];
  ASSERT_GT(n.width, 0);
  const platform::PointI p = PixelOf(9);
  platform::ScriptedResponder script;
  script.OnDialog("ONEINPUT", [](Dialog& d) { d.PressButton(platform::IDCANCEL); });
  Click(123, {p.x + n.left + n.width / 2, p.y + n.top + n.height / 2}, platform::MouseButton::Right, script);
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(script.Unexpected().empty());
}

TEST_F(SolidMouse, RecentreModeRightButtonCentresTheViewOnTheClick) {
  platform::ScriptedResponder script;
  const platform::PointI at{window->ClientWidth() / 4, window->ClientHeight() / 3};
  kernel::Point2 world;
  window->PixelToWorld(at, world);
  Click(125, at, platform::MouseButton::Right, script);
  EXPECT_NEAR(static_cast<double>(window->mapping.centre.x), static_cast<double>(world.x), 1e-9);
  EXPECT_NEAR(static_cast<double>(window->mapping.centre.y), static_cast<double>(world.y), 1e-9);
  EXPECT_TRUE(script.shown().empty());
}

TEST_F(SolidMouse, NothingHappensWhileAMousePickerWaits) {
  window->pickerActive = 1;
  platform::ScriptedResponder script;
  const kernel::Point2 centre = window->mapping.centre;
  for (const int mode : {122, 123, 124, 125, 129}) {
    for (const auto button : {platform::MouseButton::Left, platform::MouseButton::Right}) {
      EXPECT_TRUE(Click(mode, PixelOf(9), button, script).empty()) << mode;
    }
  }
  EXPECT_EQ(window->mapping.centre.x, centre.x);
}

}  // namespace
