#include <gtest/gtest.h>

#include <QString>

#include "protocol/hand_messages.h"
#include "protocol/turn_messages.h"
#include "support/event_helpers.h"
#include "support/hand_frames.h"
#include "support/scene.h"
#include "table/call_card.h"
#include "table/hand_start.h"
#include "table/show_hand.h"
#include "table/turn.h"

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

// The table mid-hand as a player sees it, saved into the build folder for people to look at: the
// own hand, a seat showing its hand, plays at three seats, the called card and the own turn.
TEST(TableScreenshots, MidHandAtBothScales) {
  for (const float scale : {1.0f, 0.78125f}) {
    Scene s(scale);
    s.SeatFiveAtLaidOutTable();
    Client& c = s.c;
    // The resting line of the own cards, as the new-hand reset sets it.
    c.table.cardBaseTop = static_cast<int>(546 * scale);
    table::HandleHandStart(c, DealFrame(Scene::kOwnSeatBit, 1));
    protocol::ShowHand shown;
    shown.step = protocol::kShowHandRelay;
    shown.seatBit = 16;
    shown.answer = protocol::kHandShown;
    shown.cards = DealtCards();
    table::HandleShowHand(c, protocol::MakeShowHandFrame(shown));
    protocol::CallCard call;
    call.form = protocol::CallCardForm::CardRevealed;
    call.calledCard = static_cast<std::uint32_t>(MakeCard(3, 12, 4));
    table::HandleCallCard(c, protocol::MakeCallCardFrame(call));
    table::HandleTurn(c, Play(8, 16, Values({MakeCard(90, 7, 2), MakeCard(91, 7, 8)}), 2));
    table::HandleTurn(c, Play(16, 1, Values({MakeCard(13, 9, 1), MakeCard(14, 9, 4)}), 2));
    table::HandleTurn(c, Play(1, Scene::kOwnSeatBit, Values({MakeCard(92, 12, 1), MakeCard(93, 12, 2)}), 2));
    mainwindow::MainForm& form = c.mainForm();
    form.Move(0, 0, 1024 * scale * forms::kTwipsPerPixel, 768 * scale * forms::kTwipsPerPixel);
    form.Pic1.Move(0, 0, 1024 * scale * forms::kTwipsPerPixel, 768 * scale * forms::kTwipsPerPixel);
    form.Visible = true;
    RunEventsFor(50);
    const QString path =
        QStringLiteral(TOLVEK_TEST_OUTPUT_DIR "/table_mid_hand_%1.png").arg(scale == 1.0f ? "1024" : "800");
    EXPECT_TRUE(form.widget()->grab().save(path)) << path.toStdString();
  }
}

}  // namespace
