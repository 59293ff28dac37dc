#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/net/socket.h"

class QTcpSocket;

namespace platform {

// The session socket over QTcpSocket. Arrived bytes are handed on from Qt's signal, or, taken on
// request, read from the connection in TakeArrivals(); the other callbacks are posted to the event
// loop and dropped when a Connect() or Close() came in between.
class TcpSocket final : public Socket {
 public:
  TcpSocket() = default;
  ~TcpSocket() override;
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  void Connect() override;
  void Close() override;
  int State() const override;
  bool SendData(std::span<const uint8_t> bytes) override;
  std::vector<uint8_t> GetData() override;
  void SetArrivalsTakenOnRequest(bool on) override;
  void TakeArrivals() override;

 private:
  void Detach();
  void Wire(QTcpSocket* socket);
  void HandOnArrivals(QTcpSocket* socket);
  // Moves what Qt has read into the inbox.
  void TakeFromQt(QTcpSocket& socket);
  // Fires DataArrival for what the inbox holds, if anything.
  void ReportInbox();
  void ApplyArrivalWakeUps();
  void Later(std::function<void()> event);
  void PostConnectResult(ConnectResult result);

  QObject context_;  // parent of the Qt sockets and receiver of the posted events
  QTcpSocket* socket_ = nullptr;
  std::vector<uint8_t> inbox_;
  uint64_t generation_ = 0;
  bool connected_ = false;
  bool failed_ = false;
  bool peerClosed_ = false;
  bool arrivalsOnRequest_ = false;
};

}  // namespace platform
