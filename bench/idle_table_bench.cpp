// The table program seated at a table and left alone: the share of one processor core it uses over
// 10 s of its event loop, with nothing happening but its own timers and the keep-alive, and its peak
// memory once seated. tolvek-server seats it beside four robots; this process plays the hall window.
// Beside it, the plain window with an empty 50 ms timer, measured alike.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <optional>

#include "seated_table.h"
#include "table_program.h"

namespace {

constexpr int kIdleMs = 10000;
// The plain window has shown itself by then.
constexpr int kSettleMs = 2000;

void BM_IdleAtTable(benchmark::State& state) {
  BenchHall hall;
  if (!hall.ready()) {
    state.SkipWithError("the hall window cannot be taken");
    return;
  }
  BenchServer server(TOLVEK_SERVER_PROGRAM, {"--seed", "1"});
  if (server.port() == 0) {
    state.SkipWithError("the server did not start");
    return;
  }

  double fraction = 0;
  double peak = 0;  // at the table, seated and settled
  for (auto _ : state) {
    QProcess table;
    const bool seated = StartSeatedTable(table, TOLVEK_TABLE_PROGRAM, server, hall);
    peak = PeakMegabytes(table.processId()).value_or(0);
    const std::optional<double> before = LiveThreadsProcessorMs(table.processId());
    QElapsedTimer wall;
    wall.start();
    RunEvents(kIdleMs, [] { return false; });
    const std::optional<double> after = LiveThreadsProcessorMs(table.processId());
    if (!seated || !before || !after) {
      state.SkipWithError("the table was not seated");
      table.kill();
      table.waitForFinished();
      return;
    }
    const double seconds = wall.nsecsElapsed() / 1e9;
    state.SetIterationTime(seconds);
    fraction = (*after - *before) / 1000.0 / seconds;
    if (!EndByTerm(table)) {
      state.SkipWithError("the table did not end on SIGTERM");
      return;
    }
  }
  state.counters["core_fraction"] = fraction;
  state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_IdleAtTable)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// The anchor in the same run: the plain window with an empty 50 ms timer, measured alike.
void BM_IdlePlainWindow(benchmark::State& state) {
  double fraction = 0;
  double peak = 0;
  for (auto _ : state) {
    QProcess window;
    window.setProcessEnvironment(BenchTableEnvironment());
    window.start(TOLVEK_PLAIN_WINDOW_PROGRAM, {"--timer"});
    RunEvents(kSettleMs, [] { return false; });
    peak = PeakMegabytes(window.processId()).value_or(0);
    const std::optional<double> before = LiveThreadsProcessorMs(window.processId());
    QElapsedTimer wall;
    wall.start();
    RunEvents(kIdleMs, [] { return false; });
    const std::optional<double> after = LiveThreadsProcessorMs(window.processId());
    window.kill();
    window.waitForFinished();
    if (!before || !after) {
      state.SkipWithError("the plain window did not run");
      return;
    }
    const double seconds = wall.nsecsElapsed() / 1e9;
    state.SetIterationTime(seconds);
    fraction = (*after - *before) / 1000.0 / seconds;
  }
  state.counters["core_fraction"] = fraction;
  state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_IdlePlainWindow)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
