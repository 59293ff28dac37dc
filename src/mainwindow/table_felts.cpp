/*
 * Supplies the table's felts, preferring a picture the box already holds over painting a new one.
 */
#include "mainwindow/table_felts.h"

namespace mainwindow {
namespace {

constexpr QSize kFullSize(1024, 768);
constexpr QSize kSmallSize(800, 600);

QPixmap Held(const forms::PictureBox& box, QSize size, ui::Cloth cloth) {
  const QPixmap held = box.Picture.value();
  return held.isNull() ? ui::TableFelt(size.width(), size.height(), cloth) : held;
}

}  // namespace

void GiveFullFelt(forms::PictureBox& box, ui::Cloth cloth) {
  if (!box.HasPicture()) box.SetPictureDrawn(kFullSize, ui::TableFeltDrawing(kFullSize, cloth));
}

void GiveSmallFelt(forms::PictureBox& box) {
  box.Picture = Held(box, kSmallSize, ui::Cloth::Green);
}

// Does not store what it paints, so an empty box stays empty and its felt is painted again at the
// next call.
QPixmap FullFelt(const forms::PictureBox& box, ui::Cloth cloth) {
  return Held(box, kFullSize, cloth);
}

}  // namespace mainwindow
