#pragma once

namespace forms {

class Form;

// The stand-in for releasing the mouse capture and sending the window a press on its caption: from
// a press of the left button at (X, Y) inside the form (its own units) until the button is
// released, the window follows the pointer. Called from the form's MouseDown handler.
void DragByCaption(Form& form, double X, double Y);

}  // namespace forms
