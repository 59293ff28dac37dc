#pragma once

class QWidget;

namespace forms {

class Form;

// Something controls are placed in: a form or a picture box.
class Container {
 public:
  // The Qt widget the controls' widgets are children of.
  virtual QWidget* Surface() const = 0;
  // The scale of positions inside: the units of one pixel.
  virtual double UnitsPerPixel() const = 0;
  // The window the container belongs to (itself for a form).
  virtual Form& OwnerForm() = 0;

 protected:
  ~Container() = default;
};

}  // namespace forms
