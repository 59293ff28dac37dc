/*
 * Feeds settlement parts to the handler and checks what a settled hand leaves behind. The first
 * four seats are only collected while the table waits; the fifth fills the score sheet and hero
 * rows, moves the money, writes the record file and starts the ready countdown. With a props
 * plug-in running, the fifth part is parked and HandleRoundSettlement finishes the hand later. A
 * settled hand turns further parts away until a deal, a hand start, a table reset, a leave or the
 * end of the ready countdown, so tests that settle twice put one of these between.
 */
#include "table/handlers/settlement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "app/leave.h"
#include "platform/text/gbk_codec.h"
#include "props/props.h"
#include "protocol/session_messages.h"
#include "protocol/settlement_messages.h"
#include "resources/sound_player.h"
#include "rewards/rewards.h"
#include "support/hand_frames.h"
#include "support/mock_props_plugin.h"
#include "support/picture_check.h"
#include "support/qt_printers.h"
#include "support/scene.h"
#include "table/card_controls.h"
#include "table/handlers/hand_start.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/round_record_file.h"
#include "table/settlement/round_results_reset.h"
#include "table/settlement/round_settlement.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "table/table_reset.h"

namespace table {
namespace {

using protocol::kSeatLost;
using protocol::kSeatWon;

// The own seat is 4, so the seats 4, 8, 16, 1, 2 sit at the screen positions 0..4.
constexpr std::uint8_t kSeatAt[kSeatCount] = {4, 8, 16, 1, 2};

// A client whose program folder is a folder of its own.
struct SettlementScene : Scene {
  // The folder is temporary, so the info.mv written by a settled hand disappears with the scene
  // and no test meets another's hands. Each position starts with 1000 gold, which makes later
  // expectations plain sums: 1300 after winning 300, 925 after losing 75.
  explicit SettlementScene(float scale = 1.0f) : Scene(scale) {
    c.programFolder = folder.path().toStdString();
    resources::InitPictureTables(c.pictures, scale);
    c.table().state.Seats[0].SeatBit = kOwnSeatBit;
    for (int p = 0; p < kSeatCount; ++p) {
      c.table().state.ScoreSeats[p] = {platform::text::EncodeGbk("玩家" + std::to_string(p)),
                                       std::to_string(p)};
      c.table().state.Detail[p].gold = 1000;
    }
  }

  // Calls the handler directly, so the effects can be checked at once without ticking the main
  // loop.
  void Send(const protocol::SettlementPart& part) {
    HandleSettlementPart(c, protocol::MakeSettlementFrame(part));
  }
  // The next hand is dealt.
  void Deal() { HandleHandStart(c, protocol::ReadHandStart(DealFrame(kOwnSeatBit, kOwnSeatBit))); }
  // The next hand starts, but deals nothing.
  void StartHandUndealt() {
    HandleHandStart(c, {.cardCount = 0, .seatBit = kOwnSeatBit, .landlordSeatBit = kOwnSeatBit});
  }
  // A hand in which position 0 wins 300 and the others lose, in the given seat order.
  void SettleHand(std::uint64_t win = 300) {
    // Position 0 is the own seat and goes first, so a loser's part completes the hand. The default
    // of 300 equals four losses of 75; another win leaves the losses at 75.
    for (int p = 0; p < kSeatCount; ++p) Send(PartAt(p, p == 0 ? kSeatWon : kSeatLost, p == 0 ? win : 75));
  }

  // Total and final amount get the same value. Money word 1 makes the labels read 金币.
  static protocol::SettlementPart PartAt(int position, std::uint8_t outcome, std::uint64_t amount) {
    return {.seatBit = kSeatAt[position],
            .roomBase = 100,
            .moneyWord = 1,
            .total = amount,
            .outcome = outcome,
            .finalAmount = amount,
            .fanCount = 2};
  }

  // State holds two entries for each position, p and p + 5, so entry 9 belongs to position 4. A
  // result of 0 means that the whole sheet is empty.
  int ScoreLines() {
    int lines = 0;
    for (int i = 0; i < 2 * kSeatCount; ++i) lines += c.table().Score().Get().State[i].ListCount();
    return lines;
  }

