/*
 * Shows the player's goods as a paged grid with a detail area for the selected one. A new list, a
 * click or an arrived picture leads to ShowGoodsPage, which clears the window, fills the cells
 * from MyGoodsShow and has selectOneGoods fill the details. State lives in the controls: the
 * form's Tag holds the page, a cell's Tag its catalogue index, LblNum[0]'s Tag the index in the
 * details. Form_Load must have created the cells before a page is painted. A timer drives the
 * picture download apart from this and switches itself off when the pump has nothing left.
 */
#include "rewards/goods_window.h"

#include <QPainter>
#include <array>

#include "client/client.h"
#include "platform/forms/caption_drag.h"
#include "platform/text/leading_number.h"
#include "rewards/button_pictures.h"
#include "rewards/goods_pages.h"
#include "rewards/goods_picture_pump.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "rewards/site_pages.h"
#include "ui/window_backgrounds.h"

namespace rewards {
namespace {

// The same size in two units at 15 twips a pixel: 6525 / 15 = 435 and 4650 / 15 = 310. The
// background is drawn in pixels and the form sized in twips, so both pairs must change together.
constexpr double kWidthTwips = 6525;
constexpr double kHeightTwips = 4650;
constexpr int kWidthPixels = 435;
constexpr int kHeightPixels = 310;
constexpr int kTitlePixels = 34;
// Four columns by three rows make the twelve cells. Form_Load indexes these arrays from the cell
// number without a check, so kGoodsCellsPerPage must not exceed their product.
constexpr std::array<double, 4> kCellLefts{32, 94, 156, 217};
constexpr std::array<double, 3> kCellTops{51, 123, 194};
constexpr double kCellSize = kGoodsPictureDrawn.height();  // a picture is drawn at most as large

// The hover picture is the resource right after the normal one, as the MouseMove handlers add 1:
// 972 turns into 973.
constexpr int kPreviousPicture = 972;
constexpr int kNextPicture = 974;
constexpr int kClosePicture = 943;
constexpr int kExchangePicture = 1117;

constexpr forms::Color kCountColour = forms::RGB(0xc0, 0xc0, 0xc0);
// The whole description is near-white; its dark orange only colours the empty selection left after
// it, where nothing is ever typed.
constexpr forms::Color kDescriptionColour = forms::RGB(0xFE, 0xFF, 0xFF);

GoodsForm& Goods(Client& c) {
  return c.rewards().FrmGoods().Get();
}

forms::Timer& PictureTimer(Client& c) {
  return c.rewards().controls().TimerGoodsPictures;
}

// The catalogue entry of a 1-based index, or null.
const catalog::GoodsItem* Entry(Client& c, int catIndex) {
  // Index 1 is goods[0]; zero, a negative index or one past the end gives null, so callers must
  // test the result. The pointer reaches into the vector and holds only while the catalogue is not
  // changed.
  const auto& goods = c.rewards().state.goods.Goods;
  return catIndex >= 1 && catIndex <= static_cast<int>(goods.size()) ? &goods[catIndex - 1] : nullptr;
}

// The window's design: a panel titled for the goods, the frame of the selection, the frames of the
// cells and a light area under the description.
QPixmap GoodsBackground(const QString& title) {
  QPixmap panel = ui::PanelBackground(kWidthPixels, kHeightPixels, kTitlePixels, title);
  QPainter p(&panel);
  p.setPen(QPen(QColor(0xb0, 0x90, 0x48), 1));
  for (double top : kCellTops) {
    // The frame stands 3 pixels off the cell on each side; the other 14 of the 20 extra pixels in
    // height hold the count label under the picture.
    for (double left : kCellLefts) p.drawRoundedRect(QRectF(left - 3, top - 3, kCellSize + 6, kCellSize + 20), 3, 3);
  }
  p.drawRoundedRect(QRectF(290, 40, 136, 208), 4, 4);
  return panel;
}

QPixmap SelectionFrame() {
  QPixmap frame(58, 71);
  frame.fill(Qt::transparent);
  QPainter p(&frame);
  p.setPen(QPen(QColor(0xff, 0xd8, 0x40), 2));
  // The two-pixel pen is centred on the rectangle's edge, so starting at 1 keeps the whole stroke
  // inside the 58 by 71 pixmap.
  p.drawRect(QRectF(1, 1, 56, 69));
  return frame;
}

// A cell whose picture has not arrived yet: an empty box of the cell's size, so the grid does not
// show another control's picture in its place.
QPixmap AwaitedPicture() {
  const int side = static_cast<int>(kCellSize);
  QPixmap box(side, side);
  box.fill(Qt::transparent);
  QPainter p(&box);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0xb0, 0x90, 0x48), 1, Qt::DashLine));
  p.setBrush(QColor(0x30, 0x20, 0x10, 0x80));
  // At 4.5 the one-pixel pen covers a whole pixel, from 4 to 5, and a width of side - 9 leaves the
  // same margin on the far side.
  p.drawRoundedRect(QRectF(4.5, 4.5, side - 9, side - 9), 4, 4);
  QFont font = p.font();
  font.setPixelSize(22);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(0xd8, 0xc0, 0x80));
  p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("?"));
  return box;
}

