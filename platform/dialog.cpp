/*
 * Builds a dialog window from a named resource template out of Qt widgets and passes what the user
 * does to the owning Dialog's handlers. Build makes one widget per template control, places it by
 * turning dialog units into pixels, and files it in DialogImpl's maps by id; signals and
 * ControlWatcher event filters turn clicks, edits, selections, scrolling and focus changes into
 * OnCommand, OnNotify, OnScroll and OnEditKey calls. NativeDialog sends Enter, Escape, closing and
 * mnemonic letters into the same commands. Execute runs it modally and Create or Show modeless,
 * and both end in Finish, which tears the widgets down but keeps the last position. The item
 * methods read and write controls by id, mostly with the control's signals blocked so the
 * program's own changes do not come back as notifications.
 */
#include "platform/dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/dialog_widget.h"
#include "platform/modeless_dialogs.h"
#include "platform/frame_window_impl.h"
#include "platform/keyboard_return.h"
#include "platform/list_box.h"
#include "platform/modal_responder.h"
#include "platform/qt_keys.h"
#include "platform/qt_font.h"
#include "platform/qt_text.h"
#include "resources/resource_library.h"

namespace platform {
namespace {

// Dialog units to pixels, for the program's usual 8-point dialog font.
int UnitsToPixelsX(int units) { return units * 3 / 2; }
// Integer division truncates: 14 units of height give 14 * 13 / 8 = 22 pixels and 100 give 162,
// while the X rule above makes 100 units 150 pixels.
int UnitsToPixelsY(int units) { return units * 13 / 8; }

// The controls whose focus the dialog hears of (and whose function keys).
bool TellsFocus(resources::ControlKind kind) {
  // Only these kinds get a ControlWatcher in Build, and FocusItem reports FocusGained only for
  // them.
  return kind == resources::ControlKind::Edit || kind == resources::ControlKind::MultiEdit ||
         kind == resources::ControlKind::ListBox || kind == resources::ControlKind::ComboBox ||
         kind == resources::ControlKind::ScrollBar;
}

// Pixels a button's text keeps clear of the frame on either side.
constexpr int kButtonTextAir = 2;

// "&Name" shows as "Name" with a mnemonic on buttons; labels show the plain text.
QString PlainLabel(const std::string& text) {
  QString result;
  const QString source = ToQString(text);
  // An '&' with a character after it is dropped and that character kept, so "&Name" gives "Name"
  // and "A&&B" gives "A&B"; a lone '&' at the very end stays.
  for (qsizetype i = 0; i < source.size(); ++i) {
    if (source[i] == '&' && i + 1 < source.size()) {
      ++i;
    }
    result += source[i];
  }
  return result;
}

// Multi-line edits hold their lines ended by CR LF, as the program's texts are; on screen a line
// ends with LF alone.
std::string WithoutCr(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) result += text[i];
  return result;
}

std::string WithCrLf(std::string_view text) {
  std::string result;
  // Room for the text plus one CR in every sixteen characters, a guess that saves most regrowth.
  result.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    // Each LF gets a CR put before it, so "a\nb" comes back as "a\r\nb".
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

}  // namespace

// A QDialog that hands the keys its controls leave, the close button and reject to the DialogImpl
// it was built with.
class NativeDialog : public QDialog {
 public:
  NativeDialog(QWidget* parent, DialogImpl* impl) : QDialog(parent), impl_(impl) {}
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  // Not owned: the Dialog owns the DialogImpl, and the destructor and Finish delete this window
  // before or along with it.
  DialogImpl* impl_;
};

// Tells the dialog of focus leaving its controls and of function keys in its edits.
class ControlWatcher : public QObject {
 public:
  // Made without a parent; Build then gives it the watched widget as parent, so Qt deletes it with
  // that widget. id_ is the template id named in every notification.
  ControlWatcher(DialogImpl* impl, int id) : QObject(nullptr), impl_(impl), id_(id) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DialogImpl* impl_;
  int id_;
};

// The state behind one Dialog. The maps hold only controls with an id of zero or more and are
// rebuilt by Build; textLimits and commandButtons are cleared by neither Build nor Finish, so they
// carry over to the next build.
struct DialogImpl {
  Dialog* owner = nullptr;
  QPointer<NativeDialog> native;
  std::map<int, QWidget*> controls;
  std::vector<QWidget*> templateOrder;  // every control, in the template's order
  std::map<int, resources::ControlKind> kinds;
  std::map<int, int> textLimits;
  std::vector<int> sortedCombos;
  std::vector<int> commandButtons;
  std::vector<QPointer<QObject>> watchers;  // gone before the controls are, so they never outlive the dialog
  // -1 when the template has no DefButton; PressEnter then sends command 1.
  int defaultButton = -1;
  int focused = -1;  // the control that has the focus, as far as the dialog knows
  int setupFocus = -1;    // the control the set-up focused: the first field
  int chosenFocus = -1;   // a control focused while the dialog was off the screen
  bool modal = false;
  bool running = false;  // a modal run that has not ended
  bool finishing = false;
  bool showsWithOwner = false;  // shown while its owner was not: goes on the screen with it
  // Last known window position, saved by Finish and MoveTo and reported by X and Y while no window
  // exists; -1 before either has run.
  int lastX = -1, lastY = -1;
  std::vector<QPointer<NativeFrame>> opened;  // windows shown for the dialog
  int focusedByClick = -1;  // the control a click is giving the focus, till the click is done

  // The windows shown for the dialog stand on their own again and hear that it went.
  void ReleaseOpened();

  // Lets the free functions below (DialogWidget, DialogFrameWidth) reach a Dialog's private
  // implementation.
  static const DialogImpl& Of(const Dialog& dialog) { return *dialog.impl_; }

