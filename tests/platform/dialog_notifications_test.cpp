// What a dialog is told about its controls: focus leaving, function keys in edits, typing in a
// combo box, how a scroll bar moved; sorted combo boxes, a list's horizontal extent, and command
// buttons that follow the owner window's enablers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/dialog.h"
#include "platform/frame_window.h"
#include "resources/resource_library.h"

using namespace platform;

namespace {

// Resources for the suite: edits 211 and 212, the sorted combo box 303, list 301, scroll bar 304
// and buttons 401 and 402 are the ids every test below addresses, and NOTIFYKEYS maps Ctrl+S to
// 57, Ctrl+Shift+S to 58, F5 to 1115 and F2 to 1200.
const char* kScript = R"(DIALOG NOTIFYTEST 200 120 "notifications"
  EDIT 211 5 5 80 12
  EDIT 212 5 20 80 12
  COMBOBOX 303 5 35 80 50 SORT
  LISTBOX 301 110 5 80 60
  SCROLLBAR 304 5 100 80 8
  BUTTON 401 110 100 40 14 "Apply"
  BUTTON 402 155 100 40 14 "Undo"
END
ACCELERATORS NOTIFYKEYS
  Ctrl+S 57
  Ctrl+Shift+S 58
  F5 1115
  F2 1200
END
)";

// Records what the dialog is told: notes takes each control id with its notification, scrolls each
// scroll kind with the position it reported, editKeys each key code offered to an edit.
class WatchingDialog : public Dialog {
 public:
  using Dialog::Dialog;
  std::vector<std::pair<int, ControlNotification>> notes;
  std::vector<std::pair<ScrollKind, int>> scrolls;
  std::vector<int> editKeys;

 protected:
  void OnNotify(int id, ControlNotification what) override { notes.push_back({id, what}); }
  // The move is recorded, then passed on to Dialog::OnScroll, so whatever the base class does with
  // a move still happens.
  void OnScroll(int id, ScrollKind kind, int position) override {
    scrolls.push_back({kind, position});
    Dialog::OnScroll(id, kind, position);
  }
  // Only edit 211 claims the key by returning true; keys in 212 are recorded but left unclaimed,
  // so they can still reach the owner's shortcuts.
  bool OnEditKey(int id, int keyCode, unsigned) override {
    editKeys.push_back(keyCode);
    return id == 211;
  }
};

// Its enabler decides only button 402, from canUndo; any other id keeps the state it was handed,
// which is why 401 stays enabled. Every command it receives is recorded and reported as handled.
class EnablingWindow : public FrameWindow {
 public:
  using FrameWindow::FrameWindow;
  bool canUndo = false;
  std::vector<int> commands;

 protected:
  void EnableCommand(CommandState& state) override {
    if (state.id == 402) state.enabled = canUndo;
  }
  bool OnCommand(int id) override {
    commands.push_back(id);
    return true;
  }
};

class DialogNotifications : public testing::Test {
 protected:
  // Runs once for all the tests here; an empty result from adding the script is what the assertion
  // takes as success.
  static void SetUpTestSuite() { ASSERT_FALSE(resources::AddResourceScriptForTesting(kScript).has_value()); }
};

}  // namespace

TEST_F(DialogNotifications, FocusComingAndLeavingAndFunctionKeysInEditsAreTold) {
  using enum ControlNotification;
  WatchingDialog dialog(nullptr, "NOTIFYTEST");
  dialog.Create();
  dialog.FocusItem(211);
  dialog.FocusItem(304);  // a scroll bar takes the focus too
  dialog.FocusItem(212);
  dialog.FocusItem(303);
  // Each move of focus tells the control leaving FocusLost before the new one FocusGained; the
  // first FocusItem has nobody to leave, and 303 keeps the focus, so it never loses it.
  EXPECT_EQ(dialog.notes, (std::vector<std::pair<int, ControlNotification>>{{211, FocusGained},
                                                                           {211, FocusLost},
                                                                           {304, FocusGained},
                                                                           {304, FocusLost},
                                                                           {212, FocusGained},
                                                                           {212, FocusLost},
                                                                           {303, FocusGained}}));
  dialog.notes.clear();
  // kKeyF1 + 1 is F2 and kKeyF1 + 4 is F5; the function keys, Shift-F5 in 212 included, are
  // offered to OnEditKey, and the plain 'A' is not.
  dialog.PressKeyInItem(211, resources::kKeyF1 + 1);  // F2: used by the dialog
  dialog.PressKeyInItem(212, resources::kKeyF1 + 4, resources::kShift);
  dialog.PressKeyInItem(212, 'A');  // an ordinary key stays the edit's
  EXPECT_EQ(dialog.editKeys, (std::vector<int>{resources::kKeyF1 + 1, resources::kKeyF1 + 4}));
}

TEST_F(DialogNotifications, ComboBoxesSortTheirItemsAndTellTyping) {
  WatchingDialog dialog(nullptr, "NOTIFYTEST");
  dialog.Create();
  for (const char* name : {"delta", "Alpha", "charlie", "Bravo"}) dialog.ListAdd(303, name);
  // ListAdd gives back the index it inserted at: "beta" sorts after "Alpha" and before "Bravo"
  // when case is ignored, so it lands at 1.
  EXPECT_EQ(dialog.ListAdd(303, "beta"), 1);  // letter case aside
  std::vector<std::string> items;
  for (int i = 0; i < dialog.ListCount(303); ++i) items.push_back(dialog.ListText(303, i));
  EXPECT_EQ(items, (std::vector<std::string>{"Alpha", "beta", "Bravo", "charlie", "delta"}));
  dialog.InsertText(303, "x");
  EXPECT_EQ(dialog.notes, (std::vector<std::pair<int, ControlNotification>>{{303, ControlNotification::EditChanged}}));
  dialog.SetItemText(303, "quiet");  // set by the program: not told
  EXPECT_EQ(dialog.notes.size(), 1u);
}

