#pragma once

#include <QLineEdit>
#include <QMetaObject>
#include <QString>
#include <functional>

#include "platform/forms/control.h"
#include "platform/forms/text_style.h"

namespace forms {

class Container;

// A one-line text input. Change fires on every change of Text, by typing or by the program.
class TextBox : public Control, public TextStyle {
  QString GetText() const;
  void SetText(const QString& text);
  int GetSelStart() const;
  void SetSelStart(const int& start);

 public:
  explicit TextBox(Container& parent);
  ~TextBox() override;

  Property<TextBox, QString, &TextBox::GetText, &TextBox::SetText> Text{*this};
  // Where the selection starts, or the caret without one, in characters from the start. Setting
  // it drops the selection and puts the caret there; a place outside the text means its nearer end.
  Property<TextBox, int, &TextBox::GetSelStart, &TextBox::SetSelStart> SelStart{*this};

  std::function<void()> Change;

  void CopyFrom(const TextBox& other);

  QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

 private:
  QMetaObject::Connection changed_;
};

}  // namespace forms
