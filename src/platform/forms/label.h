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
  int GetAlignment() const { return alignment_; }
  void SetAlignment(const int& alignment);

 public:
  // The values of Alignment.
  static constexpr int kLeftJustify = 0;
  static constexpr int kRightJustify = 1;
  static constexpr int kCenter = 2;

  explicit Label(Container& parent);

  Property<Label, QString, &Label::GetCaption, &Label::SetCaption> Caption{*this};
  // On: the label takes the size of its text, on one line, whenever the caption or the font changes.
  Property<Label, bool, &Label::GetAutoSize, &Label::SetAutoSize> AutoSize{*this};
  // Where the text lies across the label: kLeftJustify, kRightJustify or kCenter.
  Property<Label, int, &Label::GetAlignment, &Label::SetAlignment> Alignment{*this};

  void CopyFrom(const Label& other);

  QLabel* label() const { return static_cast<QLabel*>(widget()); }

 private:
  void FontChanged() override { FitToText(); }
  void FitToText();

  bool autoSize_ = false;
  int alignment_ = kLeftJustify;
};

}  // namespace forms
