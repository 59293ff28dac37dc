/*
 * Builds and runs the notice that offers leaving the table or staying at it. The factory wires the
 * events, loading sets the opacity and the button pictures, and the buttons end in
 * LeaveTableForHall or in a session that is no longer watched. The handlers fetch the form from
 * its holder in the Program instead of keeping a pointer, since unloading ends it.
 */
#include "app/other_exit_form.h"

#include "app/leave.h"
#include "app/program.h"
#include "table/table.h"
#include "ui/window_backgrounds.h"
#include "ui/window_placement.h"

namespace app {
namespace {

// The notice is translucent, like the reconnect dialog.
constexpr double kOpacity = 200.0 / 255.0;
constexpr int kNoticeLeavePicture = 1125;
constexpr int kNoticeStayPicture = 1127;

void SizeButton(Client& c, forms::Image& button, int picture) {
  button.Stretch = true;
  resources::LoadResPicture(c.pictures, picture, "GIF", button);
  button.Width = 70;
  button.Height = 30;
}

}  // namespace

OtherExitForm::OtherExitForm(platform::Clock& clock) : Form(clock, forms::kPixelUnits) {
  Caption = QStringLiteral("退出");
  // The form's size is in twips, the controls' places in pixels because of kPixelUnits. With
  // buttons 70 wide, imgOK spans 70 to 140 and imgCancel 180 to 250, which leaves 70 free on both
  // sides of the 320.
  Width = 320 * forms::kTwipsPerPixel;
  Height = 130 * forms::kTwipsPerPixel;
  SetPictureWhenNeeded([] { return ui::DialogBackground(320, 130); });
  Label1.Move(20, 20, 280, 40);
  imgOK.Move(70, 80);
  imgCancel.Move(180, 80);
}

std::unique_ptr<OtherExitForm> CreateOtherExitForm(Program& c) {
  auto form = std::make_unique<OtherExitForm>(c.platform().clock);
  // Form_Load calls Get, so it is left to the Load event: while this factory runs, the holder does
  // not have the form yet.
  form->Load = [&c] { frmOtherExit::Form_Load(c); };
  form->imgOK.Click = [&c] { frmOtherExit::imgOK_Click(c); };
  form->imgCancel.Click = [&c] { frmOtherExit::imgCancel_Click(c); };
  return form;
}

void ShowOtherExitOverTable(Program& c) {
  mainwindow::MainForm& table = c.mainForm();
  OtherExitForm& f = c.frmOtherExit().Get();
  ui::PlaceAtHalfSum(table, table.Pic1, f);
  f.Show();
}

namespace frmOtherExit {

void Form_Load(Program& c) {
  OtherExitForm& f = c.frmOtherExit().Get();
  f.widget()->setWindowOpacity(kOpacity);
  SizeButton(c, f.imgOK, kNoticeLeavePicture);
  SizeButton(c, f.imgCancel, kNoticeStayPicture);
}

void imgOK_Click(Program& c) {
  LeaveTableForHall(c);
}

void imgCancel_Click(Program& c) {
  c.table().state.inGame = false;
  c.data.sessionUp = false;  // the watchdog stops watching, so a later drop starts no reconnect
  c.frmOtherExit().Unload();
}

}  // namespace frmOtherExit
}  // namespace app
