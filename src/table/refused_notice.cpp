/*
 * Builds the notice for a refused play as a small window of fixed size. The factory wires the load
 * step, which centres it on the table, and the close click, which only hides it, so the same form
 * can be shown again.
 */
#include "table/refused_notice.h"

#include "app/client.h"

namespace table {
namespace {

constexpr double kWidth = 178;
constexpr double kHeight = 63;
constexpr double kCloseSide = 18;
constexpr double kCloseMargin = 4;

// The notice lies over the middle of the table window when it loads, and keeps its place after.
void ChuPai_Form_Load(Client& c, ChuPaiForm& f) {
  const mainwindow::MainForm& table = c.mainForm();
  f.Left = table.Left + (table.Width - f.Width) / 2;
  f.Top = table.Top + (table.Height - f.Height) / 2;
  f.widget()->setWindowFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace

ChuPaiForm::ChuPaiForm(platform::Clock& clock) : Form(clock) {
  Caption = QStringLiteral("出牌非法");
  Width = kWidth * forms::kTwipsPerPixel;
  Height = kHeight * forms::kTwipsPerPixel;
  // The left edge is 178 - 18 - 4 = 156 pixels, which leaves the same margin of 4 at the right as
  // at the top.
  Image1.Move((kWidth - kCloseSide - kCloseMargin) * forms::kTwipsPerPixel,
              kCloseMargin * forms::kTwipsPerPixel, kCloseSide * forms::kTwipsPerPixel,
              kCloseSide * forms::kTwipsPerPixel);
}

std::unique_ptr<ChuPaiForm> CreateChuPaiForm(Client& c) {
  auto form = std::make_unique<ChuPaiForm>(c.platform().clock);
  ChuPaiForm& f = *form;
  // The form keeps its address when the unique_ptr is returned, so the captured reference stays
  // valid as long as the form lives.
  form->Load = [&c, &f] { ChuPai_Form_Load(c, f); };
  form->Image1.Click = [&f] { f.Visible = false; };
  return form;
}

void ShowRefusedNotice(Client& c, bool toFront) {
  ChuPaiForm& notice = c.ChuPai().Get();
  notice.Visible = true;
  if (toFront) notice.ZOrder(0);
}

void HideRefusedNotice(Client& c) {
  if (ChuPaiForm* notice = c.ChuPai().IfLoaded()) notice->Visible = false;
}

}  // namespace table
