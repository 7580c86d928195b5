// The slider panels and their animation, the scroll-bar calibration and slider links, the
// measurements dialog, the graph command and the macro definition on a plane window.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/windows/do_undo_dlg.h"
#include "engine/windows/slide_dlg.h"
#include "platform/modal_loop.h"
#include "platform/scripted_responder.h"
#include "plane/meas_dlg.h"
#include "plane_window.h"
#include "resources/resource_script.h"
#include "shell/data_win.h"
#include "view/qel_win.h"
#include "view/text_item.h"
#include "support/isolated_folders.h"

namespace {

using engine::Real;
using platform::Dialog;
using platform::ModalLoop;
using platform::ScriptedResponder;
using plane_test::PlaneWindow;

using AnimMeasCommands = IsolatedFolders;

constexpr int kPassTimer = 477;
constexpr int kCmdSliderHash = 691;
constexpr int kCmdCollectData = 718;

// A point at (#, 1): it follows slider 0.
int PointOnSlider(PlaneWindow& w) {
  EXPECT_EQ(w.Step(122, {}, {"#", "1"}), 0);
  return w.tables().last_point;
}

// Feeds pass ticks until the loop ends or n passes ran.
void Passes(ModalLoop& loop, int n) {
  for (int i = 0; i < n; ++i) loop.FeedTimer(kPassTimer);
}

platform::KeyEvent Key(int key) { return {key, 0, std::string(1, static_cast<char>(key))}; }

TEST_F(AnimMeasCommands, TheScrollBarAndTheTypedValueMoveTheSliderAndTheFigureFollows) {
  PlaneWindow w(0);
  const int p = PointOnSlider(w);
  w.sliderValues()[0] = {0, 5, 10, 8};
  ASSERT_TRUE(w.DispatchCommand(kCmdSliderHash));
  engine::TSlideDlg* dialog = w.sliderDialog(0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ScrollPosition(engine::kSliderScroll), 50);

  dialog->ScrollBy(engine::kSliderScroll, platform::ScrollKind::Track, 25);
  EXPECT_EQ(w.sliderValues()[0].value, static_cast<Real>(2.5));
  EXPECT_EQ(w.tables().xy[static_cast<std::size_t>(p)].x, static_cast<Real>(2.5));

  // A typed value beyond the range widens it.
  dialog->SetItemText(engine::kSliderValue, "12");
  dialog->PressButton(1);
  EXPECT_EQ(w.sliderValues()[0].high, 12);
  EXPECT_EQ(w.tables().xy[static_cast<std::size_t>(p)].x, 12);
  EXPECT_EQ(dialog->ScrollPosition(engine::kSliderScroll), 100);

  // "set L" at the maximum would leave no range: refused; below it, taken.
  dialog->PressButton(engine::kSliderSetLow);
  EXPECT_EQ(w.sliderValues()[0].low, 0);
  dialog->SetItemText(engine::kSliderValue, "4");
  dialog->PressButton(engine::kSliderSetLow);
  EXPECT_EQ(w.sliderValues()[0].low, 4);
  EXPECT_EQ(w.sliderValues()[0].value, 4);
  dialog->SetItemText(engine::kSliderValue, "3");
  dialog->PressButton(engine::kSliderSetHigh);
  EXPECT_EQ(w.sliderValues()[0].high, 12);

  // What does not evaluate changes nothing.
  ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  dialog->SetItemText(engine::kSliderValue, "2*(");
  dialog->PressButton(1);
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"cannot understand"});
  EXPECT_EQ(w.sliderValues()[0].value, 4);
}

TEST_F(AnimMeasCommands, EnterInTheValueFieldSetsTheValueAndRecordsOnlyWhileDataAreCollected) {
  PlaneWindow w(0);
  PointOnSlider(w);
  view::TextItem measurement;
  measurement.text = "#";
  measurement.evalCode = 0;
  w.textItems.measurements.push_back(measurement);
  ASSERT_TRUE(w.DispatchCommand(kCmdSliderHash));
  engine::TSlideDlg* dialog = w.sliderDialog(0);
  dialog->SetItemText(engine::kSliderValue, "3");
  dialog->PressButton(platform::IDOK);
  EXPECT_EQ(w.sliderValues()[0].value, 3);
  // No data window comes up to take the keyboard, and no row is kept behind the user's back.
  EXPECT_TRUE(w.dataWindowIfMade() == nullptr || !w.dataWindowIfMade()->IsVisible());
  EXPECT_TRUE(w.dataRows.empty());
  // Other > Data > Collect: from now on each value is a row.
  ASSERT_TRUE(w.DispatchCommand(kCmdCollectData));
  dialog->SetItemText(engine::kSliderValue, "4");
  dialog->PressButton(platform::IDOK);
  ASSERT_EQ(w.dataRows.size(), 1u);
  EXPECT_EQ(w.dataRows[0][0], 4);
  EXPECT_TRUE(w.dataWindowIfMade()->IsVisible());
}

