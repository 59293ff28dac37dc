#pragma once

#include <gtest/gtest.h>

#include "protocol/command_frame.h"
#include "support/scene.h"

// A seated client beside a hall window: the own seat bit 4 under "own", a session token, the
// picture tables of the large layout, and a hall under its usual title that answers every send.
class HallScene : public Scene {
 public:
  HallScene() {
    SeatBesideHall(c, p.hallLink, "own");
    c.data.SessionToken = {0x5A, 0xA5};
  }

  // The frame a leave sends for the own seat.
  protocol::CommandFrame LeaveFrame() const {
    protocol::CommandFrame frame;
    frame.setU8(3, 16);
    frame.setU8(6, kOwnSeatBit);
    frame.setToken(c.data.SessionToken);
    return frame;
  }
};

class HallTest : public ::testing::Test, public HallScene {};