TEST_F(DialogNotifications, ScrollBarsTellHowTheyMoved) {
  WatchingDialog dialog(nullptr, "NOTIFYTEST");
  dialog.Create();
  dialog.ScrollSetRange(304, 0, 100);
  dialog.ScrollSetPage(304, 10);
  dialog.ScrollSetPosition(304, 50);
  dialog.ScrollBy(304, ScrollKind::LineRight);
  dialog.ScrollBy(304, ScrollKind::PageLeft);
  dialog.ScrollBy(304, ScrollKind::Track, 70);
  dialog.ScrollBy(304, ScrollKind::ThumbPosition, 72);
  dialog.ScrollBy(304, ScrollKind::Right);
  using K = ScrollKind;
  // Traced from range 0 to 100, page 10, position 50: LineRight gives 51, PageLeft 51 - 10 = 41,
  // Track reports 70, ThumbPosition 72, Right the maximum 100. Each finished move is followed by
  // EndScroll, a Track is not.
  EXPECT_EQ(dialog.scrolls, (std::vector<std::pair<K, int>>{{K::LineRight, 51}, {K::EndScroll, 51},
                                                           {K::PageLeft, 41}, {K::EndScroll, 41},
                                                           {K::Track, 70},
                                                           {K::ThumbPosition, 72}, {K::EndScroll, 72},
                                                           {K::Right, 100}, {K::EndScroll, 100}}));
  // Each move that may have changed the position is also a plain notification.
  EXPECT_EQ(dialog.notes.size(), 4u);
  EXPECT_EQ(dialog.ScrollPosition(304), 100);
}

TEST_F(DialogNotifications, ListsScrollAcrossTheirExtent) {
  WatchingDialog dialog(nullptr, "NOTIFYTEST");
  dialog.Create();
  // The extent starts at 0, and a row added after it is set leaves it at 600.
  EXPECT_EQ(dialog.ListHorizontalExtent(301), 0);
  dialog.ListAdd(301, "a rather long line that does not fit the list box");
  dialog.ListSetHorizontalExtent(301, 600);
  dialog.ListAdd(301, "short");
  EXPECT_EQ(dialog.ListHorizontalExtent(301), 600);
  EXPECT_EQ(dialog.ListCount(301), 2);
}

TEST_F(DialogNotifications, RowsOfAListThatScrollsAcrossAreAsHighAsItsFont) {
  WatchingDialog dialog(nullptr, "NOTIFYTEST");
  dialog.Create();
  dialog.ListSetHorizontalExtent(301, 600);
  std::vector<std::string> rows;
  for (int i = 0; i < 40; ++i) rows.push_back("row " + std::to_string(i));
  dialog.ListSetRows(301, rows);
  FontSpec font;
  font.height = -10;
  dialog.SetItemFont(301, font);
  // Rows visible with a 10-high font; the 30-high font set below must show at most half as many.
  const int small = dialog.ListVisibleRows(301);
  // A larger font given to the list once it holds its rows, as a window's label font changes
  // while the list stays the same.
  font.height = -30;
  dialog.SetItemFont(301, font);
  const int large = dialog.ListVisibleRows(301);
  EXPECT_GT(large, 0);
  EXPECT_LE(large * 2, small);
}

TEST_F(DialogNotifications, CommandButtonsFollowTheOwnersEnablersWhenTheFigureChanges) {
  EnablingWindow window(nullptr, "figure");
  window.Create();
  auto dialog = std::make_unique<WatchingDialog>(&window, "NOTIFYTEST");
  dialog->Create();
  // Ties 401 and 402 to the owner's enablers: 402 starts disabled because canUndo is false, and
  // CommandStatesChanged applies them again.
  dialog->SetCommandButtons({401, 402});
  EXPECT_TRUE(dialog->IsItemEnabled(401));
  EXPECT_FALSE(dialog->IsItemEnabled(402));
  window.canUndo = true;
  window.CommandStatesChanged();
  EXPECT_TRUE(dialog->IsItemEnabled(402));
  dialog.reset();                 // a dialog gone first is forgotten by its window
  // Runs after the dialog is destroyed; it must not reach the dialog that is gone.
  window.CommandStatesChanged();
}

TEST_F(DialogNotifications, TheOwnersShortcutsWorkInItsDialogsUnlessAControlUsesTheKey) {
  EnablingWindow window(nullptr, "figure");
  window.Create();
  window.SetAccelerators("NOTIFYKEYS");
  WatchingDialog dialog(&window, "NOTIFYTEST");
  dialog.Create();
  dialog.Show();
  dialog.PressKeyInItem(212, 'S', resources::kControl);        // an edit has the focus
  dialog.PressKeyInItem(304, 'S', resources::kControl | resources::kShift);  // the scroll bar
  dialog.PressKeyInItem(401, resources::kKeyF1 + 4);           // F5 on a button
  dialog.PressKeyInItem(211, resources::kKeyF1 + 1);           // F2: the edit's own key there
  dialog.PressKeyInItem(212, 'X', resources::kControl);        // cut: the edit's
  // Ctrl+S in 212 gives 57, Ctrl+Shift+S on the scroll bar 58, F5 on a button 1115. F2 in 211 is
  // claimed by OnEditKey, so 1200 never arrives, and Ctrl+X stays with the edit.
  EXPECT_EQ(window.commands, (std::vector<int>{57, 58, 1115}));
}
