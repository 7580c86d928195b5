#pragma once
// A dialog built from a dialog template of the resources, its controls addressed by id.
//
// Modal: Execute shows it and returns the end code given to EndDialog (IDOK, IDCANCEL or any
// other). Modeless: Create makes it once (hidden), Show/Hide show it; EndDialog destroys it.
// Every button press arrives at OnCommand(id); the defaults end the dialog on 1 (OK) and
// 2 (Cancel) through OnOk and OnCancel, which a dialog overrides to check its fields and stay
// open on an error. Enter presses the default button (nothing when it is hidden), Escape and the
// title bar's close button press Cancel (2). A letter that the focused control does not take
// (it is not an edit or a list) presses the button whose mnemonic it is ("&no": N), with or
// without Alt.
//
// Texts are program text (kernel/text_encoding.h): Windows-1252 with the program's symbols.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/packed_rows.h"
#include "platform/drawing_types.h"

namespace platform {

class FrameWindow;
struct DialogImpl;

enum class ControlNotification {
  Clicked,           // button, check box or radio button
  EditChanged,       // an edit's text (or a combo box's own edit) changed by the user
  SelectionChanged,  // list box or combo box
  Scrolled,          // scroll bar position changed
  DoubleClicked,     // list box item
  FocusLost,         // an edit, list box, combo box or scroll bar lost the keyboard focus
  // An edit, list box, combo box or scroll bar got the keyboard focus; by a click, once the click
  // is done, so that what the dialog does to the control then (selecting its text) stands.
  FocusGained,
};

// How a scroll bar was moved: by an arrow (a line), in the trough (a page), by dragging the thumb
// (Track while it moves, ThumbPosition where it is let go), to an end; EndScroll follows every
// move but Track.
enum class ScrollKind { LineLeft, LineRight, PageLeft, PageRight, Track, ThumbPosition, Left, Right, EndScroll };

class Dialog {
 public:
  Dialog(FrameWindow* owner, std::string_view templateName);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  int Execute();
  void Create();
  // Shows the dialog above its owner and gives it the keyboard, as a command that asks for the
  // dialog does, every time: a dialog that was not on the screen comes with its first field
  // focused (the control its set-up focused, else its first edit or list; an edit's text selected,
  // so typing replaces it), unless a control was focused meanwhile. While the owner is not shown
  // yet, the dialog counts as shown and goes on the screen with it.
  void Show();
  // Virtual so that a dialog layer which marks itself closed is not skipped by a call through this type.
  virtual void Hide();
  bool IsCreated() const;
  bool IsVisible() const;
  // Whether the dialog is the active window, and the control that has the keyboard focus in it
  // (-1 for none).
  bool IsActive() const;
  int FocusedItem() const;
  bool IsModal() const;
  // Ends a modal dialog with `code`; destroys a modeless one.
  void EndDialog(int code);
  // The code the last modal run ended with.
  int result() const { return result_; }

  const std::string& templateName() const { return templateName_; }
  FrameWindow* owner() const { return owner_; }
  void SetCaption(std::string_view caption);
  std::string Caption() const;
  // Screen position of the top-left corner of the dialog's frame.
  int X() const;
  int Y() const;
  void MoveTo(int x, int y);

  // Any control.
  bool HasItem(int id) const;
  std::string GetItemText(int id) const;
  void SetItemText(int id, std::string_view text);
  void EnableItem(int id, bool enabled);
  bool IsItemEnabled(int id) const;
  void ShowItem(int id, bool shown);
  bool IsItemShown(int id) const;
  // Gives the control the keyboard focus; the control that had it is told FocusLost.
  void FocusItem(int id);
  // Presses a button (or clicks a check box or radio button) as the user would.
  void PressButton(int id);
  // A click with the left button in the middle of a control, as the user would click: a control
  // that takes the focus on a click takes it, and the click does there what it does.
  void ClickItem(int id);
  // A key pressed where no control takes it, as the user would press it: Enter, Escape, or a
  // letter or digit (a KeyCode) that presses the button it is the mnemonic of ("&no": N); other
  // keys do nothing.
  void PressKey(int keyCode);
  // A key pressed in a control as the user would press it (function keys in an edit reach
  // OnEditKey; a letter, digit or space types its character).
  void PressKeyInItem(int id, int keyCode, unsigned modifiers = 0);

  // Shows the control's text in this font.
  void SetItemFont(int id, const FontSpec& font);
  // A static control shows the icon of the resources by that name; false when there is none.
  bool SetItemIcon(int id, std::string_view iconName);
  bool ItemShowsImage(int id) const;
  // The face of the font a control shows its text in.
  std::string ItemFontFace(int id) const;

