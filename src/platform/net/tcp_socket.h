#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/closing_connection.h"
#include "platform/net/host_lookups.h"
#include "platform/net/socket.h"
#include "platform/net/socket_io.h"
#include "platform/unique_fd.h"

namespace platform {

// The session socket over a non-blocking system socket, woken by the event loop's notifiers. Arrived
// bytes are handed on in the wake-up that brought them, or, taken on request, read in TakeArrivals();
// the other callbacks are posted to the event loop and dropped when a Connect() or Close() came in
// between.
class TcpSocket final : public Socket {
 public:
  // Host names are looked up by the program's resolver.
  TcpSocket() = default;
  ~TcpSocket() override = default;
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  void Connect() override;
  void Close() override;
  int State() const override;
  bool SendData(std::span<const uint8_t> bytes) override;
  std::vector<uint8_t> GetData() override;
  void SetArrivalsTakenOnRequest(bool on) override;
  void TakeArrivals() override;
  // How long a closed connection may go on handing its last bytes to the peer; kFlushLimitMs unless
  // a test on a starved machine gives it longer.
  void SetFlushLimitMs(int limitMs) { flushLimitMs_ = limitMs; }

 private:
  enum class Stage { Closed, Resolving, Connecting, Connected, PeerClosed, Failed };

  void Detach();
  // Tries the addresses from nextAddress_ on until one connects or is under way.
  void ConnectToNext();
  void ConnectFinished();
  void Connected();
  void Resolved(HostAddresses addresses);
  void Fail(ConnectResult result);
  void Writable();
  void HandOnArrivals();
  void EndedBy(IoOutcome outcome);
  void ApplyArrivalWakeUps();
  void Later(std::function<void()> event);

  std::unique_ptr<HostLookup> lookup_;  // while RemoteHost is looked up
  QObject context_;  // receiver of the posted events, parent of the connections still closing
  Stage stage_ = Stage::Closed;
  int port_ = 0;
  HostAddresses addresses_;  // those still to try, from nextAddress_ on
  size_t nextAddress_ = 0;
  ConnectResult lastOutcome_ = ConnectResult::Failed;
  UniqueFd fd_;
  std::unique_ptr<QSocketNotifier> readable_;
  std::unique_ptr<QSocketNotifier> writable_;
  PendingBytes unsent_;
  std::vector<uint8_t> inbox_;
  uint64_t generation_ = 0;
  bool reading_ = false;    // the connect result is out, so arrivals may follow
  bool handingOn_ = false;  // an arrival handler is running
  bool arrivalsOnRequest_ = false;
  int flushLimitMs_ = kFlushLimitMs;
};

}  // namespace platform
