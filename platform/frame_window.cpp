#include "platform/frame_window.h"

#include <QApplication>
#include <QCursor>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "kernel/file_names.h"
#include "platform/application.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/dialog_widget.h"
#include "platform/painter_dc.h"
#include "platform/frame_window_impl.h"
#include "platform/lost_native_windows.h"
#include "platform/held_pointer_input.h"
#include "platform/modal_loop.h"
#include "platform/qt_keys.h"
#include "platform/qt_text.h"
#include "resources/resource_library.h"

namespace platform {
namespace {

// How often and how long a window just shown looks for the frame a window manager gives it.
constexpr int kFramePollMilliseconds = 20;
constexpr int kFramePolls = 50;
// How long a window just shown waits for the window manager to size it, and how often it looks.
constexpr int kSettleMilliseconds = 500;
constexpr int kSettlePollMilliseconds = 5;

MouseEvent MouseFrom(const QMouseEvent* event) {
  MouseEvent e;
  e.x = static_cast<int>(event->position().x());
  e.y = static_cast<int>(event->position().y());
  e.button = event->button() == Qt::RightButton ? MouseButton::Right
             : event->button() == Qt::MiddleButton ? MouseButton::Middle
                                                    : MouseButton::Left;
  e.modifiers = ModifiersFromQt(event->modifiers());
  e.leftDown = event->buttons() & Qt::LeftButton;
  e.rightDown = event->buttons() & Qt::RightButton;
  return e;
}

// A DC on the backing image that shows what was drawn when it goes away. Opened inside Paint, it
// shares the painter of the paint's own DC.
class BackingDC : public PainterDC {
 public:
  explicit BackingDC(FrameWindowImpl* impl) : PainterDC(ShareImagePainter(impl->backing), true), impl_(impl) {
    ++impl_->openDCs;
  }
  ~BackingDC() override {
    --impl_->openDCs;
    if (impl_->client) impl_->client->update();
  }

 private:
  FrameWindowImpl* impl_;
};

void AddMenuItems(FrameWindow* window, QMenu* menu, const std::vector<resources::MenuItem>& items);

// The grey state and check mark of a command's action, as the window's enablers give them.
void ApplyCommandState(FrameWindow* window, QAction* action, const resources::MenuItem& item) {
  const CommandState state = window->QueryCommand(item.id);
  action->setEnabled(state.enabled);
  action->setCheckable(item.checked || state.checked.value_or(false));
  action->setChecked(item.checked);
}

// A command standing on the menu bar itself is grey as its enabler says.
void ApplyBarCommandState(FrameWindow* window, QAction* action, const resources::MenuItem& item) {
  action->setEnabled(item.enabled && window->QueryCommand(item.id).enabled);
}

// A submenu none of whose items can be chosen is grey itself.
void GreyIdleSubmenu(QMenu* sub, const resources::MenuItem& item) {
  const QList<QAction*> actions = sub->actions();
  const bool any = std::any_of(actions.begin(), actions.end(),
                               [](const QAction* a) { return !a->isSeparator() && a->isEnabled(); });
  sub->setEnabled(item.enabled && any);
}

// Clearing a menu or a menu bar drops its actions but keeps the submenus it made, which are its
// children: they are deleted here, later, since one of them may be emitting the signal that led to
// the rebuild.
void DropSubmenus(QWidget* menu) {
  for (QMenu* sub : menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
    sub->deleteLater();
  }
}

void FillMenu(FrameWindow* window, QMenu* menu, const std::vector<resources::MenuItem>& items) {
  menu->clear();
  DropSubmenus(menu);
  AddMenuItems(window, menu, items);
}

void AddMenuItems(FrameWindow* window, QMenu* menu, const std::vector<resources::MenuItem>& items) {
  for (const resources::MenuItem& item : items) {
    switch (item.kind) {
      case resources::MenuItem::Kind::Separator:
        menu->addSeparator();
        break;
      case resources::MenuItem::Kind::Popup: {
        QMenu* sub = menu->addMenu(ToQString(item.text));
        AddMenuItems(window, sub, item.children);
        GreyIdleSubmenu(sub, item);
        break;
      }
      case resources::MenuItem::Kind::Command: {
        QAction* action = menu->addAction(ToQString(item.text));
        action->setData(item.id);
        ApplyCommandState(window, action, item);
        const int id = item.id;
        QObject::connect(action, &QAction::triggered, menu, [window, id] { window->DispatchCommand(id); });
        break;
      }
    }
  }
}

// Brings the grey states and check marks of the actions AddMenuItems made for items up to date,
// as AddMenuItems would set them. False when the actions do not match the items one for one.
bool UpdateMenuItems(FrameWindow* window, const QList<QAction*>& actions,
                     const std::vector<resources::MenuItem>& items) {
  if (actions.size() != static_cast<qsizetype>(items.size())) return false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const resources::MenuItem& item = items[i];
    QAction* action = actions[static_cast<qsizetype>(i)];
    switch (item.kind) {
      case resources::MenuItem::Kind::Separator:
        if (!action->isSeparator()) return false;
        break;
      case resources::MenuItem::Kind::Popup:
        if (action->menu() == nullptr) return false;
        if (!UpdateMenuItems(window, action->menu()->actions(), item.children)) return false;
        GreyIdleSubmenu(action->menu(), item);
        break;
      case resources::MenuItem::Kind::Command: {
        if (action->menu() != nullptr || action->isSeparator()) return false;
        ApplyCommandState(window, action, item);
        break;
      }
    }
  }
  return true;
}

// The same for the menu bar SyncMenu built (which leaves separators of the bar out).
bool UpdateMenuBar(FrameWindow* window, QMenuBar* bar, const std::vector<resources::MenuItem>& items) {
  const QList<QAction*> actions = bar->actions();
  qsizetype at = 0;
  for (const resources::MenuItem& item : items) {
    if (item.kind == resources::MenuItem::Kind::Separator) continue;
    if (at >= actions.size()) return false;
    QAction* action = actions[at++];
    if (item.kind == resources::MenuItem::Kind::Command) {
      if (action->menu() != nullptr) return false;
      ApplyBarCommandState(window, action, item);
      continue;
    }
    if (action->menu() == nullptr) return false;
    action->menu()->setEnabled(item.enabled);
    if (!UpdateMenuItems(window, action->menu()->actions(), item.children)) return false;
  }
  return at == actions.size();
}

}  // namespace

