/*
 * Builds Qt input events and runs event loops on behalf of tests. Both kinds of work pass through
 * TestApplication::RunAtBoundary, so a ProcessEnded thrown by a handler does not unwind through
 * Qt. Input goes either straight to a widget or to the window's QWindow, where Qt chooses the
 * receiving control itself.
 */
#include "support/event_helpers.h"

#include <QContextMenuEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "support/test_application.h"

namespace {

void Deliver(QObject* receiver, QEvent& event) {
  TestApplication::instance().RunAtBoundary([&] { QCoreApplication::sendEvent(receiver, &event); });
}

// The window system's window of a top-level widget, which Qt hands the input to.
QWindow* SystemWindow(QWidget* window) {
  // Asking for the id makes Qt create the native window; before that windowHandle() can be null.
  window->winId();
  return window->windowHandle();
}

// A move carries no button; a release no longer holds it.
QMouseEvent MouseEvent(QEvent::Type type, QPoint at, QPoint global, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers) {
  // With the left button, a press reports left as button and held, a release reports left but
  // nothing held, and a move reports no button but left held, which is a drag. Pass Qt::NoButton
  // for a plain hover.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  return QMouseEvent(type, QPointF(at), QPointF(at), QPointF(global), type == QEvent::MouseMove ? Qt::NoButton : button,
                     held, modifiers);
}

}  // namespace

// done() runs before the loop, at about every millisecond inside it and once after it, so it must
// bear repeated calls. If it holds at the start, no events are run.
bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs) {
  if (done()) return true;
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  // The loop is the timer's context object, so a timeout still pending when the loop is destroyed
  // never fires.
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  poll.start(1);
  TestApplication::instance().RunAtBoundary([&] { loop.exec(); }, &loop);
  // Asked afresh, since the loop may have ended by timeout.
  return done();
}

void RunEventsFor(int ms) {
  // A condition that never holds leaves the timeout as the normal way out.
  RunEventsUntil([] { return false; }, ms);
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers) {
  QMouseEvent event = MouseEvent(type, at, widget->mapToGlobal(at), button, modifiers);
  Deliver(widget, event);
}

void ClickAt(QWidget* widget, QPoint at) {
  SendMouse(widget, QEvent::MouseButtonPress, at);
  SendMouse(widget, QEvent::MouseButtonRelease, at);
}

void SendMouseToWindow(QWidget* window, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  QMouseEvent event = MouseEvent(type, at, window->mapToGlobal(at), button, Qt::NoModifier);
  Deliver(SystemWindow(window), event);
}

void ClickInWindow(QWidget* window, QPoint at) {
  SendMouseToWindow(window, QEvent::MouseButtonPress, at);
  SendMouseToWindow(window, QEvent::MouseButtonRelease, at);
}

void DoubleClickAt(QWidget* widget, QPoint at) {
  ClickAt(widget, at);
  SendMouse(widget, QEvent::MouseButtonDblClick, at);
  SendMouse(widget, QEvent::MouseButtonRelease, at);
}

void SendContextMenu(QWidget* widget, QPoint at) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  Deliver(widget, event);
}

void SendKey(QWidget* widget, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
  QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, text);
  Deliver(widget, event);
}

void TypeInWindow(QWidget* window, int qtKey, const QString& text) {
  QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
  Deliver(SystemWindow(window), event);
}
