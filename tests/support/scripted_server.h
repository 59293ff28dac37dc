#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstdint>
#include <vector>

// A game server a test plays through on loopback: it accepts connections on a free port of
// 127.0.0.1, keeps what the latest connection sent, and sends, or hangs up, when the test says.
// It works from the event loop; wait for it with RunEventsUntil.
class ScriptedServer {
 public:
  ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  quint16 Port() const { return server_.serverPort(); }
  int Connections() const { return connections_; }
  // Whether the latest connection is still up.
  bool Connected() const;

  // Bytes the latest connection sent and the test has not taken yet.
  std::size_t ReceivedSize() const { return received_.size(); }
  std::vector<std::uint8_t> TakeReceived(std::size_t count);

  // Waits for count bytes of the latest connection by reading its socket directly, without running
  // the event loop, so only bytes already handed to the kernel arrive.
  bool WaitForReceivedWithoutEvents(std::size_t count, int timeoutMs);

  void Send(const std::vector<std::uint8_t>& bytes);
  // Hangs up the latest connection.
  void Drop();

 private:
  QTcpServer server_;
  QPointer<QTcpSocket> current_;
  std::vector<std::uint8_t> received_;
  int connections_ = 0;
};
