#include "platform/forms/label.h"

#include "platform/forms/container.h"

namespace forms {

Label::Label(Container& parent)
    : Control(&parent, new QLabel(parent.Surface()), Input::Taken, Layer::Container),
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
