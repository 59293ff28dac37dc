#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/command_frame.h"

// The login (command 18), the reconnect login (28) and their answers (18 and 29).
namespace protocol {

inline constexpr std::size_t kLoginNameAt = 16;
inline constexpr std::size_t kLoginNameBytes = 16;
inline constexpr std::size_t kLoginPasswordAt = 32;
// The password ends before the SessionToken at byte 260.
inline constexpr std::size_t kLoginPasswordBytes = 260 - kLoginPasswordAt;

// The login frame (command 18) for a GBK login name and password. False, with frame untouched,
// when the name is over 16 bytes or the password over 228: neither may run into another field.
bool MakeLoginFrame(CommandFrame& frame, std::string_view gbkName, std::string_view gbkPassword);
// The login frame as a fresh login: command 18 without a SessionNumber.
void MakeFreshLogin(CommandFrame& loginFrame);
// The login frame as the reconnect login: command 28 with the token and SessionNumber of the
// session it resumes.
void MakeReconnectLogin(CommandFrame& loginFrame, SessionToken token, std::uint32_t sessionNumber);
bool IsReconnectLogin(const CommandFrame& loginFrame);

// The login frame as the server reads it, fresh (18) or reconnect (28).
struct LoginRequest {
  bool reconnect = false;
  std::string nameGbk{};
  std::string passwordGbk{};
  SessionToken token{};             // reconnect: the token of the resumed session
  std::uint32_t sessionNumber = 0;  // reconnect: the SessionNumber of its last hand
};
LoginRequest ReadLoginFrame(const CommandFrame& frame);

// Command 18 from the server.
struct LoginAnswer {
  bool accepted = false;
  bool startFailed = false;       // refused because the game could not start (else: bad credentials)
  std::uint8_t timeoutLimit = 0;  // turns a player may let run out
  std::uint8_t turnSeconds = 0;   // the server's seconds of a turn
  std::string welcomeGbk{};       // the welcome text, GBK bytes
};
LoginAnswer ReadLoginAnswer(const CommandFrame& frame);
CommandFrame MakeLoginAnswerFrame(const LoginAnswer& answer);

// Command 29, the answer to the reconnect login.
struct ReconnectAnswer {
  bool accepted = false;
};
ReconnectAnswer ReadReconnectAnswer(const CommandFrame& frame);
CommandFrame MakeReconnectAnswerFrame(const ReconnectAnswer& answer);

}  // namespace protocol
