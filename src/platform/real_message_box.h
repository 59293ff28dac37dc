/*
 * Message boxes shown through Qt; both methods block until the user closes the box.
 */
#pragma once

#include "platform/message_box.h"

namespace platform {

class RealMessageBox final : public MessageBox {
 public:
  void Show(const QString& title, const QString& text) override;
  Choice AskOkCancel(const QString& title, const QString& text) override;
};

}  // namespace platform