// --- screen widgets ---------------------------------------------------------------------------

NativeFrame::NativeFrame(FrameWindow* owner) : owner_(owner) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  WatchForLostNativeWindows();
}

namespace {

// Closes the window once no command of it is running a modal loop any more.
void CloseWhenIdle(QPointer<NativeFrame> frame) {
  QTimer::singleShot(0, frame, [frame] {
    if (!frame) return;
    if (ModalLoop::ActiveOn(frame->owner())) {
      CloseWhenIdle(frame);
      return;
    }
    frame->owner()->DeliverCloseRequest();
  });
}

}  // namespace

void NativeFrame::closeEvent(QCloseEvent* event) {
  event->ignore();
  owner_->RequestClose();
}

void NativeFrame::keyPressEvent(QKeyEvent* event) {
  KeyEvent e;
  e.key = KeyCodeFromQt(event->key());
  e.modifiers = ModifiersFromQt(event->modifiers());
  e.text = FromQString(event->text());
  if (e.key != 0) owner_->DeliverKeyDown(e);
  if (!e.text.empty() && static_cast<unsigned char>(e.text[0]) >= 0x20) owner_->DeliverChar(e);
}

void NativeFrame::timerEvent(QTimerEvent* event) {
  FrameWindowImpl* impl = ImplOf(owner_);
  const auto it = impl->idsByTimer.find(event->timerId());
  if (it != impl->idsByTimer.end()) owner_->DeliverTimer(it->second);
}

void NativeFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void NativeFrame::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths.push_back(PathFromQString(url.toLocalFile()));
  event->acceptProposedAction();
  if (!paths.empty()) owner_->DeliverFilesDropped(paths);
}

void NativeFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Activation is reported through the owner's hook (used by windows that track the active one).
  if (event->type() == QEvent::ActivationChange) owner_->DeliverActivate(isActiveWindow());
}

