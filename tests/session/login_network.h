#pragma once

#include <cstdint>
#include <vector>

#include "login_fixture.h"
#include "platform/net/tcp_socket.h"
#include "platform/platform.h"
#include "protocol/command_frame.h"
#include "support/event_helpers.h"
#include "support/fake_camera.h"
#include "support/fake_http_client.h"
#include "support/scripted_server.h"

// The fake platform with the real socket: the network runs in Qt's event loop, while the main
// loop and the form timers still move only with the fake clock.
struct NetworkPlatform {
  FakeClock clock;
  FakeMessageBox messageBox;
  FakeProcessEnd processEnd;
  platform::TcpSocket socket;
  FakeHallLink hallLink;
  FakeHostResolver resolver;
  FakeHttpClient http;
  FakeCamera camera;
  FakeWaveOutput wave;
  platform::Platform platform{clock, messageBox, processEnd, socket, hallLink, resolver, http, camera, wave};
};

// A client aimed at a scripted game server on loopback.
class NetworkTest : public ::testing::Test {
 protected:
  NetworkTest() { connection_test::PrepareClient(c, p.hallLink, "127.0.0.1", server.Port()); }

  // Runs events until the server holds a whole frame from the client, and takes it.
  protocol::CommandFrame NextFrameAtServer() {
    if (!RunEventsUntil([&] { return server.ReceivedSize() >= protocol::kFrameSize; })) {
      ADD_FAILURE() << "no frame reached the server";
      return {};
    }
    return FramesIn(server.TakeReceived(protocol::kFrameSize)).at(0);
  }

  // The server sends the frame; once it has arrived the main loop dispatches it.
  void ServerSends(const protocol::CommandFrame& frame) {
    const std::size_t before = c.data.RecvRing.Size();
    server.Send(BytesOf(frame));
    EXPECT_TRUE(RunEventsUntil([&] { return c.data.RecvRing.Size() >= before + protocol::kFrameSize; }));
    p.clock.Advance(150);
  }

  NetworkPlatform p;
  ScriptedServer server;
  Client c{p.platform};
};
