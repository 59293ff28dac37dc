#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

#include "table_program.h"

// A server of the test equipment (tolvek-server, tolvek-goods-pictures) started with the given
// options, which prints where it listens on its first line; its report after that gathered as it
// comes; killed at the end.
class BenchServer {
 public:
  BenchServer(const QString& program, const QStringList& options);
  ~BenchServer();
  BenchServer(const BenchServer&) = delete;
  BenchServer& operator=(const BenchServer&) = delete;

  // Its first line; empty when it did not start.
  const QString& firstLine() const { return firstLine_; }
  // The port tolvek-server listens on; 0 when it did not start.
  quint16 port() const { return firstLine_.toUShort(); }
  // How many of its report's lines so far hold text.
  qsizetype Count(const QByteArray& text) const { return report_.count(text); }

 private:
  QProcess process_;
  QString firstLine_;
  QByteArray report_;
};

// The table program started by the hall for the server's table, its hall folder hallFolder, run
// until the server has its ready state (seated beside the robots) and the arrivals are handled; false
// when that does not come.
bool StartSeatedTable(QProcess& table, const QString& program, BenchServer& server,
                      const QString& hallFolder);
