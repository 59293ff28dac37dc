#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include "platform/net/socket_io.h"
#include "platform/unique_fd.h"

namespace platform {

// How long a closed connection may take to hand its last bytes to the peer before it is cut.
inline constexpr int kFlushLimitMs = 5000;

// A closed connection that still holds bytes the kernel has not taken: it sends them for up to the
// limit, then closes, and deletes itself. Its parent's end cuts it.
class ClosingConnection : public QObject {
 public:
  ClosingConnection(UniqueFd fd, PendingBytes unsent, int limitMs, QObject* parent);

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
