#pragma once

class QWidget;

namespace forms {

// The stacking of the controls of one container. Images and labels are drawn on the container's
// own surface, so every windowed control of that container (picture box, text box, list box, a
// custom control) lies above all of them; bringing a control to the front or sending it to the back
// orders it among its own kind only.

// Marks the widget as one drawn on its container's surface and puts it in front of the others of
// its kind.
void MarkDrawnOnContainer(QWidget& widget);
// Whether the widget is an image or a label, drawn on its container's surface.
bool DrawnOnContainer(const QWidget& widget);
void BringToFront(QWidget& widget);
void SendToBack(QWidget& widget);

}  // namespace forms
