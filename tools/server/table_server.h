#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <string>

#include "server/table_game.h"

namespace server {

struct ServerOptions {
  quint16 port = 0;  // 0: any free port
  std::uint32_t seed = 0;
  std::uint8_t turnSeconds = 15;
  int thinkMs = 800;           // how long a robot thinks before it plays
  bool waitForClient = false;  // never act for a silent client: its own countdown must answer
  TableEvents events;
};

// The network shell around one TableGame: a loopback listener, one client connection at a time (a
// new one replaces the old, so a reconnect login finds the running hand), 272-byte frames both ways,
// and the timers that let robots think and act for a client that stays silent. Every client frame is
// reported as one line: "client frame <code>", or "illegal frame <code>: <why>" when it breaks the
// rules or comes unasked; "client left" when the client sent its leave; "client disconnected" when
// the client's connection ends, from either side. "client's turn" follows the frames that open a turn
// of the client's seat.
class TableServer : public QObject {
 public:
  using Report = std::function<void(const std::string& line)>;

  TableServer(const ServerOptions& options, Report report);

  bool Listen();
  quint16 port() const { return listener_.serverPort(); }

 private:
  void Accept();
  void ReadFrames();
  void Deliver(const Frames& frames);
  void ReportFrame(const protocol::CommandFrame& frame);

  QTcpServer listener_;
  QPointer<QTcpSocket> socket_;
  QByteArray received_;
  TableGame game_;
  quint16 requestedPort_;
  int thinkMs_;
  bool waitForClient_;
  Report report_;
  QTimer robotTimer_;
  QTimer clientTimer_;
  QTimer leaveTimer_;
};

}  // namespace server