  // Null for an unknown id or before Build, so each item method then does nothing or returns its
  // empty value.
  QWidget* Control(int id) const {
    const auto it = controls.find(id);
    return it == controls.end() ? nullptr : it->second;
  }
  template <typename T>
  T* As(int id) const {
    // Null when the control is of another type; several methods try one type after another on the
    // same id.
    return dynamic_cast<T*>(Control(id));
  }
  void Command(int id) { owner->OnCommand(id); }
  void Notify(int id, ControlNotification what) { owner->OnNotify(id, what); }
  bool EditKey(int id, int code, unsigned modifiers) { return owner->OnEditKey(id, code, modifiers); }
  // With a default button: visible and enabled sends its command, visible but greyed calls
  // OnEnterAtGreyDefault, hidden does nothing. Without one, Enter sends command 1 as OK.
  void PressEnter() {
    if (defaultButton >= 0) {
      QWidget* button = Control(defaultButton);
      if (button && !button->isHidden()) {
        // Asked before the press: the press itself may grey the button.
        if (button->isEnabled()) {
          Command(defaultButton);
        } else {
          owner->OnEnterAtGreyDefault();
        }
      }
      return;
    }
    Command(1);
  }
  // A key the focused control does not use presses the button whose mnemonic it is, as the
  // system's dialogs do. True when there was one.
  bool PressMnemonic(QChar key);
};

// Returns true only when OnEditKey took a function key, which keeps that key from the control;
// every other event goes on to it.
bool ControlWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    impl_->focused = id_;
    // The click that brings the focus places the caret when it is handled: the dialog hears of the
    // focus once the click is done.
    if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
      // Held until the MouseButtonRelease on this same control, below.
      impl_->focusedByClick = id_;
    } else {
      impl_->Notify(id_, ControlNotification::FocusGained);
    }
  } else if (event->type() == QEvent::MouseButtonRelease && impl_->focusedByClick == id_) {
    impl_->focusedByClick = -1;
    impl_->Notify(id_, ControlNotification::FocusGained);
  } else if (event->type() == QEvent::FocusOut) {
    // Finish sets finishing, so tearing the widgets down raises no FocusLost.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // A scroll bar loses the focus also when another window takes it.
    const bool bar = impl_->kinds[id_] == resources::ControlKind::ScrollBar;
    // For edits, lists and combos, focus going to another window or to a popup such as a combo's
    // drop-down does not count as lost; the dialog keeps them as focused.
    if (impl_->focused == id_ && !impl_->finishing &&
        (bar || (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason))) {
      impl_->focused = -1;
      impl_->Notify(id_, ControlNotification::FocusLost);
    }
  } else if (event->type() == QEvent::KeyPress && dynamic_cast<QWidget*>(watched) != nullptr) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = KeyCodeFromQt(key->key());
    // The twelve codes from kKeyF1 up are taken as F1 to F12; edits and combos pass them to
    // OnEditKey, lists and scroll bars keep them.
    if (code >= resources::kKeyF1 && code < resources::kKeyF1 + 12 && impl_->kinds[id_] != resources::ControlKind::ListBox &&
        impl_->kinds[id_] != resources::ControlKind::ScrollBar) {
      return impl_->EditKey(id_, code, ModifiersFromQt(key->modifiers()));
    }
  }
  return false;
}

// The letter after the single "&" of a button's text; none when it has none.
QChar MnemonicOf(const QString& text) {
  // "&&" stands for a literal ampersand and is skipped; the first single '&' decides. In "Save &&
  // &Quit" the pair at 5 and 6 is passed over and the '&' at 8 gives 'q'.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return text[i + 1].toLower();
    ++i;
  }
  return {};
}

bool DialogImpl::PressMnemonic(QChar key) {
  const QChar wanted = key.toLower();
  // A key with no character gives a null QChar; it and space never match.
  if (wanted.isNull() || wanted.isSpace()) return false;
  // controls is ordered by id, so when two buttons share a letter the one with the lower id is
  // pressed.
  for (const auto& [id, widget] : controls) {
    const auto* button = dynamic_cast<QAbstractButton*>(widget);
    if (!button || button->isHidden() || !button->isEnabled() || MnemonicOf(button->text()) != wanted) continue;
    // PressButton clicks a check box or radio button and sends a push button's command.
    owner->PressButton(id);
    return true;
  }
  return false;
}

void NativeDialog::keyPressEvent(QKeyEvent* event) {
  // Keys that reach the dialog were not taken by its focused control (an edit takes letters).
  const Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  // The key's text when it is exactly one character, else a printable ASCII key code taken as its
  // character, else null.
  const QChar typed = event->text().size() == 1                        ? event->text()[0]
                      : event->key() >= 0x21 && event->key() <= 0x7e ? QChar(event->key())
                                                                      : QChar();
  // With Ctrl, Alt or Meta held no mnemonic is tried, so such keys fall through to the switch and
  // the owner's shortcuts.
  if (!(event->modifiers() & commandKeys) && impl_->PressMnemonic(typed)) return;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      impl_->PressEnter();
      return;
    case Qt::Key_Escape:
      // OnCommand maps 2 to OnCancel; Escape never reaches QDialog's own handling.
      impl_->Command(2);
      return;
    default:
      // A key no control used is the owner window's shortcut when it is one (Ctrl+S saves from
      // the slider panel as from the window); a modal dialog holds its owner back.
      if (!impl_->modal && RunAccelerator(impl_->owner->owner(), KeyCodeFromQt(event->key()),
                                          ModifiersFromQt(event->modifiers()))) return;
      // Everything else gets QDialog's usual handling.
      QDialog::keyPressEvent(event);
  }
}

void NativeDialog::closeEvent(QCloseEvent* event) {
  // Ignored so Qt does not close the window by itself; command 2 decides what happens.
  event->ignore();
  impl_->Command(2);
}

// QDialog's reject would end exec on its own; routed to command 2 instead, it goes through
// OnCancel like Escape.
void NativeDialog::reject() { impl_->Command(2); }

Dialog::Dialog(FrameWindow* owner, std::string_view templateName)
    : owner_(owner), templateName_(templateName), impl_(std::make_unique<DialogImpl>()) {
  // Nothing is built here; the widgets come from Build, called by Execute or Create.
  impl_->owner = this;
}

void DialogImpl::ReleaseOpened() {
  // Moved out and cleared before the loop, so the list is already empty while each window hears of
  // the close; QPointer skips windows already destroyed.
  const std::vector<QPointer<NativeFrame>> windows = std::move(opened);
  opened.clear();
  const QWindow* own = native ? native->windowHandle() : nullptr;
  for (const QPointer<NativeFrame>& frame : windows) {
    if (!frame) continue;
    QWindow* handle = frame->windowHandle();
    // The transient parent is cleared only when it is this dialog's window, so a window kept above
    // something else keeps that.
    if (handle != nullptr && own != nullptr && handle->transientParent() == own) handle->setTransientParent(nullptr);
    frame->owner()->DeliverOpenerClosed(*owner);
  }
}

void Dialog::KeepOpened(FrameWindow& window) {
  // A window without a native widget is not kept.
  auto* frame = static_cast<NativeFrame*>(NativeWidget(&window));
  if (frame == nullptr) return;
  // Each window is kept once, however often it is passed.
  if (std::find(impl_->opened.begin(), impl_->opened.end(), frame) == impl_->opened.end()) impl_->opened.emplace_back(frame);
}

Dialog::~Dialog() {
  // Called whether or not the dialog was modal.
  if (owner_) owner_->RemoveModelessDialog(this);
  impl_->ReleaseOpened();
  // Watchers go before the window; one already deleted with its widget reads as null and deleting
  // null does nothing.
  for (QPointer<QObject>& watcher : impl_->watchers) delete watcher.data();
  if (impl_->native) {
    impl_->native->hide();
    // Deleted at once rather than later, because the window and the lambdas connected in Build
    // point at this Dialog and its DialogImpl, which go with it.
    delete impl_->native.data();
  }
}