// After a run the panel has the keyboard on the button that started it (a second Q types
// nothing); File > New puts the panel away with the figure and names the data window anew.
TEST_F(AnimMeasCommands, AfterARunTheKeysAreNotTypedAndANewFigureHasNoPanel) {
  PlaneWindow w(0);
  PointOnSlider(w);
  w.sliderValues()[0] = {0, 2, 10, 8};
  ASSERT_TRUE(w.DispatchCommand(kCmdSliderHash));
  engine::TSlideDlg* dialog = w.sliderDialog(0);
  ASSERT_NE(dialog, nullptr);
  ScriptedResponder script;
  script.OnLoop([&](ModalLoop& loop) {
    Passes(loop, 2);
    loop.FeedKey(Key('Q'));
  });
  dialog->PressButton(engine::kSliderCycle);
  EXPECT_TRUE(script.Finished());
  ASSERT_TRUE(dialog->IsVisible());
  EXPECT_EQ(dialog->FocusedItem(), engine::kSliderCycle);

  w.fileMsg.fileName = (folder_ / "slider.kv2").string();
  w.fileMsg.named = 1;
  w.UpdateDataCaption();
  ASSERT_NE(w.dataWindow(), nullptr);
  ASSERT_NE(w.dataWindow()->Caption().find("slider"), std::string::npos) << w.dataWindow()->Caption();
  w.fileMsg.modified = 0;
  ASSERT_TRUE(w.DispatchCommand(view::kCmdNew));
  EXPECT_EQ(w.tables().last_point, -1);
  EXPECT_FALSE(dialog->IsVisible());
  EXPECT_EQ(w.dataWindow()->Caption().find("slider"), std::string::npos) << w.dataWindow()->Caption();
}

TEST_F(AnimMeasCommands, ReverseRunsUntilQAndTheSpeedKeysSteerIt) {
  PlaneWindow w(0);
  const int p = PointOnSlider(w);
  w.sliderValues()[0] = {0, 9.99L, 10, 8};
  ASSERT_TRUE(w.DispatchCommand(kCmdSliderHash));
  engine::TSlideDlg* dialog = w.sliderDialog(0);
  const Real speed = w.sliders.speed;
  std::string caption;
  ScriptedResponder script;
  script.OnLoop([&](ModalLoop& loop) {
    caption = w.Caption();
    EXPECT_TRUE(w.sliders.animating);
    Passes(loop, 3);  // past the maximum: held and turned round, then back twice
    loop.FeedKey(Key('F'));
    loop.FeedKey(Key('P'));
    Passes(loop, 5);  // paused
    loop.FeedKey(Key('P'));
    Passes(loop, 1);
    loop.FeedKey(Key('Q'));
    Passes(loop, 5);  // ended
  });
  dialog->PressButton(engine::kSliderReverse);
  EXPECT_EQ(caption, "Q=quit P=pause F=faster S=slower");
  EXPECT_FALSE(w.sliders.animating);
  EXPECT_NE(w.Caption(), caption);
  EXPECT_NEAR(static_cast<double>(w.sliders.speed), static_cast<double>(speed * 1.25L), 1e-15);
  // Held once at the end, back by two steps and by one faster step.
  const Real step = speed * 10 / 100;
  EXPECT_NEAR(static_cast<double>(w.sliderValues()[0].value), static_cast<double>(9.99L - 2 * step - step * 1.25L),
              1e-12);
  EXPECT_EQ(w.tables().xy[static_cast<std::size_t>(p)].x, w.sliderValues()[0].value);
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_TRUE(w.fileMsg.modified);
}