  QTemporaryDir folder;
};

TEST(Settlement, FourPartsShowNothingAndTheFifthSettlesTheHand) {
  SettlementScene s;
  app::Program& c = s.c;
  // The countdown and its picture are switched on by hand, so the checks below prove that the
  // collected parts switch them off.
  c.table().state.playCountdownOn = true;
  c.table().play().Time_Img.Visible = true;
  for (int p = 0; p < 4; ++p) s.Send(SettlementScene::PartAt(p, kSeatLost, 75));
  EXPECT_EQ(s.ScoreLines(), 0);
  EXPECT_TRUE(c.data.deferLeave) << "a departure waits for the settlement";
  EXPECT_TRUE(c.data.holdNextFrameA && c.data.holdNextFrameB);
  EXPECT_FALSE(c.table().state.playCountdownOn);
  EXPECT_FALSE(c.table().play().Time_Img.Visible);
  EXPECT_EQ(c.table().Hero().Get().Num.ListCount(), 0);

  s.Send(SettlementScene::PartAt(4, kSeatWon, 300));
  ScoreForm& score = c.table().Score().Get();
  for (int i = 0; i < 2 * kSeatCount; ++i) EXPECT_GT(score.State[i].ListCount(), 0) << i;
  // The first line depends on the outcome: position 4 won and reads 最终分, position 3 lost and reads
  // 总分 with a minus sign.
  EXPECT_EQ(score.State[9].List(0), "最终分：300金币");
  EXPECT_EQ(score.State[8].List(0), "总分：- 75金币");
  EXPECT_EQ(score.ID[3].Caption.value(), "玩家3");
  EXPECT_TRUE(ShowsPicture(c.pictures, score.Tou[3], 243));
  // The collection is emptied by the settlement, so no part of this hand can count towards the
  // next one.
  EXPECT_EQ(c.table().state.settlementParts.Count(), 0);
  EXPECT_EQ(c.table().state.roundNum, 1);
  EXPECT_FALSE(c.data.deferLeave);
  EXPECT_TRUE(c.table().state.readyCountdownOn);
  EXPECT_EQ(c.table().state.countdownSecs, 15);
  EXPECT_FALSE(score.Visible) << "the result display shows it later";

  HeroForm& hero = c.table().Hero().Get();
  EXPECT_EQ(hero.Num.List(0), "1          ");
  EXPECT_EQ(hero.Grade[4].List(0), "300");
  EXPECT_EQ(hero.Grade[0].List(0), "-75");
  EXPECT_EQ(hero.sunScore[0].Caption.value(), "-75");
  EXPECT_EQ(c.table().state.Detail[4].gold, 1300);
  EXPECT_EQ(c.table().state.Detail[4].wins, 1);
  EXPECT_EQ(c.table().state.Detail[0].losses, 1);
  EXPECT_TRUE(std::filesystem::exists(c.programFolder + "/info.mv"));
}

TEST(Settlement, TheNextHandsPartsStartANewCollection) {
  SettlementScene s;
  s.SettleHand();
  // Without this deal the settled hand would turn the next part away and the sheet would keep its
  // lines.
  s.Deal();
  s.Send(SettlementScene::PartAt(0, kSeatWon, 10));
  EXPECT_EQ(s.ScoreLines(), 0) << "every part empties the sheet";
  EXPECT_EQ(s.c.table().state.settlementParts.Count(), 1);
  EXPECT_EQ(s.c.table().state.roundNum, 1);
}

TEST(Settlement, ANewDealDropsTheLostHandsParts) {
  SettlementScene s;
  for (int p = 0; p < 3; ++p) s.Send(SettlementScene::PartAt(p, kSeatLost, 75));
  ResetTableForNewRound(s.c);
  // Positions 0 to 2 came before the reset and 3 and 4 after it, five different seats in all. Only
  // because the reset drops the first three does the hand stay open.
  for (int p = 3; p < kSeatCount; ++p) s.Send(SettlementScene::PartAt(p, kSeatLost, 75));
  EXPECT_EQ(s.c.table().state.roundNum, 0) << "two parts of the old hand and two of the new never settle";
  // Positions 3 and 4 are still held, so the hand settles on the part of position 2, the third one
  // sent here. The parts of 3 and 4 that follow find a settled hand and are ignored, which leaves
  // one round and one hero row.
  s.SettleHand();
  EXPECT_EQ(s.c.table().state.roundNum, 1);
  EXPECT_EQ(s.c.table().Hero().Get().Grade[0].ListCount(), 1);
}

// Parts sent again after the hand settled, before anything starts a new hand or readies the table
// for it, change nothing: not the money, the hands played, the sheet, nor what waits for a
// settlement.
TEST(Settlement, AHandSettlesOnceUntilANewHandOrTableStarts) {
  // The step in between runs after the first hand has settled and before the same five parts are
  // sent again; settlesAgain says whether they then count as a new hand.
  struct Case {
    const char* name;
    std::function<void(SettlementScene&)> between;
    bool settlesAgain;
  };
  const Case kCases[] = {
      {"nothing between", [](SettlementScene&) {}, false},
      {"the table reset for the next hand", [](SettlementScene& s) { ResetTableForNewRound(s.c); }, true},
      {"the next deal", [](SettlementScene& s) { s.Deal(); }, true},
      {"the next hand started without a deal", [](SettlementScene& s) { s.StartHandUndealt(); }, true},
      {"the leave, for a hand watched at the next table",
       [](SettlementScene& s) { app::ResetTableOnLeave(s.c); }, true},
  };
  for (const Case& k : kCases) {
    SettlementScene s;
    app::Program& c = s.c;
    s.SettleHand();
    k.between(s);
    // Read after the step in between, so that anything this step changes is not mistaken for an
    // effect of the second hand.
    const int rounds = c.table().state.roundNum;
    const std::int64_t gold = c.table().state.Detail[0].gold;
    const int lines = s.ScoreLines();
    s.SettleHand();
    EXPECT_EQ(c.table().state.roundNum - rounds, k.settlesAgain ? 1 : 0) << k.name;
    if (!k.settlesAgain) {
      EXPECT_EQ(c.table().state.Detail[0].gold, gold) << k.name;
      EXPECT_EQ(s.ScoreLines(), lines) << k.name;
      // Collected parts set deferLeave and the settlement clears it. If a part that is turned away
      // set it, no settlement would follow to release the departure.
      EXPECT_FALSE(c.data.deferLeave) << k.name;
    }
  }
}

// As the server sends them through the connection: a dealt hand settles, its parts come again, the
// ready countdown runs out, and the next hand's parts arrive without its hand start, which a
// dropped connection lost. That hand settles once, and its parts sent again settle nothing.
TEST(Settlement, AHandWhoseStartWasLostSettlesOnceAfterTheTableIsReadyForIt) {
  SettlementScene s;
  s.SitAtRunningTable();
  app::Program& c = s.c;
  // Frames enter through the connection and the ticks let the main loop handle them, so each part
  // is dealt with before the next one is pushed.
  const auto serve = [&s](const protocol::CommandFrame& frame) {
    s.Push(frame);
    s.Tick(2);
  };
  const auto serveParts = [&](std::uint64_t win) {
    for (int p = 0; p < kSeatCount; ++p) {
      serve(protocol::MakeSettlementFrame(SettlementScene::PartAt(p, p == 0 ? kSeatWon : kSeatLost, p == 0 ? win : 75)));
    }
  };
  serve(DealFrame(Scene::kOwnSeatBit, Scene::kOwnSeatBit));
  serveParts(300);
  const forms::ListBox& heroRows = c.table().Hero().Get().Num;
  ASSERT_EQ(c.table().state.roundNum, 1);
  serveParts(300);
  EXPECT_EQ(c.table().state.roundNum, 1) << "parts sent again before the ready";
  EXPECT_EQ(heroRows.ListCount(), 1);

  s.QueuedFrames();
  // Reckons twenty ticks to a second and adds forty to spare: with 15 seconds left this makes 340
  // ticks, enough for the countdown to run out.
  s.Tick(c.table().state.countdownSecs * 20 + 40);
  ASSERT_FALSE(c.table().state.readyCountdownOn);
  EXPECT_TRUE(std::ranges::any_of(s.SentOnceWritten(), protocol::IsReadyFrame)) << "the own seat said ready";

  // No hand start is served before these parts. They count as a new hand only because the end of
  // the countdown has readied the table.
  serveParts(500);
  EXPECT_EQ(c.table().state.roundNum, 2) << "the hand whose start was lost";
  EXPECT_EQ(heroRows.ListCount(), 2);
  serveParts(500);
  EXPECT_EQ(c.table().state.roundNum, 2) << "its parts sent again";
  EXPECT_EQ(heroRows.ListCount(), 2);
}

TEST(Settlement, ARepeatedPartReplacesTheEarlierOne) {
  SettlementScene s;
  for (int p = 0; p < 4; ++p) s.Send(SettlementScene::PartAt(p, kSeatLost, 75));
  // Five parts have now arrived, but from four seats, so the hand stays open. The 90 replaces the
  // 75, and the hero row later shows -90 once.
  s.Send(SettlementScene::PartAt(1, kSeatLost, 90));
  EXPECT_EQ(s.c.table().state.roundNum, 0);
  s.Send(SettlementScene::PartAt(4, kSeatWon, 300));
  EXPECT_EQ(s.c.table().state.roundNum, 1);
  EXPECT_EQ(s.c.table().Hero().Get().Grade[1].List(0), "-90");
  EXPECT_EQ(s.c.table().Hero().Get().Grade[1].ListCount(), 1);
}

TEST(Settlement, PartsNamingNoSingleSeatAreNotCollected) {
  SettlementScene s;
  for (int p = 0; p < 4; ++p) s.Send(SettlementScene::PartAt(p, kSeatLost, 75));
  protocol::SettlementPart odd = SettlementScene::PartAt(4, kSeatWon, 300);
  // 3 joins the bits of seats 1 and 2, so this part names no single seat. It neither completes the
  // hand nor releases the waiting departure.
  odd.seatBit = 3;
  s.Send(odd);
  EXPECT_EQ(s.c.table().state.roundNum, 0);
  EXPECT_TRUE(s.c.data.deferLeave);
}

TEST(Settlement, ThePartTextIsKeptAsPlainText) {
  struct Case {
    std::string gbk;
    const char* text;
  };
  // The bytes arrive in GBK and are compared after decoding. The tags of the third case must come
  // through as typed, neither stripped nor escaped.
  for (const Case& k :
       {Case{platform::text::EncodeGbk("过关"), "过关"}, Case{"", ""}, Case{"<b>x</b>", "<b>x</b>"}}) {
    SettlementScene s;
    protocol::SettlementPart part = SettlementScene::PartAt(0, kSeatWon, 300);
    part.partTextGbk = k.gbk;
    s.Send(part);
    EXPECT_EQ(s.c.table().state.settleText, QString::fromUtf8(k.text));
  }
}

TEST(Settlement, ATextWhoseFirstByteIsZeroIsEmpty) {
  SettlementScene s;
  protocol::CommandFrame frame = protocol::MakeSettlementFrame(SettlementScene::PartAt(0, kSeatWon, 300));
  // The part has no text, so these letters stand behind a zero first byte. The text ends at that
  // zero, and neither letter may reach settleText.
  frame.setU8(217, 'x');
  frame.setU8(218, 'y');
  HandleSettlementPart(s.c, frame);
  EXPECT_EQ(s.c.table().state.settleText, "");
}

TEST(Settlement, TheLastPartsTextGoesIntoTheWinnersLines) {
  SettlementScene s;
  // The winner is held back to come last, because the text put into the lines is that of the
  // completing part.
  for (int p = 1; p < kSeatCount; ++p) s.Send(SettlementScene::PartAt(p, kSeatLost, 75));
  protocol::SettlementPart winner = SettlementScene::PartAt(0, kSeatWon, 300);
  winner.partTextGbk = platform::text::EncodeGbk("大胜");
  s.Send(winner);
  forms::ListBox& list = s.c.table().Score().Get().State[0];
  // Counted from the end, since the text is followed by two more lines.
  EXPECT_EQ(list.List(list.ListCount() - 3), "大胜");
}

TEST(Settlement, SeatsLevelsAndHeldCards) {
  SettlementScene s;
  Client& c = s.c;
  for (int p = 0; p < 4; ++p) {
    protocol::SettlementPart part = SettlementScene::PartAt(p, kSeatLost, 75);
    // Position 2 sends 0x01000303 and then 0x02000401. The hand order swaps them, which is why the
    // checks below find the second value at index 0.
    part.remainingCards = {0x01000301u + p, 0x02000401u};
    if (p == 2) part.seatMark = 1;
    if (p == 1) part.levelNumber = 12;
    if (p == 3) part.levelNumber = 41;
    if (p == 3) part.moneyWord = 2;
    s.Send(part);
  }
  // Position 0 was sent two cards as well. A count that stays at 7 shows that they do not
  // overwrite the own hand.
  c.table().state.Seats[0].count = 7;
  SeatControls& seats = c.table().seats();
  // Set between the fourth and the fifth part, so the check covers what the settlement itself does
  // with level 41.
  seats.Level[3].Caption = QStringLiteral("old");
  s.Send(SettlementScene::PartAt(4, kSeatWon, 300));
  EXPECT_EQ(seats.Level[1].Caption.value(), "第十二级");
  EXPECT_EQ(seats.Level[3].Caption.value(), "old") << "a level above 40 keeps the label";
  EXPECT_EQ(seats.Cash[4].Caption.value(), "1300金币");
  // 1000 less 75, with money word 2 changing the unit for this seat alone.
  EXPECT_EQ(seats.Cash[3].Caption.value(), "925金条");
  EXPECT_EQ(c.table().state.Seats[2].count, 2);
  EXPECT_EQ(c.table().state.Seats[2].Cards[0].value, 0x02000401u) << "turned face up in the hand order";
  EXPECT_EQ(c.table().state.Seats[2].Cards[1].value, 0x01000303u);
  EXPECT_EQ(c.table().state.Seats[0].count, 7) << "the own hand is never touched";
  EXPECT_EQ(c.table().state.Seats[4].count, 0);
  // The mark decides the colour of the name: position 2 was marked, position 1 was not. RoundMarks
  // is indexed by position and then by hand number, and the first hand has number 1.
  EXPECT_EQ(c.table().Score().Get().ID[2].ForeColor.value(), 0xFF0000u);
  EXPECT_EQ(c.table().Score().Get().ID[1].ForeColor.value(), 0x00FFFFu);
  EXPECT_TRUE(c.table().state.RoundMarks[2][1]);
  EXPECT_FALSE(c.table().state.RoundMarks[1][1]);
}

// Cards 0..n-1 of one suit, highest rank first, so the hand order keeps them where they are.
std::vector<std::uint32_t> HeldCards(int n) {
  std::vector<std::uint32_t> held;
  // Ranks run from 15 down to 3 and start again after thirteen cards, so card 13 has rank 15 like
  // card 0.
  for (int k = 0; k < n; ++k) held.push_back(static_cast<std::uint32_t>(cards::MakeCard(k, 15 - k % 13, 2)));
  return held;
}

// The held cards of the other seats are turned face up in rows of 13 at each seat, at both scales.
TEST(Settlement, TheOtherSeatsHeldCardsAreTurnedFaceUp) {
  struct Case {
    float scale;
    double left1, top1Row0, top1Row1;  // position 1: its rows' left and the tops of rows 0 and 1
    double top2Row2;                   // position 2: the top of row 2
    double left4;                      // position 4: the left of its rows
  };
  // Both scales are written out because the small positions are not simply the large ones
  // multiplied: 390 * 0.78125 is about 305, yet row 0 of position 1 lies at 315.
  const Case kCases[] = {{1.0f, 10, 390, 420, 175, 770}, {0.78125f, 8, 315, 339, 137, 601}};
  for (const Case& k : kCases) {
    SettlementScene s(k.scale);
    // The counts probe the row edges: 14 puts one card into a second row, 38 fills two rows and
    // leaves 12 cards, 0 draws nothing and 13 fills one row exactly.
    const int held[kSeatCount] = {5, 14, 38, 0, 13};
    for (int p = 0; p < kSeatCount; ++p) {
      protocol::SettlementPart part = SettlementScene::PartAt(p, p == 0 ? kSeatWon : kSeatLost, 75);
      part.remainingCards = HeldCards(held[p]);
      s.Send(part);
    }
    const auto image = [&](int p, int i) -> forms::Image& { return s.c.table().cards().cardImage(p)[i]; };
    // The step is not rounded, unlike the rows' left edges. At the small scale it is 11.71875, so
    // card 12 lies 140.625 to the right of card 0.
    const double step = 15 * k.scale;
    EXPECT_DOUBLE_EQ(image(1, 0).Left, k.left1) << k.scale;
    EXPECT_DOUBLE_EQ(image(1, 0).Top, k.top1Row0) << k.scale;
    EXPECT_DOUBLE_EQ(image(1, 12).Left, k.left1 + 12 * step) << k.scale;
    EXPECT_DOUBLE_EQ(image(1, 13).Left, k.left1) << k.scale << ": entry 13 starts row 1";
    EXPECT_DOUBLE_EQ(image(1, 13).Top, k.top1Row1) << k.scale;
    EXPECT_DOUBLE_EQ(image(2, 26).Top, k.top2Row2) << k.scale;
    // Index 37 is 2 * 13 + 11, so the card lies eleven steps into row 2. Position 2 shares its
    // left edge with position 1.
    EXPECT_DOUBLE_EQ(image(2, 37).Left, k.left1 + 11 * step) << k.scale << ": row 2 holds 12 cards";
    EXPECT_DOUBLE_EQ(image(4, 0).Left, k.left4) << k.scale;
    for (const int p : {1, 2, 4}) {
      for (int i = 0; i < held[p]; ++i) {
        EXPECT_TRUE(image(p, i).Visible) << k.scale << " " << p << " " << i;
        EXPECT_DOUBLE_EQ(image(p, i).Width, 46 * k.scale);
        EXPECT_DOUBLE_EQ(image(p, i).Height, 61 * k.scale);
      }
    }
    EXPECT_TRUE(s.ShowsPicture(image(4, 0), resources::PictureId(s.c.pictures.SmallCardPics[16 + 15])));
    EXPECT_FALSE(image(3, 0).Visible) << "a seat with no cards left shows none";
    // Position 1 holds 14 cards, so index 14 is the first image past them.
    EXPECT_FALSE(image(1, 14).Visible);
  }
}

TEST(Settlement, ASeatThatShowedItsHandIsNotDrawnAgain) {
  SettlementScene s;
  forms::Image& first = s.c.table().cards().cardImage(2)[0];
  // Moved to a place of its own, so that drawing the hand again would show as a changed Left.
  first.Move(500, 500);
  // The flag holds back only the drawing, and only for this seat: position 2 still takes over the
  // card values, and position 1 is drawn as usual.
  s.c.table().state.SeatShowsCards[2] = true;
  for (int p = 0; p < kSeatCount; ++p) {
    protocol::SettlementPart part = SettlementScene::PartAt(p, p == 0 ? kSeatWon : kSeatLost, 75);
    part.remainingCards = {static_cast<std::uint32_t>(cards::MakeCard(7, 8, 8, 1))};
    s.Send(part);
  }
  EXPECT_DOUBLE_EQ(first.Left, 500);
  EXPECT_EQ(s.c.table().state.Seats[2].Cards[0].value, cards::MakeCard(7, 8, 8, 1)) << "the values are kept";
  EXPECT_TRUE(s.ShowsPicture(s.c.table().cards().cardImage(1)[0], 664)) << "the special card's small face";
}

TEST(Settlement, TheTwoHundredthHandIsTheLastMarked) {
  SettlementScene s;
  // Setting roundNum by hand reaches hands 200 and 201 without playing the others, and the deal in
  // each pass lets the hand settle. Hands count from 1, so hand 200 uses index 200 and the array
  // needs at least 201 entries for each position.
  for (const int before : {199, 200}) {
    s.Deal();
    s.c.table().state.roundNum = before;
    for (int p = 0; p < kSeatCount; ++p) {
      protocol::SettlementPart part = SettlementScene::PartAt(p, kSeatLost, 1);
      part.seatMark = 1;
      s.Send(part);
    }
    EXPECT_EQ(s.c.table().state.roundNum, before + 1);
  }
  EXPECT_TRUE(s.c.table().state.RoundMarks[0][200]);
}

TEST(Settlement, WithThePluginTheCompletingPartWaitsForTheMainLoop) {
  SettlementScene s;
  app::Program& c = s.c;
  auto plugin = std::make_unique<testing::NiceMock<MockPropsPlugin>>();
  // The expectation is set before the plug-in is moved into the client. It demands exactly one
  // call over both steps, the parking and the settlement, and is verified when the mock is
  // destroyed.
  EXPECT_CALL(*plugin, InitShowEnd()).Times(1);
  c.setPropsPlugin(std::move(plugin));
  c.props().state.Prop_State = 2;
  // A line left from before, which must be gone once the fifth part is parked, or it could show up
  // in this hand's result.
  c.props().state.Prop_ScoreLines = {QStringLiteral("old")};

  for (int p = 0; p < 4; ++p) s.Send(SettlementScene::PartAt(p, kSeatLost, 75));
  const protocol::CommandFrame fifth =
      protocol::MakeSettlementFrame(SettlementScene::PartAt(4, kSeatWon, 300));
  // This part is kept as a frame and not collected, so the collection stays at four and no round
  // is counted until HandleRoundSettlement gets the frame back.
  HandleSettlementPart(c, fifth);
  EXPECT_EQ(c.props().state.Prop_SettleState, 1);
  EXPECT_TRUE(c.props().state.Prop_RoundEnd);
  EXPECT_EQ(c.props().state.Prop_SettleFrame, fifth);
  EXPECT_TRUE(c.props().state.Prop_ScoreLines.empty());
  EXPECT_EQ(c.table().state.roundNum, 0);
  EXPECT_EQ(c.table().state.settlementParts.Count(), 4);

  // Stands for the plug-in's results for position 4. The extra 20 turns the final 300 into 320,
  // and the digits at the end of the line become the text colour 255.
  c.props().state.Prop_ScoreLines = {"", "", "", "", QStringLiteral("道具00000255")};
  c.props().state.Prop_ScoreInfo2 = {0, 0, 0, 0, 20};
  c.props().state.Prop_ScoreInfo3[1][4] = QStringLiteral("t");
  HandleRoundSettlement(c, c.props().state.Prop_SettleFrame);
  EXPECT_EQ(c.table().state.roundNum, 1);
  EXPECT_EQ(c.table().Score().Get().State[9].List(0), "最终分：320金币");
  EXPECT_EQ(c.table().Score().Get().State[4].ForeColor.value(), 255u);
  // The settlement uses the results up. If they stayed, the next hand would add the same 20 again.
  EXPECT_EQ(c.props().state.Prop_ScoreInfo2[4], 0);
  EXPECT_TRUE(c.props().state.Prop_ScoreLines[4].isEmpty());
  EXPECT_EQ(c.props().state.Prop_ScoreInfo3, props::ResultTexts{});
  EXPECT_EQ(c.props().state.Prop_SettleState, 2);
}

TEST(Settlement, AQueuedPurchaseLeavesWithTheFirstPart) {
  SettlementScene s;
  app::Program& c = s.c;
  c.rewards().state.buySmokePending = true;
  c.rewards().state.deferredPurchaseCount = 4;
  c.rewards().state.handRunningBuy = true;
  s.Send(SettlementScene::PartAt(0, kSeatLost, 75));
  ASSERT_EQ(c.data.SendRing.Size(), protocol::kFrameSize);
  std::array<std::uint8_t, protocol::kFrameSize> bytes{};
  // Peek leaves the bytes in the ring, so the size check at the end still finds this one frame.
  c.data.SendRing.Peek(0, bytes);
  const protocol::CommandFrame order(bytes);
  EXPECT_EQ(order.u8(3), 93);
  EXPECT_EQ(order.u8(16), 2);
  EXPECT_EQ(order.u32le(17), 3u);
  // This is the deferred count set above. It has to be written into the order before the counter
  // is cleared, or a 0 would go out.
  EXPECT_EQ(order.u32le(21), 4u);
  EXPECT_FALSE(c.rewards().state.buySmokePending);
  EXPECT_EQ(c.rewards().state.deferredPurchaseCount, 0);
  EXPECT_FALSE(c.rewards().state.handRunningBuy);

  s.Send(SettlementScene::PartAt(1, kSeatLost, 75));
  EXPECT_EQ(c.data.SendRing.Size(), protocol::kFrameSize) << "the later parts queue nothing";
}

// A part's queued purchase goes out while the players' count is still the hand's.
TEST(Settlement, APartIsHandledBeforeThePlayersAreCountedAfresh) {
  // Notes the player count at the moment of the call, because after Send it is already 0 and the
  // order of the two steps could no longer be seen. The listener is declared before the scene and
  // so outlives the table that calls it.
  struct CountAtHandled : TableEvents {
    void SettlementPartHandled() override { seen.push_back(table->playerCount); }
    const TableState* table = nullptr;
    std::vector<int> seen;
  } listener;
  SettlementScene s;
  listener.table = &s.c.table().state;
  s.c.table().Listen(listener);
  s.c.table().state.playerCount = 5;
  s.Send(SettlementScene::PartAt(0, kSeatLost, 75));
  EXPECT_THAT(listener.seen, ::testing::ElementsAre(5));
  EXPECT_EQ(s.c.table().state.playerCount, 0);
}

TEST(Settlement, AWatcherGetsNoReadyCountdownAndTheBossKeyAShortOne) {
  SettlementScene watcher;
  watcher.c.window.watchMode = true;
  watcher.SettleHand();
  EXPECT_FALSE(watcher.c.table().state.readyCountdownOn);

  SettlementScene hidden;
  hidden.c.window.bossKeyActive = true;
  hidden.SettleHand();
  EXPECT_EQ(hidden.c.table().state.countdownSecs, 1);
}

TEST(Settlement, AKeptHandIsShownAgainWithItsMarks) {
  SettlementScene s;
  Client& c = s.c;
  for (int p = 0; p < kSeatCount; ++p) {
    // Every seat gets 111, so a line of this hand cannot be confused with the 222 of the next one.
    protocol::SettlementPart part = SettlementScene::PartAt(p, p == 0 ? kSeatWon : kSeatLost, 111);
    part.seatMark = p == 1 || p == 3;
    s.Send(part);
  }
  // Changed after the hand has settled, so the 玩家2 found later must come from what was kept of
  // that hand and not from the table.
  c.table().state.ScoreSeats[2].name = "other";
  s.Deal();
  s.SettleHand(222);
  ScoreForm& score = c.table().Score().Get();
  EXPECT_EQ(score.State[5].List(0), "最终分：222金币");

  LoadRoundRecord(c, 1);
  EXPECT_EQ(score.State[5].List(0), "最终分：111金币");
  EXPECT_EQ(score.ID[2].Caption.value(), "玩家2");
  for (int p = 0; p < kSeatCount; ++p) {
    // The second hand carried no marks, so these colours can only have come back with the first
    // hand.
    EXPECT_EQ(score.ID[p].ForeColor.value(), p == 1 || p == 3 ? 0xFF0000u : 0x00FFFFu) << p;
  }

  const QString before = score.State[0].List(0);
  // Hands are numbered from 1, so 0 asks for none and leaves the sheet as it is, names included.
  LoadRoundRecord(c, 0);
  EXPECT_EQ(score.State[0].List(0), before);
  LoadRoundRecord(c, 9);
  EXPECT_EQ(score.ID[0].Caption.value(), "") << "a hand not kept empties the names only";
  EXPECT_EQ(score.State[5].List(0), "最终分：111金币");
}

TEST(Settlement, LeavingTheTableForgetsTheHandsPlayedThere) {
  SettlementScene s;
  Client& c = s.c;
  for (int p = 0; p < kSeatCount; ++p) {
    protocol::SettlementPart part = SettlementScene::PartAt(p, kSeatLost, 1);
    part.seatMark = 1;
    s.Send(part);
  }
  // Made visible by hand, so the check below proves that forgetting the results also hides the
  // window.
  c.table().Hero().Get().Visible = true;
  // A hand leaves traces in several places, and this one call has to clear the file, the score
  // sheet, the hero rows and the marks together.
  ForgetRoundResults(c);
  EXPECT_FALSE(std::filesystem::exists(c.programFolder + "/info.mv"));
  EXPECT_EQ(s.ScoreLines(), 0);
  EXPECT_EQ(c.table().Hero().Get().Num.ListCount(), 0);
  EXPECT_FALSE(c.table().Hero().Get().Visible);
  EXPECT_FALSE(c.table().state.RoundMarks[0][1]);
}

TEST(SettlementEnd, ClosesTheHandForSeatedWatchingAndHiddenPlayers) {
  struct Case {
    bool watch;
    bool bossKey;
    bool sound;
    float scaleY;
  };
  for (const Case k : {Case{false, false, true, 1.0f}, Case{true, false, true, 1.0f},
                       Case{false, true, false, 1.0f}, Case{false, false, false, 0.78125f}}) {
    SCOPED_TRACE(::testing::Message() << k.watch << k.bossKey << k.sound << k.scaleY);
    SettlementScene s;
    app::Program& c = s.c;
    resources::StartSound(c.sound, c.programFolder);
    c.window.watchMode = k.watch;
    c.window.bossKeyActive = k.bossKey;
    c.window.ScaleY = k.scaleY;
    c.sound.SystemSoundOn = k.sound;
    // A value that any sound played would overwrite. With the system sound off it must still be
    // there after the hand.
    c.sound.wavPath = "before";
    s.SettleHand(300);

    EXPECT_THAT(s.Sysmsg(0), ::testing::ElementsAre(QStringLiteral("请点击【继续】按钮继续游戏！")));
    // The message names 15 seconds in all four cases, even for the watcher, who has no countdown,
    // and with the boss key, where it is 1 second.
    EXPECT_THAT(s.Sysmsg(1), ::testing::ElementsAre(QStringLiteral("游戏将在15秒内开始")));
    EXPECT_EQ(c.table().play().AnNiuState[2], 0);
    EXPECT_FALSE(c.table().state.inGame);
    EXPECT_EQ(c.table().state.readyCountdownOn, !k.watch);
    EXPECT_EQ(c.table().play().Number.Visible, !k.watch);
    if (!k.watch) {
      EXPECT_EQ(c.table().state.countdownSecs, k.bossKey ? 1 : 15);
    }
    EXPECT_EQ(c.rewards().state.resultShowPending, !k.bossKey);
    if (k.sound) {
      EXPECT_THAT(s.p.waveOutput.started, ::testing::Contains(::testing::EndsWith("pk/sys121.wav")))
          << "the own seat won";
    } else {
      EXPECT_EQ(c.sound.wavPath, "before");
    }
    if (k.bossKey) continue;
    const forms::Form& table = c.mainForm();
    ScoreForm& score = c.table().Score().Get();
    // The window is centred on the main form and moved down by 450 only from a vertical scale of 1
    // upwards; at 0.78125 it stays in the middle. The tolerance of 1 allows for rounding.
    const double drop = k.scaleY >= 1.0f ? 450 : 0;
    EXPECT_NEAR(score.Left, table.Left + (table.Width - score.Width) / 2, 1);
    EXPECT_NEAR(score.Top, table.Top + (table.Height - score.Height) / 2 + drop, 1);
  }
}

TEST(SettlementEnd, ALostHandSoundsTheSettlementSound) {
  SettlementScene s;
  resources::StartSound(s.c.sound, s.c.programFolder);
  // The own seat alone loses here, so the sound follows the own outcome and not that of the four
  // winners.
  for (int p = 0; p < kSeatCount; ++p) s.Send(SettlementScene::PartAt(p, p == 0 ? kSeatLost : kSeatWon, 75));
  EXPECT_THAT(s.p.waveOutput.started, ::testing::Contains(::testing::EndsWith("pk/sys150.wav")));
}

TEST(SettlementEnd, APostponedPlugInExitIsCarriedOutOnlyWhileThePlugInRuns) {
  SettlementScene loaded;
  MockPropsPlugin& plugin = LoadMockPropsPlugin(loaded.c);
  EXPECT_CALL(plugin, InitExit(0));
  loaded.c.props().state.Prop_ExitRequested = true;
  loaded.c.props().state.Prop_SettleState = 1;
  // The parts go straight to HandleRoundSettlement, past HandleSettlementPart, which can park the
  // fifth one while a plug-in runs. The hand then settles within this loop, and the postponed exit
  // can be checked right after it.
  for (int p = 0; p < kSeatCount; ++p)
    HandleRoundSettlement(loaded.c, protocol::MakeSettlementFrame(SettlementScene::PartAt(p, kSeatLost, 1)));
  EXPECT_EQ(loaded.c.props().state.Prop_State, 0);

  SettlementScene gone;
  // With no plug-in running the exit request is not acted on, and Prop_SettleState stays at 1,
  // whereas a settlement with the plug-in moves it on to 2.
  gone.c.props().state.Prop_State = 0;
  gone.c.props().state.Prop_ExitRequested = true;
  gone.c.props().state.Prop_SettleState = 1;
  gone.SettleHand();
  EXPECT_EQ(gone.c.props().state.Prop_SettleState, 1);
}

}  // namespace
}  // namespace table