// Starts at 0, so the details are emptied along with the cells. The form's Tag is left alone: a
// window without goods still remembers its page for when goods come back.
void ClearPage(GoodsForm& f) {
  for (int n = 0; n <= kGoodsCellsPerPage; ++n) {
    f.iPic1[n].Picture = QPixmap();
    f.iPic1[n].ToolTipText = QString();
    f.iPic1[n].Tag = QString();
    f.iPic1[n].Visible = false;
    f.LblNum[n].Caption = QString();
  }
  f.LblshowPage.Caption = QString();
  f.LblshowPage.Visible = false;
  f.ImgPage[0].Visible = false;
  f.ImgPage[1].Visible = false;
  f.ImgSelected.Visible = false;
  f.ImageExchange.Visible = false;
  f.RTBGoodsDes.Caption = QString();
  // With no index recorded here, the next selectOneGoods fills the details again even for the same
  // goods.
  f.LblNum[0].Tag = QString();
}

void MoveFrameTo(GoodsForm& f, int Index) {
  // Two pixels outside the cell's drawn frame, which itself stands 3 off the picture.
  f.ImgSelected.Move(f.iPic1[Index].Left - 5, f.iPic1[Index].Top - 5);
  f.ImgSelected.Visible = true;
}

}  // namespace

// Only element 0 of the control arrays is styled here, since the cells are not created until
// Form_Load.
GoodsForm::GoodsForm(platform::Clock& clock) : Form(clock, 1.0) {
  widget()->setWindowFlag(Qt::Tool);  // no taskbar button
  Caption = QStringLiteral("我的物品");
  // The title is copied into the callback, which can then draw later without reaching back into
  // the form.
  SetPictureWhenNeeded([title = Caption.value()] { return GoodsBackground(title); });
  ImgSelected.Picture = SelectionFrame();
  RTBGoodsDes.label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  RTBGoodsDes.SetFont(QStringLiteral("宋体"), 9);
  RTBGoodsDes.ForeColor = kDescriptionColour;
  LblNum[0].SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
  LblNum[0].ForeColor = kCountColour;
  LblNum[0].label()->setAlignment(Qt::AlignCenter);
  LblshowPage.SetFont(QStringLiteral("MS Sans Serif"), 9.75);
  LblshowPage.ForeColor = forms::RGB(0xff, 0xff, 0xff);
  LblshowPage.label()->setAlignment(Qt::AlignCenter);
}

