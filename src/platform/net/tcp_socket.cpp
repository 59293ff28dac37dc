#include "platform/net/tcp_socket.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

#include "platform/net/closing_connection.h"
#include "platform/net/program_resolver.h"

namespace platform {
namespace {

// Bytes taken on request wait at the connection up to this much; more wake the loop as they come.
// Well under the connection's receive buffer, so waiting neither grows it nor narrows its window.
constexpr int kWaitingBytesLimit = 16 * 1024;

ConnectResult ResultOfError(int error) {
  return error == ECONNREFUSED ? ConnectResult::Refused : ConnectResult::Failed;
}

}  // namespace

void TcpSocket::Connect() {
  Detach();
  if (RemotePort < 1 || RemotePort > 65535) return Fail(ConnectResult::Failed);
  port_ = RemotePort;
  if (auto numeric = NumericHostAddresses(RemoteHost)) return Resolved(std::move(*numeric));
  stage_ = Stage::Resolving;
  lookup_ = ProgramResolver::Instance().Lookup(
      RemoteHost, [this](HostAddresses addresses) { Resolved(std::move(addresses)); });
}

void TcpSocket::Close() {
  Detach();
}

int TcpSocket::State() const {
  switch (stage_) {
    case Stage::Resolving:
      return kSocketResolvingHost;
    case Stage::Connecting:
      return kSocketConnecting;
    case Stage::Connected:
      return kSocketConnected;
    case Stage::PeerClosed:
      return kSocketClosing;
    case Stage::Failed:
      return kSocketError;
    case Stage::Closed:
      break;
  }
  return kSocketClosed;
}

// The bytes go to the kernel now, so a process end right after the call does not lose them; what it
// does not take goes out as it makes room, and a failure shows there, from the event loop.
bool TcpSocket::SendData(std::span<const uint8_t> bytes) {
  if (stage_ != Stage::Connected) return false;
  size_t sent = 0;
  if (unsent_.Empty() && SendSome(fd_.get(), bytes, sent) == IoOutcome::Done) return true;
  unsent_.Append(bytes.subspan(sent));
  writable_->setEnabled(true);
  return true;
}

std::vector<uint8_t> TcpSocket::GetData() {
  return std::exchange(inbox_, {});
}

void TcpSocket::SetArrivalsTakenOnRequest(bool on) {
  if (on == arrivalsOnRequest_) return;
  arrivalsOnRequest_ = on;
  ApplyArrivalWakeUps();
}

// The connection reports itself readable only from its low-water mark on, so arrivals below it
// wake nothing; its end and its errors still do.
void TcpSocket::ApplyArrivalWakeUps() {
  if (stage_ != Stage::Connected) return;
  const int lowWater = arrivalsOnRequest_ ? kWaitingBytesLimit : 1;
  setsockopt(fd_.get(), SOL_SOCKET, SO_RCVLOWAT, &lowWater, sizeof lowWater);
}

void TcpSocket::TakeArrivals() {
  if (arrivalsOnRequest_ && stage_ == Stage::Connected && reading_) HandOnArrivals();
}

// Forgets the current connection. One that still holds bytes the kernel has not taken gets to send
// them; the kernel delivers the rest after the close.
void TcpSocket::Detach() {
  ++generation_;
  lookup_.reset();
  inbox_.clear();
  addresses_.clear();
  nextAddress_ = 0;
  lastOutcome_ = ConnectResult::Failed;
  reading_ = handingOn_ = false;
  readable_.reset();
  writable_.reset();
  PendingBytes unsent = std::exchange(unsent_, {});
  const bool sending = stage_ == Stage::Connected && !unsent.Empty();
  stage_ = Stage::Closed;
  if (sending)
    new ClosingConnection(std::move(fd_), std::move(unsent), flushLimitMs_, &context_);
  else
    CloseSent(std::move(fd_));
}

void TcpSocket::Resolved(HostAddresses addresses) {
  lookup_.reset();
  addresses_ = std::move(addresses);
  stage_ = Stage::Connecting;
  ConnectToNext();
}

void TcpSocket::ConnectToNext() {
  while (nextAddress_ < addresses_.size()) {
    const SocketAddress address = WithPort(addresses_[nextAddress_++], port_);
    UniqueFd fd(socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (fd.get() < 0) {
      lastOutcome_ = ConnectResult::Failed;
      continue;
    }
    if (connect(fd.get(), reinterpret_cast<const sockaddr*>(&address.storage), address.length) == 0 ||
        errno == EINPROGRESS || errno == EINTR) {
      // Under way: the connection reports itself writable once it is up or has failed.
      fd_ = std::move(fd);
      writable_ = std::make_unique<QSocketNotifier>(fd_.get(), QSocketNotifier::Write);
      QObject::connect(writable_.get(), &QSocketNotifier::activated, &context_, [this] { Writable(); });
      return;
    }
    lastOutcome_ = ResultOfError(errno);
  }
  Fail(lastOutcome_);
}

void TcpSocket::ConnectFinished() {
  int error = 0;
  socklen_t size = sizeof error;
  if (getsockopt(fd_.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
  if (error == 0) return Connected();
  lastOutcome_ = ResultOfError(error);
  writable_.reset();
  fd_ = UniqueFd();
  ConnectToNext();
}

// Arrivals are read only once the connect result is out, so they never overtake it.
void TcpSocket::Connected() {
  stage_ = Stage::Connected;
  writable_->setEnabled(false);
  readable_ = std::make_unique<QSocketNotifier>(fd_.get(), QSocketNotifier::Read);
  readable_->setEnabled(false);
  QObject::connect(readable_.get(), &QSocketNotifier::activated, &context_, [this] { HandOnArrivals(); });
  ApplyArrivalWakeUps();
  const uint64_t generation = generation_;
  Later([this, generation] {
    if (onConnectResult) onConnectResult(ConnectResult::Connected);
    if (generation != generation_ || stage_ != Stage::Connected) return;
    reading_ = true;
    readable_->setEnabled(true);
  });
}

void TcpSocket::Fail(ConnectResult result) {
  writable_.reset();
  fd_ = UniqueFd();
  stage_ = Stage::Failed;
  Later([this, result] {
    if (onConnectResult) onConnectResult(result);
  });
}

void TcpSocket::Writable() {
  if (stage_ == Stage::Connecting) return ConnectFinished();
  const IoOutcome outcome = unsent_.SendTo(fd_.get());
  if (outcome == IoOutcome::Done)
    writable_->setEnabled(false);
  else if (outcome != IoOutcome::Blocked)
    EndedBy(outcome);
}

// Bytes go to the session in the wake-up that brought them. What comes while the handler runs a
// loop of its own waits for it to return, so the handler is never entered again from inside. The
// readable notifier is switched off only when it fires inside such a loop: switching it off and on
// around every handler woke the event loop twice more for each arrival.
void TcpSocket::HandOnArrivals() {
  if (handingOn_) {
    readable_->setEnabled(false);
    return;
  }
  const size_t before = inbox_.size();
  const IoOutcome outcome = ReadWaiting(fd_.get(), inbox_);
  if (inbox_.size() > before && onDataArrival) {
    const uint64_t generation = generation_;
    handingOn_ = true;
    onDataArrival(static_cast<int>(std::min<size_t>(inbox_.size(), INT_MAX)));
    // The handler may have closed the connection or made a new one.
    if (generation != generation_) return;
    handingOn_ = false;
    // Only a notifier switched off above is off here: the connection's end leaves it off.
    if (!readable_->isEnabled()) readable_->setEnabled(stage_ == Stage::Connected);
  }
  if (outcome != IoOutcome::Done) EndedBy(outcome);
}

// A peer's close or reset leaves the connection closing until Close(); any other failure of an open
// connection is only its state.
void TcpSocket::EndedBy(IoOutcome outcome) {
  if (stage_ != Stage::Connected) return;
  readable_->setEnabled(false);
  writable_->setEnabled(false);
  if (outcome != IoOutcome::PeerGone) {
    stage_ = Stage::Failed;
    return;
  }
  stage_ = Stage::PeerClosed;
  Later([this] {
    if (onClose) onClose();
  });
}

void TcpSocket::Later(std::function<void()> event) {
  QMetaObject::invokeMethod(
      &context_,
      [this, generation = generation_, event = std::move(event)] {
        if (generation == generation_) event();
      },
      Qt::QueuedConnection);
}

}  // namespace platform
