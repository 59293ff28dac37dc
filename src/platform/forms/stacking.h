#pragma once

#include <QLabel>
#include <span>

namespace forms {

class Control;

// The stacking of the controls of one container. Images and labels are drawn on the container's
// own surface, so every windowed control of that container (picture box, text box, list box, a
// custom control) lies above all of them; bringing a control to the front or sending it to the back
// orders it among its own kind only.

// The widget of an image or a label, drawn on its container's surface. Its class marks it, rather
// than a named property: stacking asks every sibling, and a name is looked up through all the
// properties of the widget's class.
class DrawnLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;
};

// Whether the widget is an image or a label, drawn on its container's surface.
bool DrawnOnContainer(const QWidget& widget);
void BringToFront(QWidget& widget);
void SendToBack(QWidget& widget);

// Brings the controls to the front in their order, the last frontmost: the stacking ZOrder(0) on
// each in turn gives, reached by moving only the widgets out of that order. Each move walks every
// sibling, and the table window has hundreds; a hand of cards redrawn in the order it already has
// then moves nothing. The controls share one container and one kind; otherwise each is brought to
// the front in turn.
void RaiseInOrder(std::span<Control* const> controls);

}  // namespace forms
