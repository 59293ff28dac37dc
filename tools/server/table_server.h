#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hall/input_lines.h"
#include "http/loopback_http_server.h"
#include "server/robot_chat.h"
#include "server/table_game.h"

namespace server {

struct ServerOptions {
  quint16 port = 0;  // 0: any free port
  std::uint32_t seed = 0;
  std::uint8_t turnSeconds = 15;
  int thinkMs = 800;           // how long a robot thinks before it plays
  // Never act for a silent client: its own countdown must answer, and a closed table waits for its
  // leave without a bound.
  bool waitForClient = false;
  // When above 0, the table acts for a client that has not answered within this many ms, its ready
  // between hands included; else after the client's own countdown and a grace, never for the ready.
  int actForClientMs = 0;
  int robotChatSeconds = 0;    // about this often a robot types a public line; 0 never
  int robotChatMs = 0;         // a robot line exactly this often, in place of the above; 0 never
  bool robotChatNumbered = false;  // each robot line ends with its number, so no two are alike
  int robotChatLines = 0;          // the robots stop after this many lines; 0 never
  // The tournament configuration's path on the HTTP port, as announced; tests name other files with it.
  QString tournamentPath = QStringLiteral("/tournaments.xml");
  TableEvents events;
};

// The network shell around one TableGame: a loopback listener, a connection per client (a login or
// reconnect under a seated name replaces that seat's connection, so a reconnect finds the running
// hand), 272-byte frames both ways, and the timers that let robots think, chat and act for clients
// that stay silent. Every client frame is reported as one line: "client frame <code>", or "illegal
// frame <code>: <why>" when it breaks the rules or comes unasked; after it what it did besides the
// play ("client left" when the client sent its leave, "chat relayed: seat S kind K target T number N
// to seats ..." for a chat line, seats as indexes 0..4, the target as the frame's seat bit). "client
// disconnected" when a client's connection ends, from either side, unless a new one replaced it;
// "client's turn" when a turn of a client's seat opens; "robot chat: seat S" for a robot's line.
// With a tournament it serves the configuration file on a loopback HTTP port and reports
// "tournament file fetched", "tournament started", "tournament ended" and "tournament sign-up: seat
// S match M taken" (or "refused"); when its starts wait for cues, it reads them from the standard
// input and reports a line it does not know as "unknown cue: <line>". Goods orders report "stake
// set: seat S count C" and "purchase: seat S count C cost G"; a settlement "stake taken: seat S count
// C" for each staked seat and "prize draw: seat S amount A" for a paid draw.
class TableServer : public QObject {
 public:
  using Report = std::function<void(const std::string& line)>;

  TableServer(const ServerOptions& options, Report report);
  ~TableServer() override;

  bool Listen();
  quint16 port() const { return listener_.serverPort(); }

 private:
  struct Connection {
    QPointer<QTcpSocket> socket;
    QByteArray received;
    int seat = kNoSeat;
    bool replaced = false;  // a new connection took its seat: its end goes unreported
  };

  void Accept();
  void ReadFrames(Connection* sender);
  void Ended(Connection* connection);
  void Seat(Connection* sender, int seat);
  void ReportFrame(const protocol::CommandFrame& frame);
  void ReportNotes();
  void Deliver(const Deliveries& out, Connection* sender = nullptr);
  void Send(const Deliveries& out, Connection* sender);
  void RobotChats();
  // Until the next robot line: the fixed flood interval, else a random one around the mean.
  int NextChatDelayMs();
  // How long the table now waits for a silent client before it acts for it; nothing when it does not.
  std::optional<int> ClientWaitMs() const;
  void ServeTournament(const QString& path);
  // A line of the standard input: "tournament start" or "tournament end", the cues of a test.
  void TakeCue(const std::string& line);

  QTcpServer listener_;
  std::vector<std::unique_ptr<Connection>> connections_;
  TableGame game_;
  std::optional<TableGame::Moment> lastMoment_;
  RobotChatter chatter_;
  quint16 requestedPort_;
  int thinkMs_;
  bool waitForClient_;
  int actForClientMs_;
  int robotChatSeconds_;
  int robotChatMs_;
  int robotChatLines_;
  int robotLinesSent_ = 0;
  Report report_;
  QTimer robotTimer_;
  QTimer clientTimer_;
  QTimer leaveTimer_;
  QTimer chatTimer_;
  LoopbackHttpServer http_;
  QTimer tournamentClock_;
  std::unique_ptr<hall::InputLines> cues_;  // only when the tournament's starts wait for cues
};

}  // namespace server
