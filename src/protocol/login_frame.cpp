/*
 * Checks both lengths before it replaces the caller's frame, then fills a new CommandFrame with
 * command 18, the mark at byte 14 and both texts.
 */
#include "protocol/login_frame.h"

namespace protocol {

bool MakeLoginFrame(CommandFrame& frame, std::string_view gbkName, std::string_view gbkPassword) {
  if (gbkName.size() > kLoginNameBytes || gbkPassword.size() > kLoginPasswordBytes) return false;
  frame = CommandFrame();
  frame.setCommandCode(CommandCode::Login);
  frame.setU8(14, 1);
  frame.setGbkText(kLoginNameAt, kLoginNameBytes, gbkName);
  frame.setGbkText(kLoginPasswordAt, kLoginPasswordBytes, gbkPassword);
  return true;
}

}  // namespace protocol
