#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

#include "table_program.h"

// tolvek-server started with the given options, its report gathered as it comes; killed at the end.
class BenchServer {
 public:
  BenchServer(const QString& program, const QStringList& options);
  ~BenchServer();
  BenchServer(const BenchServer&) = delete;
  BenchServer& operator=(const BenchServer&) = delete;

  // The port it listens on; 0 when it did not start.
  quint16 port() const { return port_; }
  // How many of its report's lines so far hold text.
  qsizetype Count(const QByteArray& text) const { return report_.count(text); }

 private:
  QProcess process_;
  quint16 port_ = 0;
  QByteArray report_;
};

// The table program started by the hall for the server's table, run until the server has its ready
// state (seated beside the robots) and the arrivals are handled; false when that does not come.
bool StartSeatedTable(QProcess& table, const QString& program, BenchServer& server, BenchHall& hall);