// A run is a modal loop of the window: it holds the keyboard and the mouse. The window's tool
// dialogs are greyed and take nothing meanwhile (a "mark" adds no step), a key typed in one of
// them reaches the run (Q ends it), and afterwards they take input again.
TEST_F(AnimMeasCommands, ARunHoldsTheKeyboardAndTheMouseOfItsWindow) {
  constexpr int kOfferCoordinates = 789;
  const auto coordinateSteps = [](PlaneWindow& w) {
    int n = 0;
    for (const kernel::ConstructionRecord& step : w.history().steps) n += step.kind == 122 ? 1 : 0;
    return n;
  };
  PlaneWindow w(0);
  PointOnSlider(w);
  w.sliderValues()[0] = {0, 2, 10, 8};
  ASSERT_TRUE(w.DispatchCommand(kOfferCoordinates));
  engine::TDoUndoDlg* coordinates = w.coordinateDialog();
  ASSERT_NE(coordinates, nullptr);
  const int before = coordinateSteps(w);
  ASSERT_TRUE(w.DispatchCommand(kCmdSliderHash));
  engine::TSlideDlg* dialog = w.sliderDialog(0);

  Real atQ = 0;
  bool greyed = false;
  ScriptedResponder script;
  script.OnLoop([&](ModalLoop& loop) {
    Passes(loop, 2);
    greyed = !coordinates->IsItemEnabled(engine::kDoUndoMark) && !coordinates->IsItemEnabled(engine::kDoUndoFirstEdit);
    EXPECT_EQ(ModalLoop::InputHolder(), &w);
    coordinates->SetItemText(engine::kDoUndoFirstEdit, "3");
    coordinates->PressButton(engine::kDoUndoMark);
    coordinates->PressKey(resources::kKeyEnter);
    coordinates->PressKeyInItem(engine::kDoUndoFirstEdit, 'Q');
    atQ = w.sliderValues()[0].value;
    Passes(loop, 3);  // ended: no pass runs
  });
  dialog->PressButton(engine::kSliderReverse);
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(greyed);
  EXPECT_EQ(coordinateSteps(w), before);
  EXPECT_NE(atQ, 2);
  EXPECT_EQ(w.sliderValues()[0].value, atQ);
  EXPECT_FALSE(w.sliders.animating);
  // The run is over: the dialog acts again.
  EXPECT_EQ(ModalLoop::InputHolder(), nullptr);
  EXPECT_TRUE(coordinates->IsItemEnabled(engine::kDoUndoMark));
  coordinates->PressButton(engine::kDoUndoMark);
  EXPECT_EQ(coordinateSteps(w), before + 1);

  // A run that ends by an error gives the keyboard, the mouse and the dialogs back as well, and
  // the next run starts.
  const std::string caption = w.Caption();
  ScriptedResponder failing;
  failing.OnLoop([&](ModalLoop& loop) {
    Passes(loop, 1);
    throw std::runtime_error("no more room");
  });
  EXPECT_THROW(w.AnimateSlider(0, engine::SliderMode::kCycle, false, 0), std::runtime_error);
  EXPECT_EQ(ModalLoop::InputHolder(), nullptr);
  EXPECT_FALSE(w.sliders.animating);
  EXPECT_EQ(w.Caption(), caption);
  EXPECT_TRUE(coordinates->IsItemEnabled(engine::kDoUndoMark));
  ScriptedResponder again;
  again.OnLoop([&](ModalLoop& loop) {
    EXPECT_FALSE(coordinates->IsItemEnabled(engine::kDoUndoMark));
    loop.FeedKey(Key('Q'));
  });
  EXPECT_TRUE(w.AnimateSlider(0, engine::SliderMode::kCycle, false, 0));
  EXPECT_TRUE(again.Finished());
}

// A plane window whose point by coordinates fails hard once armed, as a step that runs out of
// memory does.
class ThrowingStepWindow : public PlaneWindow {
 public:
  ThrowingStepWindow() : PlaneWindow(0) {}
  bool armed = false;
  int DoKind122(std::string* out) override {
    if (armed) throw std::runtime_error("no more room");
    return PlaneWindow::DoKind122(out);
  }
};

