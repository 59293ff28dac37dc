#pragma once

#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/forms/color.h"
#include "platform/forms/property.h"

namespace forms {

// ForeColor and the font of a control that shows text: its face, size (points) and weight.
class TextStyle {
  Color GetForeColor() const;
  void SetForeColor(const Color& color);
  QString GetFontName() const { return fontName_; }
  void SetFontName(const QString& face);
  double GetFontSize() const;
  void SetFontSize(const double& points);
  bool GetFontBold() const;
  void SetFontBold(const bool& bold);

 public:
  Property<TextStyle, Color, &TextStyle::GetForeColor, &TextStyle::SetForeColor> ForeColor{*this};
  // The face as a design names it ("宋体", "MS Sans Serif"), drawn in the installed face that stands
  // for it; empty for the default font.
  Property<TextStyle, QString, &TextStyle::GetFontName, &TextStyle::SetFontName> FontName{*this};
  Property<TextStyle, double, &TextStyle::GetFontSize, &TextStyle::SetFontSize> FontSize{*this};
  Property<TextStyle, bool, &TextStyle::GetFontBold, &TextStyle::SetFontBold> FontBold{*this};

  // FontName, FontSize and FontBold at once, as a design gives them.
  void SetFont(const QString& face, double points, bool bold = false);

 protected:
  // role is the palette entry the widget draws its text with.
  TextStyle(QWidget* widget, QPalette::ColorRole role) : widget_(widget), role_(role) {}
  ~TextStyle() = default;

  void CopyFrom(const TextStyle& other);
  // Called after the face, size or weight changed.
  virtual void FontChanged() {}

 private:
  void ChangeFont(const std::function<void(QFont&)>& change);

  QPointer<QWidget> widget_;
  QPalette::ColorRole role_;
  QString fontName_;
};

}  // namespace forms
