#include "session/connect_wait.h"

#include <utility>

#include "app/client.h"
#include "session/reconnect.h"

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

void ConnectFailed(Client& c) {
  c.connectWait().Stop();
  c.mainForm().Winsock1.Close();
  c.data.loginPending = false;
  if (InReconnectFlow(c)) return;
  c.mainForm().chat.Sysmsg[0].AddItem(QStringLiteral("连接服务器失败，请检查您的网络！"));
}

void ConnectTimedOut(Client& c) {
  if (c.mainForm().Winsock1.State() == platform::kSocketClosed) return;
  ConnectFailed(c);
}

}  // namespace session
