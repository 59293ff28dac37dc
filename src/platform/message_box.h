#pragma once

#include <QString>

namespace platform {

// The modal message box: one text, and an OK button or the buttons OK and Cancel.
class MessageBox {
 public:
  enum class Choice { Ok, Cancel };

  virtual ~MessageBox() = default;

  // Returns when the user has closed the box. Events keep flowing meanwhile.
  virtual void Show(const QString& title, const QString& text) = 0;
  // The same with OK and Cancel; closing the box otherwise counts as Cancel.
  virtual Choice AskOkCancel(const QString& title, const QString& text) = 0;
};

}  // namespace platform
