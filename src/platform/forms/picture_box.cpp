/*
 * Keeps the picture in the box's own Surface widget, where the Picture property's getter and
 * setter reach it.
 */
#include "platform/forms/picture_box.h"

namespace forms {

PictureBox::PictureBox(Container& parent, double unitsPerPixel)
    : Control(&parent, new forms::Surface(parent.Surface())),
      form_(parent.OwnerForm()),
      unitsPerPixel_(unitsPerPixel) {
  widget()->setAutoFillBackground(true);
  widget()->setFocusPolicy(Qt::StrongFocus);
}

QPixmap PictureBox::GetPicture() const {
  return surface()->picture();
}
void PictureBox::SetPicture(const QPixmap& picture) {
  surface()->setPicture(picture);
}

void PictureBox::CopyFrom(const PictureBox& other) {
  Control::CopyFrom(other);
  // This reads the other box's picture, so one set to be painted when needed is painted here.
  Picture = other.Picture;
}

}  // namespace forms
