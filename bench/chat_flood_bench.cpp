// A flood of chat lines received by the table program, seated at tolvek-server beside four robots
// that type a public line every 125 ms, each line numbered so that no two are alike: the table lays
// out and draws each anew, as players' lines, instead of copying a recent row (the table takes a
// frame in only after two ticks of 50 ms without a new one, so a faster flood piles up unread until
// it fills the ring); nobody types in the chat box, so nothing clears the history. Over the flood
// after its first tenth: the table's processor time per line, also with the table's own quiet share
// taken out, and its resident memory's growth per line, with the memory at both ends. The quiet
// share is measured on the same table right after the flood, once the robots have stopped and the
// chat button's blinking is over, so that it is this table's, in the state the flood left it; the
// machine's pace still drifts from minute to minute, and single runs differ by a third. The table
// runs on the offscreen platform, which paints its shown window as a display would.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <optional>

#include "seated_table.h"
#include "table_program.h"

namespace {

constexpr int kFloodMs = 125;
// The quiet table is measured from a while after the flood, past the chat button's blinking.
constexpr int kQuietSettleMs = 5000;
constexpr int kQuietMs = 20000;
const QByteArray kLineSent = "robot chat:";
const QByteArray kFloodEnded = "robot chat ends after";

struct TableUsage {
  double processorMs = 0;
  double residentMB = 0;
};

std::optional<TableUsage> UsageOf(const QProcess& table) {
  if (table.state() != QProcess::Running) return std::nullopt;
  const std::optional<double> processorMs = LiveThreadsProcessorMs(table.processId());
  const std::optional<double> residentMB = ResidentMegabytes(table.processId());
  if (!processorMs || !residentMB) return std::nullopt;
  return TableUsage{*processorMs, *residentMB};
}

void BM_ChatFloodAtTable(benchmark::State& state) {
  const auto lines = static_cast<qsizetype>(state.range(0));
  BenchHall hall;
  if (!hall.ready()) {
    state.SkipWithError("the hall window cannot be taken");
    return;
  }
  for (auto _ : state) {
    BenchServer server(TOLVEK_SERVER_PROGRAM, {"--seed", "1", "--robot-chat-ms", QString::number(kFloodMs),
                                               "--robot-chat-numbered", "--robot-chat-lines", QString::number(lines)});
    QProcess table;
    if (server.port() == 0 || !StartSeatedTable(table, BenchTableProgram(), server, hall.folder())) {
      state.SkipWithError("the table was not seated");
      return;
    }
    const int floodGiveUpMs = static_cast<int>(lines) * kFloodMs * 4;
    RunEvents(floodGiveUpMs, [&] { return server.Count(kLineSent) >= lines / 10; });
    const qsizetype warmLines = server.Count(kLineSent);
    const std::optional<TableUsage> warm = UsageOf(table);
    QElapsedTimer wall;
    wall.start();
    const bool flooded = RunEvents(floodGiveUpMs, [&] { return server.Count(kFloodEnded) > 0; });
    const double seconds = wall.nsecsElapsed() / 1e9;
    const double flood = static_cast<double>(server.Count(kLineSent) - warmLines);
    const std::optional<TableUsage> end = UsageOf(table);
    RunEvents(kQuietSettleMs, [] { return false; });
    const std::optional<TableUsage> quietFrom = UsageOf(table);
    QElapsedTimer quietWall;
    quietWall.start();
    RunEvents(kQuietMs, [] { return false; });
    const std::optional<TableUsage> quietTo = UsageOf(table);
    const double quietSeconds = quietWall.nsecsElapsed() / 1e9;
    if (!flooded || !warm || !end || !quietFrom || !quietTo || !EndByTerm(table)) {
      state.SkipWithError("the table did not take the whole flood");
      return;
    }
    state.SetIterationTime(seconds);
    const double processorMs = end->processorMs - warm->processorMs;
    const double quietMsPerSecond = (quietTo->processorMs - quietFrom->processorMs) / quietSeconds;
    state.counters["cpu_ms_per_line"] = processorMs / flood;
    state.counters["cpu_ms_per_line_less_quiet"] = (processorMs - quietMsPerSecond * seconds) / flood;
    state.counters["quiet_ms_per_s"] = quietMsPerSecond;
    state.counters["rss_KiB_per_line"] = (end->residentMB - warm->residentMB) * 1024 / flood;
    state.counters["rss_warm_MB"] = warm->residentMB;
    state.counters["rss_end_MB"] = end->residentMB;
  }
}
// Two minutes' flood for the processor time; ten thousand lines, 21 minutes, for the memory.
BENCHMARK(BM_ChatFloodAtTable)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
