#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include "controls/painted_control.h"

namespace forms {
class Container;
}

namespace controls {

// A background picture stretched over the control with an optional caption centred on it in
// white. No window of the program places one.
class iPic : public PaintedControl {
  int GetFontSize() const { return fontSize_; }
  void SetFontSize(const int& size);
  QString GetText() const { return text_; }
  void SetText(const QString& text);
  QPixmap GetBackPic() const { return back_; }
  void SetBackPic(const QPixmap& picture);

 public:
  explicit iPic(forms::Container& parent);

  // Points, 8..12.
  forms::Property<iPic, int, &iPic::GetFontSize, &iPic::SetFontSize> FontSize{*this};
  forms::Property<iPic, QString, &iPic::GetText, &iPic::SetText> text{*this};
  // Setting a picture sizes the control to it.
  forms::Property<iPic, QPixmap, &iPic::GetBackPic, &iPic::SetBackPic> BackPic{*this};

  void refresh();

  const QImage& Painted() const { return surface()->drawn; }

 private:
  int fontSize_ = 9;
  QString text_;
  QPixmap back_;
};

}  // namespace controls