ClientWidget::ClientWidget(FrameWindow* owner, FrameWindowImpl* impl) : owner_(owner), impl_(impl) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void ClientWidget::paintEvent(QPaintEvent*) {
  impl_->EnsureBacking();
  // Long work that polls for keys may be drawing this window's picture: the window paints once
  // the work is over.
  if (impl_->dirty && impl_->openDCs == 0) {
    if (PollRunning()) {
      HoldRepaint(this);
    } else {
      impl_->PaintBacking();
    }
  }
  QPainter painter(this);
  painter.drawImage(0, 0, impl_->backing);
}

void ClientWidget::resizeEvent(QResizeEvent*) {
  impl_->EnsureBacking();
  // Long work that polls for keys may be drawing with the view of the old size: the window takes
  // its new size once the work is over.
  if (PollRunning()) {
    HoldResize(this);
    return;
  }
  owner_->DeliverSize(width(), height());
}

void ClientWidget::mousePressEvent(QMouseEvent* event) { owner_->DeliverMouseDown(MouseFrom(event)); }
void ClientWidget::mouseReleaseEvent(QMouseEvent* event) { owner_->DeliverMouseUp(MouseFrom(event)); }
void ClientWidget::mouseMoveEvent(QMouseEvent* event) { owner_->DeliverMouseMove(MouseFrom(event)); }
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) { owner_->DeliverDoubleClick(MouseFrom(event)); }

// --- FrameWindowImpl -------------------------------------------------------------------------

void FrameWindowImpl::EnsureBacking() {
  const QSize size = client->size().expandedTo(QSize(1, 1));
  if (backing.size() == size) return;
  // Drawing is going on (a DC is open, in a command or a loop): the image takes its new size
  // once the drawing is done (the next paint).
  if (openDCs > 0 && !backing.isNull()) {
    dirty = true;
    return;
  }
  QImage resized(size, QImage::Format_RGB32);
  resized.fill(background);
  if (!backing.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, backing);
  }
  backing = resized;
  dirty = true;
  eraseNext = true;
  dirtyArea.reset();
}

void FrameWindowImpl::PaintBacking() {
  const Rect whole{0, 0, backing.width(), backing.height()};
  const Rect area = dirtyArea ? Intersect(*dirtyArea, whole) : whole;
  const bool erase = eraseNext;
  dirty = false;
  eraseNext = false;
  dirtyArea.reset();
  if (area.IsEmpty()) return;
  PainterDC dc(ShareImagePainter(backing), true);
  if (area != whole) dc.SelectClipRegion(Region::FromRect(area));
  if (erase) dc.FillRect(area, Brush::Solid(Color{static_cast<std::uint8_t>(background.red()),
                                                  static_cast<std::uint8_t>(background.green()),
                                                  static_cast<std::uint8_t>(background.blue())}));
  ++openDCs;
  owner->PaintInto(dc, area);
  --openDCs;
}

void FrameWindowImpl::SyncMenu() {
  if (!created || menuHeld) return;
  const Menu& menu = owner->menu();
  QMenuBar* bar = frame->menuBar();
  const bool built = bar->actions().size() > 0;
  if (menu.revision() == shownMenuRevision && built) return;
  // Only grey states or check marks changed: the actions are brought up to date where they are.
  if (built && menu.layoutRevision() == shownLayoutRevision) {
    shownMenuRevision = menu.revision();
    if (UpdateMenuBar(owner, bar, menu.items())) return;
  }
  shownMenuRevision = menu.revision();
  shownLayoutRevision = menu.layoutRevision();
  bar->clear();
  DropSubmenus(bar);
  for (const resources::MenuItem& item : menu.items()) {
    if (item.kind == resources::MenuItem::Kind::Popup) {
      QMenu* popup = bar->addMenu(ToQString(item.text));
      popup->setEnabled(item.enabled);
      // Grey states and check marks are asked again each time the popup opens.
      const std::vector<resources::MenuItem>* children = &item.children;
      FrameWindow* window = owner;
      QObject::connect(popup, &QMenu::aboutToShow, popup, [window, popup, children, this] {
        if (owner->menu().revision() != shownMenuRevision) {
          QTimer::singleShot(0, frame, [this] { SyncMenu(); });
          return;
        }
        FillMenu(window, popup, *children);
      });
      FillMenu(owner, popup, item.children);
    } else if (item.kind == resources::MenuItem::Kind::Command) {
      QAction* action = bar->addAction(ToQString(item.text));
      action->setData(item.id);
      ApplyBarCommandState(owner, action, item);
      const int id = item.id;
      FrameWindow* window = owner;
      QObject::connect(action, &QAction::triggered, bar, [window, id] { window->DispatchCommand(id); });
    }
  }
  bar->setVisible(!menu.empty());
}

