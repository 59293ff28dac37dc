/*
 * Sends a closed connection's leftover bytes whenever the socket can take more, and ends at the
 * first outcome other than Blocked or when the limit runs out.
 */
#include "platform/net/closing_connection.h"

#include <utility>

namespace platform {

ClosingConnection::ClosingConnection(UniqueFd fd, PendingBytes unsent, int limitMs, QObject* parent)
    : QObject(parent),
      fd_(std::move(fd)),
      unsent_(std::move(unsent)),
      writable_(fd_.get(), QSocketNotifier::Write) {
  QObject::connect(&writable_, &QSocketNotifier::activated, this, [this] { SendMore(); });
  limit_.setSingleShot(true);
  QObject::connect(&limit_, &QTimer::timeout, this, [this] { End(); });
  limit_.start(limitMs);
}

void ClosingConnection::SendMore() {
  if (unsent_.SendTo(fd_.get()) != IoOutcome::Blocked) End();
}

void ClosingConnection::End() {
  // Stopped before fd_ is given away, since the notifier watches that descriptor.
  writable_.setEnabled(false);
  limit_.stop();
  CloseSent(std::move(fd_));
  // End runs inside a member's signal, so the object cannot be deleted on the spot.
  deleteLater();
}

void CloseSent(UniqueFd fd) {
  if (fd.get() >= 0) DiscardWaiting(fd.get());
}

}  // namespace platform
