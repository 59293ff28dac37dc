/*
 * Filters the application's events and calls the handler at a key press's first delivery inside
 * the window; returning false lets the event go on to its receiver.
 */
#include "platform/forms/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/forms/input_codes.h"

namespace forms {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  QApplication::instance()->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* receiver = static_cast<QWidget*>(watched);
  if (receiver == window_ || !window_->isAncestorOf(receiver)) return false;
  // The pointer is compared, never read, as a later event may reuse the address.
  const bool passedOn = event == lastEvent_ && lastReceiver_ && receiver->isAncestorOf(lastReceiver_);
  lastEvent_ = event;
  lastReceiver_ = receiver;
  if (passedOn || !handler_) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // The copy outlives this filter should the handler destroy the window.
  const Handler handler = handler_;
  handler(KeyCodeOf(*key), ShiftCode(key->modifiers()));
  return false;
}

}  // namespace forms
