#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "protocol/command_frame.h"
#include "session/login_frame.h"
#include "session/session.h"
#include "support/fake_hall.h"

// The login the connection tests share: who logs in, the token the server gives, and the frames
// both sides send.
namespace connection_test {

inline constexpr char kLoginName[] = "player";
inline constexpr char kPassword[] = "secret";
inline constexpr protocol::SessionToken kToken = {0x5A, 0xA5};

// A server frame with its code, byte 15 and kToken.
inline protocol::CommandFrame ServerFrame(std::uint8_t code, std::uint8_t byte15 = 0) {
  protocol::CommandFrame frame;
  frame.setU8(3, code);
  frame.setU8(15, byte15);
  frame.setToken(kToken);
  return frame;
}

// The login frame a client with kLoginName and kPassword sends: command, token and session number.
inline protocol::CommandFrame ExpectedLogin(std::uint8_t command, protocol::SessionToken token,
                                            std::uint32_t sessionNumber) {
  protocol::CommandFrame frame;
  frame.setU8(3, command);
  frame.setU8(14, 1);
  frame.setGbkText(16, 16, kLoginName);
  frame.setGbkText(32, 228, kPassword);
  frame.setToken(token);
  frame.setResumeNumber(sessionNumber);
  return frame;
}

// The hall a session alone stands beside, and the seat it logs in from.
inline constexpr char kSessionHallTitle[] = "hall";
inline constexpr std::uint8_t kSessionSeatBit = 4;

// Puts a session alone beside the hall and builds its LoginFrame for kLoginName, aimed at host:port
// directly. Start-up does this from the command line.
inline void PrepareSession(session::Session& s, FakeHallLink& hall, const std::string& host,
                           std::uint16_t port) {
  s.data.hallTitle = kSessionHallTitle;
  hall.AddWindow(kSessionHallTitle);
  s.data.serverHost = host;
  s.data.serverPort = port;
  std::string wiped = kPassword;
  ASSERT_TRUE(session::BuildLoginFrame(s.data.LoginFrame, kLoginName, wiped));
}

}  // namespace connection_test
