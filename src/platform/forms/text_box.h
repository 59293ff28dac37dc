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

 public:
  explicit TextBox(Container& parent);
  ~TextBox() override;

  Property<TextBox, QString, &TextBox::GetText, &TextBox::SetText> Text{*this};

  std::function<void()> Change;

  void CopyFrom(const TextBox& other);

  QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

 private:
  QMetaObject::Connection changed_;
};

}  // namespace forms
