/*
 * Provides two kinds of loopback port for tests: one that refuses connections and one where a
 * child proxy listens. The first comes from a socket bound until destruction. For the second,
 * Start launches the child with port 0 and polls ListeningPort, which matches the child's socket
 * inodes from its /proc fd folder against the kernel's TCP table to learn the port chosen.
 */
#include "support/loopback_ports.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <arpa/inet.h>
#include <filesystem>
#include <netinet/in.h>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

#include "support/event_helpers.h"

namespace {

// The inodes of the sockets the process holds open.
std::set<QByteArray> SocketInodes(qint64 pid) {
  std::set<QByteArray> inodes;
  std::error_code gone;
  // With the error code, a process that is already gone gives an empty set here instead of an
  // exception.
  for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", gone)) {
    const std::string target = std::filesystem::read_symlink(fd.path(), gone).string();
    if (target.starts_with("socket:[") && target.ends_with(']')) {
      // Drops the 8 characters before the inode and the bracket after it: "socket:[12345]" has 14
      // characters, so 14 - 9 = 5 are kept.
      inodes.insert(QByteArray::fromStdString(target.substr(8, target.size() - 9)));
    }
  }
  return inodes;
}

// The IPv4 port the process listens on, from the kernel's table of TCP sockets; 0 while it listens
// on none.
quint16 ListeningPort(qint64 pid) {
  const std::set<QByteArray> inodes = SocketInodes(pid);
  QFile table("/proc/net/tcp");
  if (inodes.empty() || !table.open(QIODevice::ReadOnly)) return 0;
  constexpr int kLocalAddress = 1;
  constexpr int kState = 3;
  constexpr int kInode = 9;
  const QByteArray kListening = "0A";
  for (QByteArray line = table.readLine(); !line.isEmpty(); line = table.readLine()) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    // The size check must come first, as the next tests index the fields. The table's heading row
    // fails the state test.
    if (fields.size() <= kInode || fields[kState] != kListening || !inodes.contains(fields[kInode])) continue;
    // The port follows the colon in hexadecimal: "0100007F:1F90" gives 8080.
    return static_cast<quint16>(fields[kLocalAddress].split(':').value(1).toUInt(nullptr, 16));
  }
  return 0;
}

}  // namespace

RefusedLoopbackPort::RefusedLoopbackPort() : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The port is still zero at bind, so the kernel picks a free one and getsockname reads it back.
  if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("no loopback port to hold");
  }
  port_ = ntohs(address.sin_port);
}

RefusedLoopbackPort::~RefusedLoopbackPort() {
  if (fd_ >= 0) close(fd_);
}

Microsocks::~Microsocks() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(kLongWaitMs);
}

QString Microsocks::Program() {
  return QStandardPaths::findExecutable("microsocks");
}

bool Microsocks::Start(const QStringList& extra) {
  process_.start(Program(), QStringList{"-i", "127.0.0.1", "-p", "0"} + extra);
  if (!process_.waitForStarted(kLongWaitMs)) return false;
  // A listening socket takes connections into its backlog at once.
  const QDeadlineTimer deadline(kLongWaitMs);
  // A child that exits early ends the wait before the deadline.
  while (process_.state() == QProcess::Running && !deadline.hasExpired()) {
    port_ = ListeningPort(process_.processId());
    if (port_ != 0) return true;
    RunEventsFor(50);
  }
  return false;
}
