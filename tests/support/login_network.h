#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/login_frames.h"
#include "platform/net/tcp_socket.h"
#include "platform/platform.h"
#include "protocol/command_frame.h"
#include "session/net_steps.h"
#include "session/session.h"
#include "support/event_helpers.h"
#include "support/fake_platform.h"
#include "support/frame_bytes.h"
#include "support/holding_name_server.h"
#include "support/recorded_events.h"
#include "support/scoped_lookup_sources.h"
#include "support/scripted_server.h"

// The fake platform with the real socket: the network runs in Qt's event loop, while the session's
// timers still move only with the fake clock. The socket looks host names up at the test's name
// server.
struct NetworkPlatform : FakePlatform {
  HoldingNameServer names;
  ScopedLookupSources lookupSources{names.Address()};
  platform::TcpSocket socket;  // in place of the fake one
  platform::Platform platform = With(socket, hallLink);
};

// A session alone aimed at a scripted game server on loopback; the test runs the session's steps
// itself, in place of the main loop.
class SessionNetworkTest : public ::testing::Test {
 protected:
  SessionNetworkTest() { connection_test::PrepareSession(s, p.hallLink, "127.0.0.1", server.Port()); }

  // Runs events until the server holds a whole frame, and takes it.
  protocol::CommandFrame NextFrameAtServer() {
    if (!RunEventsUntil([&] { return server.ReceivedSize() >= protocol::kFrameSize; })) {
      ADD_FAILURE() << "no frame reached the server";
      return {};
    }
    return FramesIn(server.TakeReceived(protocol::kFrameSize)).at(0);
  }

  // Runs events until count bytes wait in the RecvRing.
  bool Received(std::size_t count) {
    return RunEventsUntil([&] { return s.data.RecvRing.Size() == count; });
  }

  // The server sends the frame; once it has arrived the session takes it.
  void ServerSends(const protocol::CommandFrame& frame) {
    server.Send(BytesOf(frame));
    EXPECT_TRUE(Received(protocol::kFrameSize));
    session::ReceiveStep(s);
  }

  NetworkPlatform p;
  ScriptedServer server;
  RecordedEvents events;
  session::Session s{p.platform, events};
};