// The handlers hold the client by reference, so it must outlive the form.
std::unique_ptr<GoodsForm> CreateGoodsForm(Client& c) {
  auto form = std::make_unique<GoodsForm>(c.platform().clock);
  form->Load = [&c] { FrmGoods::Form_Load(c); };
  form->Unload = [&c] { FrmGoods::Form_Unload(c); };
  form->iPic1.Click = [&c](int Index) { FrmGoods::iPic1_Click(c, Index); };
  // A click on the count selects the cell like a click on its picture. Index 0, the name label,
  // comes here too and is turned away by selectOneGoods.
  form->LblNum.Click = [&c](int Index) { FrmGoods::iPic1_Click(c, Index); };
  form->ImgPage.Click = [&c](int Index) { FrmGoods::ImgPage_Click(c, Index); };
  form->ImgPage.MouseMove = [&c](int Index, int, int, double, double) { FrmGoods::ImgPage_MouseMove(c, Index); };
  form->ImgClose.Click = [&c] { FrmGoods::ImgClose_Click(c); };
  form->ImgClose.MouseMove = [&c](int, int, double, double) { FrmGoods::ImgClose_MouseMove(c); };
  form->ImageExchange.Click = [&c] { FrmGoods::ImageExchange_Click(c); };
  form->ImageExchange.MouseMove = [&c](int, int, double, double) { FrmGoods::ImageExchange_MouseMove(c); };
  form->MouseMove = [&c](int, int, double, double) { FrmGoods::Form_MouseMove(c); };
  // Captures the plain pointer because form itself is moved out to the caller; the object it
  // points to stays where it is.
  form->MouseDown = [f = form.get()](int Button, int, double X, double Y) {
    if (Button == 1) forms::DragByCaption(*f, X, Y);
  };
  return form;
}