FrameWindowImpl* ImplOf(FrameWindow* window) { return window ? window->impl_.get() : nullptr; }

bool RunAccelerator(FrameWindow* window, int keyCode, unsigned modifiers) {
  FrameWindowImpl* impl = ImplOf(window);
  if (impl == nullptr || keyCode == 0) return false;
  for (const resources::Accelerator& accelerator : impl->accelerators) {
    if (accelerator.key != keyCode || accelerator.modifiers != modifiers) continue;
    window->DispatchCommand(accelerator.command);
    return true;
  }
  return false;
}

QWidget* NativeWidget(FrameWindow* window) {
  FrameWindowImpl* impl = ImplOf(window);
  return impl ? impl->frame : nullptr;
}

// --- FrameWindow -----------------------------------------------------------------------------

void FrameWindow::DeliverMouseDown(const MouseEvent& e) {
  ++inputSerial_;
  if (ModalLoop* loop = ModalLoop::ActiveOn(this)) return loop->FeedMouseDown(e);
  OnMouseDown(e);
}

void FrameWindow::DeliverMouseUp(const MouseEvent& e) {
  if (ModalLoop* loop = ModalLoop::ActiveOn(this)) return loop->FeedMouseUp(e);
  OnMouseUp(e);
}

void FrameWindow::DeliverMouseMove(const MouseEvent& e) {
  if (ModalLoop* loop = ModalLoop::ActiveOn(this)) return loop->FeedMouseMove(e);
  OnMouseMove(e);
}

void FrameWindow::DeliverDoubleClick(const MouseEvent& e) {
  if (ModalLoop* loop = ModalLoop::ActiveOn(this)) return loop->FeedMouseDown(e);
  OnDoubleClick(e);
}

void FrameWindow::DeliverKeyDown(const KeyEvent& e) {
  if (ModalLoop* loop = ModalLoop::ActiveOn(this)) return loop->FeedKey(e);
  OnKeyDown(e);
}

void FrameWindow::DeliverChar(const KeyEvent& e) {
  if (ModalLoop::ActiveOn(this)) return;  // the loop had the key press itself
  OnChar(e);
}

void FrameWindow::DeliverTimer(int id) {
  if (ModalLoop* loop = ModalLoop::ActiveOn(this)) return loop->FeedTimer(id);
  OnTimer(id);
}

FrameWindow::FrameWindow(FrameWindow* parent, std::string_view title)
    : parent_(parent), caption_(title), impl_(std::make_unique<FrameWindowImpl>()) {
  impl_->owner = this;
  impl_->frame = new NativeFrame(this);
  impl_->client = new ClientWidget(this, impl_.get());
  impl_->frame->setCentralWidget(impl_->client);
  impl_->frame->setWindowTitle(ToQString(caption_));
  impl_->frame->menuBar()->setVisible(false);
  if (parent_) parent_->AddChild(this);
}

FrameWindow::~FrameWindow() {
  for (Dialog* dialog : impl_->modelessDialogs) dialog->ForgetOwner();
  impl_->modelessDialogs.clear();
  const std::vector<FrameWindow*> children = children_;
  children_.clear();
  for (FrameWindow* child : children) {
    child->parent_ = nullptr;
    delete child;
  }
  if (parent_) parent_->RemoveChild(this);
  delete impl_->frame;  // also cancels a pending deletion of this window
}

void FrameWindow::AddChild(FrameWindow* child) { children_.push_back(child); }

void FrameWindow::RemoveChild(FrameWindow* child) { std::erase(children_, child); }

void FrameWindow::Create() {
  if (impl_->created) return;
  impl_->created = true;
  // The menu bar is built once the layers have set up their menu, not at each check they set (nor
  // before the window is created).
  impl_->menuHeld = true;
  SetupWindow();
  impl_->menuHeld = false;
  impl_->SyncMenu();
}

bool FrameWindow::IsCreated() const { return impl_->created; }

