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
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(const bool& autoSize);

 public:
  explicit Label(Container& parent);

  Property<Label, QString, &Label::GetCaption, &Label::SetCaption> Caption{*this};
  // On: the label takes the size of its text, on one line, whenever the caption changes.
  Property<Label, bool, &Label::GetAutoSize, &Label::SetAutoSize> AutoSize{*this};

  void CopyFrom(const Label& other);

  QLabel* label() const { return static_cast<QLabel*>(widget()); }

 private:
  void FitToText();

  bool autoSize_ = false;
};

}  // namespace forms
