#include "session/connect_wait.h"

#include <utility>

#include "session/session.h"

namespace session {

void ConnectWait::Start(Purpose purpose, std::function<void()> onTimeout) {
  Stop();
  purpose_ = purpose;
  timer_ = clock_.StartTimer(timeoutMs, [this, onTimeout = std::move(onTimeout)] {
    const auto handler = onTimeout;  // Stop() destroys this callback
    Stop();
    handler();
  });
}

void ConnectWait::Stop() {
  if (timer_) clock_.StopTimer(*timer_);
  timer_.reset();
  purpose_.reset();
}

void CloseConnection(Session& s) {
  s.connectWait.Stop();
  // What came before the close is received, as if it had been taken as it came.
  s.socket.TakeArrivals();
  s.socket.Close();
}

void ConnectFailed(Session& s) {
  CloseConnection(s);
  s.data.loginPending = false;
  // Inside the reconnect flow the next attempt follows.
  if (s.data.reconnectFlow) return;
  // The list shows one line: added below the connecting line, the notice would stay out of view.
  s.events.ClearSystemLines(0);
  s.events.SystemLine(0, QStringLiteral("连接服务器失败，请检查您的网络！"));
}

void ConnectTimedOut(Session& s) {
  if (s.socket.State() == platform::kSocketClosed) return;
  ConnectFailed(s);
}

}  // namespace session
