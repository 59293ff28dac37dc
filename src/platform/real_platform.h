/*
 * Gathers the program's real services in one struct, which builds them, owns them and ends them
 * together. The members are built in the order they are declared and destroyed in reverse.
 */
#pragma once

#include <QCoreApplication>
#include <filesystem>

#include "platform/file_instance_lock.h"
#include "platform/hall/local_hall_link.h"
#include "platform/http/http_module.h"
#include "platform/http/on_demand_http_client.h"
#include "platform/net/system_host_resolver.h"
#include "platform/net/tcp_socket.h"
#include "platform/platform.h"
#include "platform/plugin/shared_object_plugin_host.h"
#include "platform/qt_screen.h"
#include "platform/real_clock.h"
#include "platform/real_message_box.h"
#include "platform/real_process_end.h"
#include "platform/shell/desktop_shell.h"
#include "platform/sound/alsa_wave_output.h"
#include "platform/video/camera_module.h"
#include "platform/video/on_demand_camera.h"

namespace platform {

// The folder of the running program, where its modules lie.
inline std::filesystem::path ProgramFolder() {
  // Qt knows this folder only once the application object exists; the HTTP and camera members
  // below ask for it while they are being built.
  return QCoreApplication::applicationDirPath().toStdString();
}

// Owns the real services and hands them out as a Platform. Build it after the QApplication.
struct RealPlatform {
  RealClock clock;
  RealMessageBox messageBox;
  RealProcessEnd processEnd;
  TcpSocket socket;
  LocalHallLink hallLink;
  SystemHostResolver resolver;
  OnDemandHttpClient http{ProgramFolder() / kHttpModuleFile};
  OnDemandCamera camera{ProgramFolder() / kCameraModuleFile};
  QtScreen screen;
  FileInstanceLock instanceLock{"tolvek-table"};
  AlsaWaveOutput waveOutput;
  DesktopShell shell;
  SharedObjectPluginHost plugins;
  // Declared last, so it is built after all the services it is given and destroyed before them;
  // keep new services above it.
  Platform platform{clock,  messageBox, processEnd,   socket,     hallLink, resolver, http,
                    camera, screen,     instanceLock, waveOutput, shell,    plugins};
};

}  // namespace platform
