// The cost of handing one server frame of a hand to DispatchServerMessage on a seated table: the
// deal (command 1, the table reset and the 31 own cards) and a turn (command 6, another seat's play
// shown and the own turn opened).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoreApplication>

#include "protocol/session_messages.h"
#include "protocol/turn_messages.h"
#include "session/dispatcher.h"
#include "support/hand_frames.h"
#include "support/scene.h"
#include "table/display/seat_position.h"
#include "table/table.h"

namespace {

// The program's event loop runs between two ticks: it takes the repaints the frame asked for and
// deletes the widgets the table set-up let go. Here both happen outside the measured time, so
// neither piles up: a posted event left behind makes every later post walk it.
void RunPostedEvents(benchmark::State& state) {
  state.PauseTiming();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  state.ResumeTiming();
}

void BM_DispatchDeal(benchmark::State& state) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  const protocol::CommandFrame deal = DealFrame(Scene::kOwnSeatBit, 1);
  for (auto _ : state) {
    session::DispatchServerMessage(s.c.session, deal);
    RunPostedEvents(state);
  }
}
BENCHMARK(BM_DispatchDeal)->Unit(benchmark::kMicrosecond);

void BM_DispatchTurn(benchmark::State& state) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  session::DispatchServerMessage(s.c.session, DealFrame(Scene::kOwnSeatBit, 1));
  protocol::Turn turn;
  turn.actedSeatBit = 2;
  turn.optcheck = 9;
  turn.turnSeatBit = Scene::kOwnSeatBit;
  turn.trickState = protocol::kTrickFollow;
  turn.playType = 2;
  turn.playedCards = {static_cast<std::uint32_t>(cards::MakeCard(100, 9, 2)),
                      static_cast<std::uint32_t>(cards::MakeCard(101, 9, 4))};
  turn.turnSeconds = 15;
  const protocol::CommandFrame frame = protocol::MakeTurnFrame(turn);
  for (auto _ : state) {
    // Each play takes two of the seat's images; the count starts again so every frame draws.
    s.c.table().state.PlayLayoutN[table::SeatPosition(turn.actedSeatBit, Scene::kOwnSeatBit)] = 0;
    session::DispatchServerMessage(s.c.session, frame);
    RunPostedEvents(state);
  }
}
BENCHMARK(BM_DispatchTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
