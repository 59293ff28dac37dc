#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// State numbers of the old socket control, which the session compares against.
enum SocketState : int {
  kSocketClosed = 0,
  kSocketOpen = 1,
  kSocketListening = 2,
  kSocketConnectionPending = 3,
  kSocketResolvingHost = 4,
  kSocketHostResolved = 5,
  kSocketConnecting = 6,
  kSocketConnected = 7,
  kSocketClosing = 8,
  kSocketError = 9,
};

enum class ConnectResult { Connected, Refused, Failed };

// The one TCP client of the session. Events are callbacks that fire from the event loop only: never
// inside Connect(), Close() or SendData(), and never after Close() for what came before it.
class Socket {
 public:
  virtual ~Socket() = default;

  // Where Connect() goes. The port must be 1..65535, else the connect fails.
  std::string RemoteHost;
  int RemotePort = 0;

  // Bytes arrived; bytesTotal is everything GetData() would return now.
  std::function<void(int bytesTotal)> onDataArrival;
  // The peer closed the connection. The state stays kSocketClosing until Close().
  std::function<void()> onClose;
  // The outcome of a Connect(): connected (state 7) or failed (state 9).
  std::function<void(ConnectResult)> onConnectResult;

  // Drops any connection it has and starts a new one to RemoteHost:RemotePort.
  virtual void Connect() = 0;
  // Ends the connection (bytes already sent still go out) and forgets unread bytes; state 0.
  virtual void Close() = 0;
  virtual int State() const = 0;
  // Queues the bytes for sending; false when not connected.
  virtual bool SendData(std::span<const uint8_t> bytes) = 0;
  // Takes every byte that has arrived and not been taken yet.
  virtual std::vector<uint8_t> GetData() = 0;

  // While on, bytes that reach the connection wake nothing: they wait there for TakeArrivals(),
  // for an owner that reads only at its own steps. A close or failure still reports at once, and a
  // burst too large to wait is handed on as it comes.
  virtual void SetArrivalsTakenOnRequest(bool on) = 0;
  // Fires DataArrival, inside this call, for bytes that waited; nothing when none did.
  virtual void TakeArrivals() = 0;
};

}  // namespace platform