void Dialog::Build() {
  const resources::DialogTemplate& source = resources::LoadDialogTemplate(templateName_);
  // Parented to the owner's native widget, which is null when there is no owner.
  auto* native = new NativeDialog(NativeWidget(owner_), impl_.get());
  impl_->native = native;
  // A rebuild starts from empty maps and no default button.
  impl_->controls.clear();
  impl_->templateOrder.clear();
  impl_->kinds.clear();
  impl_->defaultButton = -1;
  native->setWindowTitle(ToQString(source.caption));
  native->setFixedSize(UnitsToPixelsX(source.width), UnitsToPixelsY(source.height));

  // A group of radio buttons runs from one marked with GROUP to the next so marked, whatever
  // controls stand between them, as the window system's group style does.
  QButtonGroup* radioGroup = nullptr;
  std::vector<QGroupBox*> groupBoxes;
  for (const resources::ControlTemplate& control : source.controls) {
    QWidget* widget = nullptr;
    const int id = control.id;
    switch (control.kind) {
      case resources::ControlKind::Static: {
        // Labels show their text without mnemonics and wrap at the label's width.
        auto* label = new QLabel(PlainLabel(control.text), native);
        label->setWordWrap(true);
        label->setAlignment((control.centered ? Qt::AlignHCenter : control.rightAligned ? Qt::AlignRight : Qt::AlignLeft) |
                           Qt::AlignTop);
        widget = label;
        break;
      }
      case resources::ControlKind::Edit: {
        auto* edit = new QLineEdit(ToQString(control.text), native);
        edit->setReadOnly(control.readOnly);
        if (control.password) edit->setEchoMode(QLineEdit::Password);
        // textEdited comes only from typing, never from setText, so SetItemText raises no
        // EditChanged.
        QObject::connect(edit, &QLineEdit::textEdited, native,
                         [this, id] { impl_->Notify(id, ControlNotification::EditChanged); });
        widget = edit;
        break;
      }
      case resources::ControlKind::MultiEdit: {
        // A multi-line edit reports no changes; only focus and function keys come from it, through
        // its watcher.
        auto* edit = new QPlainTextEdit(ToQString(control.text), native);
        edit->setReadOnly(control.readOnly);
        widget = edit;
        break;
      }
      case resources::ControlKind::Button:
      case resources::ControlKind::DefButton: {
        auto* button = new QPushButton(ToQString(control.text), native);
        // Otherwise a focused push button would take Enter itself; with it off the key reaches
        // NativeDialog and goes through PressEnter.
        button->setAutoDefault(false);
        if (control.kind == resources::ControlKind::DefButton) impl_->defaultButton = id;
        // A push button's click goes straight to Command, not through OnNotify.
        QObject::connect(button, &QPushButton::clicked, native, [this, id] { impl_->Command(id); });
        widget = button;
        break;
      }
      case resources::ControlKind::CheckBox: {
        auto* box = new QCheckBox(ToQString(control.text), native);
        QObject::connect(box, &QCheckBox::clicked, native,
                         [this, id] { impl_->Notify(id, ControlNotification::Clicked); });
        widget = box;
        break;
      }
      case resources::ControlKind::Radio: {
        auto* radio = new QRadioButton(ToQString(control.text), native);
        // A new group starts at the first radio button of the template and at each one marked
        // groupStart; every radio between joins the current group.
        if (!radioGroup || control.groupStart) {
          radioGroup = new QButtonGroup(native);
          radioGroup->setExclusive(true);
        }
        radioGroup->addButton(radio);
        QObject::connect(radio, &QRadioButton::clicked, native,
                         [this, id] { impl_->Notify(id, ControlNotification::Clicked); });
        widget = radio;
        break;
      }
      case resources::ControlKind::GroupBox: {
        auto* box = new QGroupBox(PlainLabel(control.text), native);
        groupBoxes.push_back(box);
        widget = box;
        break;
      }
      case resources::ControlKind::ListBox: {
        auto* list = new ListBox(native, control.sorted, control.multiSelect);
        // The user's changes only: the program's own are made with the list's signals blocked.
        QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, native, [this, id, list] {
          if (!list->signalsBlocked()) impl_->Notify(id, ControlNotification::SelectionChanged);
        });
        QObject::connect(list, &QAbstractItemView::doubleClicked, native,
                         [this, id] { impl_->Notify(id, ControlNotification::DoubleClicked); });
        widget = list;
        break;
      }
      case resources::ControlKind::ComboBox: {
        auto* combo = new QComboBox(native);
        // A read-only template combo is a plain drop-down list with no edit field.
        combo->setEditable(!control.readOnly);
        // NoInsert keeps Enter in the edit field from adding its text as an item.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // activated comes only from the user's choice, not from setCurrentIndex.
        QObject::connect(combo, qOverload<int>(&QComboBox::activated), native,
                         [this, id] { impl_->Notify(id, ControlNotification::SelectionChanged); });
        if (QLineEdit* edit = combo->lineEdit()) {
          QObject::connect(edit, &QLineEdit::textEdited, native,
                           [this, id] { impl_->Notify(id, ControlNotification::EditChanged); });
        }
        if (control.sorted) impl_->sortedCombos.push_back(id);
        widget = combo;
        break;
      }
      case resources::ControlKind::ScrollBar: {
        // Template scroll bars are always horizontal here.
        auto* bar = new QScrollBar(Qt::Horizontal, native);
        // A click takes the focus, and the arrow keys then move it, as in the system's dialogs.
        bar->setFocusPolicy(Qt::StrongFocus);
        // Told once the move is done, so a handler that sets the position keeps it.
        QObject::connect(
            bar, &QAbstractSlider::actionTriggered, native,
            [this, id, bar](int action) {
              ScrollKind kind = ScrollKind::Track;
              switch (action) {
                case QAbstractSlider::SliderSingleStepAdd: kind = ScrollKind::LineRight; break;
                case QAbstractSlider::SliderSingleStepSub: kind = ScrollKind::LineLeft; break;
                case QAbstractSlider::SliderPageStepAdd: kind = ScrollKind::PageRight; break;
                case QAbstractSlider::SliderPageStepSub: kind = ScrollKind::PageLeft; break;
                case QAbstractSlider::SliderToMinimum: kind = ScrollKind::Left; break;
                case QAbstractSlider::SliderToMaximum: kind = ScrollKind::Right; break;
                case QAbstractSlider::SliderMove: kind = ScrollKind::Track; break;
                // Other actions, such as no action, tell nothing.
                default: return;
              }
              impl_->owner->OnScroll(id, kind, bar->value());
              // Each step, page or end jump is followed by EndScroll; dragging (Track) is not, its
              // end comes from sliderReleased below.
              if (kind != ScrollKind::Track) impl_->owner->OnScroll(id, ScrollKind::EndScroll, bar->value());
            },
            Qt::QueuedConnection);
        QObject::connect(bar, &QAbstractSlider::sliderReleased, native, [this, id, bar] {
          // Letting go of the thumb tells its final position, then EndScroll.
          impl_->owner->OnScroll(id, ScrollKind::ThumbPosition, bar->value());
          impl_->owner->OnScroll(id, ScrollKind::EndScroll, bar->value());
        });
        widget = bar;
        break;
      }
    }
    // A combo box's template height takes in its dropped-down list: the box itself is one row.
    const int height = control.kind == resources::ControlKind::ComboBox
                           ? std::min(UnitsToPixelsY(control.height), widget->sizeHint().height())
                           : UnitsToPixelsY(control.height);
    widget->setGeometry(UnitsToPixelsX(control.x), UnitsToPixelsY(control.y), UnitsToPixelsX(control.width), height);
    // The template's disabled and hidden flags take effect before the dialog is shown.
    widget->setEnabled(!control.disabled);
    if (control.hidden) widget->hide();
    // Every control goes into templateOrder, those with a negative id too; FitItemToText and
    // MeasureControlText use it.
    impl_->templateOrder.push_back(widget);
    // A control with a negative id is placed but cannot be reached by id.
    if (id >= 0) {
      impl_->controls[id] = widget;
      impl_->kinds[id] = control.kind;
      if (TellsFocus(control.kind)) {
        auto* watcher = new ControlWatcher(impl_.get(), id);
        // Deleted with its widget, and the QPointer in watchers then reads null.
        watcher->setParent(widget);
        impl_->watchers.emplace_back(watcher);
        widget->installEventFilter(watcher);
        // An editable combo's line edit takes the keys and the focus itself, so it gets the same
        // watcher with the combo's id.
        if (auto* combo = dynamic_cast<QComboBox*>(widget); combo && combo->lineEdit()) {
          combo->lineEdit()->installEventFilter(watcher);
        }
      }
    }
  }
  // Group boxes go to the bottom, so a box that comes after its contents in the template does not
  // cover them.
  for (QGroupBox* box : groupBoxes) box->lower();
}

