#pragma once

#include <QString>

namespace platform {

// The modal message box with one text and an OK button.
class MessageBox {
 public:
  virtual ~MessageBox() = default;

  // Returns when the user has closed the box. Events keep flowing meanwhile.
  virtual void Show(const QString& title, const QString& text) = 0;
};

}  // namespace platform
