#include "app/reconnect_form.h"

#include "app/client.h"
#include "session/reconnect.h"

namespace app {

FrmReconnect::FrmReconnect(platform::Clock& clock) : Form(clock) {
  Width = 4500;
  Height = 2250;
  TimerReconnect.Enabled = false;
  TimerReconnect.Interval = 1;
  TimerCount.Enabled = false;
  TimerCount.Interval = 3000;
  lbReconnect.Caption = QStringLiteral("发现网络断开，需要重连吗？");
  lbReconnect.Move(450, 450, 3600, 300);
  lbTime.Caption = QStringLiteral("30 秒后自动重连");
  lbTime.Move(450, 900, 3600, 300);
  pbReconnect.Move(900, 1500);
  pbCancel.Move(2625, 1500);
}

std::unique_ptr<FrmReconnect> CreateReconnectForm(Client& c) {
  auto form = std::make_unique<FrmReconnect>(c.platform().clock);
  form->Load = [&c] { session::frmReconnect::Form_Load(c); };
  form->TimerReconnect.OnTimer = [&c] { session::frmReconnect::TimerReconnect_Timer(c); };
  form->TimerCount.OnTimer = [&c] { session::frmReconnect::TimerCount_Timer(c); };
  form->pbReconnect.Click = [&c] { session::frmReconnect::pbReconnect_Click(c); };
  form->pbCancel.Click = [&c] { session::frmReconnect::pbCancel_Click(c); };
  return form;
}

}  // namespace app
