/*
 * Shows twenty goods with their jade prices, eight cells a page, and opens the site's pages for
 * the exchange and for membership; no exchange is made here. CreateExchangeForm wires the form's
 * events to the functions of exchangeFrm, which find the form again through Exchange and keep the
 * current page and the drag in its fields. Form_Load lays out the cells and ends in
 * ShowExchangePage, which the paging buttons call as well.
 */
#include "rewards/exchange_window.h"

#include <QPainter>
#include <array>

#include "client/client.h"
#include "rewards/button_pictures.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "rewards/site_pages.h"
#include "ui/window_backgrounds.h"

namespace rewards {
namespace {

// One pixel is 15 twips: 7800 / 15 = 520 and 7260 / 15 = 484. Change these together with the pixel
// sizes below, or the background no longer fits the form.
constexpr double kExchangeWidthTwips = 7800;
constexpr double kExchangeHeightTwips = 7260;
constexpr int kExchangeWidthPixels = 520;
constexpr int kExchangeHeightPixels = 484;
constexpr int kExchangeTitlePixels = 34;
constexpr int kCells = 8;
constexpr int kLastIndex = 19;
// Twenty goods give 19 / 8 + 1 = 3 pages. Dividing the last index rather than the count keeps a
// full last page from adding an empty one: 24 goods give 23 / 8 + 1, still 3.
constexpr int kPageCount = kLastIndex / kCells + 1;
constexpr double kFrameSize = 1530;  // the frame picture, 102 pixels
constexpr double kFirstTop = 1020;
constexpr double kFirstLeft = 525;
// Room below a frame for the name (270), a space of 30 and the price (480): 780 of the 825.
constexpr double kRowGap = 825;
constexpr double kColumnGap = 210;
constexpr double kButtonSide = 450;
constexpr double kButtonBottom = 600;

constexpr int kScrollPicture = 1100;  // 1101 over pageDown, 1102 over pageUp
// The hover picture of each of these three buttons is the next number: 919, 911 and 1031.
constexpr int kExchangeClosePicture = 918;
constexpr int kBuyVipPicture = 910;
constexpr int kExchangeButtonPicture = 1030;
// One picture for each catalogue entry in table order, 1072 for entry 0 to 1091 for entry 19, so
// reordering the table means renumbering pictures.
constexpr int kGoodsPictures = 1072;
constexpr int kJadeButtonHover = 949;

struct ExchangeItem {
  const char* name;
  const char* price;
  const char* third = nullptr;
};

// What the site exchanges jade for, in page order.
constexpr std::array<ExchangeItem, kLastIndex + 1> kCatalogue{{
    {"手机话费-10元", "翡翠20000个"},
    {"手机话费-10元", "翡翠200个", "1张手机充值卡10元"},
    {"平板电脑", "翡翠578000个"},
    {"智能手机", "翡翠918000个"},
    {"液晶电视", "翡翠7376000个"},
    {"家用电器套装", "翡翠6000000个"},
    {"家居用品礼包", "翡翠2000000个"},
    {"游戏点卡-10元", "翡翠20000个"},
    {"手机话费-20元", "翡翠40000个"},
    {"手机话费-30元", "翡翠60000个"},
    {"手机话费-50元", "翡翠100000个"},
    {"游戏点卡-15元", "翡翠30000个"},
    {"游戏点卡-30元", "翡翠60000个"},
    {"零食礼盒", "翡翠276000个"},
    {"电热水壶", "翡翠476000个"},
    {"家用电话机", "翡翠276000个"},
    {"保温杯", "翡翠178000个"},
    {"U盘-4G", "翡翠94000个"},
    {"U盘-8G", "翡翠118000个"},
    {"U盘-16G", "翡翠138000个"},
}};

ExchangeForm& Exchange(Client& c) {
  return c.rewards().exchangeFrm().Get();
}

// A frame for a goods picture, the size of the cell.
QPixmap CellFrame() {
  QPixmap frame(102, 102);
  frame.fill(QColor(0x30, 0x22, 0x12));
  QPainter p(&frame);
  p.setPen(QPen(QColor(0xb0, 0x90, 0x48), 2));
  p.drawRoundedRect(QRectF(1, 1, 100, 100), 6, 6);
  return frame;
}

// A label whose caption is centred on the point it was given.
void CentreCaption(forms::Label& label) {
  label.label()->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

}  // namespace

ExchangeForm::ExchangeForm(platform::Clock& clock) : Form(clock) {
  widget()->setWindowFlag(Qt::Tool);
  Caption = QStringLiteral("翡翠兑换");
  Picture = ui::PanelBackground(kExchangeWidthPixels, kExchangeHeightPixels, kExchangeTitlePixels, Caption);
  // Form_Load gives the cells it loads neither a frame picture nor Stretch, so element 0 is the
  // one place where both are set.
  imglist[0].Picture = CellFrame();
  imglist[0].Stretch = true;
  exchangelist[0].Stretch = true;
  page.SetFont(QStringLiteral("宋体"), 15, true);
  page.ForeColor = forms::RGB(0xff, 0xff, 0xff);
  page.AutoSize = true;
  Image_close.Move(7320, 120, 315, 315);
  Label_close.Move(120, 120, 2535, 375);
}

// The handlers capture the client by reference, so it must outlive the form. Only the form's own
// MouseDown and MouseMove pass X and Y on, for the drag.
std::unique_ptr<ExchangeForm> CreateExchangeForm(Client& c) {
  namespace x = exchangeFrm;
  auto form = std::make_unique<ExchangeForm>(c.platform().clock);
  form->Load = [&c] { x::Form_Load(c); };
  form->pageDown.Click = [&c] { x::pageDown_Click(c); };
  form->pageUp.Click = [&c] { x::pageUp_Click(c); };
  form->pageDown.MouseMove = [&c](int, int, double, double) { x::pageDown_MouseMove(c); };
  form->pageUp.MouseMove = [&c](int, int, double, double) { x::pageUp_MouseMove(c); };
  form->scroll.MouseMove = [&c](int, int, double, double) { x::scroll_MouseMove(c); };
  form->Image_close.MouseMove = [&c](int, int, double, double) { x::Image_close_MouseMove(c); };
  form->Image_close.Click = [&c] { x::Close(c); };
  form->Label_close.Click = [&c] { x::Close(c); };
  form->img_buyvip.MouseDown = [&c](int, int, double, double) { x::img_buyvip_MouseDown(c); };
  form->img_buyvip.MouseMove = [&c](int, int, double, double) { x::img_buyvip_MouseMove(c); };
  form->img_buyvip.MouseUp = [&c](int, int, double, double) { x::img_buyvip_MouseUp(c); };
  form->exchange.MouseDown = [&c](int, int, double, double) { x::exchange_MouseDown(c); };
  form->exchange.MouseMove = [&c](int, int, double, double) { x::exchange_MouseMove(c); };
  form->exchange.MouseUp = [&c](int, int, double, double) { x::exchange_MouseUp(c); };
  form->MouseDown = [&c](int, int, double X, double Y) { x::Form_MouseDown(c, X, Y); };
  form->MouseMove = [&c](int, int, double X, double Y) { x::Form_MouseMove(c, X, Y); };
  form->MouseUp = [&c](int, int, double, double) { x::Form_MouseUp(c); };
  return form;
}

namespace exchangeFrm {

void Form_Load(Client& c) {
  ExchangeForm& f = Exchange(c);
  f.Width = kExchangeWidthTwips;
  f.Height = kExchangeHeightTwips;
  f.MakeTopmost();
  f.imglist[0].Visible = false;
  f.title1[0].Caption = QString();
  f.title2[0].Caption = QString();
  f.exchangelist[0].Move(0, 0, kFrameSize - 300, kFrameSize - 300);
  f.exchangelist[0].Visible = false;
  for (int k = 0; k < kCells; ++k) {
    // Column k % 4, row k / 4. For k = 5 that is column 1 of row 1: left 525 + 1740 = 2265, top
    // 1020 + 2355 = 3375.
    const double left = kFirstLeft + (k % 4) * (kFrameSize + kColumnGap);
    const double top = kFirstTop + (k / 4) * (kFrameSize + kRowGap);
    forms::Image& frame = f.imglist.Load(k + 1);
    frame.Move(left, top, kFrameSize, kFrameSize);
    frame.Visible = true;
    frame.ZOrder(1);
    forms::Image& picture = f.exchangelist.Load(k + 1);
    picture.Move(left + 165, top + 165, kFrameSize - 330, kFrameSize - 330);
    picture.Visible = true;
    picture.ZOrder(0);
    forms::Label& name = f.title1.Load(k + 1);
    name.FontSize = 10;
    name.ForeColor = forms::RGB(255, 255, 255);
    CentreCaption(name);
    // As wide as the column step of 1740 and centred on the frame, so the captions of neighbouring
    // cells meet without overlapping.
    name.Move(left - kColumnGap / 2, top + kFrameSize, kFrameSize + kColumnGap, 270);
    name.Visible = true;
    name.ZOrder(0);
    forms::Label& price = f.title2.Load(k + 1);
    price.FontSize = 9;
    price.ForeColor = forms::RGB(0, 255, 0);
    CentreCaption(price);
    price.Move(left - kColumnGap / 2, top + kFrameSize + name.Height + 30, kFrameSize + kColumnGap, 480);
    price.Visible = true;
    price.ZOrder(0);
  }
  // The paging buttons are drawn in the scroll picture. pageDown and pageUp get no picture and
  // only catch the mouse over it, so scroll goes to the back and they go to the front.
  f.scroll.Move(2640, 5580);
  f.scroll.ZOrder(1);
  f.pageDown.Move(2650, 5650, 900, 400);
  f.pageUp.Move(4230, 5650, 900, 400);
  for (forms::Image* part : {&f.scroll, &f.pageDown, &f.pageUp}) {
    part->Visible = true;
    part->Tag = QStringLiteral("0");
  }
  f.pageDown.ZOrder(0);
  f.pageUp.ZOrder(0);
  const double buttonTop = f.Height - kButtonSide - kButtonBottom;
  f.img_buyvip.Move(kButtonSide, buttonTop, 1500, 450);
  f.exchange.Move(f.Width - 1500 - kButtonSide, buttonTop, 1500, 450);
  for (forms::Image* button : {&f.img_buyvip, &f.exchange, &f.Image_close}) {
    button->Stretch = true;
    button->Visible = true;
    button->ZOrder(0);
    button->Tag = QStringLiteral("0");
  }
  LoadGif(c, f.scroll, kScrollPicture);
  LoadGif(c, f.img_buyvip, kBuyVipPicture);
  LoadGif(c, f.exchange, kExchangeButtonPicture);
  LoadGif(c, f.Image_close, kExchangeClosePicture);
  // scroll was given a position but no size above, so its width is read only after its picture is
  // loaded.
  f.page.Move(f.scroll.Left + static_cast<long>(f.scroll.Width) / 2 - 220, f.pageUp.Top + 140);
  f.page.Visible = true;
  f.page.ZOrder(0);
  ShowExchangePage(c, 1);
}

// The page counts from 1 and is not checked here, so callers keep it within 1 to kPageCount: page
// 0 would give base -8 and read before the start of the table.
void ShowExchangePage(Client& c, int page) {
  ExchangeForm& f = Exchange(c);
  f.currentPage = page;
  const int base = (page - 1) * kCells;
  // All eight cells are emptied first because the last page fills only four; otherwise page 3
  // would keep goods of page 2 in cells 5 to 8.
  for (int k = 1; k <= kCells; ++k) {
    f.title1[k].Caption = QString();
    f.title2[k].Caption = QString();
    f.exchangelist[k].Picture = QPixmap();
  }
  // On page 3 the base is 16, so 19 - 16 + 1 = 4 cells are filled, with entries 16 to 19.
  const int shown = std::min(kLastIndex - base + 1, kCells);
  for (int k = 1; k <= shown; ++k) {
    const int index = base + k - 1;
    const ExchangeItem& item = kCatalogue[index];
    LoadGif(c, f.exchangelist[k], kGoodsPictures + index);
    f.title1[k].Caption = QString::fromUtf8(item.name);
    QString price = QString::fromUtf8(item.price) + u'\n';
    if (item.third) price += QString::fromUtf8(item.third) + u'\n';
    f.title2[k].Caption = price;
  }
  f.page.Caption = QStringLiteral("%1/%2").arg(page).arg(kPageCount);
}

// pageDown goes back towards page 1 and pageUp goes forward; a click at either end does nothing.
void pageDown_Click(Client& c) {
  const int current = Exchange(c).currentPage;
  if (current > 1) ShowExchangePage(c, current - 1);
}

void pageUp_Click(Client& c) {
  const int current = Exchange(c).currentPage;
  if (current < kPageCount) ShowExchangePage(c, current + 1);
}

// The hover picture goes on scroll, since pageDown itself has no picture to change.
void pageDown_MouseMove(Client& c) {
  ShowHovered(c, Exchange(c).scroll, kScrollPicture + 1);
}

void pageUp_MouseMove(Client& c) {
  ShowHovered(c, Exchange(c).scroll, kScrollPicture + 2);
}

void scroll_MouseMove(Client& c) {
  ShowNormal(c, Exchange(c).scroll, kScrollPicture);
}

void Image_close_MouseMove(Client& c) {
  ShowHovered(c, Exchange(c).Image_close, kExchangeClosePicture + 1);
}

// The pressed look is the hover picture, shown only when OpenMembershipPage reports success.
void img_buyvip_MouseDown(Client& c) {
  if (OpenMembershipPage(c)) LoadGif(c, Exchange(c).img_buyvip, kBuyVipPicture + 1);
}

void img_buyvip_MouseMove(Client& c) {
  ShowHovered(c, Exchange(c).img_buyvip, kBuyVipPicture + 1);
}

void img_buyvip_MouseUp(Client& c) {
  LoadGif(c, Exchange(c).img_buyvip, kBuyVipPicture);
}

void exchange_MouseDown(Client& c) {
  OpenSitePage(c, kExchangePath);
}

void exchange_MouseMove(Client& c) {
  ShowHovered(c, Exchange(c).exchange, kExchangeButtonPicture + 1);
}

void exchange_MouseUp(Client& c) {
  LoadGif(c, Exchange(c).exchange, kExchangeButtonPicture);
}

void Form_MouseDown(Client& c, double X, double Y) {
  ExchangeForm& f = Exchange(c);
  f.dragX = X;
  f.dragY = Y;
  f.dragging = true;
}

void Form_MouseMove(Client& c, double X, double Y) {
  ExchangeForm& f = Exchange(c);
  if (f.dragging) {
    // X and Y are measured inside the form, which moves along with the pointer, so the press point
    // stays the reference for the whole drag. Pressed at X 300 and now at 345, the form moves 45
    // twips right.
    f.Left = f.Left + (X - f.dragX);
    f.Top = f.Top + (Y - f.dragY);
  }
  ShowNormal(c, f.scroll, kScrollPicture);
  ShowNormal(c, f.img_buyvip, kBuyVipPicture);
  ShowNormal(c, f.exchange, kExchangeButtonPicture);
  ShowNormal(c, f.Image_close, kExchangeClosePicture);
}

void Form_MouseUp(Client& c) {
  Exchange(c).dragging = false;
}

void Close(Client& c) {
  Exchange(c).Hide();
}

}  // namespace exchangeFrm

void ImgJadeExch_MouseUp(Client& c) {
  ExchangeForm& f = Exchange(c);
  if (f.Visible) {
    f.Hide();
    return;
  }
  // The position is worked out anew at each opening, so a window dragged away earlier comes back
  // centred: over a table 12000 twips wide it starts (12000 - 7800) / 2 = 2100 from the table's
  // left edge.
  const forms::Form& table = c.tableWindow();
  f.Left = table.Left + (table.Width - f.Width) / 2;
  f.Top = table.Top + (table.Height - f.Height) / 2;
  f.Show();
}

void ImgJadeExch_MouseMove(Client& c) {
  ShowHovered(c, c.rewards().controls().ImgJadeExch, kJadeButtonHover);
}

void HideExchangeWindow(Client& c) {
  c.rewards().exchangeFrm().HideIfLoaded();
}

}  // namespace rewards