// However a run ends, an error in a step of one of its passes too, what it hid, held or greyed
// comes back: its slider panel, the window's other tool dialogs, its menu and commands, its
// caption; and the next run starts.
TEST_F(AnimMeasCommands, ARunWhoseStepFailsGivesBackThePanelAndEverythingItHeld) {
  ThrowingStepWindow w;
  PointOnSlider(w);
  w.sliderValues()[0] = {0, 2, 10, 8};
  ASSERT_TRUE(w.DispatchCommand(789));
  engine::TDoUndoDlg* coordinates = w.coordinateDialog();
  ASSERT_NE(coordinates, nullptr);
  ASSERT_TRUE(w.DispatchCommand(kCmdSliderHash));
  engine::TSlideDlg* dialog = w.sliderDialog(0);
  ASSERT_NE(dialog, nullptr);
  const std::string caption = w.Caption();

  bool hidden = false;
  ScriptedResponder script;
  script.OnLoop([&](ModalLoop& loop) {
    hidden = !dialog->IsVisible() && !coordinates->IsItemEnabled(engine::kDoUndoMark);
    Passes(loop, 1);
    w.armed = true;
    Passes(loop, 1);
  });
  EXPECT_THROW(dialog->PressButton(engine::kSliderReverse), std::runtime_error);
  w.armed = false;
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_TRUE(dialog->IsItemEnabled(engine::kSliderReverse));
  EXPECT_TRUE(coordinates->IsItemEnabled(engine::kDoUndoMark));
  EXPECT_EQ(ModalLoop::InputHolder(), nullptr);
  EXPECT_FALSE(w.sliders.animating);
  EXPECT_EQ(w.Caption(), caption);
  EXPECT_TRUE(w.QueryCommand(kCmdSliderHash).enabled);
  EXPECT_TRUE(w.DispatchCommand(kCmdSliderHash));

  ScriptedResponder again;
  bool ran = false;
  again.OnLoop([&](ModalLoop& loop) {
    ran = !dialog->IsVisible();
    loop.FeedKey(Key('Q'));
  });
  dialog->PressButton(engine::kSliderCycle);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(dialog->IsVisible());
}

// A run that moved its slider changed the figure: closing then asks to save. One ended before its
// first pass changed nothing.
TEST_F(AnimMeasCommands, ARunThatMovesTheSliderMarksTheFigureModified) {
  for (const int passes : {0, 3}) {
    SCOPED_TRACE(passes);
    PlaneWindow w(0);
    PointOnSlider(w);
    w.sliderValues()[0] = {0, 2, 10, 8};
    ASSERT_TRUE(w.DispatchCommand(kCmdSliderHash));
    engine::TSlideDlg* dialog = w.sliderDialog(0);
    w.ClearModified();
    ScriptedResponder script;
    script.OnLoop([&](ModalLoop& loop) {
      Passes(loop, passes);
      loop.FeedKey(Key('Q'));
    });
    dialog->PressButton(engine::kSliderForward);
    EXPECT_EQ(w.sliderValues()[0].value != 2, passes > 0);
    EXPECT_EQ(w.fileMsg.modified != 0, passes > 0);
  }
}

TEST_F(AnimMeasCommands, ForwardWithARestartingStopRunsFromTheLastStartToTheStop) {
  PlaneWindow w(0);
  PointOnSlider(w);
  w.sliderValues()[0] = {0, 3, 4, 8};
  ASSERT_TRUE(w.DispatchCommand(kCmdSliderHash));
  engine::TSlideDlg* dialog = w.sliderDialog(0);
  dialog->ScrollBy(engine::kSliderScroll, platform::ScrollKind::Track, 90);  // the slider moved on to 3.6
  dialog->CheckItem(engine::kSliderStopAt, true);
  dialog->SetItemText(engine::kSliderStopValue, "5<");
  Real first = 0;
  int passes = 0;
  ScriptedResponder script;
  script.OnLoop([&](ModalLoop& loop) {
    loop.FeedTimer(kPassTimer);
    first = w.sliderValues()[0].value;
    for (passes = 1; passes < 1000 && loop.running(); ++passes) loop.FeedTimer(kPassTimer);
  });
  dialog->PressButton(engine::kSliderForward);
  // Back to 3, where the panel was opened, then on to the stop value beyond the old maximum.
  EXPECT_NEAR(static_cast<double>(first), 3 + 0.2 * 4 / 100, 1e-15);
  EXPECT_EQ(w.sliderValues()[0].value, 5);
  EXPECT_EQ(w.sliderValues()[0].high, 5);
  EXPECT_EQ(dialog->GetItemText(engine::kSliderValue), w.FormatNumber(5, true).substr(w.FormatNumber(5, true).find_first_not_of(' ')));
}

