#include "server/table_server.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QHostAddress>
#include <algorithm>
#include <utility>

namespace server {
namespace {

// The client's own countdown answers first; the server acts for it only after this much more.
constexpr int kClientGraceSeconds = 5;
// A closed table waits this long for the clients' leaves before it drops the connections, unless it
// waits for the clients: then a leave has as long as the client takes, and "client left" proves it came.
constexpr int kLeaveWaitMs = 10000;

// The server clock as the clients read it: seconds since 1970 in local time.
std::uint32_t LocalSeconds() {
  const QDateTime now = QDateTime::currentDateTime();
  return static_cast<std::uint32_t>(now.toSecsSinceEpoch() + now.offsetFromUtc());
}

}  // namespace

TableServer::TableServer(const ServerOptions& options, Report report)
    : game_(options.seed, options.turnSeconds, options.events),
      chatter_(options.seed, options.robotChatNumbered),
      requestedPort_(options.port),
      thinkMs_(options.thinkMs),
      waitForClient_(options.waitForClient),
      actForClientMs_(options.actForClientMs),
      robotChatSeconds_(options.robotChatSeconds),
      robotChatMs_(options.robotChatMs),
      robotChatLines_(options.robotChatLines),
      report_(std::move(report)) {
  game_.SetClock([] { return static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch()); });
  robotTimer_.setSingleShot(true);
  clientTimer_.setSingleShot(true);
  leaveTimer_.setSingleShot(true);
  chatTimer_.setSingleShot(true);
  connect(&leaveTimer_, &QTimer::timeout, this, [this] {
    for (const auto& connection : connections_) {
      if (connection->socket) connection->socket->disconnectFromHost();
    }
  });
  connect(&listener_, &QTcpServer::newConnection, this, &TableServer::Accept);
  connect(&robotTimer_, &QTimer::timeout, this, [this] { Deliver(game_.ActForRobot()); });
  connect(&clientTimer_, &QTimer::timeout, this, [this] { Deliver(game_.ActForClient()); });
  connect(&chatTimer_, &QTimer::timeout, this, &TableServer::RobotChats);
  if (robotChatSeconds_ > 0 || robotChatMs_ > 0) chatTimer_.start(NextChatDelayMs());
  if (options.events.tournament.firstStartSeconds > 0) ServeTournament(options.tournamentPath);
  if (options.events.tournament.cued) {
    cues_ =
        std::make_unique<hall::InputLines>(STDIN_FILENO, [this](const std::string& line) { TakeCue(line); });
  }
}

void TableServer::ServeTournament(const QString& path) {
  const QByteArray file = QByteArray::fromStdString(Tournament::ConfigFile());
  http_.Serve(path, file);
  game_.PublishTournament(
      {.address = http_.Url(path).toStdString(),
       .md5 = QCryptographicHash::hash(file, QCryptographicHash::Md5).toHex().toStdString()});
  // A client closes the file's connection once the whole file came, and stores the file before it
  // reads a frame sent after that close: the announcement finds the file in its place.
  http_.OnAnswered([this, path](const QString& answered) {
    if (answered != path) return;
    Deliver(game_.TournamentFetched());
    ReportNotes();
  });
  connect(&tournamentClock_, &QTimer::timeout, this, [this] {
    Deliver(game_.TournamentClock(LocalSeconds()));
    ReportNotes();
  });
  game_.TournamentClock(LocalSeconds());
  tournamentClock_.start(1000);
}

void TableServer::TakeCue(const std::string& line) {
  using Cue = Tournament::Cue;
  const std::optional<Cue> cue = line == "tournament start" ? std::optional(Cue::Start)
                                 : line == "tournament end" ? std::optional(Cue::End)
                                                            : std::nullopt;
  if (!cue) {
    report_("unknown cue: " + line);
    return;
  }
  Deliver(game_.TournamentCue(*cue, LocalSeconds()));
  ReportNotes();
}

TableServer::~TableServer() {
  // The sockets' signals must not reach a half-destroyed server.
  for (const auto& connection : connections_) {
    if (connection->socket) connection->socket->disconnect(this);
  }
}

bool TableServer::Listen() {
  return listener_.listen(QHostAddress::LocalHost, requestedPort_);
}

void TableServer::Accept() {
  while (QTcpSocket* next = listener_.nextPendingConnection()) {
    Connection* connection = connections_.emplace_back(std::make_unique<Connection>()).get();
    connection->socket = next;
    connect(next, &QTcpSocket::readyRead, this, [this, connection] { ReadFrames(connection); });
    // Queued: a connection that ends while the server walks its connections stays until the walk is done.
    connect(
        next, &QTcpSocket::disconnected, this, [this, connection] { Ended(connection); }, Qt::QueuedConnection);
    connect(next, &QTcpSocket::disconnected, next, &QObject::deleteLater);
  }
}

