#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/clock.h"

namespace session {

struct Session;

// The bound of one connection attempt. A server in reach answers a connect within a second; 10 s
// still covers two lost SYNs and, through a proxy, the proxy's own connect to the server.
inline constexpr std::uint32_t kConnectWaitMs = 10000;

// The wait for the game connection to stand, by the login step (until Winsock1 connects) or by
// ConnectViaProxy (until the tunnel through the proxy is up). It does not block: the attempt's
// outcome ends it, or its time-out, which then calls the given handler.
class ConnectWait {
 public:
  enum class Purpose { Login, Proxy };

  explicit ConnectWait(platform::Clock& clock) : clock_(clock) {}
  ConnectWait(const ConnectWait&) = delete;
  ConnectWait& operator=(const ConnectWait&) = delete;
  ~ConnectWait() { Stop(); }

  // How long an attempt may take; settable so that tests need not wait.
  std::uint32_t timeoutMs = kConnectWaitMs;

  // Starts the wait anew for purpose; onTimeout runs once when timeoutMs pass without Stop().
  void Start(Purpose purpose, std::function<void()> onTimeout);
  void Stop();
  // The purpose of the running wait, if one runs.
  std::optional<Purpose> Pending() const { return purpose_; }

 private:
  platform::Clock& clock_;
  std::optional<platform::TimerId> timer_;
  std::optional<Purpose> purpose_;
};

// Closes the socket on purpose: a wait for its connect ends without a failure.
void CloseConnection(Session& s);
// A connect that failed, was refused or timed out: the socket is closed and the pending login
// dropped. Inside the reconnect flow the next attempt follows; at any other login the notice takes
// the place of the connecting line in the system message list, and the client waits for the hall
// to ask for a connection.
void ConnectFailed(Session& s);
// The wait ran out: the connect failed, unless the socket was closed on purpose meanwhile (a leave),
// which ends the attempt without a failure.
void ConnectTimedOut(Session& s);

}  // namespace session