TEST_F(AnimMeasCommands, StopAtHidesTheRangeModesAndAStopAlreadyPassedRunsNothing) {
  PlaneWindow w(0);
  w.sliderValues()[0] = {0, 6, 10, 8};
  ASSERT_TRUE(w.DispatchCommand(kCmdSliderHash));
  engine::TSlideDlg* dialog = w.sliderDialog(0);
  dialog->PressButton(engine::kSliderStopAt);
  EXPECT_FALSE(dialog->IsItemShown(engine::kSliderReverse));
  EXPECT_FALSE(dialog->IsItemShown(engine::kSliderCycle));
  dialog->SetItemText(engine::kSliderStopValue, "5");
  ScriptedResponder script;  // no loop may run
  dialog->PressButton(engine::kSliderForward);
  EXPECT_TRUE(script.shown().empty());
  EXPECT_EQ(w.sliderValues()[0].value, 6);
}

TEST_F(AnimMeasCommands, ClosingTheWindowEndsTheAnimationCleanly) {
  auto* w = new PlaneWindow(0);
  w->sliderValues()[0] = {0, 1, 10, 8};
  ASSERT_TRUE(w->DispatchCommand(kCmdSliderHash));
  ScriptedResponder script;
  script.OnLoop([&](ModalLoop& loop) {
    Passes(loop, 2);
    loop.End(ModalLoop::kClosed);
  });
  EXPECT_TRUE(w->AnimateSlider(0, engine::SliderMode::kCycle, false, 0));
  EXPECT_FALSE(w->sliders.animating);
  delete w;
}

TEST_F(AnimMeasCommands, VertexAtMakesAMovablePointThatUndoTakesBack) {
  PlaneWindow w(0);
  w.FreePoint(1, 2);
  w.Step(111, {0, 0});  // any step after the point, so undo starts refused
  ASSERT_TRUE(w.DispatchCommand(kCmdSliderHash));
  engine::TSlideDlg* dialog = w.sliderDialog(0);
  const int before = w.tables().last_point;
  dialog->PressButton(engine::kSliderVertexAt);  // "A"
  ASSERT_EQ(w.tables().last_point, before + 1);
  EXPECT_EQ(w.tables().xy[static_cast<std::size_t>(before + 1)].y, 2);
  EXPECT_TRUE(dialog->IsItemEnabled(engine::kSliderUndo));
  dialog->PressButton(engine::kSliderUndo);
  EXPECT_EQ(w.tables().last_point, before);
  EXPECT_FALSE(dialog->IsItemEnabled(engine::kSliderUndo));
  // The button follows Edit > Undo and Redo and any step made elsewhere.
  constexpr int kCmdUndo = 98;
  constexpr int kCmdRedo = 94;
  dialog->PressButton(engine::kSliderVertexAt);
  ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  EXPECT_FALSE(dialog->IsItemEnabled(engine::kSliderUndo));
  ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
  EXPECT_EQ(w.tables().last_point, before + 1);
  EXPECT_TRUE(dialog->IsItemEnabled(engine::kSliderUndo));
  w.Step(111, {0, before + 1});
  EXPECT_FALSE(dialog->IsItemEnabled(engine::kSliderUndo));
}

