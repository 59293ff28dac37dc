/*
 * Ties a one-line Qt edit to a form control. Text and selection live only in the widget, and its
 * textChanged signal is passed on to Change.
 */
#include "platform/forms/text_box.h"

#include <algorithm>

#include "platform/forms/container.h"
#include "platform/forms/kept_keys.h"

namespace forms {

TextBox::TextBox(Container& parent)
    : Control(&parent, new KeptKeys<QLineEdit>(parent.Surface()), Input::PassedOn),
      TextStyle(widget(), QPalette::Text) {
  changed_ = QObject::connect(edit(), &QLineEdit::textChanged, [this] {
    const auto handler = Change;  // a copy: the handler may unload this box
    if (handler) handler();
  });
}

TextBox::~TextBox() {
  // The connection has no context object, so without this a signal sent while the bases are torn
  // down would reach a dead Change.
  QObject::disconnect(changed_);
}

QString TextBox::GetText() const {
  return edit()->text();
}
void TextBox::SetText(const QString& text) {
  edit()->setText(text);
}

int TextBox::GetSelStart() const {
  return edit()->hasSelectedText() ? edit()->selectionStart() : edit()->cursorPosition();
}
void TextBox::SetSelStart(const int& start) {
  edit()->deselect();
  // With five characters of text, 9 becomes 5 and -3 becomes 0.
  edit()->setCursorPosition(std::clamp(start, 0, static_cast<int>(edit()->text().size())));
}

void TextBox::CopyFrom(const TextBox& other) {
  Control::CopyFrom(other);
  TextStyle::CopyFrom(other);
  Text = other.Text;
}

}  // namespace forms
