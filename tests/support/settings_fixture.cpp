/*
 * Sets up a small table window and the settings window beside it, and tells a test what the table
 * surface shows. Plain backgrounds in different colours let a single pixel tell which one was
 * painted.
 */
#include "support/settings_fixture.h"

#include "support/picture_check.h"

namespace mainwindow {

namespace {

QPixmap Plain(int width, int height, Qt::GlobalColor colour) {
  QPixmap picture(width, height);
  picture.fill(colour);
  return picture;
}

}  // namespace

TableStandIn::TableStandIn(platform::Clock& clock) : Form(clock, forms::kPixelUnits) {
  for (forms::PictureBox* background : {&pic3, &pic4}) {
    background->Move(0, 0, 40, 30);
    background->Visible = false;
  }
  // The pictures are larger than their 40 by 30 boxes, so TableShows can tell a cut copy from the
  // whole picture.
  pic3.Picture = Plain(60, 50, Qt::darkGreen);
  pic4.Picture = Plain(60, 50, Qt::darkBlue);
  inFront.Move(5, 5, 10, 10);
  Pic1.Move(0, 0, 100, 80);
}

SettingsScene::SettingsScene() {
  resources::StartSound(sound, "/g/bin");
}

bool SettingsScene::ShowsPicture(const forms::PictureTarget& target, int id) {
  // The leading :: reaches the free helper; without it the name would find this member.
  return ::ShowsPicture(pictures, target, id);
}

SettingsForm& SettingsScene::Open() {
  SettingsForm& f = VosSet.Get();
  f.Visible = true;
  return f;
}

bool SettingsScene::TableShows(const forms::PictureBox& background) {
  const QImage shown = table.Pic1.Picture.value().toImage();
  return shown.size() == QSize(40, 30) &&
         shown.pixelColor(20, 15) == background.Picture.value().toImage().pixelColor(0, 0);
}

// A lowered widget becomes the first of its parent's children, a raised one the last.
bool SettingsScene::Pic1IsBehind() {
  // Both boxes must be direct children of the table's widget, since indexOf gives -1 for anything
  // else.
  const QObjectList& stack = table.widget()->children();
  return stack.indexOf(table.Pic1.widget()) < stack.indexOf(table.inFront.widget());
}

}  // namespace mainwindow
