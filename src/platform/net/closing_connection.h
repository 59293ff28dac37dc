#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include "platform/net/socket_io.h"
#include "platform/unique_fd.h"

namespace platform {

// A closed connection that still holds bytes the kernel has not taken: it sends them for a while,
// then closes, and deletes itself. Its parent's end cuts it.
class ClosingConnection : public QObject {
 public:
  ClosingConnection(UniqueFd fd, PendingBytes unsent, QObject* parent);

 private:
  void SendMore();
  void End();

  UniqueFd fd_;
  PendingBytes unsent_;
  QSocketNotifier writable_;
  QTimer limit_;
};

// Closes a connection whose bytes are all with the kernel, which still delivers them.
void CloseSent(UniqueFd fd);

}  // namespace platform
