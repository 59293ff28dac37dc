/*
 * Decodes a prize chip frame and routes it by type to the pool display, the system lines, the
 * marquee, the draw result or the wealth label. The text is converted from GBK once, before the
 * switch, and shared by the cases that show it. A draw result is mostly recorded in the
 * RewardFlags state rather than drawn here.
 */
#include "rewards/prize_messages.h"

#include <QString>

#include "client/client.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "protocol/goods_messages.h"
#include "platform/text/gbk_text.h"
#include "rewards/draw_result.h"
#include "rewards/jade_display.h"
#include "rewards/prize_pool_display.h"
#include "rewards/rewards.h"
#include "table/player/play_controls.h"
#include "table/table.h"

namespace rewards {
namespace {

using protocol::PrizeChipType;

void TakeDrawResult(Client& c, const protocol::PrizeChip& chip) {
  RewardFlags& r = c.rewards().state;
  r.myPrizeAmount = DrawAmountShown(chip.number);
  // Stored before ShowJadeTaskFinish runs, so the state already holds this hand's text by then.
  r.jadeCountText = chip.jadeCountText;
  if (chip.jadeCount > 0) ShowJadeTaskFinish(c);
  if (r.myPrizeAmount > 0) {
    r.prizeResultPending = true;
  } else {
    // With nothing won, a running pool roll is cut short: the next AnimatePrizePool call shows the
    // final pool at once.
    r.pool.prizePoolAnimOn = false;
  }
}

void ShowMarquee(Client& c, const protocol::PrizeChip& chip, QString& text) {
  controls::moveWord& ticker = c.match().controls().moveWord1;
  // Zero or a negative colour means none was given, and the ticker's own default applies.
  if (chip.colour > 0) {
    ticker.Add(text, chip.colour);
  } else {
    ticker.Add(text);
  }
  c.systemLines().ShowSysMsg(text);
}

void ShowWealthMultiple(Client& c, const QString& text) {
  forms::Label& label = c.table().play().lbwealth;
  label.Caption = text;
  c.table().state.strWealthMutiple = label.Caption.value().toStdString();
}

}  // namespace

void ReceivePrizeChip(Client& c, const protocol::CommandFrame& frame) {
  const std::optional<protocol::PrizeChip> chip = protocol::ReadPrizeChip(frame);
  if (!chip) return;
  QString text = platform::text::GbkText(chip->textGbk);
  switch (static_cast<PrizeChipType>(chip->type)) {
    case PrizeChipType::Pool:
      ReceivePrizePool(c, chip->number);
      return;
    case PrizeChipType::Notice:
      text.replace(QStringLiteral("XX游戏XX"), QStringLiteral("PelsaTolvek"));
      c.systemLines().ShowSysMsg(text);
      return;
    case PrizeChipType::Marquee:
      ShowMarquee(c, *chip, text);
      return;
    case PrizeChipType::DrawResult:
      TakeDrawResult(c, *chip);
      return;
    case PrizeChipType::WealthMultiple:
      ShowWealthMultiple(c, text);
      return;
  }
  // Reached only by a type without a case above; its text is still shown as a plain system line.
  c.systemLines().ShowSysMsg(text);
}

}  // namespace rewards
