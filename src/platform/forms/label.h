#pragma once

#include <QLabel>
#include <QString>

#include "platform/forms/control.h"
#include "platform/forms/text_style.h"

namespace forms {

class Container;

// A caption. Its text is always plain text, never markup, since captions show outside text.
class Label : public Control, public TextStyle {
  QString GetCaption() const;
  void SetCaption(const QString& caption);

 public:
  explicit Label(Container& parent);

  Property<Label, QString, &Label::GetCaption, &Label::SetCaption> Caption{*this};

  void CopyFrom(const Label& other);

  QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

}  // namespace forms
