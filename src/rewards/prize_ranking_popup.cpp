/*
 * Runs the prize ranking popup: its button opens and closes it, requests records from the server,
 * and the popup is painted into a picture. A click draws what the tables already hold without
 * waiting for the answer. When the answer arrives, ParsePrizeRanking merges it into the tables and
 * repaints if the popup is still open. The flags prizeRankFirst and prizeRankMore decide whether a
 * click sends a request at all.
 */
#include "rewards/prize_ranking_popup.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <span>

#include "client/client.h"
#include "platform/forms/font_faces.h"
#include "platform/text/gbk_text.h"
#include "protocol/goods_messages.h"
#include "resources/picture_loader.h"
#include "rewards/prize_ranking.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"

namespace rewards {
namespace {

constexpr int kEscape = 27;
constexpr int kHoverPicture = 965;
// The column centres of time, nickname, award, gold, goods and cigarettes, in pixels of the popup at
// its full width; a narrower popup (a small screen) spreads them over its own width.
constexpr int kColumnCentres[] = {60, 180, 310, 415, 555, 675};
constexpr int kFullWidth = 717;
constexpr int kRowHeight = 20;
constexpr int kMarginY = 60;
constexpr int kFontPoints = 10;
const QColor kRowColors[] = {QColor(255, 229, 0), QColor(3, 255, 0), QColor(0, 254, 255), QColor(255, 255, 255)};
const QColor kBackground(40, 22, 12);
const QColor kFrame(200, 160, 60);
const QColor kTitle(255, 229, 0);

void SendPrizeRankingRequest(Client& c, std::int32_t key) {
  // A negative key is raised to 0 first, because the unsigned cast would turn it into a huge one.
  protocol::CommandFrame frame = protocol::MakePrizeRankingRequest(static_cast<std::uint32_t>(std::max(key, 0)));
  c.SendMatchCmd(frame);
}

// Multiplies before dividing to keep the integer precision: column 0 of a popup 478 wide lies at
// 60 * 478 / 717 = 40.
int ColumnCentre(std::size_t column, int width) { return kColumnCentres[column] * width / kFullWidth; }

void DrawCentred(QPainter& painter, int centre, int y, const QString& text) {
  const int width = painter.fontMetrics().horizontalAdvance(text);
  // y is the top of the text, but drawText expects the baseline, so the ascent is added.
  painter.drawText(centre - width / 2, y + painter.fontMetrics().ascent(), text);
}

// The popup's own background: a dark plate with a frame, the title and the column headings.
void DrawBackground(QPainter& painter, const QSize& size) {
  painter.fillRect(QRect(QPoint(0, 0), size), kBackground);
  painter.setPen(kFrame);
  // drawRect's outline reaches one pixel beyond the given width and height, so the 3 leaves one
  // pixel of background outside the frame on every side.
  painter.drawRect(1, 1, size.width() - 3, size.height() - 3);
  painter.setPen(kTitle);
  DrawCentred(painter, size.width() / 2, 12, QStringLiteral("中奖排名"));
  static const char16_t* const kHeadings[] = {u"时间", u"昵称", u"奖项", u"金币", u"物品", u"香烟"};
  for (std::size_t i = 0; i < std::size(kHeadings); ++i) {
    DrawCentred(painter, ColumnCentre(i, size.width()), 2 * kRowHeight + kMarginY / 2 + 3,
                QString::fromUtf16(kHeadings[i]));
  }
}

void DrawRow(QPainter& painter, int width, std::size_t r, const protocol::PrizeRankRecord& record,
             std::span<const catalog::GoodsItem> goods) {
  // Row 1 starts at 40 + 60 - 4 + 3 = 99 and each further row 20 pixels lower.
  const int y = static_cast<int>(r + 1) * kRowHeight + kMarginY + (kRowHeight - 28) / 2 + 3;
  // Rows 1 to 3 have a colour each, and rows 4 to 9 share the last one. r must be at least 1,
  // since 0 would wrap the index.
  painter.setPen(kRowColors[std::min<std::size_t>(r, 4) - 1]);
  // The order must match kColumnCentres and the headings, as the three are paired by index alone.
  const QString texts[] = {
      QString::fromStdString(PrizeRankTimeText(record.time)),
      platform::text::GbkText(record.nicknameGbk),
      platform::text::GbkText(record.awardGbk),
      QString::number(record.gold),
      QString::fromStdString(FormatPrizeItems(record.items, goods)),
      QString::number(record.cigarettes),
  };
  for (std::size_t i = 0; i < std::size(texts); ++i) DrawCentred(painter, ColumnCentre(i, width), y, texts[i]);
}

}  // namespace

void bt_prizesort_Click(Client& c) {
  forms::PictureBox& popup = c.rewards().controls().Pic_prizesort;
  if (popup.Visible) {
    popup.Visible = false;
    return;
  }
  RewardFlags& r = c.rewards().state;
  const std::int32_t firstKey = r.ranking.PrizeRankRows[0].key;
  // The first opening since the reset asks from key 0. Later ones ask from the highest key held,
  // and only if more was announced or the rows are still empty.
  if (r.prizeRankFirst) {
    SendPrizeRankingRequest(c, 0);
    r.prizeRankFirst = false;
  } else if (r.prizeRankMore || firstKey == 0) {
    SendPrizeRankingRequest(c, firstKey);
  }
  // Cleared once the click has used it; only a later message announcing more sets it again.
  r.prizeRankMore = false;
  DrawPrizeRanking(c);
  popup.Visible = true;
  popup.ZOrder(0);
}

void bt_prizesort_MouseMove(Client& c) {
  forms::Image& button = c.rewards().controls().bt_prizesort;
  // The tag marks the hover picture as loaded, so the stream of mouse moves does not load it again
  // each time.
  if (button.Tag == QStringLiteral("1")) return;
  button.Tag = QStringLiteral("1");
  resources::LoadResPicture2(c.pictures, kHoverPicture, "GIF", button);
}

void Pic_prizesort_KeyDown(Client& c, int KeyCode) {
  forms::PictureBox& popup = c.rewards().controls().Pic_prizesort;
  if (KeyCode == kEscape && popup.Visible) popup.Visible = false;
}

void ParsePrizeRanking(Client& c, const protocol::CommandFrame& frame) {
  const std::optional<protocol::PrizeRankingMessage> message = protocol::ReadPrizeRanking(frame);
  if (!message) return;
  RewardFlags& r = c.rewards().state;
  // Only ever set here: a later message without more does not cancel an announcement the next
  // click has yet to act on.
  if (message->more) r.prizeRankMore = true;
  for (const protocol::PrizeRankRecord& record : message->records) AddPrizeRankingRecord(r.ranking, record);
  // A closed popup needs no repaint, because opening it draws the tables afresh.
  if (c.rewards().controls().Pic_prizesort.Visible) DrawPrizeRanking(c);
}

void DrawPrizeRanking(Client& c) {
  forms::PictureBox& popup = c.rewards().controls().Pic_prizesort;
  // At least one pixel each way, since a QImage of zero size is null and cannot be painted on.
  const QSize size(std::max(1, static_cast<int>(popup.Width)), std::max(1, static_cast<int>(popup.Height)));
  QImage picture(size, QImage::Format_RGB32);
  QPainter painter(&picture);
  QFont font(forms::InstalledFace(QStringLiteral("宋体")));
  font.setPointSize(kFontPoints);
  painter.setFont(font);
  // The new image's pixels are uninitialized, so the background must be filled before any row is
  // drawn.
  DrawBackground(painter, size);
  const PrizeRankTables& tables = c.rewards().state.ranking;
  for (std::size_t r = 1; r <= kPrizeRankRows; ++r) {
    const protocol::PrizeRankRecord* record = ShownPrizeRankRecord(tables, r);
    if (record == nullptr) break;
    DrawRow(painter, size.width(), r, *record, c.rewards().state.goods.Goods);
  }
  // Painting has to be finished before the image is converted.
  painter.end();
  popup.Picture = QPixmap::fromImage(picture);
}

}  // namespace rewards