TEST_F(AnimMeasCommands, CalibrationAndLinks) {
  PlaneWindow w(0);
  struct Case {
    const char* small;
    const char* medium;
    int steps;
    int ratio;
    const char* message;  // empty when taken
  };
  // Numbers are read as numbers and their whole parts taken; a text that is no number is not
  // understood, and one out of range is refused as such.
  for (const Case& c : std::vector<Case>{{"2", "2", 2, 1, ""},
                                         {"100", "7", 100, 14, ""},
                                         {"1", "1", 100, 14, "out of bounds"},
                                         {"5", "6", 100, 14, "out of bounds"},
                                         {"5", "0", 100, 14, "out of bounds"},
                                         {"2147483648", "1", 100, 14, "out of bounds"},
                                         {"nan", "1", 100, 14, "out of bounds"},
                                         {"x", "1", 100, 14, "cannot understand"},
                                         {"50", "7 clicks", 100, 14, "cannot understand"},
                                         {"100.5", "7.9", 100, 14, ""},
                                         {" 1e2 ", "20", 100, 5, ""},
                                         {"9.5", "9.2", 9, 1, ""}}) {
    SCOPED_TRACE(std::string(c.small) + " / " + c.medium);
    ScriptedResponder script;
    script.FillAndPress("CALIB", {{211, c.small}, {212, c.medium}}, 1);
    const std::string message = c.message;
    if (!message.empty()) script.AnswerMessage(platform::IDOK);
    ASSERT_TRUE(w.DispatchCommand(1169));
    EXPECT_EQ(w.sliders.steps, c.steps);
    EXPECT_EQ(w.sliders.stepRatio, c.ratio);
    EXPECT_EQ(script.Messages(), message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message});
  }

  ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, "x#y%z"}}, 1);
  ASSERT_TRUE(w.DispatchCommand(1170));
  EXPECT_EQ(w.sliders.linked, (std::array<std::uint8_t, 7>{1, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(w.QueryCommand(1170).checked, true);
}

// Runs the measurements dialog with the drive; `messages` message boxes shown meanwhile are
// answered.
void Measurements(PlaneWindow& w, std::function<void(Dialog&)> drive, ScriptedResponder& script, int messages = 0) {
  script.OnDialog("MEAS", std::move(drive));
  for (int i = 0; i < messages; ++i) script.AnswerMessage(platform::IDOK);
  ASSERT_TRUE(w.DispatchCommand(760));
}

TEST_F(AnimMeasCommands, MeasurementsAreAddedShownSwitchedAndDeleted) {
  PlaneWindow w(0);
  EXPECT_FALSE(w.QueryCommand(760).enabled);
  w.FreePoint(0, 0);
  w.FreePoint(3, 4);
  w.FreePoint(3, 0);
  EXPECT_TRUE(w.QueryCommand(760).enabled);

  ScriptedResponder script;
  std::vector<std::string> lines;
  Measurements(w, [&](Dialog& d) {
    d.PressButton(plane::kMeasAdd);  // an empty edit adds nothing
    for (const char* text : {"AB", "[PER](ABC)", "<BCA"}) {
      d.SetItemText(plane::kMeasEdit, text);
      d.PressButton(plane::kMeasAdd);
    }
    EXPECT_EQ(d.GetItemText(plane::kMeasEdit), "");
    for (int i = 0; i < d.ListCount(plane::kMeasList); ++i) lines.push_back(d.ListText(plane::kMeasList, i));
    EXPECT_EQ(d.ListSelections(plane::kMeasList), std::vector<int>{2});
  }, script);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "AB = " + w.FormatNumber(5, false).substr(w.FormatNumber(5, false).find_first_not_of(' ')));
  EXPECT_EQ(w.textItems.measurements.size(), 3u);
  EXPECT_EQ(w.GetItemText(w.textItems.measurements[0]), lines[0]);
  EXPECT_TRUE(w.fileMsg.modified);

  // Formula twice restores the item; display hides; delete removes the selected ones.
  Measurements(w, [&](Dialog& d) {
    d.ListSetSelected(plane::kMeasList, 0, true);
    d.ListSetSelected(plane::kMeasList, 2, true);
    d.PressButton(plane::kMeasFormula);
    EXPECT_EQ(w.textItems.measurements[0].evalCode, 1000);
    EXPECT_EQ(w.GetItemText(w.textItems.measurements[0]), lines[0].substr(5));
    d.PressButton(plane::kMeasFormula);
    EXPECT_EQ(w.textItems.measurements[0].evalCode, 0);
    d.PressButton(plane::kMeasDisplay);
    EXPECT_FALSE(w.textItems.measurements[2].shown);
    d.PressButton(plane::kMeasCopy);
    EXPECT_EQ(d.GetItemText(plane::kMeasEdit), "AB");
    d.PressButton(plane::kMeasDelete);
    EXPECT_EQ(d.ListCount(plane::kMeasList), 1);
  }, script);
  ASSERT_EQ(w.textItems.measurements.size(), 1u);
  EXPECT_EQ(w.textItems.measurements[0].text, "[PER](ABC)");
  EXPECT_EQ(w.textItems.measurements[0].number, 0);

  // Nothing selected; a text not understood; a point that does not exist.
  Measurements(w, [&](Dialog& d) {
    d.PressButton(plane::kMeasDelete);
    d.SetItemText(plane::kMeasEdit, "AB+");
    d.PressButton(plane::kMeasAdd);
    d.SetItemText(plane::kMeasEdit, "AZ");
    d.PressButton(plane::kMeasAdd);
  }, script, 3);
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"make a selection", "cannot understand", "no such point"}));
  EXPECT_EQ(w.textItems.measurements.size(), 1u);
}

