#include "platform/forms/text_style.h"

namespace forms {

Color TextStyle::GetForeColor() const {
  return FromQColor(widget_->palette().color(role_));
}

void TextStyle::SetForeColor(const Color& color) {
  QPalette palette = widget_->palette();
  palette.setColor(role_, ToQColor(color));
  widget_->setPalette(palette);
}

double TextStyle::GetFontSize() const {
  return widget_->font().pointSizeF();
}

void TextStyle::SetFontSize(const double& points) {
  if (points <= 0) return;  // Qt refuses such a size too; keep the font as it is
  QFont font = widget_->font();
  font.setPointSizeF(points);
  widget_->setFont(font);
}

void TextStyle::CopyFrom(const TextStyle& other) {
  ForeColor = other.ForeColor;
  FontSize = other.FontSize;
}

}  // namespace forms
