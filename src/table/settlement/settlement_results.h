#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "protocol/user_record.h"

namespace table {

// The level label's text for levels 1..40 ("第一级" .. "第四十级"); nothing for other numbers.
std::optional<QString> LevelTitle(int levelNumber);

// A position's row of the Hero window: a winner's amount with its props amount; a loser's amount
// as the server sent it, without.
QString HeroGradeText(std::uint8_t outcome, std::uint64_t finalAmount, double amountWithProps);

// How a position's running total moves: up by a win, down by anything else.
double RunningTotalChange(std::uint8_t outcome, double amountWithProps);

// A win or a loss counts and moves the money, which never falls below 0; other outcomes change
// nothing.
void ApplyPlayerResult(protocol::UserRecord& player, std::uint8_t outcome, double amountWithProps);

// The money label: the amount and the money word of the part.
QString CashText(std::int64_t gold, std::uint8_t moneyWord);

}  // namespace table
