#pragma once

#include <QKeyEvent>

namespace forms {

// A Qt input widget that keeps every key it is given. Qt passes some keys on (Enter in a line
// edit), which would raise the window's key events as well.
template <class Widget>
class KeptKeys final : public Widget {
 public:
  using Widget::Widget;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    Widget::keyPressEvent(event);
    event->accept();
  }
};

}  // namespace forms
