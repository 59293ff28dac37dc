// Received chat lines on a seated table of the fake platform, with nobody typing in the chat box, so
// nothing clears the history: the time of one command-19 frame into the history and the ticker
// with the layout and the repaint it causes (the table window shown on the offscreen platform, and
// the chat history window hidden or open over it), over a history that grows as the lines come; and
// the resident memory over ten thousand lines, with its growth per line after the first thousand.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <array>

#include "chat/chat.h"
#include "chat/chat_routing.h"
#include "chat/talk_window.h"
#include "platform/text/gbk_codec.h"
#include "protocol/chat_messages.h"
#include "resident_memory.h"
#include "support/chat_scene.h"

namespace {

constexpr int kFloodLines = 10000;
constexpr int kEarlyLines = 1000;
constexpr std::uint8_t kOtherSeatBit = 2;

// A few different lines, as robots type them.
std::array<protocol::CommandFrame, 3> LinesOfAnotherSeat() {
  std::array<protocol::CommandFrame, 3> frames;
  const char* texts[] = {"p2说道： 这一手打得真好，下一手再来吧", "p2说道： 好牌！", "p2说道： 再来一局？"};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    frames[i] = protocol::MakeChatMessageFrame({.seatBit = kOtherSeatBit, .textGbk = platform::text::EncodeGbk(texts[i])});
  }
  return frames;
}

// The event loop's turns after a line: the lists' delayed layout, then the paint it asks for.
void LetTheWindowCatchUp() {
  for (int turn = 0; turn < 3; ++turn) QApplication::processEvents();
}

// The table window shown and painted, as a player has it.
void ShowTable(ChatScene& s) {
  s.c.mainForm().Show();
  LetTheWindowCatchUp();
}

// state.range(0): 1 with the chat history window open over the table.
void BM_ReceivedLineIntoAGrowingHistoryPainted(benchmark::State& state) {
  ChatScene s;
  ShowTable(s);
  if (state.range(0) == 1) {
    s.c.chat().Talk().Get().Show();
    LetTheWindowCatchUp();
  }
  const auto frames = LinesOfAnotherSeat();
  std::size_t line = 0;
  for (auto _ : state) {
    chat::RouteChatFrame(s.c, frames[line++ % frames.size()]);
    LetTheWindowCatchUp();
  }
  state.counters["history_lines"] = s.c.chat().Talk().Get().Text1.ListCount();
}
BENCHMARK(BM_ReceivedLineIntoAGrowingHistoryPainted)
    ->ArgName("history_shown")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kFloodLines);

void BM_MemoryOverTenThousandReceivedLines(benchmark::State& state) {
  for (auto _ : state) {
    ChatScene s;
    ShowTable(s);
    const auto frames = LinesOfAnotherSeat();
    double earlyKiB = 0;
    for (int line = 1; line <= kFloodLines; ++line) {
      chat::RouteChatFrame(s.c, frames[line % frames.size()]);
      LetTheWindowCatchUp();
      if (line == kEarlyLines) earlyKiB = ResidentKiB();
    }
    const double lateKiB = ResidentKiB();
    state.counters["rss_early_KiB"] = earlyKiB;
    state.counters["rss_late_KiB"] = lateKiB;
    state.counters["growth_KiB_per_line"] = (lateKiB - earlyKiB) / (kFloodLines - kEarlyLines);
  }
}
BENCHMARK(BM_MemoryOverTenThousandReceivedLines)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
