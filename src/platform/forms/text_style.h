#pragma once

#include <QPalette>
#include <QPointer>
#include <QWidget>

#include "platform/forms/color.h"
#include "platform/forms/property.h"

namespace forms {

// ForeColor and FontSize (points) of a control that shows text.
class TextStyle {
  Color GetForeColor() const;
  void SetForeColor(const Color& color);
  double GetFontSize() const;
  void SetFontSize(const double& points);

 public:
  Property<TextStyle, Color, &TextStyle::GetForeColor, &TextStyle::SetForeColor> ForeColor{*this};
  Property<TextStyle, double, &TextStyle::GetFontSize, &TextStyle::SetFontSize> FontSize{*this};

 protected:
  // role is the palette entry the widget draws its text with.
  TextStyle(QWidget* widget, QPalette::ColorRole role) : widget_(widget), role_(role) {}
  ~TextStyle() = default;

  void CopyFrom(const TextStyle& other);

 private:
  QPointer<QWidget> widget_;
  QPalette::ColorRole role_;
};

}  // namespace forms
