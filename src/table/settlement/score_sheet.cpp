/*
 * Builds the text of the score sheet from a hand's parts, without touching a window or the table
 * state. BuildScoreSheet goes over the parts three times: the first pass writes the bonus lines
 * and sums the bonus money, the second writes that sum and the rest of the subtotal, the third
 * adds totals, final lines and the plug-in's text. The first pass must finish before the second
 * starts, since each part's bonuses also change the sums of the other positions.
 */
#include "table/settlement/score_sheet.h"

#include <algorithm>

#include "resources/general_number.h"

namespace table {
namespace {

constexpr int kBonusKinds = 12;
constexpr int kNoLineKind = 1;  // the six-card bomb earns and costs nothing

// The factor is what each other seat pays per bonus, in units of the room base. A row's index is
// the number of its counter in the part, so the rows must keep their order.
struct BonusKind {
  const char16_t* label;
  double factor;
};
constexpr BonusKind kBonusKindTable[kBonusKinds] = {
    {u"三小王", 0.5}, {u"", 0},         {u"三大王", 0.5},     {u"七张炸弹", 0.5},
    {u"四个王", 1},   {u"八张炸弹", 1}, {u"五个王", 2},       {u"九张炸弹", 1.5},
    {u"六个王", 3},   {u"十个炸弹", 2}, {u"十一张炸弹", 2.5}, {u"十二张炸弹", 3},
};

const QString kHyphens = QStringLiteral("-----------");
const QString kBlanks = QStringLiteral("     ");

QString Money(double value) {
  return MoneyText(value);
}

// Goes through double, which holds whole numbers exactly up to 2^53.
QString Money(std::uint64_t value) {
  return MoneyText(static_cast<double>(value));
}

QString Label(int kind) {
  return QString::fromUtf16(kBonusKindTable[kind].label);
}

// Each of the twelve counters sits in a nibble, the even kind in the low one.
int ComboCount(const protocol::SettlementPart& part, int kind) {
  // A byte of 0x21 at index 3 gives kind 6 a count of 1 and kind 7 a count of 2.
  const std::uint8_t byte = part.bonusCounts[kind / 2];
  return kind % 2 == 0 ? byte % 16 : byte / 16;
}

// The plug-in's line of a position: pieces split at "|", each ending in its colour as eight decimal
// digits. A piece without them is shown whole; an empty piece shows nothing.
void AddPropLines(const QString& line, QStringList& list, std::uint32_t& color) {
  constexpr int kColorDigits = 8;
  constexpr std::uint32_t kMaxColor = 0xFFFFFF;
  list.append(QString());
  for (const QString& piece : line.split(QLatin1Char('|'))) {
    if (piece.isEmpty()) continue;
    // "abc00000255|x" gives the line "abc" and the colour 255, then the line "x", which leaves the
    // colour alone.
    const QString tail = piece.right(kColorDigits);
    const bool colored = tail.size() == kColorDigits && std::all_of(tail.begin(), tail.end(), [](QChar ch) {
                           return ch >= u'0' && ch <= u'9';
                         });
    if (!colored) {
      list.append(piece);
      continue;
    }
    // Eight digits always fit 32 bits. A number above 0xFFFFFF is cut from the text but not used
    // as a colour. The colour is that of the whole list, so the last usable one wins.
    const std::uint32_t c = tail.toUInt();
    if (c <= kMaxColor) color = c;
    list.append(piece.chopped(kColorDigits));
  }
  list.append(QString());
}

// A loss keeps a blank before the amount, also before 0: "总分： 0金币".
QString LossLine(std::uint64_t amount) {
  if (amount == 0) return QStringLiteral("总分： 0金币");
  return QStringLiteral("总分：- %1金币").arg(Money(amount));
}

QString TotalLine(std::uint8_t outcome, std::uint64_t total) {
  if (outcome == protocol::kSeatWon) return QStringLiteral("总分：%1金币").arg(Money(total));
  return LossLine(total);
}

}  // namespace

QString MoneyText(double value) {
  return QString::fromStdString(resources::GeneralNumber(value));
}

double SignedAmount(std::uint8_t sign, std::uint64_t value) {
  if (sign == protocol::kSeatWon) return static_cast<double>(value);
  if (sign == protocol::kSeatLost) return -static_cast<double>(value);
  return 0;
}

ScoreSheet BuildScoreSheet(const ScoreSheetInput& in) {
  ScoreSheet sheet;
  // The room base and fan count need a last part; without one, all ten lists stay empty.
  if (in.parts.empty()) return sheet;
  const protocol::SettlementPart& last = in.parts.back().part;
  const double base = last.roomBase;
  auto& lists = sheet.lists;

  for (int i = 0; i < kSeatCount; ++i) lists[i].append(QStringLiteral("房间底金：%1金币").arg(last.roomBase));
  for (int i = 0; i < kSeatCount; ++i) {
    lists[i].append(QStringLiteral("初始金币：") + Money(in.openingGold[i]));
    lists[i].append(QStringLiteral("番数：%1").arg(last.fanCount));
  }

  std::array<double, kSeatCount> bombScore{};
  for (const auto& [p, part] : in.parts) {
    for (int k = 0; k < kBonusKinds; ++k) {
      const int c = ComboCount(part, k);
      if (c < 1 || k == kNoLineKind) continue;
      const double f = kBonusKindTable[k].factor;
      const QString head = Label(k) + QString::number(c) + QStringLiteral("个");
      // With a base of 100, two bonuses of factor 0.5 bring the holder 4 * 0.5 * 100 * 2 = 400 and
      // cost each of the four others 100, so the bonus money sums to 0 over the table. The 4 is
      // the number of other seats and must agree with kSeatCount.
      lists[p].append(head + Money(4 * f * base * c));
      bombScore[p] += 4 * f * base * c;
      for (int m = 0; m < kSeatCount; ++m) {
        if (m == p) continue;
        lists[m].append(head + Money(-f * base * c));
        bombScore[m] -= f * base * c;
      }
    }
  }

  for (const auto& [p, part] : in.parts) {
    // The base score is worked out as what the signed subtotal leaves after the bonuses: a lost
    // subtotal of 100 with a bonus sum of 300 gives -100 - 300 = -400.
    const double baseScore = SignedAmount(part.subtotalSign, part.subtotal) - bombScore[p];
    lists[p].append({kHyphens, kBlanks, QStringLiteral("炸弹得分:") + Money(bombScore[p]), kBlanks,
                     QStringLiteral("基本得分:") + Money(baseScore)});
  }

  for (const auto& [p, part] : in.parts) {
    QStringList& list = lists[p];
    list.append(QString());
    if (in.isWealthMutiple) {
      if (part.subtotalSign == protocol::kSeatWon) {
        list.append(QStringLiteral("小计：+%1金币").arg(Money(part.subtotal)));
      } else if (part.subtotalSign == protocol::kSeatLost) {
        list.append(QStringLiteral("小计：-%1金币").arg(Money(part.subtotal)));
      } else {
        list.append(QStringLiteral("小计：0"));
      }
      list.append(QStringLiteral("财富加倍 ×") + in.strWealthMutiple);
    }
    if (part.outcome == protocol::kSeatWon || part.outcome == protocol::kSeatLost) {
      list.append({TotalLine(part.outcome, part.total), kHyphens});
    }

    // Starts as a size without a sign, for a loss too; the outcome tells the direction.
    double finalAmount = static_cast<double>(part.finalAmount);
    if (part.outcome == protocol::kSeatWon) {
      list.append({QString(), in.settleText, QString(), TotalLine(part.outcome, part.finalAmount)});
    } else {
      // Every outcome other than a win takes the loss wording.
      const QString loss = LossLine(part.finalAmount);
      list.append({QString(), QString(), QString(), loss});
      lists[p + kSeatCount].append(loss);
    }
    sheet.colors[p] = kBlack;
    // The line decides, not the amount: with an empty line the position's amount is left out and
    // propsUsed stays false.
    if (!in.propLines[p].isEmpty()) {
      AddPropLines(in.propLines[p], list, sheet.colors[p]);
      finalAmount += in.propAmounts[p];
      sheet.propsUsed[p] = true;
    }
    // Written after the props are added, so a win of 100 with props of 20 reads 120 here, while
    // the total line in the upper list keeps 100.
    if (part.outcome == protocol::kSeatWon) {
      lists[p + kSeatCount].append(QStringLiteral("最终分：%1金币").arg(Money(finalAmount)));
    }
    sheet.finalAmounts[p] = finalAmount;
  }
  return sheet;
}

}  // namespace table
