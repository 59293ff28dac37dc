// The cost of handing one server frame of a hand to DispatchServerMessage on a seated table, with
// the events it posts taken as the event loop takes them: the deal (command 1, the table reset and
// the 31 own cards) and a turn (command 6, another seat's play shown and the own turn opened).
//
// Each frame is timed twice: with the window hidden, where its events paint nothing and the figure
// is the dispatch alone, and with the window shown (offscreen), where they repaint what the frame
// changed, as a player's table pays it. As at a table, no frame repeats the one before: the deals
// alternate between two hands and the plays between two pairs, so each frame shows other faces.
// Both of a kind have been handled once before the timed frames, as a table has shown its faces
// after its first hands (the first of a kind decodes the pictures it shows).
//
// The machine's load does not change an instruction count. The timed frames' count alone is what
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*DispatchWithPostedEvents*'
// collects from this bench run with --benchmark_filter on one of them; over the calls of
// DispatchWithPostedEvents it is one frame's.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <array>

#include "mainwindow/main_form.h"
#include "platform/forms/drawing_threads.h"
#include "platform/forms/font_faces.h"
#include "protocol/session_messages.h"
#include "protocol/turn_messages.h"
#include "session/dispatcher.h"
#include "support/hand_frames.h"
#include "support/scene.h"
#include "table/display/seat_position.h"
#include "table/table.h"

namespace {

using cards::MakeCard;

enum class Window { Hidden, Shown };

// The frame, and what the program's event loop runs after it: the events the frame posted (the
// repaints it asked for, the widgets it let go). They are the frame's cost too, and none is left
// behind to make a later post walk it.
void Handle(app::Program& c, const protocol::CommandFrame& frame) {
  session::DispatchServerMessage(c.session, frame);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A timed frame, kept apart for the instruction count.
[[gnu::noinline]] void DispatchWithPostedEvents(app::Program& c, const protocol::CommandFrame& frame) {
  Handle(c, frame);
}

// The dealt ranks in other suits: every own card but the jokers shows another face.
std::vector<std::uint32_t> NextHand() {
  std::vector<std::uint32_t> cards = DealtCards();
  for (std::uint32_t& card : cards) {
    const auto v = static_cast<cards::CardValue>(card);
    if (cards::Rank(v) > cards::kHighestOrdinaryRank) continue;
    const int suit = cards::Suit(v) == 1 ? 2 : cards::Suit(v) == 4 ? 8 : 1;
    card = static_cast<std::uint32_t>(MakeCard(cards::CardId(v), cards::Rank(v), suit));
  }
  return cards;
}

const std::array<protocol::CommandFrame, 2> kDeals = {DealFrame(Scene::kOwnSeatBit, 1),
                                                      DealFrame(Scene::kOwnSeatBit, 1, NextHand())};

// Qt as the table program sets it up before its first widget.
void SetUpQtAsTheProgram() {
  forms::DrawOnOneHelperThread();
  forms::FallBackOnInstalledCjkFace();
}

// The table window at the size of its surface, shown and painted once.
void ShowTable(app::Program& c) {
  mainwindow::MainForm& form = c.mainForm();
  form.Move(0, 0, form.Pic1.Width, form.Pic1.Height);
  form.Show();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
}

// Five seated players and both hands dealt once, at the window hidden or shown.
void SeatAndDeal(Scene& s, Window window) {
  s.SeatFiveAtLaidOutTable();
  if (window == Window::Shown) ShowTable(s.c);
  for (const protocol::CommandFrame& deal : kDeals) Handle(s.c, deal);
}

void BM_DispatchDeal(benchmark::State& state, Window window) {
  SetUpQtAsTheProgram();
  Scene s;
  SeatAndDeal(s, window);
  std::size_t next = 0;
  for (auto _ : state) {
    DispatchWithPostedEvents(s.c, kDeals[next]);
    next ^= 1;
  }
}
BENCHMARK_CAPTURE(BM_DispatchDeal, dispatch_alone, Window::Hidden)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DispatchDeal, with_repaint, Window::Shown)->Unit(benchmark::kMicrosecond);

// The seat after the own one plays a pair of the rank, and the own turn opens to follow it.
protocol::CommandFrame PlayOfPair(int rank) {
  protocol::Turn turn;
  turn.actedSeatBit = 2;
  turn.optcheck = 9;
  turn.turnSeatBit = Scene::kOwnSeatBit;
  turn.trickState = protocol::kTrickFollow;
  turn.playType = 2;
  turn.playedCards = {static_cast<std::uint32_t>(MakeCard(100, rank, 2)),
                      static_cast<std::uint32_t>(MakeCard(101, rank, 4))};
  turn.turnSeconds = 15;
  return protocol::MakeTurnFrame(turn);
}

void BM_DispatchTurn(benchmark::State& state, Window window) {
  SetUpQtAsTheProgram();
  Scene s;
  SeatAndDeal(s, window);
  const std::array<protocol::CommandFrame, 2> plays = {PlayOfPair(9), PlayOfPair(10)};
  // Each play takes two of the seat's images and two of its cards; both counts start again, so
  // every frame is the same turn of the middle of a hand.
  const int position = table::SeatPosition(2, Scene::kOwnSeatBit);
  int& playedImages = s.c.table().state.PlayLayoutN[position];
  int& cardsLeft = s.c.table().state.Seats[position].count;
  const int dealtCards = cardsLeft;
  for (const protocol::CommandFrame& play : plays) {
    playedImages = 0;
    cardsLeft = dealtCards;
    Handle(s.c, play);
  }
  std::size_t next = 0;
  for (auto _ : state) {
    playedImages = 0;
    cardsLeft = dealtCards;
    DispatchWithPostedEvents(s.c, plays[next]);
    next ^= 1;
  }
}
BENCHMARK_CAPTURE(BM_DispatchTurn, dispatch_alone, Window::Hidden)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DispatchTurn, with_repaint, Window::Shown)->Unit(benchmark::kMicrosecond);

}  // namespace
