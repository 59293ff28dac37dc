#include "platform/forms/text_style.h"

#include "platform/forms/font_faces.h"

namespace forms {

Color TextStyle::GetForeColor() const {
  return FromQColor(widget_->palette().color(role_));
}

void TextStyle::SetForeColor(const Color& color) {
  const QBrush brush(ToQColor(color));
  QPalette palette = widget_->palette();
  // The colour the widget was given already: Qt would resolve the whole palette again to find
  // nothing changed. One it only inherits is still written, so that it stays the widget's own.
  const auto given = [&](QPalette::ColorGroup group) {
    return palette.isBrushSet(group, role_) && palette.brush(group, role_) == brush;
  };
  if (given(QPalette::Active) && given(QPalette::Inactive) && given(QPalette::Disabled)) return;
  palette.setBrush(role_, brush);
  widget_->setPalette(palette);
}

void TextStyle::ChangeFont(const std::function<void(QFont&)>& change) {
  QFont font = widget_->font();
  change(font);
  widget_->setFont(font);
  FontChanged();
}

void TextStyle::SetFontName(const QString& face) {
  fontName_ = face;
  ChangeFont([&face](QFont& font) { font.setFamily(InstalledFace(face)); });
}

double TextStyle::GetFontSize() const {
  return widget_->font().pointSizeF();
}

void TextStyle::SetFontSize(const double& points) {
  if (points <= 0) return;  // Qt refuses such a size too; keep the font as it is
  ChangeFont([points](QFont& font) { font.setPointSizeF(points); });
}

bool TextStyle::GetFontBold() const {
  return widget_->font().bold();
}

void TextStyle::SetFontBold(const bool& bold) {
  ChangeFont([bold](QFont& font) { font.setBold(bold); });
}

void TextStyle::SetFont(const QString& face, double points, bool bold) {
  FontName = face;
  FontSize = points;
  FontBold = bold;
}

void TextStyle::CopyFrom(const TextStyle& other) {
  ForeColor = other.ForeColor;
  if (!other.FontName.value().isEmpty()) FontName = other.FontName;
  FontSize = other.FontSize;
  FontBold = other.FontBold;
}

}  // namespace forms
