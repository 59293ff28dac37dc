#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

namespace controls {

// The widget of a custom control: the control paints it (or leaves a drawn picture on it), and
// hears when the widget is shown, hidden, resized, enabled or disabled, and of the mouse presses
// and moves the control passes on to it.
class PaintWidget final : public QWidget {
 public:
  explicit PaintWidget(QWidget* parent) : QWidget(parent) {}

  // Paints the widget; without it the widget shows `drawn`, which stays until drawn anew.
  std::function<void(QPainter&)> paint;
  QImage drawn;
  std::function<void()> shown;
  std::function<void()> hidden;
  std::function<void()> resized;
  std::function<void()> pressed;
  std::function<void()> moved;
  std::function<void()> enabledChanged;

  // Makes `drawn` an empty transparent picture of the widget's size and returns it.
  QImage& ClearDrawing();

  // The owner calls this before it goes: the widget outlives it a little.
  void ClearCallbacks();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
};

}  // namespace controls
