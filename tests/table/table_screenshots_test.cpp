#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "protocol/hand_messages.h"
#include "protocol/settlement_messages.h"
#include "protocol/turn_messages.h"
#include "support/hand_frames.h"
#include "support/scene.h"
#include "support/screenshot.h"
#include "table/handlers/call_card.h"
#include "table/handlers/hand_start.h"
#include "table/handlers/settlement.h"
#include "table/handlers/show_hand.h"
#include "table/table.h"
#include "table/handlers/turn.h"

namespace {

using cards::MakeCard;

protocol::CommandFrame Play(std::uint8_t acted, std::uint8_t next, std::vector<std::uint32_t> cards,
                            std::uint8_t type) {
  protocol::Turn turn;
  turn.actedSeatBit = acted;
  turn.optcheck = 5;
  turn.turnSeatBit = next;
  turn.trickState = protocol::kTrickFollow;
  turn.playType = type;
  turn.playedCards = std::move(cards);
  turn.turnSeconds = 15;
  return protocol::MakeTurnFrame(turn);
}

// The table mid-hand as a player sees it: the own hand, a seat showing its hand, plays at three seats,
// the called card and the own turn.
void PlayMidHand(Scene& s, float scale) {
  s.SeatFiveAtLaidOutTable();
  Client& c = s.c;
  // The resting line of the own cards, as the new-hand reset sets it.
  c.table().state.cardBaseTop = static_cast<int>(546 * scale);
  table::HandleHandStart(c, protocol::ReadHandStart(DealFrame(Scene::kOwnSeatBit, 1)));
  protocol::ShowHand shown;
  shown.step = protocol::kShowHandRelay;
  shown.seatBit = 16;
  shown.answer = protocol::kHandShown;
  shown.cards = DealtCards();
  table::HandleShowHand(c, protocol::ReadShowHand(protocol::MakeShowHandFrame(shown)));
  protocol::CallCard call;
  call.form = protocol::CallCardForm::CardRevealed;
  call.calledCard = static_cast<std::uint32_t>(MakeCard(3, 12, 4));
  table::HandleCallCard(c, protocol::ReadCallCard(protocol::MakeCallCardFrame(call)));
  table::HandleTurn(c, protocol::ReadTurn(Play(8, 16, Values({MakeCard(90, 7, 2), MakeCard(91, 7, 8)}), 2)));
  table::HandleTurn(c, protocol::ReadTurn(Play(16, 1, Values({MakeCard(13, 9, 1), MakeCard(14, 9, 4)}), 2)));
  table::HandleTurn(c, protocol::ReadTurn(Play(1, Scene::kOwnSeatBit,
                                               Values({MakeCard(92, 12, 1), MakeCard(93, 12, 2)}), 2)));
}

// Saves the table window into the build folder for people to look at.
void SaveTable(app::Program& c, float scale, const char* name) {
  SaveTableScreenshot(c.mainForm(), scale, QStringLiteral(TOLVEK_TEST_OUTPUT_DIR), QString::fromUtf8(name));
}

TEST(TableScreenshots, MidHandAtBothScales) {
  for (const float scale : {1.0f, 0.78125f}) {
    Scene s(scale);
    PlayMidHand(s, scale);
    SaveTable(s.c, scale, "table_mid_hand");
  }
}

// After the settlement the seats that had not shown their hands lay their held cards face up.
TEST(TableScreenshots, SettledAtBothScales) {
  for (const float scale : {1.0f, 0.78125f}) {
    Scene s(scale);
    QTemporaryDir folder;
    s.c.programFolder = folder.path().toStdString();
    PlayMidHand(s, scale);
    const std::vector<std::uint32_t> dealt = DealtCards();
    const std::size_t held[table::kSeatCount] = {0, 29, 0, 38, 12};
    int p = 0;
    for (const std::uint8_t seat : {4, 8, 16, 1, 2}) {
      protocol::SettlementPart part{.seatBit = seat, .roomBase = 100, .moneyWord = 1, .total = 75};
      part.outcome = p == 0 ? protocol::kSeatWon : protocol::kSeatLost;
      part.finalAmount = 75;
      for (std::size_t k = 0; k < held[p]; ++k) part.remainingCards.push_back(dealt[k % dealt.size()]);
      table::HandleSettlementPart(s.c, protocol::MakeSettlementFrame(part));
      ++p;
    }
    SaveTable(s.c, scale, "table_settled");
  }
}

}  // namespace
