#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A loopback port held by a socket that is bound but does not listen: a connection to it is
// refused, and nothing else can take the port while this lives.
class RefusedLoopbackPort {
 public:
  RefusedLoopbackPort();
  ~RefusedLoopbackPort();
  RefusedLoopbackPort(const RefusedLoopbackPort&) = delete;
  RefusedLoopbackPort& operator=(const RefusedLoopbackPort&) = delete;

  quint16 Port() const { return port_; }

 private:
  int fd_ = -1;
  quint16 port_ = 0;
};

// A real SOCKS5 proxy (the Debian package microsocks) on loopback, started and stopped by the test.
// It takes a port the kernel picks, so no other test can take it first.
class Microsocks {
 public:
  Microsocks() = default;
  ~Microsocks();
  Microsocks(const Microsocks&) = delete;
  Microsocks& operator=(const Microsocks&) = delete;

  // Empty when it is not installed.
  static QString Program();

  // Starts it with the extra arguments; true once it accepts connections.
  bool Start(const QStringList& extra = {});

  // Where it listens once started; 0 before.
  quint16 Port() const { return port_; }

 private:
  quint16 port_ = 0;
  QProcess process_;
};