void Dialog::Finish() {
  // Set for the whole teardown so the watchers send no FocusLost while focus leaves the dying
  // widgets.
  impl_->finishing = true;
  // Called first, while every control can still be read.
  OnDestroying();
  impl_->ReleaseOpened();
  for (QPointer<QObject>& watcher : impl_->watchers) delete watcher.data();
  impl_->watchers.clear();
  if (impl_->native) {
    // Kept so X and Y still answer once the window is gone.
    impl_->lastX = impl_->native->x();
    impl_->lastY = impl_->native->y();
    impl_->native->hide();
    // deleteLater keeps the widgets alive until control returns to the event loop, since Finish
    // can be reached from one of their own signals.
    impl_->native->deleteLater();
    impl_->native = nullptr;
  }
  impl_->controls.clear();
  impl_->templateOrder.clear();
  impl_->kinds.clear();
  impl_->sortedCombos.clear();
  impl_->focused = -1;
  impl_->finishing = false;
  impl_->showsWithOwner = false;
  // Only a modeless dialog was registered, by Create.
  if (!impl_->modal && owner_) owner_->RemoveModelessDialog(this);
}

int Dialog::Execute() {
  // A dialog still built from an earlier run is finished before it is built again.
  if (impl_->native) Finish();
  impl_->modal = true;
  impl_->running = true;
  // Stays the result unless EndDialog sets another.
  result_ = IDCANCEL;
  Build();
  // SetupWindow may already call EndDialog; running is then false and no event loop is entered.
  SetupWindow();
  if (ModalResponder* responder = CurrentModalResponder()) {
    // A current ModalResponder runs the dialog instead of a nested event loop; a run it leaves
    // open ends as IDCANCEL.
    responder->DriveDialog(*this);
    if (impl_->running) EndDialog(IDCANCEL);
    impl_->running = false;
    Finish();
    return result_;
  }
  const KeyboardComesBack keyboard;
  if (impl_->running) {
    impl_->native->setModal(true);
    // Returns when EndDialog calls done on the window.
    impl_->native->exec();
  }
  impl_->running = false;
  Finish();
  return result_;
}

void Dialog::Create() {
  // A second Create while the window exists does nothing.
  if (impl_->native) return;
  impl_->modal = false;
  Build();
  if (owner_) owner_->AddModelessDialog(this);
  // Reset so that a FocusItem made by SetupWindow, while the dialog is not on the screen, is what
  // setupFocus records; FirstField prefers it later.
  impl_->chosenFocus = -1;
  SetupWindow();
  impl_->setupFocus = impl_->chosenFocus;
  // Greys the command buttons the owner reports as not available, from the start.
  RefreshCommandButtons();
}

void Dialog::ShowRaised() {
  Create();
  // A window manager keeps a dialog above its owner only when the owner was on the screen first;
  // one shown while its owner is being set up goes on the screen with it (FrameWindow::Show).
  impl_->showsWithOwner = owner_ != nullptr && !owner_->IsVisible();
  // The window stays hidden, yet IsVisible already answers true through showsWithOwner.
  if (impl_->showsWithOwner) return;
  impl_->native->show();
  impl_->native->raise();
}

