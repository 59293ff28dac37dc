#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <functional>

#include "controls/painted_control.h"
#include "platform/forms/color.h"

namespace forms {
class Container;
}

namespace controls {

// A three-state picture button: the normal, mouse-over or selected picture (or the disabled one)
// stretched over the control, with an optional one-line caption on top. White parts of the
// picture are transparent and let the mouse through. What refresh paints stays until the next
// refresh.
class inode_pic : public PaintedControl {
  QString GetIstyle() const { return QString::number(style_); }
  void SetIstyle(const QString& style) { style_ = static_cast<std::uint8_t>(style.toInt()); }
  int GetIState() const { return state_; }
  void SetIState(const int& state);
  QString GetICaption() const { return caption_; }
  void SetICaption(const QString& caption);
  QString GetIFont() const { return fontName_; }
  void SetIFont(const QString& name) { fontName_ = name; }
  int GetIFontSize() const { return fontSize_; }
  void SetIFontSize(const int& size) { fontSize_ = size; }
  forms::Color GetIColor() const { return color_; }
  void SetIColor(const forms::Color& color) { color_ = color; }
  int GetAlignment() const { return alignment_; }
  void SetAlignment(const int& alignment) { alignment_ = alignment; }
  QPixmap GetMouseOriPic() const { return normal_; }
  void SetMouseOriPic(const QPixmap& picture);
  QPixmap GetMouseInPic() const { return over_; }
  void SetMouseInPic(const QPixmap& picture) { over_ = picture; }
  QPixmap GetISelectPic() const { return selected_; }
  void SetISelectPic(const QPixmap& picture) { selected_ = picture; }
  QPixmap GetINotPic() const { return disabled_; }
  void SetINotPic(const QPixmap& picture) { disabled_ = picture; }
  QPixmap GetMouseIcon() const { return mouseIcon_; }
  void SetMouseIcon(const QPixmap& icon) { mouseIcon_ = icon; }

 public:
  explicit inode_pic(forms::Container& parent);

  // 1 centres the caption; any other value starts it at the left edge.
  forms::Property<inode_pic, QString, &inode_pic::GetIstyle, &inode_pic::SetIstyle> istyle{*this};
  // 0 normal, 1 mouse over, 2 selected; setting it repaints.
  forms::Property<inode_pic, int, &inode_pic::GetIState, &inode_pic::SetIState> iState{*this};
  forms::Property<inode_pic, QString, &inode_pic::GetICaption, &inode_pic::SetICaption> iCaption{*this};
  // The caption's font name (also set as iFontName), size in points and colour; shown from the
  // next repaint.
  forms::Property<inode_pic, QString, &inode_pic::GetIFont, &inode_pic::SetIFont> iFontName{*this};
  forms::Property<inode_pic, int, &inode_pic::GetIFontSize, &inode_pic::SetIFontSize> iFontSize{*this};
  forms::Property<inode_pic, forms::Color, &inode_pic::GetIColor, &inode_pic::SetIColor> iColor{*this};
  // Kept; nothing reads it.
  forms::Property<inode_pic, int, &inode_pic::GetAlignment, &inode_pic::SetAlignment> Alignment{*this};
  // The normal picture: setting one paints it at once.
  forms::Property<inode_pic, QPixmap, &inode_pic::GetMouseOriPic, &inode_pic::SetMouseOriPic> MouseOriPic{
      *this};
  forms::Property<inode_pic, QPixmap, &inode_pic::GetMouseInPic, &inode_pic::SetMouseInPic> MouseInPic{*this};
  forms::Property<inode_pic, QPixmap, &inode_pic::GetISelectPic, &inode_pic::SetISelectPic> iSelectPic{*this};
  forms::Property<inode_pic, QPixmap, &inode_pic::GetINotPic, &inode_pic::SetINotPic> iNotPic{*this};
  // The mouse pointer over the control from the next refresh.
  forms::Property<inode_pic, QPixmap, &inode_pic::GetMouseIcon, &inode_pic::SetMouseIcon> MouseIcon{*this};

  QString iFont() const { return fontName_; }

  // Back to a plain control: no pictures but the disabled one, caption empty in "宋体" 10, black,
  // centred. Paints nothing.
  void init();
  void MouseIn();
  void MouseOut();
  void SelectItem();
  void refresh(bool unused = false);

  std::function<void()> ItemSelected;

  // What the last refresh painted.
  const QImage& Painted() const { return surface()->drawn; }

 private:
  void PaintPicture(const QPixmap& picture);

  QString caption_ = QStringLiteral("1");
  QString fontName_;
  int fontSize_ = 10;
  forms::Color color_ = 0xFFFFFF;
  QPixmap disabled_, normal_, over_, selected_, mouseIcon_;
  int state_ = 0;
  int alignment_ = 0;
  std::uint8_t style_ = 0;
};

}  // namespace controls