namespace FrmGoods {

void Form_Load(Client& c) {
  GoodsForm& f = Goods(c);
  f.Width = kWidthTwips;
  f.Height = kHeightTwips;
  f.ImgSelected.Visible = false;
  f.ImgSelected.Tag = QString();
  f.RTBGoodsDes.Caption = QString();
  f.ImageExchange.Visible = false;
  // Element 0 exists from the start; the twelve cells must be created before the loops below place
  // them.
  for (int n = 1; n <= kGoodsCellsPerPage; ++n) {
    f.iPic1.Load(n);
    f.LblNum.Load(n);
  }
  f.iPic1[0].Move(334, 63);
  f.LblNum[0].Move(293, 42, 130, 24);
  for (int n = 1; n <= kGoodsCellsPerPage; ++n) {
    // Cells run row by row: n = 6 gives column 5 % 4 = 1 and row 5 / 4 = 1, so left 94 and top
    // 123.
    const double left = kCellLefts[(n - 1) % 4];
    const double top = kCellTops[(n - 1) / 4];
    f.iPic1[n].Move(left, top);
    forms::Label& count = f.LblNum[n];
    count.Move(left, top + kCellSize, 49, 14);
    count.label()->setAlignment(Qt::AlignCenter);
    count.FontBold = false;
  }
  for (int n = 0; n <= kGoodsCellsPerPage; ++n) {
    f.iPic1[n].Visible = false;
    f.LblNum[n].Caption = QString();
    f.LblNum[n].Visible = true;
    f.iPic1[n].ZOrder(0);
    f.LblNum[n].ZOrder(0);
  }
  f.ImgPage[0].Move(72, 274);
  f.ImgPage[1].Move(176, 274);
  f.LblshowPage.Move(135, 274, 27, 16);
  for (int i = 0; i < 2; ++i) {
    f.ImgPage[i].Tag = QStringLiteral("0");
    LoadGif(c, f.ImgPage[i], i == 0 ? kPreviousPicture : kNextPicture);
    f.ImgPage[i].Visible = false;
  }
  f.LblshowPage.Caption = QString();
  f.LblshowPage.Visible = false;
  f.ImgClose.Move(410, 9);
  f.ImgClose.Tag = QStringLiteral("0");
  LoadGif(c, f.ImgClose, kClosePicture);
  // The page to open on; Bank_Click and the repaints read it back from here.
  f.Tag = QStringLiteral("1");
  // Loading the window sets the download going; the timer's handler turns it off again once the
  // pump has no more to do.
  PictureTimer(c).Enabled = true;
  f.ImageExchange.Move(368, 244);
  f.RTBGoodsDes.Move(296, 112, 121, 133);
  f.ImageExchange.Tag = QStringLiteral("0");
  LoadGif(c, f.ImageExchange, kExchangePicture);
  f.MakeTopmost();
}

void Form_Unload(Client& c) {
  c.rewards().goodsPictures.Abandon();
  PictureTimer(c).Enabled = false;
}

void selectOneGoods(Client& c, int Index) {
  GoodsForm& f = Goods(c);
  // An empty Tag marks a cell without goods. The range check comes first, as it guards the array
  // access after it.
  if (Index < 1 || Index > kGoodsCellsPerPage || f.iPic1[Index].Tag.value().isEmpty()) return;
  const int catIndex = static_cast<int>(platform::text::LeadingNumber(f.iPic1[Index].Tag));
  const catalog::GoodsItem* goods = Entry(c, catIndex);
  if (!goods) return;
  // When the details already show this entry, as after a click on another cell with the same
  // goods, only the frame moves.
  if (f.LblNum[0].Tag.value() != QString::number(catIndex)) {
    f.LblNum[0].Tag = QString::number(catIndex);
    f.LblNum[0].Caption = QString::fromStdString(goods->na);
    f.RTBGoodsDes.Caption = QString::fromStdString(goods->des);
    f.ImageExchange.Visible = goods->exchange != 0;
    // The pump counts from 0 and the catalogue index from 1, so entry 7 is Picture(6). A picture
    // that arrives later gets here through a repaint, since ClearPage empties the Tag tested
    // above.
    f.iPic1[0].Picture = c.rewards().goodsPictures.Picture(catIndex - 1);
    f.iPic1[0].Visible = true;
  }
  MoveFrameTo(f, Index);
}

void iPic1_Click(Client& c, int Index) {
  selectOneGoods(c, Index);
}

// Takes the position from the caption: at "2/3" the previous button asks for page 1 and the next
// one for page 3. An empty caption does not split in two and ends here; at the first or last page
// the number stays the same and nothing is painted.
void ImgPage_Click(Client& c, int Index) {
  const QStringList parts = Goods(c).LblshowPage.Caption.value().split(u'/');
  if (parts.size() != 2) return;
  const int current = static_cast<int>(platform::text::LeadingNumber(parts[0]));
  const int total = static_cast<int>(platform::text::LeadingNumber(parts[1]));
  int page = current;
  if (Index == 0 && current != 1) page = current - 1;
  if (Index == 1 && current < total) page = current + 1;
  if (page != current) ShowGoodsPage(c, page);
}

void ImgClose_Click(Client& c) {
  // Hidden, not unloaded: the page, the place it was dragged to and the running download are kept.
  Goods(c).Hide();
}

void ImageExchange_Click(Client& c) {
  OpenSitePage(c, kExchangePath);
}

void ImgPage_MouseMove(Client& c, int Index) {
  ShowHovered(c, Goods(c).ImgPage[Index], (Index == 0 ? kPreviousPicture : kNextPicture) + 1);
}

void ImgClose_MouseMove(Client& c) {
  ShowHovered(c, Goods(c).ImgClose, kClosePicture + 1);
}

void ImageExchange_MouseMove(Client& c) {
  ShowHovered(c, Goods(c).ImageExchange, kExchangePicture + 1);
}

// No handler here tells when the pointer leaves a button, so a move over the form itself puts all
// four back to their normal pictures.
void Form_MouseMove(Client& c) {
  GoodsForm& f = Goods(c);
  ShowNormal(c, f.ImgPage[0], kPreviousPicture);
  ShowNormal(c, f.ImgPage[1], kNextPicture);
  ShowNormal(c, f.ImgClose, kClosePicture);
  ShowNormal(c, f.ImageExchange, kExchangePicture);
}

}  // namespace FrmGoods

