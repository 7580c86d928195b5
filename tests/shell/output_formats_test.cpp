// The print-format and decimals dialogs of a window.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/note_window.h"
#include "platform/scripted_responder.h"

using platform::Dialog;
using platform::IDCANCEL;
using platform::IDOK;
using platform::ScriptedResponder;

namespace {
// Control ids of the PRNSPX2 print-format dialog; kInch converts the stored inch values into the
// centimetres the dialog shows, as the tests below check.
constexpr int kWidthRadio = 251, kXUnitRadio = 252;
constexpr int kWidthEdit = 211, kXUnitEdit = 212, kHorizontalEdit = 213, kVerticalEdit = 214;
constexpr kernel::Real kInch = 2.54;
}  // namespace

// Mode 2 offers every control. The window's defaults are shown in centimetres with two decimals: a
// width of 3.0 inches appears as 7.62 (3.0 × 2.54), offsets of 1.0 inch as 2.54, and an x unit
// stored as -1/2.54 as 1.00.
TEST(PrintFormat, TheDefaultBlockShowsInCentimetres) {
  NoteWindow window(nullptr, "w");
  window.formatMode = 2;
  std::map<int, std::string> texts;
  // Both flags start opposite to the expected values, so the assertions fail if the handler never
  // runs.
  bool widthChosen = false, unitChosen = true;
  ScriptedResponder script;
  script.OnDialog("PRNSPX2", [&](Dialog& d) {
    for (const int id : {kWidthEdit, kXUnitEdit, kHorizontalEdit, kVerticalEdit}) texts[id] = d.GetItemText(id);
    widthChosen = d.IsChecked(kWidthRadio);
    unitChosen = d.IsChecked(kXUnitRadio);
    d.PressButton(IDOK);
  });
  window.DispatchCommand(shell::kCmdFormat);
  EXPECT_EQ(texts, (std::map<int, std::string>{
                       {kWidthEdit, "7.62"}, {kXUnitEdit, "1.00"}, {kHorizontalEdit, "2.54"}, {kVerticalEdit, "2.54"}}));
  // The width radio comes up selected while the stored width is positive and the x unit negative;
  // a later test shows the signs swap when the x unit is chosen.
  EXPECT_TRUE(widthChosen);
  EXPECT_FALSE(unitChosen);
  // OK keeps the width in force and marks the window modified.
  EXPECT_NEAR(static_cast<double>(window.printFormat.width), 3.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(window.printFormat.xUnit), -1 / 2.54, 1e-12);
  EXPECT_EQ(window.fileMsg.modified, 1);
}

TEST(PrintFormat, ChoosingTheXUnitAndOutOfBoundsValues) {
  NoteWindow window(nullptr, "w");
  window.formatMode = 2;
  // An offset of 0.5 cm is too small; Cancel afterwards puts the old block back.
  {
    ScriptedResponder script;
    // The message is answered with OK; the offset stays at its stored 1.0 inch, which the dialog
    // showed as 2.54, and the window is not marked modified.
    script.FillAndPress("PRNSPX2", {{kHorizontalEdit, "0.5"}}, IDOK).AnswerMessage(IDOK);
    window.DispatchCommand(shell::kCmdFormat);
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"out of bounds"});
    EXPECT_TRUE(script.Unexpected().empty());
    EXPECT_EQ(window.printFormat.horizontalOffset, 1.0);
    EXPECT_EQ(window.fileMsg.modified, 0);
  }
  // A length is read whole: "2 cm" or "1.2.3" is not understood rather than read as 2 or 1.2.
  for (const char* typed : {"2 cm", "1.2.3", ""}) {
    // A fresh responder for each text, so each run's messages are checked on their own.
    ScriptedResponder script;
    script.FillAndPress("PRNSPX2", {{kHorizontalEdit, typed}}, IDOK).AnswerMessage(IDOK);
    window.DispatchCommand(shell::kCmdFormat);
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"cannot understand"}) << typed;
    EXPECT_EQ(window.printFormat.horizontalOffset, 1.0) << typed;
  }
  // The x unit chosen: the width is kept as a negative value.
  ScriptedResponder script;
  // Typed values are centimetres: 2 for the x unit is stored as 2 / 2.54 inch and 0.7 for the
  // vertical offset as 0.7 / 2.54. Checkbox 271 is the frame image and sets frameImage.
  script.OnDialog("PRNSPX2", [](Dialog& d) {
    d.PressButton(kXUnitRadio);
    d.SetItemText(kXUnitEdit, "2");
    d.SetItemText(kVerticalEdit, "0.7");
    d.CheckItem(271, true);
    d.PressButton(IDOK);
  });
  window.DispatchCommand(shell::kCmdFormat);
  EXPECT_TRUE(script.Unexpected().empty());
  const shell::PrintFormat& f = window.printFormat;
  EXPECT_LT(f.width, 0);
  // The width keeps its size of 3.0 inches from the default block; only its sign flips, marking
  // the x unit as the value in force.
  EXPECT_NEAR(static_cast<double>(f.width), -3.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(f.xUnit), static_cast<double>(2 / kInch), 1e-15);
  EXPECT_NEAR(static_cast<double>(f.verticalOffset), 0.7 / 2.54, 1e-15);
  EXPECT_EQ(f.frameImage, 1);
}

