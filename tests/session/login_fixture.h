#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/client.h"
#include "app/hall_window_proc.h"
#include "protocol/command_frame.h"
#include "session/hall_link.h"
#include "session/login.h"
#include "session/login_answer.h"
#include "support/fake_hall.h"
#include "support/scene.h"

// What the connection tests share: a seated client with its LoginFrame built, beside the hall.
namespace connection_test {

inline const std::string& kHallTitle = Scene::kHallTitle;
inline constexpr std::uint8_t kOwnSeatBit = Scene::kOwnSeatBit;
inline constexpr char kLoginName[] = "player";
inline constexpr char kPassword[] = "secret";
inline constexpr protocol::SessionToken kToken = {0x5A, 0xA5};

// Seats the client under kLoginName beside the hall and builds its LoginFrame, aimed at host:port
// directly. Start-up does this from the command line.
inline void PrepareClient(Client& c, FakeHallLink& hall, const std::string& host, std::uint16_t port) {
  Scene::SeatBesideHall(c, hall, kLoginName);
  ASSERT_TRUE(Scene::AimLogin(c, kPassword, host, port));
}

// The hall asks for a connection (0x16).
inline void HallConnect(Client& c) {
  app::HallWindowProc(c, {session::kHallConnect, 0, 0});
}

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

}  // namespace connection_test

// A prepared client aimed at 10.0.0.7:8000; the test ticks the main loop by moving the fake clock.
class ConnectionScene : public Scene {
 public:
  ConnectionScene() { connection_test::PrepareClient(c, p.hallLink, "10.0.0.7", 8000); }
};

class ConnectionTest : public ::testing::Test, public ConnectionScene {};