void Dialog::Show() {
  // Taken before ShowRaised, which would make it visible.
  const bool coming = !IsVisible();
  ShowRaised();
  if (impl_->showsWithOwner) return;
  if (coming) {
    // Shown again, the dialog starts from its first field, not where the user left it.
    const int field = impl_->chosenFocus >= 0 ? impl_->chosenFocus : FirstField();
    impl_->chosenFocus = -1;
    if (field >= 0) {
      FocusItem(field);
      // An edit or editable combo given the focus has its text selected, so typing replaces it.
      if (auto* edit = impl_->As<QLineEdit>(field)) edit->selectAll();
      if (auto* combo = impl_->As<QComboBox>(field); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
    }
  }
  // The window system does not give a window the keyboard when it is shown again (nor, without a
  // window manager, at all).
  impl_->native->activateWindow();
}

int Dialog::FirstField() const {
  // A control counts when it exists, is not hidden itself and is enabled.
  const auto usable = [](const QWidget* w) { return w != nullptr && !w->isHidden() && w->isEnabled(); };
  if (usable(impl_->Control(impl_->setupFocus))) return impl_->setupFocus;
  // Otherwise the first usable edit, multi-edit, combo or list in template order; each widget's id
  // is found by a search of controls. -1 when there is none.
  for (const QWidget* widget : impl_->templateOrder) {
    if (!usable(widget)) continue;
    for (const auto& [id, control] : impl_->controls) {
      if (control != widget) continue;
      const resources::ControlKind kind = impl_->kinds.at(id);
      if (kind == resources::ControlKind::Edit || kind == resources::ControlKind::MultiEdit ||
          kind == resources::ControlKind::ComboBox || kind == resources::ControlKind::ListBox)
        return id;
    }
  }
  return -1;
}

bool Dialog::IsActive() const { return impl_->native && impl_->native->isActiveWindow(); }

int Dialog::FocusedItem() const {
  if (!impl_->native) return -1;
  const QWidget* focus = impl_->native->focusWidget();
  for (const auto& [id, control] : impl_->controls) {
    // A focus widget inside a control, such as a combo's line edit, counts as that control.
    if (focus != nullptr && (control == focus || control->isAncestorOf(focus))) return id;
  }
  return -1;
}

void Dialog::Hide() {
  impl_->showsWithOwner = false;
  if (impl_->native) impl_->native->hide();
}

bool Dialog::IsCreated() const { return impl_->native != nullptr; }
// True also while the window waits to come on with its owner.
bool Dialog::IsVisible() const { return impl_->native && (impl_->native->isVisible() || impl_->showsWithOwner); }
bool Dialog::IsModal() const { return impl_->modal; }

void Dialog::EndDialog(int code) {
  // Modal: only the first EndDialog of a run sets the code; done ends exec when the window is up,
  // otherwise only running is cleared.
  if (impl_->modal) {
    if (!impl_->running) return;  // a modal run that has ended keeps its code
    result_ = code;
    impl_->running = false;
    if (impl_->native && impl_->native->isVisible()) impl_->native->done(code);
    return;
  }
  // Modeless: the code is kept and the window torn down at once.
  result_ = code;
  if (impl_->native) Finish();
}

bool Dialog::OnCommand(int id) {
  // 1 is OK and 2 is Cancel; any other id returns false.
  if (id == 1) {
    OnOk();
    return true;
  }
  if (id == 2) {
    OnCancel();
    return true;
  }
  return false;
}

void Dialog::SetCaption(std::string_view caption) {
  if (impl_->native) impl_->native->setWindowTitle(ToQString(caption));
}

std::string Dialog::Caption() const { return impl_->native ? FromQString(impl_->native->windowTitle()) : std::string(); }

QWidget* DialogWidget(const Dialog& dialog) { return DialogImpl::Of(dialog).native.data(); }

int DialogFrameWidth(const Dialog& dialog) {
  const DialogImpl& impl = DialogImpl::Of(dialog);
  // The frame width includes the window decoration; 0 before Build.
  return impl.native ? impl.native->frameGeometry().width() : 0;
}

int Dialog::X() const { return impl_->native ? impl_->native->x() : impl_->lastX; }
int Dialog::Y() const { return impl_->native ? impl_->native->y() : impl_->lastY; }

void Dialog::MoveTo(int x, int y) {
  if (impl_->native) impl_->native->move(x, y);
  // Remembered even with no window, so X and Y report it.
  impl_->lastX = x;
  impl_->lastY = y;
}

bool Dialog::HasItem(int id) const { return impl_->Control(id) != nullptr; }

std::string Dialog::GetItemText(int id) const {
  QWidget* w = impl_->Control(id);
  // Single-line edits are tried first; check boxes, radio and push buttons all answer as
  // QAbstractButton. A list box or an unknown id gives an empty string.
  if (auto* edit = dynamic_cast<QLineEdit*>(w)) return FromQString(edit->text());
  if (auto* text = dynamic_cast<QPlainTextEdit*>(w)) return WithCrLf(FromQString(text->toPlainText()));
  if (auto* label = dynamic_cast<QLabel*>(w)) return FromQString(label->text());
  if (auto* button = dynamic_cast<QAbstractButton*>(w)) return FromQString(button->text());
  if (auto* combo = dynamic_cast<QComboBox*>(w)) return FromQString(combo->currentText());
  if (auto* box = dynamic_cast<QGroupBox*>(w)) return FromQString(box->title());
  return {};
}

void Dialog::SetItemText(int id, std::string_view text) {
  QWidget* w = impl_->Control(id);
  // The control's signals are blocked for the whole change, so a combo's index change raises
  // nothing.
  QSignalBlocker blocker(w);
  QString value = ToQString(text);
  if (auto* edit = dynamic_cast<QLineEdit*>(w)) {
    const auto limit = impl_->textLimits.find(id);
    // A limit from SetTextLimit cuts the text: with a limit of 5, "abcdefgh" sets "abcde".
    if (limit != impl_->textLimits.end()) value.truncate(limit->second);
    edit->setText(value);
  } else if (auto* multi = dynamic_cast<QPlainTextEdit*>(w)) {
    multi->setPlainText(ToQString(WithoutCr(text)));
  } else if (auto* label = dynamic_cast<QLabel*>(w)) {
    label->setText(value);
  } else if (auto* button = dynamic_cast<QAbstractButton*>(w)) {
    button->setText(value);
  } else if (auto* combo = dynamic_cast<QComboBox*>(w)) {
    // A drop-down list selects the item with exactly that text; when there is none findText gives
    // -1 and no item is current.
    if (combo->isEditable()) combo->setEditText(value);
    else combo->setCurrentIndex(combo->findText(value));
  } else if (auto* box = dynamic_cast<QGroupBox*>(w)) {
    box->setTitle(value);
  }
}

void Dialog::EnableItem(int id, bool enabled) {
  // Asked at every step of a long command: a control already so is left alone.
  QWidget* w = impl_->Control(id);
  // WA_ForceDisabled is set only when the widget itself was disabled: enabling one so disabled, or
  // disabling one not so, changes it; any other call does nothing.
  if (w && w->testAttribute(Qt::WA_ForceDisabled) == enabled) w->setEnabled(enabled);
}

bool Dialog::IsItemEnabled(int id) const {
  QWidget* w = impl_->Control(id);
  return w && w->isEnabled();
}

void Dialog::ShowItem(int id, bool shown) {
  if (QWidget* w = impl_->Control(id)) w->setVisible(shown);
}

bool Dialog::IsItemShown(int id) const {
  QWidget* w = impl_->Control(id);
  // isHidden, not isVisible, so an item counts as shown while the dialog itself is off the screen.
  return w && !w->isHidden();
}

void Dialog::FocusItem(int id) {
  QWidget* w = impl_->Control(id);
  if (!w) return;
  // Remembered so Show focuses it when the dialog comes on.
  if (!IsVisible()) impl_->chosenFocus = id;
  const int previous = impl_->focused;
  w->setFocus();
  // Where the window is not active the focus events do not come: tell the change all the same.
  if (impl_->focused == previous) {
    impl_->focused = id;
    if (previous >= 0 && previous != id) impl_->Notify(previous, ControlNotification::FocusLost);
    // FocusGained is told only for the kinds TellsFocus names; FocusLost for any previous control.
    if (previous != id && TellsFocus(impl_->kinds.at(id))) impl_->Notify(id, ControlNotification::FocusGained);
  }
}

void Dialog::ClickItem(int id) {
  QWidget* w = impl_->Control(id);
  // A hidden or greyed control takes no click.
  if (!w || w->isHidden() || !w->isEnabled()) return;
  if (auto* combo = dynamic_cast<QComboBox*>(w); combo && combo->lineEdit()) w = combo->lineEdit();
  // Only a control that takes focus from clicks and is not already focused gets it here.
  if ((w->focusPolicy() & Qt::ClickFocus) != 0 && impl_->focused != id) {
    const int previous = impl_->focused;
    w->setFocus(Qt::MouseFocusReason);
    // Where the window is not active the focus events do not come: the click tells all the same.
    if (impl_->focused == previous) {
      impl_->focused = id;
      if (previous >= 0) impl_->Notify(previous, ControlNotification::FocusLost);
      // Left for the release below, which the watcher turns into FocusGained as a real click
      // would.
      if (TellsFocus(impl_->kinds.at(id))) impl_->focusedByClick = id;
    }
  }
  // The press may destroy the control; the release goes only to one that still exists.
  const QPointer<QWidget> target = w;
  const QPointF centre = QRectF(w->rect()).center();
  const QPointF global = w->mapToGlobal(centre);
  // A push button emits clicked on the release, so its command runs during the second event.
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  if (!target) return;
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

void Dialog::PressKeyInItem(int id, int keyCode, unsigned modifiers) {
  QWidget* w = impl_->Control(id);
  if (!w) return;
  if (auto* combo = dynamic_cast<QComboBox*>(w); combo && combo->lineEdit()) w = combo->lineEdit();
  resources::Accelerator asKey;
  asKey.key = keyCode;
  asKey.modifiers = modifiers;
  // A key code with no Qt key is ignored.
  const QKeySequence sequence = KeySequenceFor(asKey);
  if (sequence.isEmpty()) return;
  // A letter, digit or space without Ctrl or Alt types its character, as the keyboard gives it.
  QString typed;
  if ((modifiers & (resources::kControl | resources::kAlt)) == 0 &&
      ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9') || keyCode == ' ')) {
    const QChar character(keyCode);
    // Letters type lower case unless Shift is given: 'A' alone types "a", Shift+'A' types "A";
    // digits and space type themselves.
    typed = (modifiers & resources::kShift) != 0 ? QString(character) : QString(character.toLower());
  }
  QKeyEvent press(QEvent::KeyPress, sequence[0].key(), sequence[0].keyboardModifiers(), typed);
  // Sent straight to the control, so its watcher sees it and F1 to F12 reach OnEditKey.
  QCoreApplication::sendEvent(w, &press);
}

void Dialog::PressButton(int id) {
  QWidget* w = impl_->Control(id);
  if (!w || !w->isEnabled()) return;
  if (auto* check = dynamic_cast<QCheckBox*>(w)) {
    // click emits clicked, so OnNotify hears Clicked as from the mouse; in a radio group the
    // others are cleared.
    check->click();
  } else if (auto* radio = dynamic_cast<QRadioButton*>(w)) {
    radio->click();
  } else if (dynamic_cast<QPushButton*>(w)) {
    // A push button's command is sent directly, with no synthetic click.
    impl_->Command(id);
  }
}

void Dialog::PressKey(int keyCode) {
  if (keyCode == resources::kKeyEnter) impl_->PressEnter();
  if (keyCode == resources::kKeyEscape) impl_->Command(2);
  // Letters and digits only press mnemonics; any other key code does nothing.
  if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) impl_->PressMnemonic(QChar(keyCode));
}

void Dialog::SetItemFont(int id, const FontSpec& spec) {
  QWidget* w = impl_->Control(id);
  if (!w) return;
  // The control's own font is the base ToQFont starts from.
  w->setFont(ToQFont(spec, w->font()));
}

bool Dialog::SetItemIcon(int id, std::string_view iconName) {
  auto* label = impl_->As<QLabel>(id);
  // False when the control is no label, no "icons/<name>.ppm" resource is found, or its bytes do
  // not decode as PPM.
  const std::optional<std::string> image = resources::FindResourceFile("icons/" + std::string(iconName) + ".ppm");
  QPixmap pixmap;
  if (label == nullptr || !image ||
      !pixmap.loadFromData(reinterpret_cast<const uchar*>(image->data()), static_cast<uint>(image->size()), "PPM"))
    return false;
  // Scaled to the label's current size, keeping the aspect ratio.
  label->setPixmap(pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  return true;
}

bool Dialog::ItemShowsImage(int id) const {
  const auto* label = impl_->As<QLabel>(id);
  return label != nullptr && !label->pixmap().isNull();
}

std::string Dialog::ItemFontFace(int id) const {
  const QWidget* w = impl_->Control(id);
  return w ? FromQString(w->font().family()) : std::string();
}

Dialog::TextFit Dialog::MeasureCaption() const {
  TextFit fit;
  QWidget* native = impl_->native;
  if (!native) return fit;
  // Room a title bar keeps for the window icon and the close, minimise and maximise buttons.
  constexpr int kTitleBarControls = 96;
  QFont bold = native->font();
  bold.setBold(true);
  // For example a title 200 pixels wide in bold needs 296 pixels.
  fit.needed = QFontMetrics(bold).horizontalAdvance(native->windowTitle()) + kTitleBarControls;
  fit.available = native->width();
  return fit;
}

void Dialog::FitItemToText(int id) {
  auto* label = impl_->As<QLabel>(id);
  if (!label || !impl_->native) return;
  QString text = label->text();
  // QTextLayout breaks lines only at LineSeparator, not at LF, so CR goes and LF is swapped.
  text.remove(QLatin1Char('\r'));
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  const QFontMetrics metrics = label->fontMetrics();
  const QRect box = label->contentsRect();
  // Frame plus margins: what the label has beyond its contents on each axis.
  const int frameWidth = label->width() - box.width();
  const int frameHeight = label->height() - box.height();
  // The widest the label may grow: its own contents width, or three quarters of the screen less
  // the frame if that is more. A 1920-pixel screen and a 4-pixel frame give 1436.
  const int widest = std::max(box.width(), FrameWindow::ScreenRect().width * 3 / 4 - frameWidth);
  // Laid out as the label lays out its text: at its own width first, wider only when a word or a
  // line that cannot break stands out.
  const auto layOut = [&](int width, int& lines) {
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal used = 0;
    lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      used = std::max(used, line.naturalTextWidth());
      ++lines;
    }
    layout.endLayout();
    // The widest line laid out, rounded up; lines counts them.
    return static_cast<int>(std::ceil(used));
  };
  int lines = 0;
  int width = box.width();
  const int used = layOut(width, lines);
  // A word wider than the box widens it: a 260-pixel word in a 200-pixel box lays the text out
  // again at 260, capped at widest.
  if (used > width) {
    width = std::min(used, widest);
    layOut(width, lines);
  }
  // Never less than the current height: 4 lines at 16 pixels spacing ask 64.
  const int height = std::max(box.height(), std::max(lines, 1) * metrics.lineSpacing());
  const int dx = width - box.width();
  const int dy = height - box.height();
  // The label only grows; when it needs no more room nothing moves.
  if (dx <= 0 && dy <= 0) return;
  const QRect old = label->geometry();
  for (QWidget* w : impl_->templateOrder) {
    if (w == label) continue;
    const QPoint at = w->pos();
    // Controls starting below the label move down by dy and right by half of dx; those to its
    // right move right by dx; the rest stay.
    if (at.y() >= old.y() + old.height()) w->move(at.x() + dx / 2, at.y() + dy);
    else if (at.x() >= old.x() + old.width()) w->move(at.x() + dx, at.y());
  }
  label->resize(width + frameWidth, height + frameHeight);
  // The window grows by the same amounts as the label.
  impl_->native->setFixedSize(impl_->native->width() + dx, impl_->native->height() + dy);
}

Rect Dialog::ItemRect(int id) const {
  const QWidget* w = impl_->Control(id);
  if (!w) return {};
  const QRect r = w->geometry();
  // Right and bottom are one past the last pixel: left plus width.
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Rect Dialog::ClientRect() const {
  if (!impl_->native) return {};
  return {0, 0, impl_->native->width(), impl_->native->height()};
}

Dialog::TextFit Dialog::MeasureControlText(int index) const {
  TextFit fit;
  // index counts in template order, controls without an id included, not by id.
  if (index < 0 || index >= static_cast<int>(impl_->templateOrder.size())) return fit;
  QWidget* w = impl_->templateOrder[index];
  fit.available = w->width();
  const QFontMetrics metrics = w->fontMetrics();
  if (auto* label = dynamic_cast<QLabel*>(w)) {
    // Laid out as the label lays out its plain text: wrapped at spaces, a line break a line break.
    QString text = label->text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QRect box = label->contentsRect();
    fit.available = box.width();
    // Lines whose ascent fits the box: 40 pixels high with ascent 12 and spacing 16 gives 1 + 28 /
    // 16 = 2.
    fit.visibleLines = box.height() < metrics.ascent() ? 0 : 1 + (box.height() - metrics.ascent()) / metrics.lineSpacing();
    fit.lines = 0;
    // Empty text: no lines, and needed stays at its default.
    if (text.isEmpty()) return fit;
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(fit.available);
      widest = std::max(widest, line.naturalTextWidth());
      ++fit.lines;
    }
    layout.endLayout();
    // With room for one line, the width of the whole text unwrapped; with more, the widest wrapped
    // line.
    fit.needed = fit.visibleLines <= 1 ? metrics.size(0, label->text()).width() : static_cast<int>(std::ceil(widest));
    return fit;
  }
  if (auto* button = dynamic_cast<QAbstractButton*>(w)) {
    if (button->text().isEmpty()) return fit;
    // TextShowMnemonic measures "&Name" without its '&'.
    const int textWidth = metrics.size(Qt::TextShowMnemonic, button->text()).width();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (dynamic_cast<QPushButton*>(w)) {
      // Centred in the frame's inside, with a little air on either side so that it does not
      // touch the frame.
      const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      // Text plus the style's padding outside the contents area plus the air: 60 pixels of text in
      // an 80-pixel button whose contents are 70 wide need 74.
      fit.needed = textWidth + (button->width() - inside.width()) + 2 * kButtonTextAir;
    } else {
      // After the indicator.
      const bool radio = dynamic_cast<QRadioButton*>(w) != nullptr;
      const QRect contents = button->style()->subElementRect(
          radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
      // Where the text starts after the indicator, plus the text.
      fit.needed = contents.left() + textWidth;
    }
    return fit;
  }
  if (auto* box = dynamic_cast<QGroupBox*>(w)) {
    if (box->title().isEmpty()) return fit;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // As far in from the right edge as from the left.
    fit.needed = title.right() + 1 + title.left();
    return fit;
  }
  // Other controls: no lines, and needed stays at its default.
  fit.lines = 0;
  return fit;
}

bool Dialog::IsChecked(int id) const {
  auto* button = impl_->As<QAbstractButton>(id);
  return button && button->isChecked();
}

void Dialog::CheckItem(int id, bool checked) {
  if (auto* button = impl_->As<QAbstractButton>(id)) {
    // Blocked so setting the state raises no toggled signal.
    QSignalBlocker blocker(button);
    button->setChecked(checked);
  }
}

void Dialog::SetTextLimit(int id, int limit) {
  impl_->textLimits[id] = limit;
  // Recorded for any id, used later by SetItemText; a negative limit gives a single-line edit a
  // maximum length of 0.
  if (auto* edit = impl_->As<QLineEdit>(id)) edit->setMaxLength(std::max(limit, 0));
}

bool Dialog::IsMasked(int id) const {
  auto* edit = impl_->As<QLineEdit>(id);
  // Any echo mode other than Normal counts as masked.
  return edit != nullptr && edit->echoMode() != QLineEdit::Normal;
}

void Dialog::SetReadOnly(int id, bool readOnly) {
  if (auto* edit = impl_->As<QLineEdit>(id)) edit->setReadOnly(readOnly);
  if (auto* multi = impl_->As<QPlainTextEdit>(id)) multi->setReadOnly(readOnly);
}

void Dialog::SelectAllText(int id) {
  if (auto* edit = impl_->As<QLineEdit>(id)) edit->selectAll();
  if (auto* multi = impl_->As<QPlainTextEdit>(id)) multi->selectAll();
}

std::string Dialog::SelectedText(int id) const {
  // Only single-line edits answer; other controls give an empty string.
  if (auto* edit = impl_->As<QLineEdit>(id)) return FromQString(edit->selectedText());
  return {};
}

void Dialog::InsertText(int id, std::string_view text) {
  // QLineEdit::insert puts the text at the caret, replacing any selection.
  if (auto* edit = impl_->As<QLineEdit>(id)) edit->insert(ToQString(text));
  if (auto* combo = impl_->As<QComboBox>(id); combo && combo->lineEdit()) combo->lineEdit()->insert(ToQString(text));
  if (auto* multi = impl_->As<QPlainTextEdit>(id)) multi->insertPlainText(ToQString(text));
}

void Dialog::ListClear(int id) {
  if (auto* list = impl_->As<ListBox>(id)) {
    QSignalBlocker blocker(list);
    // An empty rows view empties the list.
    list->SetRows(kernel::PackedRowsView{});
  }
  if (auto* combo = impl_->As<QComboBox>(id)) {
    QSignalBlocker blocker(combo);
    combo->clear();
  }
}

int Dialog::ListAdd(int id, std::string_view text) {
  if (auto* list = impl_->As<ListBox>(id)) {
    QSignalBlocker blocker(list);
    // -1 leaves the place to the ListBox; its answer is the new row's index.
    return list->Insert(-1, text);
  }
  if (auto* combo = impl_->As<QComboBox>(id)) {
    QSignalBlocker blocker(combo);
    const QString value = ToQString(text);
    int at = combo->count();
    if (std::find(impl_->sortedCombos.begin(), impl_->sortedCombos.end(), id) != impl_->sortedCombos.end()) {
      // Sorted as the system sorts: letter case aside, after the equal ones. Searched from the end,
      // so that a list filled in order costs one comparison an item.
      while (at > 0 && QString::compare(combo->itemText(at - 1), value, Qt::CaseInsensitive) > 0) --at;
    }
    combo->insertItem(at, value);
    return at;
  }
  return -1;
}

void Dialog::ListSetRows(int id, const std::vector<std::string>& rows) {
  if (auto* list = impl_->As<ListBox>(id)) {
    QSignalBlocker blocker(list);
    list->SetRows(rows);
    return;
  }
  if (auto* combo = impl_->As<QComboBox>(id)) {
    QSignalBlocker blocker(combo);
    QStringList items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const std::string& row : rows) items.push_back(ToQString(row));
    const auto before = [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; };
    // As ListAdd sorts: letter case aside, each after the equal ones before it.
    if (std::find(impl_->sortedCombos.begin(), impl_->sortedCombos.end(), id) != impl_->sortedCombos.end() &&
        !std::is_sorted(items.begin(), items.end(), before)) {
      std::stable_sort(items.begin(), items.end(), before);
    }
    // The rows go into a model of their own, so that the box and its views follow once rather
    // than at every row: the box's first list takes one (the box deletes the model it had), and
    // every list after it goes into that model in one reset.
    if (auto* model = qobject_cast<QStringListModel*>(combo->model())) {
      model->setStringList(items);
    } else {
      combo->setModel(new QStringListModel(items, combo));
    }
  }
}

void Dialog::ListSetRows(int id, kernel::PackedRowsView rows) {
  if (auto* list = impl_->As<ListBox>(id)) {
    QSignalBlocker blocker(list);
    list->SetRows(rows);
    return;
  }
  if (impl_->As<QComboBox>(id) != nullptr) {
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    // Copied into strings and passed to the vector overload, which does the sorting.
    for (std::size_t row = 0; row < rows.size(); ++row) texts.emplace_back(rows[row]);
    ListSetRows(id, texts);
  }
}

void Dialog::ListInsert(int id, int index, std::string_view text) {
  if (auto* list = impl_->As<ListBox>(id)) {
    QSignalBlocker blocker(list);
    list->Insert(index, text);
  }
  if (auto* combo = impl_->As<QComboBox>(id)) {
    QSignalBlocker blocker(combo);
    // -1 appends to a combo.
    combo->insertItem(index < 0 ? combo->count() : index, ToQString(text));
  }
}

void Dialog::ListDelete(int id, int index) {
  if (auto* list = impl_->As<ListBox>(id)) {
    QSignalBlocker blocker(list);
    list->Delete(index);
  }
  if (auto* combo = impl_->As<QComboBox>(id)) {
    QSignalBlocker blocker(combo);
    combo->removeItem(index);
  }
}

int Dialog::ListCount(int id) const {
  if (auto* list = impl_->As<ListBox>(id)) return list->Count();
  if (auto* combo = impl_->As<QComboBox>(id)) return combo->count();
  return 0;
}

std::string Dialog::ListText(int id, int index) const {
  if (auto* list = impl_->As<ListBox>(id)) return list->Text(index);
  if (auto* combo = impl_->As<QComboBox>(id))
    return index >= 0 && index < combo->count() ? FromQString(combo->itemText(index)) : std::string();
  return {};
}

int Dialog::ListSelection(int id) const {
  if (auto* list = impl_->As<ListBox>(id)) return list->Selection();
  // -1 when no combo item is current.
  if (auto* combo = impl_->As<QComboBox>(id)) return combo->currentIndex();
  return -1;
}

void Dialog::ListChoose(int id, int index) {
  ListSelect(id, index);
  // Unlike ListSelect, tells the dialog as the user's choice would.
  impl_->Notify(id, ControlNotification::SelectionChanged);
}

void Dialog::ListSelect(int id, int index) {
  if (auto* list = impl_->As<ListBox>(id)) {
    QSignalBlocker blocker(list);
    list->Select(index);
  }
  if (auto* combo = impl_->As<QComboBox>(id)) {
    QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
  }
}

std::vector<int> Dialog::ListSelections(int id) const {
  if (auto* list = impl_->As<ListBox>(id)) return list->Selections();
  return {};
}

void Dialog::ListSetSelected(int id, int index, bool selected) {
  if (auto* list = impl_->As<ListBox>(id)) {
    QSignalBlocker blocker(list);
    list->SetSelected(index, selected);
  }
}

int Dialog::ListFind(int id, std::string_view text) const {
  if (auto* list = impl_->As<ListBox>(id)) return list->Find(text);
  // Combos and other kinds are searched by exact, case-sensitive text, first match wins; with no
  // items the answer is -1.
  const QString value = ToQString(text);
  for (int i = 0; i < ListCount(id); ++i)
    if (ToQString(ListText(id, i)) == value) return i;
  return -1;
}

void Dialog::ListSetHorizontalExtent(int id, int pixels) {
  if (auto* list = impl_->As<ListBox>(id)) list->SetHorizontalExtent(pixels);
}

int Dialog::ListHorizontalExtent(int id) const {
  auto* list = impl_->As<ListBox>(id);
  return list ? list->HorizontalExtent() : 0;
}

int Dialog::ListVisibleRows(int id) const {
  auto* list = impl_->As<ListBox>(id);
  return list ? list->VisibleRows() : 0;
}

void Dialog::ScrollBy(int id, ScrollKind kind, int position) {
  auto* bar = impl_->As<QScrollBar>(id);
  // A greyed bar does not move and tells nothing.
  if (!bar || !bar->isEnabled()) return;
  int value = bar->value();
  switch (kind) {
    case ScrollKind::LineLeft: value -= bar->singleStep(); break;
    case ScrollKind::LineRight: value += bar->singleStep(); break;
    case ScrollKind::PageLeft: value -= bar->pageStep(); break;
    case ScrollKind::PageRight: value += bar->pageStep(); break;
    case ScrollKind::Track:
    case ScrollKind::ThumbPosition: value = position; break;
    case ScrollKind::Left: value = bar->minimum(); break;
    case ScrollKind::Right: value = bar->maximum(); break;
    case ScrollKind::EndScroll: break;
  }
  {
    QSignalBlocker blocker(bar);
    // Kept in range: at 95 of 0 to 100, PageRight with a page of 10 asks 105 and sets 100.
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
  }
  OnScroll(id, kind, bar->value());
  // As in the bar's own handler in Build, each move but Track and EndScroll itself is followed by
  // EndScroll.
  if (kind != ScrollKind::Track && kind != ScrollKind::EndScroll) OnScroll(id, ScrollKind::EndScroll, bar->value());
}

void Dialog::SetCommandButtons(std::vector<int> ids) {
  impl_->commandButtons = std::move(ids);
  RefreshCommandButtons();
}

void Dialog::RefreshCommandButtons() {
  if (!owner_ || !impl_->native) return;
  // Each listed button is enabled as the owner's QueryCommand says; needs a built dialog with an
  // owner.
  for (const int id : impl_->commandButtons) EnableItem(id, owner_->QueryCommand(id).enabled);
}

void Dialog::ScrollSetRange(int id, int minimum, int maximum) {
  if (auto* bar = impl_->As<QScrollBar>(id)) {
    QSignalBlocker blocker(bar);
    // Blocked, so a position pulled into the new range tells nothing.
    bar->setRange(minimum, maximum);
  }
}

void Dialog::ScrollSetPage(int id, int page) {
  if (auto* bar = impl_->As<QScrollBar>(id)) bar->setPageStep(page);
}

void Dialog::ScrollSetPosition(int id, int position) {
  if (auto* bar = impl_->As<QScrollBar>(id)) {
    QSignalBlocker blocker(bar);
    bar->setValue(position);
  }
}

int Dialog::ScrollPosition(int id) const {
  auto* bar = impl_->As<QScrollBar>(id);
  // 0 when the control is no scroll bar.
  return bar ? bar->value() : 0;
}

}  // namespace platform
