/*
 * Turns a seat's outcome and amounts into label texts and into changes of the player's record. A
 * win uses amountWithProps throughout, while the Hero row of any other outcome shows finalAmount
 * behind a minus sign.
 */
#include "table/settlement/settlement_results.h"

#include <cmath>
#include <limits>

#include "protocol/settlement_messages.h"
#include "table/settlement/score_sheet.h"

namespace table {
namespace {

constexpr int kTopLevel = 40;
constexpr std::uint8_t kCoinWord = 1;

// Works for 0 to 99: the tens digit is written only from 20 on, and a zero ones digit is dropped
// unless the whole number is 0. So 10 gives 十, 21 gives 二十一 and 40 gives 四十.
QString ChineseNumeral(int n) {
  static const char16_t kDigits[] = u"零一二三四五六七八九";
  const int tens = n / 10;
  const int ones = n % 10;
  QString text;
  if (tens > 1) text += QChar(kDigits[tens]);
  if (tens > 0) text += QChar(u'十');
  if (ones > 0 || tens == 0) text += QChar(kDigits[ones]);
  return text;
}

std::int64_t ClampedGold(double gold) {
  constexpr double kMaxGold = 9.2233720368547748e18;  // below 2^63, the largest kept
  // Written as a negation so that NaN, which fails each comparison, also ends as 0.
  if (!(gold > 0)) return 0;
  // Has to come before llround, whose result is unspecified for a value outside its range.
  if (gold >= kMaxGold) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(std::llround(gold));
}

// Counters from the server stop at their largest value.
void CountOne(std::int32_t& counter) {
  if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
}

}  // namespace

std::optional<QString> LevelTitle(int levelNumber) {
  if (levelNumber < 1 || levelNumber > kTopLevel) return std::nullopt;
  return QStringLiteral("第") + ChineseNumeral(levelNumber) + QStringLiteral("级");
}

QString HeroGradeText(std::uint8_t outcome, std::uint64_t finalAmount, double amountWithProps) {
  if (outcome == protocol::kSeatWon) return MoneyText(amountWithProps);
  if (finalAmount == 0) return QStringLiteral("0");
  return QStringLiteral("-") + MoneyText(static_cast<double>(finalAmount));
}

double RunningTotalChange(std::uint8_t outcome, double amountWithProps) {
  return outcome == protocol::kSeatWon ? amountWithProps : -amountWithProps;
}

void ApplyPlayerResult(protocol::UserRecord& player, std::uint8_t outcome, double amountWithProps) {
  if (outcome == protocol::kSeatWon) {
    CountOne(player.wins);
    player.gold = ClampedGold(static_cast<double>(player.gold) + amountWithProps);
  } else if (outcome == protocol::kSeatLost) {
    CountOne(player.losses);
    // A loss above the money held ends at 0: 300 less 500 is -200, which ClampedGold raises to 0.
    player.gold = ClampedGold(static_cast<double>(player.gold) - amountWithProps);
  }
}

QString CashText(std::int64_t gold, std::uint8_t moneyWord) {
  return MoneyText(static_cast<double>(gold)) +
         (moneyWord == kCoinWord ? QStringLiteral("金币") : QStringLiteral("金条"));
}

}  // namespace table
