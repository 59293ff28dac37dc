/*
 * Each watched socket has a read and a write notifier, made at its first Watch and then only
 * switched on or off until Forget or the destructor disposes of them; an activation calls ready_
 * with the socket and its direction.
 */
#include "platform/net/socket_watches.h"

#include <QSocketNotifier>
#include <utility>

namespace platform {
namespace {

// A notifier may be let go from inside its own signal: it is stopped now and deleted later.
void Dispose(QSocketNotifier* notifier) {
  if (notifier == nullptr) return;
  notifier->setEnabled(false);
  // The connected lambda holds the SocketWatches, which may be gone before the deferred deletion
  // runs.
  notifier->disconnect();
  notifier->deleteLater();
}

}  // namespace

SocketWatches::SocketWatches(Ready ready) : ready_(std::move(ready)) {}

SocketWatches::~SocketWatches() {
  for (const auto& [socket, watch] : watches_) {
    Dispose(watch.read);
    Dispose(watch.write);
  }
}

void SocketWatches::Watch(int socket, bool read, bool write) {
  Notifiers& watch = watches_[socket];
  Notifier(watch.read, socket, true)->setEnabled(read);
  Notifier(watch.write, socket, false)->setEnabled(write);
}

void SocketWatches::Forget(int socket) {
  const auto it = watches_.find(socket);
  if (it == watches_.end()) return;
  Dispose(it->second.read);
  Dispose(it->second.write);
  // A later socket given the same number then starts with fresh notifiers.
  watches_.erase(it);
}

QSocketNotifier* SocketWatches::Notifier(QSocketNotifier*& slot, int socket, bool readable) {
  if (slot == nullptr) {
    slot = new QSocketNotifier(socket, readable ? QSocketNotifier::Read : QSocketNotifier::Write);
    QObject::connect(slot, &QSocketNotifier::activated, slot,
                     [this, socket, readable] { ready_(socket, readable); });
  }
  return slot;
}

}  // namespace platform
