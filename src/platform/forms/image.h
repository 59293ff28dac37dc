#pragma once

#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <functional>

#include "platform/forms/control.h"
#include "platform/forms/picture_target.h"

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

  QLabel* label() const { return static_cast<QLabel*>(widget()); }

 private:
  QPixmap GetPicture() const override;
  void SetPicture(const QPixmap& picture) override;
  void FitToPicture();
};

}  // namespace forms