void ShowGoodsPage(Client& c, int& page) {
  GoodsForm& f = Goods(c);
  const std::vector<OwnedGoods>& cells = c.rewards().MyGoodsShow;
  const int total = static_cast<int>(cells.size());
  ClearPage(f);
  if (page < 1) page = 1;
  const int shown = GoodsPageShown(total, page);
  // With no goods the cleared window stays as it is, and the form's Tag keeps the earlier page.
  if (shown == 0) return;
  page = shown;
  f.Tag = QString::number(page);
  // Page 2 of 15 cells starts after the first 12, so n = 1 to 3 show cells[12] to cells[14] and
  // the other cells stay hidden.
  const int first = (page - 1) * kGoodsCellsPerPage;
  for (int n = 1; n <= kGoodsCellsPerPage && first + n <= total; ++n) {
    const OwnedGoods& cell = cells[first + n - 1];
    // May be null for goods the catalogue does not list; the cell then shows its count without a
    // tooltip and cannot be selected.
    const catalog::GoodsItem* goods = Entry(c, cell.catIndex);
    const QPixmap picture = c.rewards().goodsPictures.Picture(cell.catIndex - 1);
    f.iPic1[n].Picture = picture.isNull() ? AwaitedPicture() : picture;
    f.LblNum[n].Caption = QString::number(cell.count);
    f.iPic1[n].ToolTipText = goods ? QString::fromStdString(goods->na) : QString();
    f.iPic1[n].Tag = QString::number(cell.catIndex);
    f.iPic1[n].Visible = true;
    f.LblNum[n].Visible = true;
  }
  f.LblshowPage.Caption = QStringLiteral("%1/%2").arg(page).arg(GoodsPageCount(total));
  f.LblshowPage.Visible = true;
  f.ImgPage[0].Visible = true;
  f.ImgPage[1].Visible = true;
  // Comes last, because it reads the Tag and the position of cell 1, which the loop has just
  // filled.
  FrmGoods::selectOneGoods(c, 1);
}

void ShowOwnedGoods(Client& c, std::span<const OwnedGoods> MyGoods) {
  // Must be replaced before the painting, which reads the cells from here and not from MyGoods.
  c.rewards().MyGoodsShow = SplitGoodsInfo(MyGoods);
  int page = static_cast<int>(platform::text::LeadingNumber(Goods(c).Tag));
  ShowGoodsPage(c, page);
}

void RepaintGoodsWindow(Client& c) {
  // Asks only for a window that is there already, so an arriving picture does not load one.
  GoodsForm* f = c.rewards().FrmGoods().IfLoaded();
  if (!f) return;
  int page = static_cast<int>(platform::text::LeadingNumber(f->Tag));
  ShowGoodsPage(c, page);
}

void Bank_Click(Client& c) {
  GoodsForm& f = Goods(c);
  if (f.Visible) {
    f.Hide();
    return;
  }
  int page = static_cast<int>(platform::text::LeadingNumber(f.Tag));
  // Painted while still hidden, so the window appears with its current cells.
  ShowGoodsPage(c, page);
  // The first showing centres the window over the table; later it stays where it was dragged.
  if (!f.centred) {
    const forms::Form& table = c.tableWindow();
    // A table at 1500 with width 12525 puts this window of 6525 at 1500 + 6000 / 2 = 4500.
    f.Left = table.Left + (table.Width - f.Width) / 2;
    f.Top = table.Top + (table.Height - f.Height) / 2;
    f.centred = true;
  }
  f.Show();
  f.ZOrder(0);
}

void ResumeGoodsPictures(Client& c) {
  // Queued first, as the next call starts the timer only when jobs are waiting.
  c.rewards().goodsPictures.Requeue();
  KeepFetchingGoodsPictures(c);
}

void KeepFetchingGoodsPictures(Client& c) {
  // Only ever switches the timer on; switching it off is left to the timer's own handler.
  if (c.rewards().goodsPictures.HasPendingJobs()) PictureTimer(c).Enabled = true;
}

void TimerGoodsPictures_Timer(Client& c) {
  GoodsPicturePump& pump = c.rewards().goodsPictures;
  // Tested before Tick, so no further download step runs while the program closes.
  if (c.appClosing) {
    pump.Stop();
    PictureTimer(c).Enabled = false;
    return;
  }
  if (!pump.Tick()) PictureTimer(c).Enabled = false;
}

}  // namespace rewards
