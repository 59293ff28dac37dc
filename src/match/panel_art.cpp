/*
 * Draws the plates behind the tournament panels and paints the fixed captions into them, so that
 * just the values need labels. Each caption takes its place from the value label it belongs to, so
 * moving a label means drawing the background again.
 */
#include "match/panel_art.h"

#include <QFontMetrics>
#include <QPainter>

#include "match/match_panels.h"
#include "match/panel_buttons.h"
#include "ui/window_backgrounds.h"

namespace match {
namespace {

// A caption starts this far left of its value: room for five characters of the panels' labels.
constexpr int kCaptionWidth = 80;

// The height comes from the value label's own font, to suit the caption to that line. A value at
// 200 gets its caption at 120.
void PaintCaption(QPixmap& picture, const forms::Label& value, const QString& text) {
  const int height = QFontMetrics(value.label()->font()).height();
  ui::PaintPanelLabel(picture, static_cast<int>(value.Left) - kCaptionWidth, static_cast<int>(value.Top), height, text);
}

}  // namespace

QPixmap PanelBackground(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(QColor(26, 12, 0));
  QPainter painter(&picture);
  painter.setPen(QColor(217, 144, 78));
  // A one-pixel outline reaches one pixel past the given width and height, so both are reduced by
  // one to keep the right and bottom edges inside the picture.
  painter.drawRect(0, 0, width - 1, height - 1);
  // Painting has to end before the image is converted.
  painter.end();
  return QPixmap::fromImage(picture);
}

QPixmap ResultBoxBackground(const MatchPanels& p) {
  QPixmap box = PanelBackground(static_cast<int>(p.LMatchShow.Width), static_cast<int>(p.LMatchShow.Height));
  const QString captions[] = {QStringLiteral("我的名次："), QStringLiteral("我的奖励："), QStringLiteral("冠军："),
                              QStringLiteral("冠军奖励：")};
  // The captions pair with labels 3 to 6 of LblInfoLMatch, so their order must follow that of the
  // labels.
  for (int k = 0; k < 4; ++k) PaintCaption(box, p.LblInfoLMatch[3 + k], captions[k]);
  return box;
}

QPixmap RankingBackground(const MatchPanels& p) {
  QPixmap panel = PanelBackground(kPanelWidth, kPanelHeight);
  PaintCaption(panel, p.LblSortTime, QStringLiteral("开赛时间："));
  const QString captions[] = {QStringLiteral("我的名次："), QStringLiteral("我的积分："), QStringLiteral("距第一名：")};
  for (int i = 0; i < 3; ++i) PaintCaption(panel, p.LblSortInfo[i], captions[i]);
  return panel;
}

}  // namespace match
