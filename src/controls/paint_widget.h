#pragma once

#include <QWidget>
#include <functional>

class QPainter;

namespace controls {

// The widget of a custom control: the control paints it, and hears when the widget is shown,
// hidden or resized. The owner clears the callbacks before it goes.
class PaintWidget final : public QWidget {
 public:
  explicit PaintWidget(QWidget* parent) : QWidget(parent) {}

  std::function<void(QPainter&)> paint;
  std::function<void()> shown;
  std::function<void()> hidden;
  std::function<void()> resized;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace controls
