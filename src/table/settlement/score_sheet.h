#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "protocol/settlement_messages.h"
#include "table/seat_record.h"

namespace table {

// One settlement part and the screen position of its seat.
struct PlacedPart {
  int position = 0;
  protocol::SettlementPart part;
};

// What the score sheet of one hand is built from.
struct ScoreSheetInput {
  std::vector<PlacedPart> parts;                 // the hand's five parts in arrival order, one per position
  std::array<double, kSeatCount> openingGold{};  // each position's money before the hand
  bool isWealthMutiple = false;
  QString strWealthMutiple;
  QString settleText;  // the text of the last part received
  // The plug-in's lines and amounts per position; an empty line means none for that seat.
  std::array<QString, kSeatCount> propLines{};
  std::array<double, kSeatCount> propAmounts{};
};

inline constexpr std::uint32_t kBlack = 0;

// The Score window's ten lists of one hand: list p the score lines of position p, list p + 5 its
// final line; the text colour of lists 0..4; and each position's final amount with its props amount.
struct ScoreSheet {
  std::array<QStringList, 2 * kSeatCount> lists{};
  std::array<std::uint32_t, kSeatCount> colors{};
  std::array<double, kSeatCount> finalAmounts{};
  std::array<bool, kSeatCount> propsUsed{};  // the plug-in's line and amount of the position were used
};

// The room base and fan count come from the last part.
ScoreSheet BuildScoreSheet(const ScoreSheetInput& in);

// A number of the sheet as the player reads it.
QString MoneyText(double value);

// The signed amount a part carries: value with the sign that 1 (+) or 2 (-) gives, 0 otherwise.
double SignedAmount(std::uint8_t sign, std::uint64_t value);

}  // namespace table
