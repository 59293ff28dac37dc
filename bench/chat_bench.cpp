// Received chat lines on a seated table of the fake platform: the time of one command-19 frame into
// the history and the ticker (the target is under 200 µs), and the resident memory over many
// rounds of 100 lines, each round ended by the key press in the chat box that clears the history.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "chat/chat_routing.h"
#include "platform/text/gbk_codec.h"
#include "protocol/chat_messages.h"
#include "resident_memory.h"
#include "support/chat_scene.h"

namespace {

constexpr int kLinesPerRound = 100;
constexpr int kRounds = 200;
constexpr int kEarlyRounds = 10;
constexpr std::uint8_t kOtherSeatBit = 2;

protocol::CommandFrame LineOfAnotherSeat() {
  return protocol::MakeChatMessageFrame(
      {.seatBit = kOtherSeatBit, .textGbk = platform::text::EncodeGbk("p2说道： 这一手打得真好，下一手再来吧")});
}

void ClearingKeyPress(ChatScene& s) {
  s.PressKey('a');
  QCoreApplication::sendPostedEvents();
}

void BM_ChatFrameToHistoryAndTicker(benchmark::State& state) {
  ChatScene s;
  const protocol::CommandFrame frame = LineOfAnotherSeat();
  int lines = 0;
  for (auto _ : state) {
    chat::RouteChatFrame(s.c, frame);
    if (++lines == kLinesPerRound) {
      state.PauseTiming();
      ClearingKeyPress(s);
      lines = 0;
      state.ResumeTiming();
    }
  }
  state.counters["target_us"] = 200;
}
BENCHMARK(BM_ChatFrameToHistoryAndTicker)->Unit(benchmark::kMicrosecond);

void BM_RoundsOf100LinesAndAClear(benchmark::State& state) {
  for (auto _ : state) {
    ChatScene s;
    const protocol::CommandFrame frame = LineOfAnotherSeat();
    double earlyKiB = 0;
    for (int round = 1; round <= kRounds; ++round) {
      for (int i = 0; i < kLinesPerRound; ++i) chat::RouteChatFrame(s.c, frame);
      ClearingKeyPress(s);
      if (round == kEarlyRounds) earlyKiB = ResidentKiB();
    }
    const double lateKiB = ResidentKiB();
    state.counters["rss_early_KiB"] = earlyKiB;
    state.counters["rss_late_KiB"] = lateKiB;
    state.counters["growth_KiB"] = lateKiB - earlyKiB;
  }
}
BENCHMARK(BM_RoundsOf100LinesAndAClear)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
