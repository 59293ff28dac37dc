#pragma once

#include "platform/platform.h"
#include "support/fake_camera.h"
#include "support/fake_clock.h"
#include "support/fake_hall.h"
#include "support/fake_host_resolver.h"
#include "support/fake_http_client.h"
#include "support/fake_message_box.h"
#include "support/fake_plugin_host.h"
#include "support/fake_process_end.h"
#include "support/fake_screen.h"
#include "support/fake_shell.h"
#include "support/fake_socket.h"
#include "support/fake_sound.h"

// Every platform service as a fake, bundled as the Platform a Client takes.
struct FakePlatform {
  FakePlatform() = default;
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  FakeClock clock;
  FakeMessageBox messageBox;
  FakeProcessEnd processEnd;
  FakeSocket socket;
  FakeHallLink hallLink;
  FakeHostResolver resolver;
  FakeHttpClient http;
  FakeCamera camera;
  FakeScreen screen;
  FakeInstanceLock instanceLock;
  FakeWaveOutput waveOutput;
  FakeShell shell;
  FakePluginHost plugins;
  platform::Platform platform = With(socket, hallLink);

  // These services with a real socket, hall link or HTTP client in place of the fake one.
  platform::Platform With(platform::Socket& realSocket, platform::HallLink& realHallLink) {
    return With(realSocket, realHallLink, http);
  }
  platform::Platform With(platform::Socket& realSocket, platform::HallLink& realHallLink,
                          platform::HttpClient& realHttp) {
    return {clock,  messageBox, processEnd,   realSocket, realHallLink, resolver, realHttp,
            camera, screen,     instanceLock, waveOutput, shell,        plugins};
  }
};
