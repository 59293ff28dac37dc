#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/hall/hall_link.h"
#include "platform/unique_fd.h"

namespace platform {

// The receiving end of a window: a Unix socket server that reads 12-byte messages from every
// connection of this user, hands each to the window procedure and writes the result back for
// WM_SYSCOMMAND, the one message that is sent rather than posted.
class WindowListener : public QObject {
 public:
  // Takes the socket at path, replacing a stale socket file that nobody listens on. Nothing when a
  // live window holds it or it cannot be bound.
  static std::unique_ptr<WindowListener> Start(const std::string& path, WindowProc proc,
                                               std::chrono::milliseconds probeTimeout);

  // Stops taking and serving messages and removes the socket file. The object itself may still be
  // on the call stack (a procedure stopping its own window), so its owner deletes it later.
  void Stop();

 private:
  struct Connection {
    UniqueFd fd;
    std::unique_ptr<QSocketNotifier> readable;
    std::vector<uint8_t> bytes;  // read and not yet handled: less than a message between wake-ups
  };
  using Connections = std::list<Connection>;

  WindowListener(WindowProc proc, std::string path, UniqueFd listening);
  void Accept();
  void Serve(Connections::iterator connection);

  WindowProc proc_;
  std::string path_;
  UniqueFd listening_;
  QSocketNotifier incoming_;
  Connections connections_;
  bool stopped_ = false;
};

}  // namespace platform