void TableServer::Ended(Connection* connection) {
  if (!connection->replaced) report_("client disconnected");
  if (connection->seat != kNoSeat) game_.Dropped(connection->seat);
  if (connection->socket) connection->socket->disconnect(this);
  std::erase_if(connections_, [connection](const auto& c) { return c.get() == connection; });
}

void TableServer::ReadFrames(Connection* sender) {
  if (!sender->socket) return;
  sender->received.append(sender->socket->readAll());
  while (sender->received.size() >= static_cast<qsizetype>(protocol::kFrameSize)) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(sender->received.constData());
    const protocol::CommandFrame frame(
        std::span<const std::uint8_t, protocol::kFrameSize>(bytes, protocol::kFrameSize));
    sender->received.remove(0, protocol::kFrameSize);
    const int before = sender->seat;
    const TableGame::Answer answer = game_.Receive(before, frame);
    Seat(sender, answer.seat);
    ReportFrame(frame);
    Deliver(answer.out, sender);
    if (before != kNoSeat && answer.seat == kNoSeat) {
      // The client left: its connection ends, and the frames after its leave go unread.
      if (sender->socket) sender->socket->disconnectFromHost();
      return;
    }
  }
}

void TableServer::Seat(Connection* sender, int seat) {
  sender->seat = seat;
  for (const auto& other : connections_) {
    // A new connection under a seated name replaces the old one; a fresh table unseats every other.
    const bool replaced = other.get() != sender && other->seat != kNoSeat &&
                          (other->seat == seat || !game_.Seated(other->seat));
    if (!replaced) continue;
    other->seat = kNoSeat;
    other->replaced = true;
    if (other->socket) other->socket->disconnectFromHost();
  }
}

void TableServer::ReportFrame(const protocol::CommandFrame& frame) {
  const std::string code = std::to_string(static_cast<int>(frame.commandCode()));
  const std::vector<std::string> faults = game_.TakeFaults();
  if (faults.empty()) report_("client frame " + code);
  for (const std::string& fault : faults) report_("illegal frame " + code + ": " + fault);
  ReportNotes();
}

void TableServer::ReportNotes() {
  for (const std::string& note : game_.TakeNotes()) report_(note);
}

void TableServer::Send(const Deliveries& out, Connection* sender) {
  for (const Delivery& delivery : out) {
    for (const auto& connection : connections_) {
      const bool addressed = delivery.seat == kSender ? connection.get() == sender
                                                      : connection->seat == delivery.seat;
      if (!addressed || !connection->socket) continue;
      connection->socket->write(reinterpret_cast<const char*>(delivery.frame.data().data()),
                                protocol::kFrameSize);
    }
  }
}

void TableServer::Deliver(const Deliveries& out, Connection* sender) {
  Send(out, sender);
  // The timers change only when the table waits for something else: a chat line or a second
  // client's answer to the same question leaves the running waits alone.
  if (lastMoment_ == game_.moment()) return;
  lastMoment_ = game_.moment();
  if (game_.ClientToPlay()) report_("client's turn");
  if (game_.RobotToAct()) {
    robotTimer_.start(thinkMs_);
  } else {
    robotTimer_.stop();
  }
  if (const std::optional<int> wait = ClientWaitMs()) {
    clientTimer_.start(*wait);
  } else {
    clientTimer_.stop();
  }
  if (game_.phase() == TableGame::Phase::Closed && !waitForClient_ && !leaveTimer_.isActive())
    leaveTimer_.start(kLeaveWaitMs);
}

std::optional<int> TableServer::ClientWaitMs() const {
  if (waitForClient_) return std::nullopt;
  if (actForClientMs_ > 0) {
    if (game_.ClientWaitSeconds() || game_.AwaitsReady()) return actForClientMs_;
    return std::nullopt;
  }
  const std::optional<int> wait = game_.ClientWaitSeconds();
  if (!wait) return std::nullopt;
  return (*wait + kClientGraceSeconds) * 1000;
}

void TableServer::RobotChats() {
  const std::optional<RobotLine> line = chatter_.Line(game_.seats());
  if (line && !game_.HumanSeats().empty()) {
    Send(game_.ToHumans({line->frame}), nullptr);
    report_("robot chat: seat " + std::to_string(line->seat));
    ++robotLinesSent_;
  }
  if (robotChatLines_ > 0 && robotLinesSent_ >= robotChatLines_) {
    report_("robot chat ends after " + std::to_string(robotLinesSent_) + " lines");
    return;
  }
  chatTimer_.start(NextChatDelayMs());
}

int TableServer::NextChatDelayMs() {
  return robotChatMs_ > 0 ? robotChatMs_ : chatter_.NextDelayMs(robotChatSeconds_);
}

}  // namespace server
