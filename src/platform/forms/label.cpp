#include "platform/forms/label.h"

#include <QPaintEvent>

#include "platform/forms/container.h"
#include "platform/forms/stacking.h"

namespace forms {
namespace {

// A caption paints nothing where its text does not reach, so a change of a control it lies over
// (a ticker line beneath a seat's name) costs no layout of its text. The reach is the box the text
// is laid out in, an em wider on each side for glyphs that stand out past their advance, and the
// label's whole height.
class CaptionLabel final : public DrawnLabel {
 public:
  using DrawnLabel::DrawnLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (event->rect().intersects(TextReach())) QLabel::paintEvent(event);
  }

 private:
  QRect TextReach() const {
    // Without text nothing is drawn; measuring it would load its font for nothing.
    if (text().isEmpty()) return QRect();
    const QRect box = contentsRect();
    const int flags = int(alignment()) | Qt::TextExpandTabs | (wordWrap() ? Qt::TextWordWrap : 0);
    if (text() != text_ || box != box_ || font() != font_ || flags != flags_) {
      text_ = text();
      box_ = box;
      font_ = font();
      flags_ = flags;
      const QFontMetrics metrics(font_);
      const QRect laidOut = metrics.boundingRect(box_, flags_, text_);
      reach_ = QRect(laidOut.left() - metrics.height(), rect().top(), laidOut.width() + 2 * metrics.height(),
                     rect().height());
    }
    return reach_;
  }

  mutable QString text_;
  mutable QRect box_;
  mutable QFont font_;
  mutable int flags_ = 0;
  mutable QRect reach_;
};

}  // namespace

Label::Label(Container& parent)
    : Control(&parent, new CaptionLabel(parent.Surface())),
      TextStyle(widget(), QPalette::WindowText) {
  label()->setTextFormat(Qt::PlainText);
  label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label()->setWordWrap(true);
}

QString Label::GetCaption() const {
  return label()->text();
}
void Label::SetCaption(const QString& caption) {
  label()->setText(caption);
  FitToText();
}

void Label::SetAutoSize(const bool& autoSize) {
  autoSize_ = autoSize;
  label()->setWordWrap(!autoSize);
  FitToText();
}

void Label::SetAlignment(const int& alignment) {
  alignment_ = alignment;
  const Qt::Alignment across = alignment == kRightJustify ? Qt::AlignRight
                               : alignment == kCenter     ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
  label()->setAlignment(across | Qt::AlignTop);
}

void Label::FitToText() {
  if (!autoSize_) return;
  const QSize size = label()->sizeHint();
  Width = size.width() * OuterUnitsPerPixel();
  Height = size.height() * OuterUnitsPerPixel();
}

void Label::CopyFrom(const Label& other) {
  Control::CopyFrom(other);
  TextStyle::CopyFrom(other);
  AutoSize = other.AutoSize;
  Alignment = other.Alignment;
  Caption = other.Caption;
}

}  // namespace forms