// Each mode gets a fresh window whose dialog is cancelled, so only what the dialog shows is
// checked.
TEST(PrintFormat, TheModeChoosesWhatIsOffered) {
  // Shown: radios, x-unit edit, frame image, colour printer, width edit.
  struct Case {
    int mode;
    std::vector<bool> shown;
  };
  // Mode 0 hides all five, mode 3 keeps only the frame image, and mode 1 drops just the radios and
  // the x-unit edit; the horizontal offset edit is shown in every mode.
  const Case cases[] = {
      {2, {true, true, true, true, true}},
      {1, {false, false, true, true, true}},
      {0, {false, false, false, false, false}},
      {3, {false, false, true, false, false}},
  };
  for (const Case& c : cases) {
    NoteWindow window(nullptr, "w");
    window.formatMode = static_cast<std::int16_t>(c.mode);
    std::vector<bool> shown;
    ScriptedResponder script;
    script.OnDialog("PRNSPX2", [&](Dialog& d) {
      for (const int id : {kWidthRadio, kXUnitEdit, 271, 272, kWidthEdit}) shown.push_back(d.IsItemShown(id));
      EXPECT_TRUE(d.IsItemShown(kHorizontalEdit));
      d.PressButton(IDCANCEL);
    });
    window.DispatchCommand(shell::kCmdFormat);
    EXPECT_EQ(shown, c.shown) << c.mode;
  }
}

// A fresh window starts at 5 decimals; 16 is refused as out of bounds and leaves them as they
// were.
TEST(Decimals, TheDecimalsSetTheRoundingUnitAndFieldWidth) {
  NoteWindow window(nullptr, "w");
  ScriptedResponder script;
  script.FillAndPress("DP", {{211, "16"}}, IDOK).AnswerMessage(IDOK);
  window.DispatchCommand(shell::kCmdDecimals);
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"out of bounds"});
  EXPECT_EQ(window.numberFormat.decimals, 5);

  // One responder serves all three runs, its FillAndPress answers queued in turn; 15 and 0 are the
  // two ends of the accepted range.
  for (const int decimals : {15, 0, 3}) {
    script.FillAndPress("DP", {{211, std::to_string(decimals)}}, IDOK);
    window.DispatchCommand(shell::kCmdDecimals);
    EXPECT_EQ(window.numberFormat.decimals, decimals);
    // The field width is two more than the decimals and the rounding unit is ten to their negative
    // power: 3 decimals give width 5 and unit 0.001.
    EXPECT_EQ(window.numberFormat.fieldWidth, decimals + 2);
    const double expected = std::pow(10.0, -decimals);
    // The tolerance scales with the expected value, so 1e-15 is checked as finely as 1.
    EXPECT_NEAR(static_cast<double>(window.numberFormat.roundingUnit), expected, expected * 1e-12);
  }
  EXPECT_TRUE(script.Unexpected().empty());
  // The default NumberFormat's rounding unit is the one RoundingUnitFor gives for 5 decimals.
  EXPECT_EQ(shell::RoundingUnitFor(5), shell::NumberFormat{}.roundingUnit);
}

