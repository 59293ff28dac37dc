#pragma once

#include <QLocalServer>
#include <QObject>
#include <chrono>
#include <memory>
#include <string>

#include "platform/hall/hall_link.h"

class QLocalSocket;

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
  explicit WindowListener(WindowProc proc) : proc_(std::move(proc)) {}
  void Accept();
  void Serve(QLocalSocket* connection);

  QLocalServer server_;
  WindowProc proc_;
  bool stopped_ = false;
};

}  // namespace platform
