#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/client.h"
#include "app/hall_window_proc.h"
#include "login_frames.h"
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

}  // namespace connection_test

// A prepared client aimed at 10.0.0.7:8000; the test ticks the main loop by moving the fake clock.
class ConnectionScene : public Scene {
 public:
  ConnectionScene() { connection_test::PrepareClient(c, p.hallLink, "10.0.0.7", 8000); }
};

class ConnectionTest : public ::testing::Test, public ConnectionScene {};
