/*
 * Keeps one small topmost notice with a fixed text. Loading centres it over the table window;
 * after that it is hidden and shown again without being rebuilt, so Form_Load does not run for
 * each refusal. Showing goes through Get, hiding through IfLoaded.
 */
#include "table/display/refused_play_notice.h"

#include <QWidget>

#include "client/client.h"
#include "resources/picture_loader.h"
#include "table/table.h"
#include "ui/window_backgrounds.h"
#include "ui/window_placement.h"

namespace table {
namespace {

constexpr int kNoticeWidth = 178;
constexpr int kNoticeHeight = 63;
constexpr int kCloseSide = 18;
constexpr int kNoticeClosePicture = 1107;

}  // namespace

ChuPaiForm::ChuPaiForm(platform::Clock& clock) : Form(clock, forms::kPixelUnits) {
  Caption = QStringLiteral("出牌非法");
  Width = kNoticeWidth * forms::kTwipsPerPixel;
  Height = kNoticeHeight * forms::kTwipsPerPixel;
  // Its own border and close button, as the window system draws none.
  SetPictureDrawn({kNoticeWidth, kNoticeHeight}, ui::PanelDrawing(kNoticeWidth, kNoticeHeight, 0, QString()));
  notice.Move(10, 22, kNoticeWidth - 20, 24);
  notice.Caption = QStringLiteral("出牌非法");
  notice.ForeColor = forms::RGB(255, 255, 255);
  Image1.Stretch = true;
  Image1.Picture = resources::DecodeResPicture(kNoticeClosePicture, "GIF");
  // Left is 178 - 18 - 4 = 156, which leaves a margin of 4 at the right, the same as at the top.
  Image1.Move(kNoticeWidth - kCloseSide - 4, 4, kCloseSide, kCloseSide);
}

std::unique_ptr<ChuPaiForm> CreateChuPaiForm(Client& c) {
  auto form = std::make_unique<ChuPaiForm>(c.platform().clock);
  form->Load = [&c] { ChuPai::Form_Load(c); };
  form->Image1.Click = [&c] { ChuPai::Image1_Click(c); };
  return form;
}

void ShowRefusedPlayNotice(Client& c, bool toFront) {
  ChuPaiForm& notice = c.table().ChuPai().Get();
  notice.Show();
  if (toFront) notice.ZOrder(0);
}

void HideRefusedPlayNotice(Client& c) {
  if (ChuPaiForm* notice = c.table().ChuPai().IfLoaded()) notice->Hide();
}

namespace ChuPai {

void Form_Load(Client& c) {
  ChuPaiForm& f = c.table().ChuPai().Get();
  f.MakeTopmost();
  // Centring belongs to loading, so a later show does not follow a table window that has moved
  // since.
  ui::CentreOnTable(c.tableWindow(), f);
  f.Show();
}

void Image1_Click(Client& c) {
  // Hides rather than unloads, which keeps the form and its position for the next refusal.
  c.table().ChuPai().Get().Hide();
}

}  // namespace ChuPai
}  // namespace table
