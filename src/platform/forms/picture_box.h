#pragma once

#include <QPixmap>
#include <functional>
#include <utility>

#include "platform/forms/container.h"
#include "platform/forms/control.h"
#include "platform/forms/picture_target.h"
#include "platform/forms/surface.h"
#include "platform/forms/units.h"

namespace forms {

// A picture in its own size at the top left, and a container for other controls, which it places
// in its own scale (twips unless given, pixels for a surface laid out in design pixels). It can
// take the keyboard focus.
class PictureBox : public Control, public Container, public PictureTarget {
 public:
  explicit PictureBox(Container& parent, double unitsPerPixel = kTwipsPerPixel);

  QWidget* Surface() const override { return widget(); }
  double UnitsPerPixel() const override { return unitsPerPixel_; }
  Form& OwnerForm() override { return form_; }

  void CopyFrom(const PictureBox& other);
  // Picture, painted by paint only when first shown or read (a hidden one holds no pixels).
  void SetPictureWhenNeeded(std::function<QPixmap()> paint) { surface()->setPictureWhenNeeded(std::move(paint)); }
  // Picture of size pixels, put on the box by draw at each paint instead of held (Surface).
  void SetPictureDrawn(QSize size, std::function<void(QPainter&)> draw) {
    surface()->setPictureDrawn(size, std::move(draw));
  }
  // Whether the box has a picture, held or still to be painted or drawn, without painting it.
  bool HasPicture() const { return surface()->hasPicture(); }

 protected:
  double MouseUnitsPerPixel() const override { return unitsPerPixel_; }

 private:
  QPixmap GetPicture() const override;
  void SetPicture(const QPixmap& picture) override;

  forms::Surface* surface() const { return static_cast<forms::Surface*>(widget()); }

  Form& form_;
  double unitsPerPixel_;
};

// A picture box that places its controls in pixels, as a control-array element (which is built from
// its container alone).
class PixelPictureBox : public PictureBox {
 public:
  explicit PixelPictureBox(Container& parent) : PictureBox(parent, kPixelUnits) {}
};

}  // namespace forms
