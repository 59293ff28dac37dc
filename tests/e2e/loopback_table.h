#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/real_platform.h"
#include "program_lines.h"
#include "support/fake_message_box.h"
#include "support/fake_process_end.h"
#include "support/fake_shell.h"
#include "support/real_http_client.h"
#include "support/runtime_folder.h"

// The services a client runs on inside a test: the real ones, but a message box that returns at
// once, an end that throws instead of ending the test program, a shell that opens nothing on the
// desktop, and the HTTP module from beside the table program rather than the test program.
struct LoopbackPlatform {
  platform::RealPlatform real;
  FakeMessageBox messageBox;
  FakeProcessEnd processEnd;
  FakeShell shell;
  platform::OnDemandHttpClient http = RealHttpClient();
  platform::Platform platform{real.clock,      messageBox, processEnd,  real.socket, real.hallLink,
                              real.resolver,   http,       real.camera, real.screen, real.instanceLock,
                              real.waveOutput, shell,      real.plugins};
};

// A table on loopback: tolvek-server as a process; tolvek-hall as a process, its table program one
// that only records the command line the hall gives it; and the client in this process, started
// with that command line, so the test reaches its controls.
class LoopbackTable {
 public:
  // Generous: the programs start and the robots play on a machine that may be busy.
  static constexpr int kWaitMs = 90000;

  LoopbackTable();
  ~LoopbackTable();
  LoopbackTable(const LoopbackTable&) = delete;
  LoopbackTable& operator=(const LoopbackTable&) = delete;

  // Starts the server with its options, the hall with its options after the ones that tie it to
  // this server, and the client once the hall has started its table; then waits for the login.
  // Adds a failure and returns false when a step does not come.
  bool Start(const QStringList& serverOptions, const QStringList& hallOptions = {});

  // Runs events until done holds; false, with a failure naming what, when it does not within
  // kWaitMs or when the server reported an illegal frame first.
  bool WaitFor(const std::function<bool()>& done, const std::string& what);
  std::vector<std::string> IllegalFrames() const { return server_.StartingWith("illegal frame"); }

  app::Program& client() { return *client_; }
  // The client's program folder, when set before Start; else the test program's.
  std::string programFolder;
  // When set before Start, the hall lays out its own folder, as for the demo, with a catalogue whose
  // goods pictures lie under this address, and starts the table from there; else the catalogue of
  // GoodsCatalogFolder, whose pictures nothing serves.
  QString goodsPictures;
  LoopbackPlatform& platform() { return *platform_; }
  // What tolvek-server printed: a line per client frame, see tools/server/table_server.h.
  const ProgramLines& server() const { return server_; }
  // A line to tolvek-server's standard input: a cue, see tools/server/table_server.h.
  void TellServer(const std::string& line) { server_.Write(line); }
  // The port the server listens on, as it printed it.
  QString serverPort() const { return QString::fromStdString(server_.lines().front()); }

 private:
  // First: the programs inherit the runtime folder.
  RuntimeFolder runtime_;
  QTemporaryDir folder_;
  ProgramLines server_;
  ProgramLines hall_;
  std::unique_ptr<LoopbackPlatform> platform_;
  std::unique_ptr<app::Program> client_;
};