  // How a control's own text (label, button, check box, radio button or group box title) fits
  // across its box, in pixels of the font the control draws it with. `needed` counts what the
  // control draws beside the text on that line: a check box's or radio button's indicator and its
  // gap, a button's frame and some air inside it, a group box's title inset. A label wraps at
  // spaces into `lines` lines, of which its height shows `visibleLines`; its `needed` is the whole
  // text on one line when it shows one line, else its widest wrapped line (wider than the box only
  // when a word is).
  struct TextFit {
    int needed = 0;
    int available = 0;
    int lines = 1;
    int visibleLines = 1;
    bool Fits() const { return needed <= available && lines <= visibleLines; }
  };
  // `index` counts the template's controls in order, those without an id too (-1 for none).
  TextFit MeasureControlText(int index) const;
  // The caption in a bold face of the dialog's font beside the title bar's own buttons, against
  // the width of the dialog.
  TextFit MeasureCaption() const;
  // Makes a label show its whole text, as a message box does: taller by the lines it wraps into,
  // and wider (up to three quarters of the screen) when a word or line does not fit across. The
  // dialog grows by as much; the controls below the label move down, those beside it right, and
  // those below it by half the width, so that buttons centred under it stay centred.
  void FitItemToText(int id);
  // A control's box and the dialog's inside, in pixels of the dialog (empty before it is built).
  Rect ItemRect(int id) const;
  Rect ClientRect() const;

  // Check boxes and radio buttons.
  bool IsChecked(int id) const;
  void CheckItem(int id, bool checked);

  // Edits.
  void SetTextLimit(int id, int limit);
  void SetReadOnly(int id, bool readOnly);
  // Whether the edit shows its text masked (a password).
  bool IsMasked(int id) const;
  void SelectAllText(int id);
  // The part of a single-line edit's text that is selected (empty for none).
  std::string SelectedText(int id) const;
  void InsertText(int id, std::string_view text);  // at the caret, replacing the selection

  // List boxes and combo boxes (index 0 first; -1 for none).
  void ListClear(int id);
  int ListAdd(int id, std::string_view text);  // returns the index (sorted lists sort)
  // The list holds these rows in place of its own, put in at once (a sorted list sorts them as
  // ListAdd would one by one).
  void ListSetRows(int id, const std::vector<std::string>& rows);
  void ListSetRows(int id, kernel::PackedRowsView rows);
  void ListInsert(int id, int index, std::string_view text);
  void ListDelete(int id, int index);
  int ListCount(int id) const;
  std::string ListText(int id, int index) const;
  int ListSelection(int id) const;
  void ListSelect(int id, int index);
  // Selects an entry as the user's click would: the dialog hears of the new selection.
  void ListChoose(int id, int index);
  std::vector<int> ListSelections(int id) const;          // multiple-selection lists
  void ListSetSelected(int id, int index, bool selected);  // multiple-selection lists
  int ListFind(int id, std::string_view text) const;       // exact match, -1 when absent
  // The width in pixels a list box scrolls across (0: its own width); its items are never cut.
  void ListSetHorizontalExtent(int id, int pixels);
  int ListHorizontalExtent(int id) const;
  // How many whole rows of a list box are in sight at once (0 for an empty list).
  int ListVisibleRows(int id) const;

  // Horizontal scroll bars.
  void ScrollSetRange(int id, int minimum, int maximum);
  void ScrollSetPage(int id, int page);
  void ScrollSetPosition(int id, int position);
  int ScrollPosition(int id) const;
  // Moves a scroll bar as the user would (lines by 1, pages by the page size, Track to
  // `position`), then tells OnScroll.
  void ScrollBy(int id, ScrollKind kind, int position = 0);

  // Buttons that stand for commands of the owner window: enabled as the window's command
  // enablers say, now and whenever the window's commands change (a modeless dialog follows the
  // figure: see FrameWindow::CommandStatesChanged).
  void SetCommandButtons(std::vector<int> ids);
  void RefreshCommandButtons();

 protected:
  virtual void SetupWindow() {}
  virtual bool OnCommand(int id);
  virtual void OnOk() { EndDialog(1); }
  virtual void OnCancel() { EndDialog(2); }
  virtual void OnNotify(int /*id*/, ControlNotification /*what*/) {}
  // A scroll bar was moved; by default OnNotify(id, Scrolled) when its position may have changed.
  virtual void OnScroll(int id, ScrollKind kind, int /*position*/) {
    if (kind != ScrollKind::EndScroll && kind != ScrollKind::ThumbPosition) OnNotify(id, ControlNotification::Scrolled);
  }
  // A function key pressed in an edit (keyCode a KeyCode, modifiers KeyModifier bits); true when
  // the dialog used it (the edit then does not see it).
  virtual bool OnEditKey(int /*id*/, int /*keyCode*/, unsigned /*modifiers*/) { return false; }
  // Called just before the dialog goes off screen for good (end of a modal run, destruction).
  virtual void OnDestroying() {}
  // Enter pressed while the default button is shown but grey: by default nothing happens; a
  // dialog whose button waits for a choice may say what is missing.
  virtual void OnEnterAtGreyDefault() {}

 private:
  friend struct DialogImpl;
  friend class FrameWindow;  // forgets itself when it goes first
  friend struct FrameWindowImpl;  // keeps it above the owner
  void ForgetOwner() { owner_ = nullptr; }
  // A window shown for the dialog (FrameWindow::ShowForDialog), let go when the dialog goes.
  void KeepOpened(FrameWindow& window);
  void Build();
  void Finish();
  // Shows the dialog above its owner without giving it the keyboard.
  void ShowRaised();
  // The first field: what the set-up focused, else the first edit, combo box or list box in the
  // template that is shown and enabled; -1 for none.
  int FirstField() const;

  FrameWindow* owner_;
  std::string templateName_;
  int result_ = 0;
  std::unique_ptr<DialogImpl> impl_;
};

}  // namespace platform
