/*
 * Builds and reads the login frames of the client and the answers of the server. MakeLoginFrame
 * comes first; MakeFreshLogin or MakeReconnectLogin then turns that same frame into one kind or
 * the other without touching name or password. The server side uses ReadLoginFrame, and each
 * answer has a reader and a maker that share the offsets below.
 */
#include "protocol/login_messages.h"

namespace protocol {
namespace {

constexpr std::size_t kLoginMarkAt = 14;
constexpr std::size_t kResultAt = 15;
constexpr std::uint8_t kAccepted = 1;
constexpr std::uint8_t kStartFailed = 2;
constexpr std::size_t kTimeoutLimitAt = 9;
constexpr std::size_t kTurnSecondsAt = 11;
constexpr std::size_t kWelcomeAt = 16;
constexpr std::size_t kWelcomeBytes = 100;

}  // namespace

bool MakeLoginFrame(CommandFrame& frame, std::string_view gbkName, std::string_view gbkPassword) {
  if (gbkName.size() > kLoginNameBytes || gbkPassword.size() > kLoginPasswordBytes) return false;
  frame = CommandFrame();
  frame.setCommandCode(CommandCode::Login);
  frame.setU8(kLoginMarkAt, 1);
  frame.setGbkText(kLoginNameAt, kLoginNameBytes, gbkName);
  frame.setGbkText(kLoginPasswordAt, kLoginPasswordBytes, gbkPassword);
  return true;
}

// Clears the resume number because the frame may have served as a reconnect login before; a token
// already in it stays there.
void MakeFreshLogin(CommandFrame& loginFrame) {
  loginFrame.setCommandCode(CommandCode::Login);
  loginFrame.setResumeNumber(0);
}

// Writes only the code, token and number, so the frame must already carry the name and password.
void MakeReconnectLogin(CommandFrame& loginFrame, SessionToken token, std::uint32_t sessionNumber) {
  loginFrame.setCommandCode(CommandCode::ReconnectLogin);
  loginFrame.setToken(token);
  loginFrame.setResumeNumber(sessionNumber);
}

bool IsReconnectLogin(const CommandFrame& loginFrame) {
  return loginFrame.commandCode() == CommandCode::ReconnectLogin;
}

LoginRequest ReadLoginFrame(const CommandFrame& frame) {
  LoginRequest request;
  request.reconnect = IsReconnectLogin(frame);
  request.nameGbk = frame.gbkText(kLoginNameAt, kLoginNameBytes);
  request.passwordGbk = frame.gbkText(kLoginPasswordAt, kLoginPasswordBytes);
  // Token and number are copied for a fresh login too; they mean something only when reconnect is
  // true.
  request.token = frame.token();
  request.sessionNumber = frame.resumeNumber();
  return request;
}

LoginAnswer ReadLoginAnswer(const CommandFrame& frame) {
  LoginAnswer answer;
  // Any result byte other than 1 or 2 leaves both flags false, which stands for bad credentials.
  answer.accepted = frame.u8(kResultAt) == kAccepted;
  answer.startFailed = frame.u8(kResultAt) == kStartFailed;
  answer.timeoutLimit = frame.u8(kTimeoutLimitAt);
  answer.turnSeconds = frame.u8(kTurnSecondsAt);
  answer.welcomeGbk = frame.gbkText(kWelcomeAt, kWelcomeBytes);
  return answer;
}

CommandFrame MakeLoginAnswerFrame(const LoginAnswer& answer) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::Login);
  // accepted wins if both flags are set; with neither set the byte is 0.
  frame.setU8(kResultAt, answer.accepted ? kAccepted : answer.startFailed ? kStartFailed : 0);
  frame.setU8(kTimeoutLimitAt, answer.timeoutLimit);
  frame.setU8(kTurnSecondsAt, answer.turnSeconds);
  frame.setGbkText(kWelcomeAt, kWelcomeBytes, answer.welcomeGbk);
  return frame;
}

ReconnectAnswer ReadReconnectAnswer(const CommandFrame& frame) {
  return {frame.u8(kResultAt) == kAccepted};
}

CommandFrame MakeReconnectAnswerFrame(const ReconnectAnswer& answer) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::ReconnectAnswer);
  frame.setU8(kResultAt, answer.accepted ? kAccepted : 0);
  return frame;
}

}  // namespace protocol
