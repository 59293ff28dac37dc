#include "server/table_server.h"

#include <QHostAddress>

namespace server {
namespace {

// The client's own countdown answers first; the server acts for it only after this much more.
constexpr int kClientGraceSeconds = 5;

}  // namespace

TableServer::TableServer(const ServerOptions& options)
    : game_(options.seed, options.turnSeconds, options.events),
      requestedPort_(options.port),
      thinkMs_(options.thinkMs) {
  robotTimer_.setSingleShot(true);
  clientTimer_.setSingleShot(true);
  connect(&listener_, &QTcpServer::newConnection, this, &TableServer::Accept);
  connect(&robotTimer_, &QTimer::timeout, this, [this] { Deliver(game_.ActForRobot()); });
  connect(&clientTimer_, &QTimer::timeout, this, [this] { Deliver(game_.ActForClient()); });
}

bool TableServer::Listen() {
  return listener_.listen(QHostAddress::LocalHost, requestedPort_);
}

void TableServer::Accept() {
  while (QTcpSocket* next = listener_.nextPendingConnection()) {
    if (socket_) socket_->deleteLater();
    socket_ = next;
    received_.clear();
    connect(next, &QTcpSocket::readyRead, this, &TableServer::ReadFrames);
    connect(next, &QTcpSocket::disconnected, next, &QObject::deleteLater);
  }
}

void TableServer::ReadFrames() {
  if (!socket_) return;
  received_.append(socket_->readAll());
  while (received_.size() >= static_cast<qsizetype>(protocol::kFrameSize)) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(received_.constData());
    const protocol::CommandFrame frame(
        std::span<const std::uint8_t, protocol::kFrameSize>(bytes, protocol::kFrameSize));
    received_.remove(0, protocol::kFrameSize);
    Deliver(game_.Receive(frame));
  }
}

void TableServer::Deliver(const Frames& frames) {
  if (frames.empty()) return;
  if (socket_) {
    for (const protocol::CommandFrame& frame : frames) {
      socket_->write(reinterpret_cast<const char*>(frame.data().data()), protocol::kFrameSize);
    }
  }
  if (game_.RobotToAct()) {
    robotTimer_.start(thinkMs_);
  } else {
    robotTimer_.stop();
  }
  if (const std::optional<int> wait = game_.ClientWaitSeconds()) {
    clientTimer_.start((*wait + kClientGraceSeconds) * 1000);
  } else {
    clientTimer_.stop();
  }
  if (game_.phase() == TableGame::Phase::Closed && socket_) socket_->disconnectFromHost();
}

}  // namespace server