void FrameWindowImpl::ApplyPendingPlacement() {
  if (!pendingPlacement) return;
  const WindowRect rect = *pendingPlacement;
  owner->MoveTo(rect);
  // A window manager frames a window that goes on screen a moment later, and until then where the
  // frame's corner will be is a guess: once the frame is there, the window is placed by it again
  // (unless it was placed otherwise meanwhile). Without a window manager nothing comes.
  if (frame->frameGeometry() != frame->geometry()) return;
  framedPlacement = rect;
  auto* timer = new QTimer(frame);
  timer->setInterval(kFramePollMilliseconds);
  QObject::connect(timer, &QTimer::timeout, frame, [this, timer, polls = 0]() mutable {
    const bool framed = frame->isVisible() && frame->frameGeometry() != frame->geometry();
    if (!framed && ++polls < kFramePolls) return;
    timer->deleteLater();
    if (!framed || !framedPlacement) return;
    const WindowRect wanted = *framedPlacement;
    owner->MoveTo(wanted);
  });
  timer->start();
}

QMargins FrameWindowImpl::FrameMargins() const {
  // What the window manager's frame adds around the window, once it shows one; until this window
  // has its frame, the frame another window was seen with (they are alike).
  static QMargins seen;
  const QRect outer = frame->frameGeometry();
  const QRect inner = frame->geometry();
  if (frame->isVisible() && outer != inner)
    seen = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
  return seen;
}

void FrameWindowImpl::LayOutHidden() {
  // A window not on screen yet lays out its menu bar and client area now, so that its client size
  // is the one it will be shown with (a figure read meanwhile fits its view to it).
  if (frame->isVisible() || !created) return;
  const bool held = menuHeld;
  menuHeld = false;
  SyncMenu();
  menuHeld = held;
  if (QLayout* layout = frame->layout()) {
    layout->invalidate();
    layout->activate();
  }
}

void FrameWindowImpl::RaiseModelessDialogs() {
  // A modeless dialog stays above its owner, and one shown while the owner was still being set up
  // goes on the screen now.
  const std::vector<Dialog*> dialogs = modelessDialogs;
  for (Dialog* dialog : dialogs) {
    if (dialog->IsVisible()) dialog->ShowRaised();
  }
}

void FrameWindow::Show() {
  Create();
  if (!impl_->frame->isVisible() && !impl_->pendingPlacement && impl_->hiddenPlacement)
    impl_->pendingPlacement = impl_->hiddenPlacement;
  impl_->hiddenPlacement.reset();
  impl_->frame->show();
  impl_->ApplyPendingPlacement();
  impl_->RaiseModelessDialogs();
}
void FrameWindow::Hide() {
  // Shown again, the window comes back where it stood.
  if (impl_->frame->isVisible() && !impl_->frame->isMinimized() && !impl_->frame->isMaximized())
    impl_->hiddenPlacement = Placement();
  impl_->frame->hide();
}
void FrameWindow::ShowMinimized() {
  Create();
  impl_->frame->showMinimized();
  impl_->ApplyPendingPlacement();
}
void FrameWindow::ShowMaximized() {
  Create();
  // The place it comes back to when restored; nothing places the maximised window again later.
  impl_->ApplyPendingPlacement();
  impl_->pendingPlacement.reset();
  impl_->framedPlacement.reset();
  impl_->frame->showMaximized();
  impl_->RaiseModelessDialogs();
}
bool FrameWindow::SettleOnScreen() {
  QApplication::processEvents();
  if (!impl_->frame->isVisible()) return false;
  // The window manager maps the window once it has framed and placed it; the window is exposed
  // after that, the sizes it was given handled before. A window maximised on the screen already
  // waits for the size it is given in place of the one it comes back to.
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    const QWindow* handle = impl_->frame->windowHandle();
    const bool sized = !impl_->frame->isMaximized() || impl_->frame->size() != impl_->frame->normalGeometry().size();
    if (handle != nullptr && handle->isExposed() && sized) {
      QApplication::processEvents();
      return true;
    }
    if (clock.elapsed() >= kSettleMilliseconds) return false;
    QThread::msleep(kSettlePollMilliseconds);
    QApplication::processEvents();
  }
}

