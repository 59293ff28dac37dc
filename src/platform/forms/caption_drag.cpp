#include "platform/forms/caption_drag.h"

#include <QMouseEvent>
#include <QWidget>

#include "platform/forms/form.h"
#include "platform/forms/units.h"

namespace forms {
namespace {

// Follows the pointer until the release, then removes itself; a drag whose release never came
// (the window was hidden meanwhile) ends at the next press or hide. A child of the window, so it
// ends with it.
class CaptionDrag final : public QObject {
 public:
  CaptionDrag(QWidget& window, QPoint pressedAt)
      : QObject(&window), window_(window), pressedAt_(pressedAt), startedAt_(window.pos()) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->buttons() & Qt::LeftButton) {
        window_.move(startedAt_ + mouse->globalPosition().toPoint() - pressedAt_);
      }
    } else if (Ends(event->type())) {
      window_.removeEventFilter(this);
      deleteLater();
    }
    return false;  // the form still raises its own events
  }

 private:
  static bool Ends(QEvent::Type type) {
    return type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonPress || type == QEvent::Hide;
  }

  QWidget& window_;
  QPoint pressedAt_;  // global
  QPoint startedAt_;
};

}  // namespace

void DragByCaption(Form& form, double X, double Y) {
  QWidget& window = *form.widget();
  const double unitsPerPixel = form.UnitsPerPixel();
  const QPoint inside(ToPixels(X, unitsPerPixel), ToPixels(Y, unitsPerPixel));
  new CaptionDrag(window, window.mapToGlobal(inside));
}

}  // namespace forms
