#pragma once

#include <QEvent>
#include <QPoint>
#include <QString>
#include <chrono>
#include <functional>

class QWidget;

// Running Qt events in a test. Each helper rethrows a ProcessEnded that a handler threw inside it,
// after the events have stopped. Run events only through these helpers: a ProcessEnded thrown
// inside a bare processEvents() would cross Qt's event loop.

// How long a wait for what must come may take: a starved machine can hold back a lookup, a transfer
// or another program's answer for many seconds.
inline constexpr int kLongWaitMs = 60000;
inline constexpr std::chrono::milliseconds kLongWait{kLongWaitMs};

// Runs the event loop until done() holds or timeoutMs have passed; returns done().
bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs = kLongWaitMs);
// Runs the event loop for ms.
void RunEventsFor(int ms);

// Input as a user gives it, delivered through Qt to the widget; at is in the widget's pixels.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Press and release.
void ClickAt(QWidget* widget, QPoint at = {1, 1});
// Pointer input as the window system gives it: to the top-level window at a point of its own, so
// that Qt itself picks the control under the point, as it does for the pointer.
void SendMouseToWindow(QWidget* window, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton);
// Press and release there.
void ClickInWindow(QWidget* window, QPoint at);
// Press, release, double click, release: the order Qt delivers a double click in.
void DoubleClickAt(QWidget* widget, QPoint at = {1, 1});
// A right click as the window system reports it to a widget: a request for its context menu.
void SendContextMenu(QWidget* widget, QPoint at = {1, 1});
// A key press with the text it types (empty for keys that type nothing).
void SendKey(QWidget* widget, int qtKey, const QString& text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key typed to the window, as the window system gives it: Qt passes it to the control with the focus.
void TypeInWindow(QWidget* window, int qtKey, const QString& text = {});
