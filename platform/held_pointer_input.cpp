#include "platform/held_pointer_input.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <vector>

namespace platform {
namespace {

// What is needed to give an input event again. Events are not copied: a copy shares its point
// with the pointing device, which the next event of the device writes over.
struct HeldInput {
  QPointer<QWindow> target;
  QEvent::Type type = QEvent::None;
  QPointF position;
  QPointF scenePosition;
  QPointF globalPosition;
  Qt::MouseButton button = Qt::NoButton;
  Qt::MouseButtons buttons;
  Qt::KeyboardModifiers modifiers;
  const QPointingDevice* device = nullptr;
  QPoint pixelDelta;
  QPoint angleDelta;
  Qt::ScrollPhase phase = Qt::NoScrollPhase;
  bool inverted = false;
};

struct HeldState {
  std::deque<HeldInput> queue;
  std::vector<QPointer<QWidget>> repaints;
  std::vector<QPointer<QWidget>> resizes;
  int holders = 0;
  bool deliveryPosted = false;
};

HeldState& Held() {
  static HeldState state;
  return state;
}

bool IsMouse(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
      return true;
    default:
      return false;
  }
}

void Deliver(const HeldInput& held) {
  if (!held.target) return;
  if (IsMouse(held.type)) {
    QMouseEvent event(held.type, held.position, held.scenePosition, held.globalPosition, held.button, held.buttons,
                      held.modifiers, held.device);
    QCoreApplication::sendEvent(held.target, &event);
  } else if (held.type == QEvent::Wheel) {
    QWheelEvent event(held.position, held.globalPosition, held.pixelDelta, held.angleDelta, held.buttons,
                      held.modifiers, held.phase, held.inverted, Qt::MouseEventNotSynthesized, held.device);
    QCoreApplication::sendEvent(held.target, &event);
  } else if (held.type == QEvent::Close) {
    QCloseEvent event;
    QCoreApplication::sendEvent(held.target, &event);
  }
}

// Gives the widgets whose size changed their sizes, then the held input again, oldest first, then
// asks the held repaints again, unless a poll is running (its end posts this again). Each event
// is made just before it is sent, so no two share a point.
void DeliverHeldInput() {
  HeldState& state = Held();
  state.deliveryPosted = false;
  if (state.holders != 0) return;
  const std::vector<QPointer<QWidget>> resizes = std::move(state.resizes);
  state.resizes.clear();
  for (const QPointer<QWidget>& widget : resizes) {
    if (!widget) continue;
    QResizeEvent event(widget->size(), widget->size());
    QCoreApplication::sendEvent(widget, &event);
  }
  while (state.holders == 0 && !state.queue.empty()) {
    const HeldInput held = state.queue.front();
    state.queue.pop_front();
    Deliver(held);
  }
  if (state.holders != 0) return;
  const std::vector<QPointer<QWidget>> repaints = std::move(state.repaints);
  state.repaints.clear();
  for (const QPointer<QWidget>& widget : repaints) {
    if (widget) widget->update();
  }
}

void PostDelivery() {
  HeldState& state = Held();
  if (state.deliveryPosted || (state.queue.empty() && state.repaints.empty() && state.resizes.empty())) return;
  state.deliveryPosted = true;
  QTimer::singleShot(0, QCoreApplication::instance(), DeliverHeldInput);
}

}  // namespace

PointerInputHolder::PointerInputHolder() { ++Held().holders; }

PointerInputHolder::~PointerInputHolder() {
  if (--Held().holders == 0) PostDelivery();
}

bool HoldPointerInput(QObject* watched, QEvent* event) {
  HeldState& state = Held();
  if (state.holders == 0) return false;
  const QEvent::Type type = event->type();
  if (!IsMouse(type) && type != QEvent::Wheel && type != QEvent::Close) return false;
  // Pointer input passes a window first and then its widgets: it is held where it enters.
  auto* window = qobject_cast<QWindow*>(watched);
  if (window == nullptr) return false;
  HeldInput held;
  held.target = window;
  held.type = type;
  if (IsMouse(type)) {
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    held.position = mouse->position();
    held.scenePosition = mouse->scenePosition();
    held.globalPosition = mouse->globalPosition();
    held.button = mouse->button();
    held.buttons = mouse->buttons();
    held.modifiers = mouse->modifiers();
    held.device = mouse->pointingDevice();
  } else if (type == QEvent::Wheel) {
    const auto* wheel = static_cast<const QWheelEvent*>(event);
    held.position = wheel->position();
    held.globalPosition = wheel->globalPosition();
    held.pixelDelta = wheel->pixelDelta();
    held.angleDelta = wheel->angleDelta();
    held.buttons = wheel->buttons();
    held.modifiers = wheel->modifiers();
    held.phase = wheel->phase();
    held.inverted = wheel->inverted();
    held.device = wheel->pointingDevice();
  } else {
    // A request to close that is held is not granted yet.
    event->ignore();
  }
  // Moves follow each other as the pointer goes: only the last of a run counts.
  if (!state.queue.empty()) {
    HeldInput& last = state.queue.back();
    if (type == QEvent::MouseMove && last.type == QEvent::MouseMove && last.target == held.target &&
        last.buttons == held.buttons && last.modifiers == held.modifiers) {
      last = held;
      return true;
    }
  }
  state.queue.push_back(held);
  return true;
}

bool PollRunning() { return Held().holders > 0; }

namespace {

void HoldOnce(std::vector<QPointer<QWidget>>& widgets, QWidget* widget) {
  if (std::find(widgets.begin(), widgets.end(), widget) == widgets.end()) widgets.emplace_back(widget);
}

}  // namespace

void HoldRepaint(QWidget* widget) { HoldOnce(Held().repaints, widget); }

void HoldResize(QWidget* widget) { HoldOnce(Held().resizes, widget); }

}  // namespace platform
