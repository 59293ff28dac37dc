// The cost of handing one server frame of a hand to DispatchServerMessage on a seated table, with
// the events it posts taken as the event loop takes them: the deal (command 1, the table reset and
// the 31 own cards) and a turn (command 6, another seat's play shown and the own turn opened). The
// table has been dealt, and has shown the turn, once before the timed frames.
//
// The machine's load does not change an instruction count. The timed frames' count alone is what
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*DispatchWithPostedEvents*'
// collects from this bench; over the calls of DispatchWithPostedEvents it is one frame's.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "protocol/session_messages.h"
#include "protocol/turn_messages.h"
#include "session/dispatcher.h"
#include "support/hand_frames.h"
#include "support/scene.h"
#include "table/display/seat_position.h"
#include "table/table.h"

namespace {

const protocol::CommandFrame kDeal = DealFrame(Scene::kOwnSeatBit, 1);

// The frame, and what the program's event loop runs after it: the events the frame posted (the
// repaints it asked for, the widgets it let go). They are the frame's cost too, and none is left
// behind to make a later post walk it.
void Handle(app::Program& c, const protocol::CommandFrame& frame) {
  session::DispatchServerMessage(c.session, frame);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A timed frame, kept apart for the instruction count; the frames before the timed ones (the first
// of a kind decodes the pictures it shows) go to Handle.
[[gnu::noinline]] void DispatchWithPostedEvents(app::Program& c, const protocol::CommandFrame& frame) {
  Handle(c, frame);
}

// Five seated players and a hand dealt.
void SeatAndDeal(Scene& s) {
  s.SeatFiveAtLaidOutTable();
  Handle(s.c, kDeal);
}

void BM_DispatchDeal(benchmark::State& state) {
  Scene s;
  SeatAndDeal(s);
  for (auto _ : state) DispatchWithPostedEvents(s.c, kDeal);
}
BENCHMARK(BM_DispatchDeal)->Unit(benchmark::kMicrosecond);

void BM_DispatchTurn(benchmark::State& state) {
  Scene s;
  SeatAndDeal(s);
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
  // Each play takes two of the seat's images; the count starts again so every frame draws.
  int& playedImages = s.c.table().state.PlayLayoutN[table::SeatPosition(turn.actedSeatBit, Scene::kOwnSeatBit)];
  Handle(s.c, frame);
  for (auto _ : state) {
    playedImages = 0;
    DispatchWithPostedEvents(s.c, frame);
  }
}
BENCHMARK(BM_DispatchTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
