/*
 * Runs the emoticon picker: a window with pages of animated cells, two page buttons with hover
 * pictures, and the sending of a clicked emoticon. The emoticon button opens it through TurnTo,
 * which keeps the cells, page number, buttons and EmoticonPage in step. A cell click works out the
 * emoticon id from EmoticonPage and the cell index, so that field must match the page on show.
 * Sending shares the private prefix, the target seat and the animation count in ChatState with the
 * other chat code.
 */
#include "chat/emoticon_picker.h"

#include <QPainter>

#include "client/client.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/chat_line.h"
#include "chat/emoticon_players.h"
#include "chat/emoticons.h"
#include "chat/notices.h"
#include "chat/quick_phrases.h"
#include "chat/talk_window.h"
#include "platform/text/leading_number.h"
#include "protocol/chat_messages.h"
#include "resources/picture_loader.h"
#include "table/table.h"
#include "ui/window_backgrounds.h"

namespace chat {
namespace {

constexpr int kCells = 8;
constexpr int kLastPage = 3;
// The twip and pixel sizes describe the same window at 15 twips a pixel: 5235 / 15 = 349 and 3225
// / 15 = 215. Change them together, or the background no longer fits.
constexpr double kPickerWidthTwips = 5235;
constexpr double kPickerHeightTwips = 3225;
constexpr int kPickerWidthPixels = 349;
constexpr int kPickerHeightPixels = 215;
constexpr int kHeaderPixels = 36;
constexpr int kCostTextLeft = 10;
const QColor kCellFrame(0xb0, 0x90, 0x48);
constexpr double kCellWidth = 1050;
constexpr double kCellHeight = 1080;
// Two rows of four: cell % 4 picks the left and cell / 4 the top, so cell 6 stands at 2700, 1905.
constexpr std::array<double, 2> kCellTops{660, 1905};
constexpr std::array<double, 4> kCellLefts{285, 1485, 2700, 3900};
constexpr int kStretchBoth = 2;

constexpr int kPreviousNormal = 1092;
constexpr int kPreviousHover = 1094;
constexpr int kPreviousGrey = 1095;
constexpr int kNextNormal = 1096;
constexpr int kNextHover = 1098;
constexpr int kNextGrey = 1099;
constexpr int kEmoticonButtonHover = 993;

constexpr std::int64_t kLeastGold = 1000;
constexpr std::uint32_t kEmoticonGapMs = 7000;
constexpr double kOwnLeft = 510;
constexpr double kOwnTop = 441;
const QString kTooLittleGold = QStringLiteral("您的金币低于1000，不能发送表情!");
const QString kCostText = QStringLiteral("使用一次动态表情，扣除50金币");

BiaoqingForm& Picker(Client& c) {
  return c.chat().frmBiaoqing().Get();
}

void BlankCells(BiaoqingForm& f) {
  for (auto& cell : f.ucAni_DBQ) cell->AnimatedGIF = QByteArray();
}

// The cells of the page from the first emoticon on; cells past the last emoticon stay blank.
void LoadPage(BiaoqingForm& f, int page) {
  for (int cell = 0; cell < kCells; ++cell) {
    // Ids run on across the pages: page 3 starts at 2 * 8 + 0 + 1 = 17, and its cells from index 2
    // on give 19 and above, which are no emoticons.
    const int id = (page - 1) * kCells + cell + 1;
    if (IsEmoticonId(id)) f.ucAni_DBQ[cell]->LoadAnimatedGIF_Array(resources::LoadResData(kEmoticonPictureBase + id, "GIF"));
  }
}

void SetButton(Client& c, forms::Image& button, bool enabled, int picture) {
  button.Enabled = enabled;
  resources::LoadResPicture(c.pictures, picture, "GIF", button);
}

// A page change: the cells blank, the page's emoticons load, the number and buttons follow.
void TurnTo(Client& c, int page) {
  BiaoqingForm& f = Picker(c);
  // LoadPage skips cells without an emoticon, so without this step page 3 would still show
  // emoticons of the page before in its last six cells.
  BlankCells(f);
  LoadPage(f, page);
  c.chat().state.EmoticonPage = static_cast<std::int16_t>(page);
  f.Lbl_Dcp.Caption = QString::number(page);
  SetButton(c, f.Cmd_Dpp, page > 1, page > 1 ? kPreviousNormal : kPreviousGrey);
  SetButton(c, f.Cmd_Dnp, page < kLastPage, page < kLastPage ? kNextNormal : kNextGrey);
}

// Tag "0" means the normal picture and "1" the hover picture. Testing it loads the picture once
// per hover instead of on every mouse move, and a disabled button keeps its grey picture.
void Hover(Client& c, forms::Image& button, int picture) {
  if (!button.Enabled || button.Tag.value() != QStringLiteral("0")) return;
  button.Tag = QStringLiteral("1");
  resources::LoadResPicture(c.pictures, picture, "GIF", button);
}

void Unhover(Client& c, forms::Image& button, int picture) {
  if (!button.Enabled || button.Tag.value() != QStringLiteral("1")) return;
  button.Tag = QStringLiteral("0");
  resources::LoadResPicture(c.pictures, picture, "GIF", button);
}

// Accepts null, so a window that is not loaded can be passed straight from IfLoaded.
void HideIfShown(forms::Form* window) {
  if (window && window->Visible) window->Hide();
}

// The panel: the cost text left in the header, clear of the page buttons, and a frame round each
// cell.
QPixmap PanelPicture() {
  QPixmap panel = ui::PanelBackground(kPickerWidthPixels, kPickerHeightPixels, kHeaderPixels, QString());
  ui::PaintPanelLabel(panel, kCostTextLeft, 0, kHeaderPixels, kCostText);
  QPainter p(&panel);
  p.setPen(QPen(kCellFrame, 1));
  for (int cell = 0; cell < kCells; ++cell) {
    // The cells are measured in twips but painted in pixels. Cell 0 becomes 70 by 72 pixels at 19,
    // 44; its frame is drawn 2 pixels further out on each side, so the player does not cover it.
    const QRectF frame(kCellLefts[cell % 4] / forms::kTwipsPerPixel, kCellTops[cell / 4] / forms::kTwipsPerPixel,
                       kCellWidth / forms::kTwipsPerPixel, kCellHeight / forms::kTwipsPerPixel);
    p.drawRoundedRect(frame.adjusted(-2, -2, 2, 2), 4, 4);
  }
  return panel;
}

}  // namespace

BiaoqingForm::BiaoqingForm(platform::Clock& clock, platform::HttpClient& http) : Form(clock) {
  Picture = PanelPicture();
  for (auto& cell : ucAni_DBQ) cell = std::make_unique<controls::ucAniGIF>(*this, http);
  // Hover acts just on a Tag of "0", so the buttons need this value before the first mouse move.
  Cmd_Dpp.Tag = QStringLiteral("0");
  Cmd_Dnp.Tag = QStringLiteral("0");
}

std::unique_ptr<BiaoqingForm> CreateBiaoqingForm(Client& c) {
  auto form = std::make_unique<BiaoqingForm>(c.platform().clock, c.downloads.emoticons);
  form->Load = [&c] { frmBiaoqing::Form_Load(c); };
  for (int cell = 0; cell < kCells; ++cell) {
    // cell is captured by value, since a reference would dangle after the loop. The client is held
    // by reference and must outlive the form.
    form->ucAni_DBQ[cell]->Click = [&c, cell] { frmBiaoqing::ucAni_DBQ_Click(c, cell); };
  }
  form->Cmd_Dnp.Click = [&c] { frmBiaoqing::Cmd_Dnp_Click(c); };
  form->Cmd_Dpp.Click = [&c] { frmBiaoqing::Cmd_Dpp_Click(c); };
  form->Cmd_Dnp.MouseMove = [&c](int, int, double, double) { frmBiaoqing::Cmd_Dnp_MouseMove(c); };
  form->Cmd_Dpp.MouseMove = [&c](int, int, double, double) { frmBiaoqing::Cmd_Dpp_MouseMove(c); };
  // A hover ends when the pointer moves over the panel itself; no leave handler is set on the
  // buttons here.
  form->MouseMove = [&c](int, int, double, double) { frmBiaoqing::Pic_dynamicBQ_MouseMove(c); };
  return form;
}

namespace frmBiaoqing {

void Form_Load(Client& c) {
  BiaoqingForm& f = Picker(c);
  f.Width = kPickerWidthTwips;
  f.Height = kPickerHeightTwips;
  for (int cell = 0; cell < kCells; ++cell) {
    controls::ucAniGIF& player = *f.ucAni_DBQ[cell];
    player.Move(kCellLefts[cell % 4], kCellTops[cell / 4], kCellWidth, kCellHeight);
    player.Stretch = kStretchBoth;
    player.Visible = true;
  }
  f.Lbl_Dcp.Move(4200, 270, 255, 255);
  f.Lbl_Dcp.SetFont(QStringLiteral("宋体"), 10.5);
  f.Lbl_Dcp.ForeColor = forms::RGB(0xf4, 0xec, 0xd8);  // light on the brown header
  f.Cmd_Dpp.Move(3690, 225, 495, 300);
  f.Cmd_Dnp.Move(4470, 225, 495, 300);
  resources::LoadResPicture(c.pictures, kPreviousGrey, "GIF", f.Cmd_Dpp);
  resources::LoadResPicture(c.pictures, kNextNormal, "GIF", f.Cmd_Dnp);
  // The cells are new and still blank, so the page loads without BlankCells. The grey picture
  // above and the disabled previous button below match page 1.
  LoadPage(f, 1);
  for (auto& cell : f.ucAni_DBQ) cell->loops = 1;
  c.chat().state.EmoticonPage = 1;
  f.Lbl_Dcp.Caption = QStringLiteral("1");
  f.Cmd_Dpp.Enabled = false;
}

void Cmd_Dnp_Click(Client& c) {
  const int page = c.chat().state.EmoticonPage;
  // This bound and the one in Cmd_Dpp_Click keep EmoticonPage within 1..3 whatever the state of
  // the buttons.
  if (page < kLastPage) TurnTo(c, page + 1);
}

void Cmd_Dpp_Click(Client& c) {
  const int page = c.chat().state.EmoticonPage;
  if (page > 1) TurnTo(c, page - 1);
}

void Cmd_Dpp_MouseMove(Client& c) {
  Hover(c, Picker(c).Cmd_Dpp, kPreviousHover);
}

void Cmd_Dnp_MouseMove(Client& c) {
  Hover(c, Picker(c).Cmd_Dnp, kNextHover);
}

void Pic_dynamicBQ_MouseMove(Client& c) {
  BiaoqingForm& f = Picker(c);
  Unhover(c, f.Cmd_Dnp, kNextNormal);
  Unhover(c, f.Cmd_Dpp, kPreviousNormal);
}

void ucAni_DBQ_Click(Client& c, int Index) {
  ChatState& s = c.chat().state;
  // Exactly 1000 is refused and 1001 is enough. The test stands before the time gate, so a refused
  // click does not start the 7-second wait.
  if (c.table().state.Detail[0].gold <= kLeastGold) {
    QString notice = kTooLittleGold;
    ShowSysMsg(c, notice);
    return;
  }
  const std::uint32_t now = c.platform().clock.Ticks();
  // 0 stands for no earlier emoticon. The unsigned subtraction stays right when the tick counter
  // wraps: from 0xFFFFFF00 to 0x00000100 is 512 ms.
  if (s.DBQ_click_time != 0 && now - s.DBQ_click_time < kEmoticonGapMs) return;
  s.DBQ_click_time = now;
  // Must number the cells as LoadPage does: page 2, index 3 gives 8 + 3 + 1 = 12.
  const int id = (s.EmoticonPage - 1) * kCells + Index + 1;
  if (!IsEmoticonId(id)) return;

  // Privacy and target are settled before the prefix is cleared; afterwards PrefixStandsIn would
  // be false and the target 0.
  const bool isPrivate = PrefixStandsIn(c.chat().controls().Chat.Text, s.chatPrefix);
  const std::uint8_t target = isPrivate ? s.chatTargetSeat : 0;
  s.chatPrefix.clear();
  // One NUL character: not an empty line, which the sender would drop, yet an empty text.
  c.SetChatText(QString(QChar(0)));

  const ui::WindowFlags& w = c.window;
  controls::ucAniGIF& own = *c.chat().emoticons().ucAni_BBQS[0];
  own.Move(kOwnLeft * w.ScaleX, kOwnTop * w.ScaleY, kEmoticonSide * w.ScaleX, kEmoticonSide * w.ScaleY);
  // The own animation starts here at once. ShowOwnLine, which handles the own line when received,
  // writes text and the cost notice but plays nothing.
  PlayEmoticon(own, id);
  SeatEmoticonStarted(s);

  c.SendCommandRecord(
      protocol::MakeEmoticonRecord(c.table().state.Seats[0].SeatBit, target, static_cast<std::int16_t>(id)));
  Picker(c).Hide();
}

}  // namespace frmBiaoqing

void imgword1_Click(Client& c) {
  HideIfShown(c.chat().Talk().IfLoaded());
  HideIfShown(c.chat().huifu().IfLoaded());
  BiaoqingForm& f = Picker(c);
  // Done before the visibility test, so closing the picker also drops its animations.
  BlankCells(f);
  if (f.Visible) {
    f.Hide();
    return;
  }
  const forms::Form& table = c.tableWindow();
  const forms::PictureBox& surface = c.tableSurface();
  // The table window's Left and Top are added because the picker is a window of its own. The small
  // layout (ScaleX below 1) takes its vertical offset from the window's height, the large one from
  // the surface's.
  const double L = table.Left;
  const double T = table.Top;
  if (c.window.ScaleX < 1) {
    f.Top = surface.Top + T + 0.53 * table.Height;
    f.Left = surface.Left + L + 0.27 * table.Width;
  } else {
    f.Top = surface.Top + T + 0.573 * surface.Height;
    f.Left = L + 0.3 * table.Width;
  }
  f.Show();
  TurnTo(c, 1);
  // Replaces the single play set by Form_Load. It comes after Show and TurnTo, so a Form_Load run
  // on the way cannot set the loops back to 1.
  for (auto& cell : f.ucAni_DBQ) cell->loops = 0;
}

void imgword1_MouseMove(Client& c) {
  forms::Image& button = c.chat().controls().imgword1;
  // PlaceChatIcons starts the Tag at "0"; once it is "1", further mouse moves do not load the
  // picture again.
  if (platform::text::LeadingNumber(button.Tag) != 0) return;
  resources::LoadResPicture(c.pictures, kEmoticonButtonHover, "GIF", button);
  button.Tag = QStringLiteral("1");
}

}  // namespace chat
