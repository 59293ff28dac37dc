#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "protocol/command_frame.h"
#include "support/socket_frames.h"
#include "support/scene.h"

// A client with its table window loaded; the test drives the main loop by moving the fake clock
// one 50 ms tick at a time.
class SessionTest : public ::testing::Test, public Scene {
 protected:
  // A frame with the code and a token of its own, so the SessionToken shows which frame the
  // dispatcher took last.
  static protocol::CommandFrame Frame(std::uint8_t code, std::uint8_t token = 0) {
    protocol::CommandFrame frame;
    frame.setU8(3, code);
    frame.setToken({token, static_cast<std::uint8_t>(~token)});
    return frame;
  }
  std::uint8_t LastToken() const { return c.data.SessionToken[0]; }
};
