#include "platform/forms/stacking.h"

#include <QVariant>
#include <QWidget>

namespace forms {
namespace {

constexpr char kDrawnOnContainer[] = "formsDrawnOnContainer";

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

// Asked of every sibling each time a control is made or restacked, so only the widget's own dynamic
// properties are looked at: property() would search the widget class's declared properties first.
bool DrawnOnContainer(const QWidget& widget) {
  return widget.dynamicPropertyNames().contains(kDrawnOnContainer);
}

void MarkDrawnOnContainer(QWidget& widget) {
  widget.setProperty(kDrawnOnContainer, true);
  BringToFront(widget);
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
