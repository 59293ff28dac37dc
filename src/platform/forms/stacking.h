#pragma once

#include <QLabel>

namespace forms {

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

}  // namespace forms
