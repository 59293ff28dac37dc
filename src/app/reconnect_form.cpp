/*
 * Runs the reconnect dialog: a countdown, then repeated attempts, or the way back to the hall.
 * Loading zeroes the counters and starts TimerReconnect, whose countdown ends by hiding the window
 * and starting TimerCount. That timer goes on making attempts behind the hidden window until the
 * session reports that the turn is over.
 */
#include "app/reconnect_form.h"

#include "app/leave.h"
#include "app/program.h"
#include "session/reconnect.h"

namespace app {
namespace {

constexpr double kLayeredAlpha = 200.0 / 255.0;

void ShowSeconds(FrmReconnect& form, int secs) {
  form.lbTime.Caption = QString::number(secs) + QStringLiteral(" 秒后自动重连");
}

}  // namespace

FrmReconnect::FrmReconnect(platform::Clock& clock) : Form(clock) {
  // Sizes and places are in twips, as no kPixelUnits is passed here.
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

std::unique_ptr<FrmReconnect> CreateReconnectForm(Program& c) {
  auto form = std::make_unique<FrmReconnect>(c.platform().clock);
  form->Load = [&c] { frmReconnect::Form_Load(c); };
  form->TimerReconnect.OnTimer = [&c] { frmReconnect::TimerReconnect_Timer(c); };
  form->TimerCount.OnTimer = [&c] { frmReconnect::TimerCount_Timer(c); };
  form->pbReconnect.Click = [&c] { frmReconnect::pbReconnect_Click(c); };
  form->pbCancel.Click = [&c] { frmReconnect::pbCancel_Click(c); };
  return form;
}

void EndReconnectFlow(Program& c) {
  c.data.reconnectFlow = false;
  c.frmReconnect().Unload();
}

namespace frmReconnect {

void Form_Load(Program& c) {
  FrmReconnect& form = c.frmReconnect().Get();
  form.widget()->setWindowOpacity(kLayeredAlpha);
  for (forms::Image* button : {&form.pbReconnect, &form.pbCancel}) {
    button->Stretch = true;
    button->Width = 65 * forms::kTwipsPerPixel;
    button->Height = 30 * forms::kTwipsPerPixel;
  }
  resources::LoadResPicture(c.pictures, 170, "GIF", form.pbReconnect);
  resources::LoadResPicture(c.pictures, 172, "GIF", form.pbCancel);
  c.data.reconnectTries = 0;
  c.data.reconnectSecs = 0;
  ShowSeconds(form, c.data.reconnectSecs);
  form.TimerReconnect.Enabled = true;
  form.TimerCount.Enabled = false;
}

void TimerReconnect_Timer(Program& c) {
  FrmReconnect& form = c.frmReconnect().Get();
  ShowSeconds(form, --c.data.reconnectSecs);
  // Loading sets reconnectSecs to 0, so the first tick makes it -1 and goes straight on to start
  // the attempts; a count of 5 would take five ticks.
  if (c.data.reconnectSecs >= 1) return;
  form.TimerReconnect.Enabled = false;
  c.data.reconnectSecs = 0;
  ShowSeconds(form, 0);
  form.TimerCount.Enabled = true;
  form.Hide();
}

void TimerCount_Timer(Program& c) {
  // Any result but Over keeps TimerCount running, so the next attempt comes at its next tick.
  if (session::NextReconnectAttempt(c.session) != session::ReconnectTurn::Over) return;
  c.frmReconnect().Get().TimerCount.Enabled = false;
  c.frmReconnect().Unload();
}

void pbReconnect_Click(Program& c) {
  // Makes an attempt at once by the timer's own path, so Over unloads the window here too.
  TimerCount_Timer(c);
}

void pbCancel_Click(Program& c) {
  // Unloaded first, so its timers start no attempt while the table is being cleared.
  c.frmReconnect().Unload();
  LeaveTableForHall(c);
}

}  // namespace frmReconnect
}  // namespace app
