#pragma once

#include <QLabel>
#include <QPixmap>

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

  QLabel* label() const { return static_cast<QLabel*>(widget()); }

 private:
  QPixmap GetPicture() const override;
  void SetPicture(const QPixmap& picture) override;
  void FitToPicture();
};

}  // namespace forms
