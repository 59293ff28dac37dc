#include "platform/forms/label.h"

#include "platform/forms/container.h"

namespace forms {

Label::Label(Container& parent)
    : Control(&parent, new QLabel(parent.Surface())), TextStyle(widget(), QPalette::WindowText) {
  label()->setTextFormat(Qt::PlainText);
  label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label()->setWordWrap(true);
}

QString Label::GetCaption() const {
  return label()->text();
}
void Label::SetCaption(const QString& caption) {
  label()->setText(caption);
}

void Label::CopyFrom(const Label& other) {
  Control::CopyFrom(other);
  TextStyle::CopyFrom(other);
  Caption = other.Caption;
}

}  // namespace forms