void FrameWindow::Restore() {
  impl_->frame->showNormal();
  impl_->RaiseModelessDialogs();
}
void FrameWindow::BringToFront() {
  if (impl_->frame->isMinimized()) impl_->frame->showNormal();
  impl_->frame->raise();
  impl_->frame->activateWindow();
  impl_->RaiseModelessDialogs();
}
void FrameWindow::ShowForDialog(Dialog& opener) {
  Create();
  if (QWidget* over = DialogWidget(opener)) {
    // A window that stands for the dialog is kept in front of it by the window manager, and a
    // dialog waiting for its answer blocks every window but those.
    impl_->frame->winId();
    over->winId();
    QWindow* handle = impl_->frame->windowHandle();
    QWindow* above = over->windowHandle();
    if (handle != nullptr && above != nullptr && handle->transientParent() != above) {
      // The window manager reads whom a window stands for when the window is shown.
      if (impl_->frame->isVisible()) FrameWindow::Hide();
      handle->setTransientParent(above);
    }
    opener.KeepOpened(*this);
  }
  Show();
  Raise();
}

void FrameWindow::Raise() {
  if (impl_->frame->isMinimized()) impl_->frame->showNormal();
  impl_->frame->raise();
}

bool FrameWindow::IsVisible() const { return impl_->frame->isVisible(); }
bool FrameWindow::IsMinimized() const { return impl_->frame->isMinimized(); }
bool FrameWindow::IsMaximized() const { return impl_->frame->isMaximized(); }

void FrameWindow::SetCaption(std::string_view caption) {
  caption_ = std::string(caption);
  impl_->frame->setWindowTitle(ToQString(caption_));
}

void FrameWindow::SetFileCaption(std::string_view before, std::string_view fileName, std::string_view after) {
  caption_ = std::string(before) + kernel::FileNameText(fileName) + std::string(after);
  impl_->frame->setWindowTitle(ToQString(before) + PathToQString(std::string(fileName)) + ToQString(after));
}

std::string FrameWindow::Caption() const { return caption_; }

std::string FrameWindow::ShownCaptionUtf8() const { return impl_->frame->windowTitle().toStdString(); }

WindowRect FrameWindow::Placement() const {
  const QMargins frame = impl_->FrameMargins();
  const QRect r = impl_->frame->geometry();
  return {r.x() - frame.left(), r.y() - frame.top(), r.width(), r.height()};
}

void FrameWindow::MoveTo(const WindowRect& rect) {
  // The corner is the outer one, the size the window's own (menu bar and client area): the size
  // comes back exactly whether or not a window manager's frame is known yet.
  const QMargins frame = impl_->FrameMargins();
  impl_->pendingPlacement.reset();
  impl_->hiddenPlacement.reset();
  impl_->framedPlacement.reset();
  // The window manager may place a window that goes on screen anew by its own rules: place it
  // again once it is shown.
  if (!impl_->frame->isVisible()) impl_->pendingPlacement = rect;
  impl_->frame->setGeometry(rect.x + frame.left(), rect.y + frame.top(), std::max(rect.width, 1),
                            std::max(rect.height, 1));
  impl_->LayOutHidden();
}

int FrameWindow::ClientWidth() const { return impl_->client->width(); }
int FrameWindow::ClientHeight() const { return impl_->client->height(); }

void FrameWindow::SetClientSize(int width, int height) {
  impl_->LayOutHidden();
  const QSize frameExtra = impl_->frame->size() - impl_->client->size();
  impl_->frame->resize(width + frameExtra.width(), height + frameExtra.height());
  impl_->LayOutHidden();
}

WindowRect FrameWindow::ScreenRect() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {0, 0, 1024, 768};
  const QRect r = screen->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

void FrameWindow::SetBackgroundColor(unsigned char r, unsigned char g, unsigned char b) {
  impl_->background = QColor(r, g, b);
  Invalidate(true);
}

bool FrameWindow::SetIcon(std::string_view resourceName) {
  const std::optional<std::string> image = resources::FindResourceFile("icons/" + std::string(resourceName) + ".ppm");
  if (!image) return false;
  QPixmap pixmap;
  if (!pixmap.loadFromData(reinterpret_cast<const uchar*>(image->data()), static_cast<uint>(image->size()), "PPM"))
    return false;
  impl_->frame->setWindowIcon(QIcon(pixmap));
  return true;
}

bool FrameWindow::HasIcon() const { return !impl_->frame->windowIcon().isNull(); }