// A decimals field is read whole: a text that is no whole number is not understood (it is never
// read as the number it starts with), a count out of 0 to 15 is out of bounds; either way the
// decimals stay as they were.
TEST(Decimals, ATextThatIsNoWholeNumberIsRefusedAndChangesNothing) {
  NoteWindow window(nullptr, "w");
  // Starting from 4 rather than the default 5 shows that a refusal keeps the value set, not a
  // reset one.
  window.numberFormat.decimals = 4;
  const struct {
    std::string typed;
    const char* message;
  } cases[] = {
      {"abc", "cannot understand"}, {"3abc", "cannot understand"}, {"2.5", "cannot understand"},
      {"1e1", "cannot understand"}, {"", "cannot understand"},     {std::string(300, '9'), "cannot understand"},
      {"99", "out of bounds"},      {"-1", "out of bounds"},
  };
  for (const auto& c : cases) {
    ScriptedResponder script;
    script.FillAndPress("DP", {{211, c.typed}}, IDOK).AnswerMessage(IDOK);
    window.DispatchCommand(shell::kCmdDecimals);
    EXPECT_EQ(script.Messages(), std::vector<std::string>{c.message}) << c.typed;
    EXPECT_EQ(window.numberFormat.decimals, 4) << c.typed;
  }
}

namespace {
// The data window keeps its own field width.
class DataLikeWindow : public NoteWindow {
 public:
  using NoteWindow::NoteWindow;
  // The empty override leaves the field width to what the dialog sets; in the earlier test the
  // window itself derived it as decimals plus 2.
  void DefaultFieldWidth() override {}
};
}  // namespace

TEST(Decimals, TheFieldWidthMustHoldTheDecimals) {
  DataLikeWindow window(nullptr, "w");
  // This mask makes the decimals command open FWDPTAB, which has the width edit 212 and the tabbed
  // button 252 beside the decimals edit 211.
  window.numberFormat.dialogMask = shell::kDecimalsWidthTabbed;
  struct Case {
    const char* decimals;
    const char* width;
    const char* message;  // empty: accepted
  };
  // The width must hold the decimals plus two: 6 decimals need width 8, so 7 is inconsistent and 8
  // is accepted; a width of 2 and decimals of -1 are out of bounds instead.
  const Case cases[] = {
      {"6", "7", "inconsistent data"},
      {"3", "2", "out of bounds"},
      {"-1", "9", "out of bounds"},
      {"6", "8", ""},
  };
  for (const Case& c : cases) {
    ScriptedResponder script;
    script.OnDialog("FWDPTAB", [&](Dialog& d) {
      // Each opening shows the field width currently stored, so after a refused case it still
      // shows the earlier one.
      EXPECT_EQ(d.GetItemText(212), std::to_string(window.numberFormat.fieldWidth));
      d.SetItemText(211, c.decimals);
      d.SetItemText(212, c.width);
      d.PressButton(252);  // tabbed
      d.PressButton(IDOK);
    });
    // Only a refused case raises a message that needs answering.
    if (*c.message) script.AnswerMessage(IDOK);
    window.DispatchCommand(shell::kCmdDecimals);
    EXPECT_EQ(script.Messages(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.decimals << " " << c.width;
  }
  // Only the last case was accepted, so its decimals, width and tabbed choice are what remain.
  EXPECT_EQ(window.numberFormat.decimals, 6);
  EXPECT_EQ(window.numberFormat.fieldWidth, 8);
  EXPECT_EQ(window.numberFormat.tabbed, 1);
}
