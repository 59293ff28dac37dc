#include "platform/net/tcp_socket.h"

#include <sys/socket.h>

#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <array>
#include <climits>
#include <utility>

namespace platform {
namespace {

// How long a closed connection may take to hand its last bytes to the peer before it is cut.
constexpr int kFlushLimitMs = 5000;
// Bytes taken on request wait at the connection up to this much; more wake the loop as they come.
// Well under the connection's receive buffer, so waiting neither grows it nor narrows its window.
constexpr int kWaitingBytesLimit = 16 * 1024;

int StateOf(QAbstractSocket::SocketState state) {
  switch (state) {
    case QAbstractSocket::HostLookupState:
      return kSocketResolvingHost;
    case QAbstractSocket::ConnectingState:
      return kSocketConnecting;
    case QAbstractSocket::ConnectedState:
      return kSocketConnected;
    case QAbstractSocket::BoundState:
      return kSocketOpen;
    case QAbstractSocket::ListeningState:
      return kSocketListening;
    case QAbstractSocket::ClosingState:
      return kSocketClosing;
    case QAbstractSocket::UnconnectedState:
      break;
  }
  return kSocketClosed;
}

}  // namespace

TcpSocket::~TcpSocket() {
  if (socket_) QObject::disconnect(socket_, nullptr, &context_, nullptr);
}

void TcpSocket::Connect() {
  Detach();
  if (RemotePort < 1 || RemotePort > 65535) {
    failed_ = true;
    PostConnectResult(ConnectResult::Failed);
    return;
  }
  socket_ = new QTcpSocket(&context_);
  Wire(socket_);
  socket_->connectToHost(QString::fromStdString(RemoteHost), static_cast<quint16>(RemotePort));
}

void TcpSocket::Close() {
  Detach();
}

int TcpSocket::State() const {
  if (failed_) return kSocketError;
  if (peerClosed_) return kSocketClosing;
  return socket_ ? StateOf(socket_->state()) : kSocketClosed;
}

bool TcpSocket::SendData(std::span<const uint8_t> bytes) {
  if (State() != kSocketConnected) return false;
  const auto size = static_cast<qint64>(bytes.size());
  if (socket_->write(reinterpret_cast<const char*>(bytes.data()), size) != size) return false;
  // Handed to the kernel now: a process end right after the write must not lose it.
  socket_->flush();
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
// wake nothing; its end and its errors still do, and Qt reads what is left before reporting them.
void TcpSocket::ApplyArrivalWakeUps() {
  if (!connected_ || !socket_) return;
  const int lowWater = arrivalsOnRequest_ ? kWaitingBytesLimit : 1;
  setsockopt(static_cast<int>(socket_->socketDescriptor()), SOL_SOCKET, SO_RCVLOWAT, &lowWater,
             sizeof lowWater);
}

// What Qt read before the bytes were held, then what waits at the connection, read past Qt, whose
// buffer stays empty while nothing wakes it.
void TcpSocket::TakeArrivals() {
  if (!arrivalsOnRequest_ || State() != kSocketConnected) return;
  TakeFromQt(*socket_);
  const int fd = static_cast<int>(socket_->socketDescriptor());
  std::array<char, 4096> chunk;
  for (;;) {
    const ssize_t got = recv(fd, chunk.data(), chunk.size(), MSG_DONTWAIT);
    // An end or an error of the connection is Qt's to report.
    if (got <= 0) break;
    inbox_.insert(inbox_.end(), chunk.begin(), chunk.begin() + got);
    if (static_cast<size_t>(got) < chunk.size()) break;
  }
  ReportInbox();
}

void TcpSocket::TakeFromQt(QTcpSocket& socket) {
  const QByteArray bytes = socket.readAll();
  inbox_.insert(inbox_.end(), bytes.begin(), bytes.end());
}

void TcpSocket::ReportInbox() {
  if (!inbox_.empty() && onDataArrival)
    onDataArrival(static_cast<int>(std::min<size_t>(inbox_.size(), INT_MAX)));
}

// Forgets the current connection. One that is still up gets to send what it holds, then goes.
void TcpSocket::Detach() {
  ++generation_;
  inbox_.clear();
  connected_ = failed_ = peerClosed_ = false;
  QTcpSocket* old = std::exchange(socket_, nullptr);
  if (!old) return;
  QObject::disconnect(old, nullptr, &context_, nullptr);
  if (old->state() == QAbstractSocket::ConnectedState) {
    QObject::connect(old, &QAbstractSocket::disconnected, old, &QObject::deleteLater);
    QTimer::singleShot(kFlushLimitMs, old, [old] {
      old->abort();
      old->deleteLater();
    });
    old->disconnectFromHost();
  } else {
    old->abort();
    old->deleteLater();
  }
}

void TcpSocket::Wire(QTcpSocket* socket) {
  QObject::connect(socket, &QAbstractSocket::connected, &context_, [this] {
    connected_ = true;
    ApplyArrivalWakeUps();
    PostConnectResult(ConnectResult::Connected);
  });
  QObject::connect(socket, &QIODevice::readyRead, &context_, [this, socket] { HandOnArrivals(socket); });
  QObject::connect(
      socket, &QAbstractSocket::errorOccurred, &context_, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError) return;  // disconnected() follows
        failed_ = true;
        if (connected_) return;
        PostConnectResult(error == QAbstractSocket::ConnectionRefusedError ? ConnectResult::Refused
                                                                           : ConnectResult::Failed);
      });
  QObject::connect(socket, &QAbstractSocket::disconnected, &context_, [this] {
    if (failed_) return;
    peerClosed_ = true;
    Later([this] {
      if (onClose) onClose();
    });
  });
}

// Bytes go to the session in the wake-up that brought them, without a posted event of their own.
// Qt reads the connection only once it has been signalled connected, so they never overtake the
// posted connect result.
void TcpSocket::HandOnArrivals(QTcpSocket* socket) {
  const uint64_t generation = generation_;
  do {
    TakeFromQt(*socket);
    // The handler may have taken these bytes already, or closed the connection.
    ReportInbox();
    // Qt signals no arrival while its own signal's handler runs, so what came during a loop run
    // inside the handler is taken here.
  } while (generation == generation_ && socket->bytesAvailable() > 0);
}

void TcpSocket::PostConnectResult(ConnectResult result) {
  Later([this, result] {
    if (onConnectResult) onConnectResult(result);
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
