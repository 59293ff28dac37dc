/*
 * Builds the leave confirmation, wires its events and carries out the choice. CreateExitForm binds
 * the form's events to the frmExit handlers, which find the dialog again through Program.
 * Form_Load sets the starting pictures and the warning, the mouse handlers swap hover pictures
 * under one shared mark, and the clicks either leave the table or unload the dialog.
 */
#include "app/exit_form.h"

#include "app/leave.h"
#include "app/program.h"
#include "match/match.h"
#include "props/props.h"
#include "resources/waits.h"
#include "rewards/exchange_window.h"
#include "table/animation_controls.h"
#include "table/display/table_animations.h"
#include "table/table.h"
#include "ui/window_backgrounds.h"

namespace app {
namespace {

constexpr int kLeavePicture = 1125;
constexpr int kLeaveHoverPicture = 1126;
constexpr int kStayPicture = 1127;
constexpr int kStayHoverPicture = 1128;

void ShowPicture(Client& c, forms::PictureTarget& target, int id) {
  resources::LoadResPicture(c.pictures, id, "GIF", target);
}

// A note of the dialog: a picture in pixels holding its text.
void PlaceNote(forms::PictureBox& picture, forms::Label& text, double top, const QString& caption) {
  picture.Move(20, top, 300, 24);
  text.Width = 300;
  text.Height = 24;
  text.Caption = caption;
}

}  // namespace

ExitForm::ExitForm(platform::Clock& clock) : Form(clock, forms::kPixelUnits) {
  Caption = QStringLiteral("退出");
  // The form's own size is given in twips while its contents are placed in pixels, so the factor
  // keeps it equal to the 340 by 150 background.
  Width = 340 * forms::kTwipsPerPixel;
  Height = 150 * forms::kTwipsPerPixel;
  SetPictureWhenNeeded([] { return ui::DialogBackground(340, 150); });
  PlaceNote(Image1, Label1, 20, QStringLiteral("您真的要退出吗？"));
  PlaceNote(Image2, Label2, 50, QStringLiteral("游戏正在进行，逃跑会扣分！"));
  PlaceNote(Image3, Label3, 50, QStringLiteral("游戏马上开始，请不要退出，退出会被托管扣分！"));
  // Image2 and Image3 lie on the same spot, 50 pixels down, so only one of them should be visible
  // at a time.
  Image3.Visible = false;
  pbCloseMe.Move(80, 100);
  pbCancel.Move(193, 100);
}

std::unique_ptr<ExitForm> CreateExitForm(Program& c) {
  auto form = std::make_unique<ExitForm>(c.platform().clock);
  // The handlers hold Program by reference, so it must outlive the form.
  form->Load = [&c] { frmExit::Form_Load(c); };
  form->MouseMove = [&c](int, int, double, double) { frmExit::Form_MouseMove(c); };
  form->pbCloseMe.MouseMove = [&c](int, int, double, double) { frmExit::pbCloseMe_MouseMove(c); };
  form->pbCancel.MouseMove = [&c](int, int, double, double) { frmExit::pbCancel_MouseMove(c); };
  form->pbCloseMe.Click = [&c] { frmExit::pbCloseMe_Click(c); };
  form->pbCancel.Click = [&c] { frmExit::pbCancel_Click(c); };
  return form;
}

namespace frmExit {

void Form_Load(Program& c) {
  ExitForm& f = c.frmExit().Get();
  ShowPicture(c, f.pbCloseMe, kLeavePicture);
  f.pbCloseMe.Tag = QStringLiteral("0");
  ShowPicture(c, f.pbCancel, kStayPicture);
  // A watcher gets no warning even while a hand runs.
  f.Image2.Visible = c.table().state.inGame && !c.window.watchMode;
}

void Form_MouseMove(Program& c) {
  ExitForm& f = c.frmExit().Get();
  if (f.pbCloseMe.Tag.value() != u"1") return;
  ShowPicture(c, f.pbCloseMe, kLeavePicture);
  // The mark does not tell which button is hovered, so both get their normal picture back.
  ShowPicture(c, f.pbCancel, kStayPicture);
  f.pbCloseMe.Tag = QStringLiteral("0");
}

void pbCloseMe_MouseMove(Program& c) {
  ExitForm& f = c.frmExit().Get();
  if (f.pbCloseMe.Tag.value() != u"0") return;
  ShowPicture(c, f.pbCloseMe, kLeaveHoverPicture);
  f.pbCloseMe.Tag = QStringLiteral("1");
}

void pbCancel_MouseMove(Program& c) {
  ExitForm& f = c.frmExit().Get();
  // The mark is pbCloseMe's Tag here too; testing pbCancel's own Tag would break the sharing, as
  // nothing here sets it.
  if (f.pbCloseMe.Tag.value() != u"0") return;
  ShowPicture(c, f.pbCancel, kStayHoverPicture);
  f.pbCloseMe.Tag = QStringLiteral("1");
}

void pbCloseMe_Click(Program& c) {
  c.appClosing = true;
  rewards::HideExchangeWindow(c);
  // The plug-in's update comes first and gets a quarter of a second, because LeaveTableForHall
  // later ends the plug-in.
  if (c.props().running()) {
    c.propsPlugin().UpdataMyProp(false);
    resources::WaitSeconds(c.platform().clock, 0.25f);
  }
  // The server hears of the leave while the socket is still open, with the own seat still known.
  ResetSeatsAndLeave(c);
  LeaveTableForHall(c);
  if (c.table().state.lotteryAnimOn) table::StopLotteryAnimation(c.table().animations(), c.table().state);
}

void pbCancel_Click(Program& c) {
  // Unloading rather than hiding lets Form_Load set the pictures, the mark and the warning afresh
  // for the next opening.
  c.frmExit().Unload();
}

}  // namespace frmExit
}  // namespace app