// The lattice counts of a polygon far too large to scan: the boundary and the interior of a simple
// one are measured; the interior of one crossing itself cannot be counted and is out of bounds.
TEST_F(AnimMeasCommands, LatticeCountsOfALargePolygonAreMeasuredOrOutOfBounds) {
  PlaneWindow w(0);
  w.FreePoint(0, 0);
  w.FreePoint(5000, 0);
  w.FreePoint(5000, 5000);
  w.FreePoint(0, 5000);
  ScriptedResponder script;
  Measurements(w, [&](Dialog& d) {
    for (const char* text : {"[PICKB](ABCD)", "[PICKI](ABCD)", "[PICKB](ACBD)", "[PICKI](ACBD)"}) {
      d.SetItemText(plane::kMeasEdit, text);
      d.PressButton(plane::kMeasAdd);
    }
  }, script, 1);
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"out of bounds"});
  ASSERT_EQ(w.textItems.measurements.size(), 3u);
  const auto shown = [&w](std::size_t i) { return w.GetItemText(w.textItems.measurements[i]); };
  const auto number = [&w](kernel::Real v) {
    const std::string text = w.FormatNumber(v, false);
    return text.substr(text.find_first_not_of(' '));
  };
  EXPECT_EQ(shown(0), "[PICKB](ABCD) = " + number(20000));
  EXPECT_EQ(shown(1), "[PICKI](ABCD) = " + number(24'990'001));
  EXPECT_EQ(shown(2), "[PICKB](ACBD) = " + number(20000));
}

// The measurements dialog is modal: while it is open the window's tool dialogs wait, and they
// show it, greyed (the slider's arrows do not move it); they answer again once it is closed.
TEST_F(AnimMeasCommands, WhileTheMeasurementsAreOpenTheSliderPanelWaitsGreyed) {
  PlaneWindow w(0);
  const int p = PointOnSlider(w);
  w.sliderValues()[0] = {0, 5, 10, 8};
  ASSERT_TRUE(w.DispatchCommand(kCmdSliderHash));
  engine::TSlideDlg* dialog = w.sliderDialog(0);
  bool greyed = false;
  ScriptedResponder script;
  Measurements(w, [&](Dialog&) {
    greyed = !dialog->IsItemEnabled(engine::kSliderScroll) && !dialog->IsItemEnabled(engine::kSliderReverse);
  }, script);
  EXPECT_TRUE(greyed);
  EXPECT_TRUE(dialog->IsItemEnabled(engine::kSliderScroll));
  dialog->ScrollBy(engine::kSliderScroll, platform::ScrollKind::LineRight);
  EXPECT_EQ(w.tables().xy[static_cast<std::size_t>(p)].x, static_cast<Real>(5.1L));
}

TEST_F(AnimMeasCommands, FunctionKeysTypeTheSymbols) {
  PlaneWindow w(0);
  w.FreePoint(0, 0);
  w.FreePoint(1, 0);
  ScriptedResponder script;
  Measurements(w, [&](Dialog& d) {
    d.PressKeyInItem(plane::kMeasEdit, resources::kKeyF1 + 1);
    EXPECT_EQ(d.GetItemText(plane::kMeasEdit), std::string("\xFB("));
    d.SetItemText(plane::kMeasEdit, "");
    d.PressKeyInItem(plane::kMeasEdit, resources::kKeyF1);
    d.InsertText(plane::kMeasEdit, "*AB");
    d.PressKeyInItem(plane::kMeasEdit, resources::kKeyF1 + 2);
    d.PressButton(plane::kMeasAdd);
  }, script);
  ASSERT_EQ(w.textItems.measurements.size(), 1u);
  engine::ExprValue v;
  std::string text = w.textItems.measurements[0].text;
  EXPECT_LE(w.CompileExpression(text, v), 0);
  EXPECT_NEAR(static_cast<double>(v.x), 3.14159265358979, 1e-12);  // pi times AB squared
}

TEST_F(AnimMeasCommands, MeasurementsStackDownTheWindowAndTheGraphNeedsTwo) {
  PlaneWindow w(0);
  w.FreePoint(0, 0);
  w.FreePoint(1, 0);
  ScriptedResponder script;
  script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
  EXPECT_EQ(w.OpenGraphWindow(), 141);
  w.AddTextItem("AB", -1, true);
  EXPECT_EQ(w.OpenGraphWindow(), 141);
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"need two measurements", "need two measurements"}));
  w.AddTextItem("A", -4, true);
  EXPECT_EQ(w.OpenGraphWindow(), 0);
  const view::TextItem& first = w.textItems.measurements[0];
  const view::TextItem& second = w.textItems.measurements[1];
  EXPECT_EQ(first.tie, view::kTieFrame);
  EXPECT_EQ(second.evalCode, 1);  // a point
  // Relative to the view centre: the first at (3, 3) pixels, the second below it.
  EXPECT_EQ(w.XToScreen(first.x + w.mapping.centre.x), 3);
  EXPECT_EQ(w.YToScreen(first.y + w.mapping.centre.y), 3);
  EXPECT_GT(w.YToScreen(second.y + w.mapping.centre.y), 3);
}

