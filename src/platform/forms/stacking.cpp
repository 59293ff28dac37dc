#include "platform/forms/stacking.h"

#include <QWidget>

namespace forms {
namespace {

// The windowed sibling lowest in the stack, leaving out the widget itself; null without one.
QWidget* LowestWindowedSibling(const QWidget& widget) {
  const QWidget* container = widget.parentWidget();
  if (!container) return nullptr;
  for (QObject* child : container->children()) {
    auto* sibling = qobject_cast<QWidget*>(child);
    if (sibling && sibling != &widget && !sibling->isWindow() && !DrawnOnContainer(*sibling)) return sibling;
  }
  return nullptr;
}

}  // namespace

bool DrawnOnContainer(const QWidget& widget) {
  return qobject_cast<const DrawnLabel*>(&widget) != nullptr;
}

void BringToFront(QWidget& widget) {
  QWidget* windowed = DrawnOnContainer(widget) ? LowestWindowedSibling(widget) : nullptr;
  if (windowed) {
    widget.stackUnder(windowed);
  } else {
    widget.raise();
  }
}

void SendToBack(QWidget& widget) {
  if (DrawnOnContainer(widget)) {
    widget.lower();
  } else if (QWidget* windowed = LowestWindowedSibling(widget)) {
    widget.stackUnder(windowed);
  } else {
    widget.raise();  // the only windowed control: just above the drawn ones
  }
}

}  // namespace forms
