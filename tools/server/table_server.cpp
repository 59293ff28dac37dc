#include "server/table_server.h"

#include <QHostAddress>
#include <utility>

namespace server {
namespace {

// The client's own countdown answers first; the server acts for it only after this much more.
constexpr int kClientGraceSeconds = 5;
// A closed table waits this long for the client's leave before it drops the connection.
constexpr int kLeaveWaitMs = 10000;

}  // namespace

TableServer::TableServer(const ServerOptions& options, Report report)
    : game_(options.seed, options.turnSeconds, options.events),
      requestedPort_(options.port),
      thinkMs_(options.thinkMs),
      waitForClient_(options.waitForClient),
      report_(std::move(report)) {
  robotTimer_.setSingleShot(true);
  clientTimer_.setSingleShot(true);
  leaveTimer_.setSingleShot(true);
  connect(&leaveTimer_, &QTimer::timeout, this, [this] {
    if (socket_) socket_->disconnectFromHost();
  });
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
    connect(next, &QTcpSocket::disconnected, this, [this, next] {
      if (next == socket_) report_("client disconnected");
    });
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
    const Frames answer = game_.Receive(frame);
    ReportFrame(frame);
    Deliver(answer);
    if (game_.phase() == TableGame::Phase::Left) {
      report_("client left");
      leaveTimer_.stop();
      if (socket_) socket_->disconnectFromHost();
      return;
    }
  }
}

void TableServer::ReportFrame(const protocol::CommandFrame& frame) {
  const std::string code = std::to_string(static_cast<int>(frame.commandCode()));
  const std::vector<std::string> faults = game_.TakeFaults();
  if (faults.empty()) report_("client frame " + code);
  for (const std::string& fault : faults) report_("illegal frame " + code + ": " + fault);
}

void TableServer::Deliver(const Frames& frames) {
  if (frames.empty()) return;
  if (socket_) {
    for (const protocol::CommandFrame& frame : frames) {
      socket_->write(reinterpret_cast<const char*>(frame.data().data()), protocol::kFrameSize);
    }
  }
  if (game_.ClientToPlay()) report_("client's turn");
  if (game_.RobotToAct()) {
    robotTimer_.start(thinkMs_);
  } else {
    robotTimer_.stop();
  }
  const std::optional<int> wait = game_.ClientWaitSeconds();
  if (wait && !waitForClient_) {
    clientTimer_.start((*wait + kClientGraceSeconds) * 1000);
  } else {
    clientTimer_.stop();
  }
  if (game_.phase() == TableGame::Phase::Closed && !leaveTimer_.isActive()) leaveTimer_.start(kLeaveWaitMs);
}

}  // namespace server
