/*
 * Settles a hand once its parts are complete. Each frame goes to the collector in the table state,
 * and when that reports the last part, Settle maps the seats to screen positions, builds and shows
 * the score sheet, and books each result. The order counts: the sheet needs the opening gold
 * before the results are applied to it, the marks need the hand number before it is raised, and
 * the hand is ended last because that step saves the filled window as a record.
 */
#include "table/settlement/round_settlement.h"

#include "client/client.h"
#include "platform/text/gbk_text.h"
#include "resources/seat_bits.h"
#include "table/seat_controls.h"
#include "table/settlement/hero_window.h"
#include "table/display/open_hands.h"
#include "table/settlement/result_window_parts.h"
#include "table/settlement/score_sheet.h"
#include "table/settlement/score_window.h"
#include "table/settlement/settlement_end.h"
#include "table/settlement/settlement_results.h"
#include "table/display/step_back.h"
#include "table/table.h"

namespace table {
namespace {

constexpr std::uint8_t kMarkedSeat = 1;
constexpr int kHandNumberColumns = 11;

// Counts round the table from the own seat, which gets position 0. Adding kSeatCount keeps the
// remainder from going negative: index 1 seen from own index 3 gives (1 + 5 - 3) % 5 = 3.
int PositionOf(const Client& c, std::uint8_t seatBit) {
  const int seat = resources::SeatBitToIndex(seatBit & kSeatBitMask);
  const int own = resources::SeatBitToIndex(c.table().state.Seats[0].SeatBit & kSeatBitMask);
  return (seat + kSeatCount - own) % kSeatCount;
}

ScoreSheetInput SheetInput(Client& c, const std::vector<PlacedPart>& parts) {
  ScoreSheetInput in;
  in.parts = parts;
  for (int p = 0; p < kSeatCount; ++p) {
    in.openingGold[p] = static_cast<double>(c.table().state.Detail[p].gold);
  }
  // The multiplier fields and the settle text are set after this call, so they do not depend on
  // what it fills in.
  c.table().events().FillScoreSheet(in);
  in.isWealthMutiple = c.table().state.isWealthMutiple != 0;
  in.strWealthMutiple = QString::fromStdString(c.table().state.strWealthMutiple);
  in.settleText = c.table().state.settleText;
  return in;
}

// Appends to the lists as they stand, without emptying them first, and colours only the positions
// that had a part.
void ShowScoreSheet(ScoreForm& f, const ScoreSheet& sheet, const std::vector<PlacedPart>& parts) {
  for (int i = 0; i < 2 * kSeatCount; ++i) {
    for (const QString& line : sheet.lists[i]) f.State[i].AddItem(line);
  }
  for (const PlacedPart& placed : parts) f.State[placed.position].ForeColor = sheet.colors[placed.position];
}

// The cards another seat still held, kept in its record and turned face up at the seat unless it
// showed its hand during the hand. Entry k keeps image k, as at every other seat.
void RevealHeldCards(Client& c, int p, const protocol::SettlementPart& part) {
  SeatRecord& seat = c.table().state.Seats[p];
  seat.count = static_cast<int>(part.remainingCards.size());
  for (int k = 0; k < seat.count; ++k)
    seat.Cards[k] = {static_cast<cards::CardValue>(part.remainingCards[k]), k};
  // Count, cards and known are set before the return below, so the record is complete also for a
  // seat whose cards are not drawn.
  seat.known = seat.count;
  if (seat.count == 0 || c.table().state.SeatShowsCards[p]) return;
  DrawOrStepBack(c, [&] {
    return ShowOpenHand(c.table().state, c, c.pictures, p, c.window.ScaleX, c.window.ScaleY);
  });
}

// The amount passed in includes the plug-in's share, part.finalAmount does not: 100 with props of
// 20 arrives as 120. The Hero row's text is given both; the running total and the player's record
// take the one with props.
void ShowResult(Client& c, const PlacedPart& placed, double amount) {
  const auto& [p, part] = placed;
  HeroForm& hero = c.table().Hero().Get();
  hero.Grade[p].AddItem(HeroGradeText(part.outcome, part.finalAmount, amount));
  c.table().state.sunScore[p] += RunningTotalChange(part.outcome, amount);
  hero.sunScore[p].Caption = MoneyText(c.table().state.sunScore[p]);

  ApplyPlayerResult(c.table().state.Detail[p], part.outcome, amount);

  SeatControls& seats = c.table().seats();
  // A level number without a title leaves the old caption.
  if (const std::optional<QString> title = LevelTitle(part.levelNumber)) {
    seats.Level[p].Caption = *title;
    seats.Level[p].ZOrder(0);
  }
  if (part.seatMark == kMarkedSeat) {
    c.table().Score().Get().ID[p].ForeColor = kMarkedNameColor;
    // roundNum still counts the hands before this one: after 4 hands the mark goes to index 5, the
    // number this hand's record is saved under.
    if (c.table().state.roundNum < kMaxMarkedRounds)
      c.table().state.RoundMarks[p][c.table().state.roundNum + 1] = true;
  }
  // Comes after ApplyPlayerResult, so that the caption is made from the money with this hand
  // booked.
  seats.Cash[p].Caption = CashText(c.table().state.Detail[p].gold, part.moneyWord);
}

void ShowSeatHeads(Client& c, ScoreForm& f) {
  for (int i = 0; i < kSeatCount; ++i) {
    const ScoreSeat& seat = c.table().state.ScoreSeats[i];
    f.ID[i].Caption = platform::text::GbkText(seat.name);
    if (!seat.PicIndex.empty()) ShowAvatar(c, f.Tou[i], seat.PicIndex);
  }
}

// The own seat won money in the hand: the settlement plays the win sound.
bool OwnSeatWon(const std::vector<PlacedPart>& parts, const ScoreSheet& sheet) {
  for (const PlacedPart& placed : parts) {
    // Props count here: a win of 50 with props of -50 comes to 0 and is no win for the sound.
    if (placed.position == 0) return placed.part.outcome == protocol::kSeatWon && sheet.finalAmounts[0] > 0;
  }
  return false;
}

void Settle(Client& c) {
  std::vector<PlacedPart> parts;
  for (const auto& part : c.table().state.settlementParts.Parts())
    parts.push_back({PositionOf(c, part.seatBit), part});

  ScoreForm& score = c.table().Score().Get();
  // ShowResult only sets the marked colour, so without this reset a mark from the hand before
  // would stay on the name.
  for (int i = 0; i < kSeatCount; ++i) score.ID[i].ForeColor = kNameColor;
  const ScoreSheet sheet = BuildScoreSheet(SheetInput(c, parts));
  ShowScoreSheet(score, sheet, parts);
  c.table().events().ScoreSheetShown(sheet);

  for (const PlacedPart& placed : parts) {
    if (placed.position != 0) RevealHeldCards(c, placed.position, placed.part);
    ShowResult(c, placed, sheet.finalAmounts[placed.position]);
  }

  ++c.table().state.roundNum;
  c.table().Hero().Get().Num.AddItem(
      QString::number(c.table().state.roundNum).leftJustified(kHandNumberColumns));
  // The parts were copied into the local vector, so the collector can be emptied for the next hand
  // while the code below still uses them.
  c.table().state.settlementParts.Clear();
  ShowSeatHeads(c, score);
  EndSettledHand(c, OwnSeatWon(parts, sheet));
}

}  // namespace

void HandleRoundSettlement(Client& c, const protocol::CommandFrame& frame) {
  if (c.table().state.settlementParts.Collect(protocol::ReadSettlementPart(frame))) Settle(c);
}

}  // namespace table