TEST_F(AnimMeasCommands, MacroDefinitionReadsItsPointListsLeniently) {
  PlaneWindow w(0);
  // Points at typed coordinates: a macro may hold them (points placed by the mouse it may not).
  for (const char* x : {"0", "1", "2"}) EXPECT_EQ(w.Step(122, {}, {x, "0"}), 0);
  std::vector<std::string> steps;
  ScriptedResponder script;
  script.OnDialog("MACDEF", [&](Dialog& d) {
    for (int i = 0; i < d.ListCount(engine::kMacroSteps); ++i) steps.push_back(d.ListText(engine::kMacroSteps, i));
    d.SetItemText(engine::kMacroVariables, "A, B C");
    d.SetItemText(engine::kMacroReturns, "A,B,C");
    d.PressButton(1);
  });
  ASSERT_TRUE(w.DispatchCommand(1121));
  EXPECT_EQ(steps.size(), w.history().steps.size());
  EXPECT_EQ(w.macroInputs, (std::vector<std::uint16_t>{0, 1, 2}));
  EXPECT_EQ(w.macroCaption, "macro(A,B,C)-->(A,B,C)");

  script.FillAndPress("MACDEF", {{engine::kMacroVariables, "Z"}}, 1).AnswerMessage(platform::IDOK);
  ASSERT_TRUE(w.DispatchCommand(1121));
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"undefined macro"});
  EXPECT_EQ(w.macroInputs, (std::vector<std::uint16_t>{0, 1, 2}));
}

}  // namespace

namespace {

using FigureLayer = IsolatedFolders;

TEST_F(FigureLayer, ContrastAndTextColoursKeepReadable) {
  PlaneWindow w(0);
  auto& roles = w.preWin.roles;
  for (auto [labels, contrast] : std::vector<std::pair<int, int>>{{14, 4}, {5, 4}, {4, 5}, {0, 5}}) {
    roles[engine::TGeomWin::kLabelColorRole] = static_cast<std::uint16_t>(labels);
    w.UpdateContrastColor();
    EXPECT_EQ(roles[engine::TGeomWin::kContrastColorRole], contrast) << labels;
  }
  roles[0] = 60;
  roles[engine::TGeomWin::kTextColorRole] = 60;
  w.AvoidBackgroundColor(engine::TGeomWin::kTextColorRole);
  EXPECT_EQ(roles[engine::TGeomWin::kTextColorRole], 59);
  roles[0] = 7;
  roles[engine::TGeomWin::kTextColorRole] = 7;
  w.AvoidBackgroundColor(engine::TGeomWin::kTextColorRole);
  EXPECT_EQ(roles[engine::TGeomWin::kTextColorRole], 8);
}

TEST_F(FigureLayer, ClickingAPointStepsItsLabelAndMarker) {
  PlaneWindow w(0);
  const int p = w.FreePoint(1, 1);
  engine::PointNameRecord& name = w.tables().names[static_cast<std::size_t>(p)];
  name.shown = 1;
  name.marker = 4;
  platform::PointI pixel;
  ASSERT_TRUE(w.PointToScreen(p, pixel));
  EXPECT_FALSE(w.CycleLabelPosition({pixel.x + 4, pixel.y}));
  EXPECT_TRUE(w.CycleLabelPosition({pixel.x + 3, pixel.y - 3}));
  EXPECT_EQ(name.shown, 0);
  EXPECT_EQ(name.marker, 4);
  EXPECT_TRUE(w.CycleLabelPosition(pixel));
  EXPECT_EQ(name.shown, 1);
  EXPECT_EQ(name.marker, 0);
  EXPECT_EQ(w.PointAtMouse(pixel, 0.1L), p);
  EXPECT_EQ(w.ObjectPosition(p).x, 1);
}

TEST_F(FigureLayer, PlaneWindowsTakeThePlaneHelpTopics) {
  PlaneWindow w(1);
  EXPECT_EQ(w.fileMsg.helpTopics[0], "KVFILEH");
  EXPECT_EQ(w.fileMsg.helpTopics[1], "KV2POINTH");
  EXPECT_EQ(w.fileMsg.helpTopics[11], "KV2MEASH");
}

}  // namespace
