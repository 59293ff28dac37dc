#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A loopback port nothing listens on right now: bound, then let go.
quint16 FreeLoopbackPort();

// A real SOCKS5 proxy (the Debian package microsocks) on loopback, started and stopped by the test.
class Microsocks {
 public:
  Microsocks() : port_(FreeLoopbackPort()) {}
  ~Microsocks();
  Microsocks(const Microsocks&) = delete;
  Microsocks& operator=(const Microsocks&) = delete;

  // Empty when it is not installed.
  static QString Program();

  // Starts it with the extra arguments; true once it accepts connections.
  bool Start(const QStringList& extra = {});

  quint16 Port() const { return port_; }

 private:
  quint16 port_;
  QProcess process_;
};
