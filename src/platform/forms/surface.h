#pragma once

#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace forms {

// The widget of a form or picture box: its picture drawn at the top left in its own size, with the
// controls on top.
class Surface final : public QWidget {
 public:
  explicit Surface(QWidget* parent) : QWidget(parent) {}

  QPixmap picture() const;
  void setPicture(const QPixmap& picture);
  // A picture painted by paint only when first needed (the first paint or the first read), so a
  // hidden window or panel holds no pixels until then. A picture set later replaces it.
  void setPictureWhenNeeded(std::function<QPixmap()> paint);
  // A picture of size pixels that draw puts on the surface at each paint instead of its pixels
  // being held; read, it is drawn into a picture then. A picture set later replaces it.
  void setPictureDrawn(QSize size, std::function<void(QPainter&)> draw);
  bool hasPicture() const { return !picture_.isNull() || paintPicture_ || drawPicture_; }

  // Drawn at every paint before the picture and the controls (a frame around them).
  std::function<void(QPainter&)> paintBeneath;
  // Set on a window: the user asked to close it. The window decides; Qt does not close it.
  std::function<void()> closeRequested;
  // Set on a window: it was shown, or minimised, maximised or restored.
  std::function<void()> stateChanged;
  // Set on a window: it became the active one of the program's windows, shown first or coming from
  // another of them; not when the player comes back to it from another application.
  std::function<void()> activated;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  mutable QPixmap picture_;
  mutable std::function<QPixmap()> paintPicture_;
  std::function<void(QPainter&)> drawPicture_;
  QSize drawnSize_;
};

}  // namespace forms
