#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/program.h"
#include "app/hall_window_proc.h"
#include "platform/hall/hall_messages.h"
#include "protocol/command_frame.h"
#include "session/hall_link.h"
#include "session/login.h"
#include "session/login_answer.h"
#include "support/login_frames.h"
#include "support/fake_hall.h"
#include "support/scene.h"

// What the client's connection tests share: a seated client with its LoginFrame built, beside the hall.
namespace connection_test {

inline const std::string& kHallTitle = Scene::kHallTitle;
inline constexpr std::uint8_t kOwnSeatBit = Scene::kOwnSeatBit;

// The hall asks for a connection (0x16).
inline void HallConnect(app::Program& c) {
  app::HallWindowProc(c, {platform::kHallConnect, 0, 0});
}

}  // namespace connection_test

// A client seated under kLoginName beside the hall with its LoginFrame built, aimed straight at
// 10.0.0.7:8000, as start-up leaves it; the test ticks the main loop by moving the fake clock.
class ConnectionScene : public Scene {
 public:
  ConnectionScene() {
    SeatBesideHall(c, p.hallLink, connection_test::kLoginName);
    EXPECT_TRUE(AimLogin(c, connection_test::kPassword, "10.0.0.7", 8000));
  }
};

class ConnectionTest : public ::testing::Test, public ConnectionScene {};
