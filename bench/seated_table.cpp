/*
 * Runs a server and the table program as child processes, waiting on them through the event loop
 * so that their output keeps arriving meanwhile.
 */
#include "seated_table.h"

namespace {

constexpr int kGiveUpMs = 30000;
// The login's answers and the arrivals have been handled by then.
constexpr int kSettleMs = 2000;

}  // namespace

BenchServer::BenchServer(const QString& program, const QStringList& options) {
  process_.start(program, options);
  if (!RunEvents(kGiveUpMs, [this] { return process_.canReadLine(); })) return;
  firstLine_ = QString::fromUtf8(process_.readLine().trimmed());
  // Connected after the first line is read, so report_ never holds it.
  QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { report_ += process_.readAll(); });
}

BenchServer::~BenchServer() {
  process_.kill();
  process_.waitForFinished();
}

bool StartSeatedTable(QProcess& table, const QString& program, BenchServer& server,
                      const QString& hallFolder) {
  table.setProcessEnvironment(BenchTableEnvironment());
  table.start(program, {BenchLaunchLine(server.port(), hallFolder)});
  const bool seated = RunEvents(kGiveUpMs, [&] { return server.Count("client frame 18") > 0; });
  // The condition never holds, so this waits the full two seconds, even after seating timed out.
  RunEvents(kSettleMs, [] { return false; });
  return seated;
}
