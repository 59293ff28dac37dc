#include "support/loopback_ports.h"

#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include "support/event_helpers.h"

quint16 FreeLoopbackPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  return probe.serverPort();
}

Microsocks::~Microsocks() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(2000);
}

QString Microsocks::Program() {
  return QStandardPaths::findExecutable("microsocks");
}

bool Microsocks::Start(const QStringList& extra) {
  process_.start(Program(), QStringList{"-i", "127.0.0.1", "-p", QString::number(port_)} + extra);
  if (!process_.waitForStarted(2000)) return false;
  for (int attempt = 0; attempt < 50; ++attempt) {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port_);
    if (probe.waitForConnected(100)) return true;
    RunEventsFor(50);
  }
  return false;
}
