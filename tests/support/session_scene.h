#pragma once

#include <cstdint>
#include <vector>

#include "support/login_frames.h"
#include "protocol/command_frame.h"
#include "session/session.h"
#include "support/fake_platform.h"
#include "support/frame_bytes.h"
#include "support/recorded_events.h"

// A session alone on the fake platform, beside the hall and aimed at 10.0.0.7:8000, holding kToken.
// The test runs the session's steps itself, in place of the main loop. A plain class, so a table of
// cases can build a fresh scene per case.
class SessionScene {
 public:
  SessionScene() {
    connection_test::PrepareSession(s, p.hallLink, "10.0.0.7", 8000);
    s.data.SessionToken = connection_test::kToken;
  }
  SessionScene(const SessionScene&) = delete;
  SessionScene& operator=(const SessionScene&) = delete;

  // Whole frames the session wrote to the socket since the last call.
  std::vector<protocol::CommandFrame> SentFrames() { return FramesIn(p.socket.TakeSent()); }
  // Message numbers posted to the hall, oldest first.
  std::vector<std::uint32_t> PostedToHall() const {
    std::vector<std::uint32_t> numbers;
    for (const auto& m : p.hallLink.Posted(connection_test::kSessionHallTitle)) numbers.push_back(m.message);
    return numbers;
  }

  FakePlatform p;
  RecordedEvents events;
  session::Session s{p.platform, events};
};