void FrameWindow::Invalidate(bool erase) {
  impl_->dirty = true;
  impl_->dirtyArea.reset();
  impl_->eraseNext = impl_->eraseNext || erase;
  impl_->client->update();
}

void FrameWindow::Invalidate(const Rect& area, bool erase) {
  if (area.IsEmpty()) return;
  // Added to what is already marked; a whole-window mark stays whole.
  if (!impl_->dirty) {
    impl_->dirtyArea = area;
  } else if (impl_->dirtyArea) {
    impl_->dirtyArea = Unite(*impl_->dirtyArea, area);
  }
  impl_->dirty = true;
  impl_->eraseNext = impl_->eraseNext || erase;
  impl_->client->update(QRect(area.left, area.top, area.Width(), area.Height()));
}

void FrameWindow::SetCursor(CursorShape shape) {
  impl_->cursor = shape;
  Qt::CursorShape qt = Qt::ArrowCursor;
  switch (shape) {
    case CursorShape::Arrow: qt = Qt::ArrowCursor; break;
    case CursorShape::Cross: qt = Qt::CrossCursor; break;
    case CursorShape::Wait: qt = Qt::WaitCursor; break;
    case CursorShape::Hand: qt = Qt::PointingHandCursor; break;
    case CursorShape::IBeam: qt = Qt::IBeamCursor; break;
    case CursorShape::SizeAll: qt = Qt::SizeAllCursor; break;
    case CursorShape::UpArrow: qt = Qt::UpArrowCursor; break;
  }
  impl_->client->setCursor(QCursor(qt));
}

CursorShape FrameWindow::Cursor() const { return impl_->cursor; }

void FrameWindow::UpdateNow() {
  impl_->EnsureBacking();
  if (impl_->dirty && impl_->openDCs == 0) impl_->PaintBacking();
  impl_->client->repaint();
}

std::unique_ptr<DC> FrameWindow::GetDC() {
  impl_->EnsureBacking();
  return std::make_unique<BackingDC>(impl_.get());
}

void FrameWindow::SetMenu(std::string_view resourceName) {
  menu_ = Menu(resources::LoadMenu(resourceName));
  impl_->shownMenuRevision = ~std::uint64_t{0};
  impl_->shownLayoutRevision = ~std::uint64_t{0};
  impl_->SyncMenu();
}

void FrameWindow::MenuChanged() { impl_->SyncMenu(); }

std::size_t FrameWindow::NativeMenuCount() const {
  return static_cast<std::size_t>(impl_->frame->menuBar()->findChildren<QMenu*>().size());
}

void FrameWindow::SetAccelerators(std::string_view resourceName) {
  for (QShortcut* shortcut : impl_->shortcuts) delete shortcut;
  impl_->shortcuts.clear();
  impl_->accelerators = resources::LoadAccelerators(resourceName).entries;
  for (const resources::Accelerator& accelerator : impl_->accelerators) {
    auto* shortcut = new QShortcut(KeySequenceFor(accelerator), impl_->frame);
    shortcut->setContext(Qt::WindowShortcut);
    const int id = accelerator.command;
    QObject::connect(shortcut, &QShortcut::activated, impl_->frame, [this, id] { DispatchCommand(id); });
    impl_->shortcuts.push_back(shortcut);
  }
}

void FrameWindow::CommandStatesChanged() {
  const std::vector<Dialog*> dialogs = impl_->modelessDialogs;
  for (Dialog* dialog : dialogs) dialog->RefreshCommandButtons();
  // The commands on the menu bar itself have no popup that asks again as it opens.
  if (destroyed_ || !impl_->created || impl_->menuHeld || impl_->frame == nullptr) return;
  const QList<QAction*> actions = impl_->frame->menuBar()->actions();
  for (const resources::MenuItem& item : menu_.items()) {
    if (item.kind != resources::MenuItem::Kind::Command) continue;
    for (QAction* action : actions) {
      if (action->menu() == nullptr && action->data().toInt() == item.id) ApplyBarCommandState(this, action, item);
    }
  }
}

