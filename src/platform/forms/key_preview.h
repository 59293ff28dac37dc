#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace forms {

// Hands every key pressed in a control inside a window to a handler before the control gets it,
// as the old platform's KeyPreview did. Keys of the window's own surface are not previewed: its
// own events raise them once.
class KeyPreview final : public QObject {
 public:
  using Handler = std::function<void(int KeyCode, int Shift)>;

  // Lives as long as the window.
  KeyPreview(QWidget* window, Handler handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  Handler handler_;
  // The last key event seen and where: Qt hands an unused key on to the parents, which is the same
  // press and must not be raised again.
  const QEvent* lastEvent_ = nullptr;
  QPointer<QWidget> lastReceiver_;
};

}  // namespace forms
