#pragma once

#include "platform/platform.h"
#include "support/fake_camera.h"
#include "support/fake_clock.h"
#include "support/fake_hall.h"
#include "support/fake_host_resolver.h"
#include "support/fake_http_client.h"
#include "support/fake_message_box.h"
#include "support/fake_process_end.h"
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
  FakeWaveOutput wave;
  platform::Platform platform{clock, messageBox, processEnd, socket, hallLink, resolver, http, camera, wave};
};
