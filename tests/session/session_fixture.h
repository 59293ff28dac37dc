#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/client.h"
#include "protocol/command_frame.h"
#include "socket_frames.h"
#include "support/fake_platform.h"

// A Client on the fake platform with its table window loaded; the test drives the main loop by
// moving the fake clock one 50 ms tick at a time.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest() { c.mainForm(); }

  void Connect() {
    p.socket.Connect();
    p.socket.FinishConnect(platform::ConnectResult::Connected);
  }

  // Switches the main loop on; the first tick comes 50 ms later.
  void StartLoop() { c.mainForm().TimerBong.Enabled = true; }
  void Tick(int ticks = 1) { p.clock.Advance(50 * ticks); }

  // A frame with the code and a token of its own, so the SessionToken shows which frame the
  // dispatcher took last.
  static protocol::CommandFrame Frame(std::uint8_t code, std::uint8_t token = 0) {
    protocol::CommandFrame frame;
    frame.setU8(3, code);
    frame.setToken({token, static_cast<std::uint8_t>(~token)});
    return frame;
  }
  std::uint8_t LastToken() const { return c.data.SessionToken[0]; }

  std::vector<protocol::CommandFrame> SentFrames() { return TakeSentFrames(p.socket); }

  FakePlatform p;
  Client c{p.platform};
};