bool FrameWindow::ShownItemEnabled(const std::vector<std::string>& path) {
  if (path.empty() || !impl_->created) return false;
  impl_->SyncMenu();
  QList<QAction*> actions = impl_->frame->menuBar()->actions();
  for (std::size_t k = 0; k < path.size(); ++k) {
    const QString text = ToQString(path[k]);
    const auto found = std::find_if(actions.begin(), actions.end(), [&](const QAction* a) {
      return !a->isSeparator() && (a->menu() != nullptr ? a->menu()->title() : a->text()) == text;
    });
    if (found == actions.end()) return false;
    QAction* action = *found;
    if (k + 1 == path.size()) return action->isEnabled();
    if (action->menu() == nullptr) return false;
    // A menu of the bar is filled afresh as it opens.
    if (k == 0) {
      for (const resources::MenuItem& item : menu_.items()) {
        if (item.kind == resources::MenuItem::Kind::Popup && item.text == path[0]) {
          FillMenu(this, action->menu(), item.children);
        }
      }
    }
    actions = action->menu()->actions();
  }
  return false;
}

void FrameWindow::AddModelessDialog(Dialog* dialog) {
  if (std::find(impl_->modelessDialogs.begin(), impl_->modelessDialogs.end(), dialog) == impl_->modelessDialogs.end())
    impl_->modelessDialogs.push_back(dialog);
}

void FrameWindow::RemoveModelessDialog(Dialog* dialog) { std::erase(impl_->modelessDialogs, dialog); }

CommandState FrameWindow::QueryCommand(int id) {
  CommandState state;
  state.id = id;
  if (const resources::MenuItem* item = menu_.Find(id)) state.enabled = item->enabled;
  EnableCommand(state);
  if (state.checked) menu_.Check(id, *state.checked);
  return state;
}

bool FrameWindow::DispatchCommand(int id) {
  if (destroyed_) return false;
  if (ModalLoop::ActiveOn(this) != nullptr) return false;  // the loop's command is still running
  if (!QueryCommand(id).enabled) return false;
  ++inputSerial_;
  const bool handled = OnCommand(id);
  return handled;
}

void FrameWindow::SetTimer(int id, int milliseconds) {
  KillTimer(id);
  const int qtId = impl_->frame->startTimer(milliseconds);
  if (qtId == 0) return;
  impl_->timersById[id] = qtId;
  impl_->idsByTimer[qtId] = id;
}

void FrameWindow::KillTimer(int id) {
  const auto it = impl_->timersById.find(id);
  if (it == impl_->timersById.end()) return;
  impl_->frame->killTimer(it->second);
  impl_->idsByTimer.erase(it->second);
  impl_->timersById.erase(it);
}

void FrameWindow::CaptureMouse() { impl_->client->grabMouse(); }
void FrameWindow::ReleaseMouse() { impl_->client->releaseMouse(); }

void FrameWindow::AcceptDroppedFiles(bool accept) { impl_->frame->setAcceptDrops(accept); }
bool FrameWindow::AcceptsDroppedFiles() const { return impl_->frame->acceptDrops(); }

void FrameWindow::RequestClose() {
  // A loop running in a command ends first; the window's own close question follows once the
  // command has returned, so the window is never deleted under it.
  ModalLoop::EndAllOn(this, ModalLoop::kClosed);
  CloseWhenIdle(QPointer<NativeFrame>(impl_->frame));
}

bool FrameWindow::CanCloseWithChildren() {
  const std::vector<FrameWindow*> children = children_;
  for (FrameWindow* child : children)
    if (!child->destroyed_ && !child->CanCloseWithChildren()) return false;
  return QueryClose();
}

bool FrameWindow::Close() {
  if (destroyed_) return true;
  if (!CanCloseWithChildren()) return false;
  Destroy();
  return true;
}

void FrameWindow::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  const std::vector<FrameWindow*> children = children_;
  for (FrameWindow* child : children) child->Destroy();
  OnDestroy();
  for (const auto& [id, qtId] : impl_->timersById) impl_->frame->killTimer(qtId);
  impl_->timersById.clear();
  impl_->idsByTimer.clear();
  impl_->frame->hide();
  if (impl_->mainWindow) Application::Quit(0);
  if (parent_) {
    // Owned by the parent: delete once the event that closed it has been handled.
    FrameWindow* self = this;
    QTimer::singleShot(0, impl_->frame, [self] { delete self; });
  }
}

void FrameWindow::SetMainWindow() { impl_->mainWindow = true; }

}  // namespace platform
