/*
 * Asks Qt afresh on each call, so a changed primary screen counts from the next call on.
 */
#include "platform/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

ScreenSize QtScreen::Size() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {1024, 768};
  const QSize size = screen->size();
  return {size.width(), size.height()};
}

}  // namespace platform
