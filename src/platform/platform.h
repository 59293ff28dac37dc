#pragma once

#include "platform/clock.h"
#include "platform/hall/hall_link.h"
#include "platform/http/http_client.h"
#include "platform/instance_lock.h"
#include "platform/message_box.h"
#include "platform/net/host_resolver.h"
#include "platform/net/socket.h"
#include "platform/process_end.h"
#include "platform/screen.h"
#include "platform/shell/shell.h"
#include "platform/sound/wave_output.h"
#include "platform/video/camera.h"

namespace platform {

class PluginHost;

// The services of the operating system that the program uses, as one bundle handed to the Client.
// The program builds it from the real services (RealPlatform); tests from fakes.
struct Platform {
  Clock& clock;
  MessageBox& messageBox;
  ProcessEnd& processEnd;
  Socket& socket;  // the game connection
  HallLink& hallLink;
  HostResolver& resolver;  // host names of the SOCKS5 CONNECT
  HttpClient& http;        // every download, each kind through a client that tells of its failures
  Camera& camera;          // the own camera's preview
  // The table window's start-up: the screen it fits to, the one-instance claim and the wave output.
  Screen& screen;
  InstanceLock& instanceLock;
  WaveOutput& waveOutput;
  Shell& shell;         // the album folder, web pages and the music program
  PluginHost& plugins;  // the props plug-in
};

}  // namespace platform
