#pragma once

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <functional>

#include "platform/forms/control.h"
#include "platform/forms/picture_target.h"
#include "platform/forms/stretched_picture.h"

namespace forms {

class Container;

// A picture. With Stretch it fills the control; without, the control takes the picture's size
// whenever it gets one.
class Image : public Control, public PictureTarget {
  bool GetStretch() const;
  void SetStretch(const bool& stretch);

 public:
  explicit Image(Container& parent);

  Property<Image, bool, &Image::GetStretch, &Image::SetStretch> Stretch{*this};

  void CopyFrom(const Image& other);
  // Picture, painted by paint only when the image is first shown or drawn or its picture read (a
  // hidden one holds no pixels); an image that does not stretch takes the picture's size at once.
  void SetPictureWhenNeeded(QSize size, std::function<QPixmap()> paint);
  // Picture of size pixels, put on the image by draw at each paint instead of held while the image
  // shows it at that size; read, or shown at another size, it is drawn into a picture then.
  void SetPictureDrawn(QSize size, std::function<void(QPainter&)> draw);
  // A named picture, drawn while the image stretches it from the stretches kept program-wide, so the
  // image holds no picture of its own size; made anew when read, and held from when the image shows it
  // otherwise (disabled, or not stretched).
  void SetPictureNamed(const NamedPicture& picture);

  QLabel* label() const { return static_cast<QLabel*>(widget()); }

 private:
  QPixmap GetPicture() const override;
  void SetPicture(const QPixmap& picture) override;
  void FitToPicture();
  // Without Stretch, the image takes a picture's size.
  void FitTo(QSize pictureSize);
};

}  // namespace forms
