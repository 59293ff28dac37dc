// The table program seated at a table and left alone, beside the anchor (the plain window with an
// empty 50 ms timer), in interleaved pairs: the share of one processor core each uses over 10 s of
// its event loop, with nothing happening but its own timers and the keep-alive, and its peak memory
// by then (the table's once seated). tolvek-server seats the table beside four robots; this process
// plays the hall window.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <optional>

#include "paired_figures.h"
#include "seated_table.h"

namespace {

constexpr int kIdleMs = 10000;
// The plain window has shown itself by then.
constexpr int kSettleMs = 2000;

struct IdleFigures {
  double perMille = 0;  // of one core
  double peakMiB = 0;
};

// The program's share of a core over kIdleMs from now, and its peak memory before that.
std::optional<IdleFigures> MeasureIdle(const QProcess& program) {
  const std::optional<double> peak = PeakMegabytes(program.processId());
  const std::optional<double> before = LiveThreadsProcessorMs(program.processId());
  QElapsedTimer wall;
  wall.start();
  RunEvents(kIdleMs, [] { return false; });
  const std::optional<double> after = LiveThreadsProcessorMs(program.processId());
  if (!peak || !before || !after) return std::nullopt;
  return IdleFigures{.perMille = (*after - *before) / double(wall.elapsed()) * 1000, .peakMiB = *peak};
}

void BM_IdleBesideAnchor(benchmark::State& state) {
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

  PairedFigures figures;
  for (auto _ : state) {
    QProcess table;
    const bool seated = StartSeatedTable(table, BenchTableProgram(), server, hall);
    const std::optional<IdleFigures> t = MeasureIdle(table);
    if (!seated || !t || !EndByTerm(table)) {
      state.SkipWithError("the table was not seated, or did not end on SIGTERM");
      return;
    }

    QProcess window;
    window.setProcessEnvironment(BenchTableEnvironment());
    window.start(TOLVEK_PLAIN_WINDOW_PROGRAM, {"--timer"});
    RunEvents(kSettleMs, [] { return false; });
    const std::optional<IdleFigures> a = MeasureIdle(window);
    window.kill();
    window.waitForFinished();
    if (!a) {
      state.SkipWithError("the plain window did not run");
      return;
    }
    state.SetIterationTime(kIdleMs / 1000.0);
    figures.Add("share of a core, per mille", a->perMille, t->perMille);
    figures.Add("peak memory, MiB (table seated)", a->peakMiB, t->peakMiB);
  }
  figures.Print("Idle, table program seated beside the plain window with its timer");
  state.counters["idle_ratio"] = figures.Summarise("share of a core, per mille").ratioMedian;
  state.counters["seated_peak_ratio"] = figures.Summarise("peak memory, MiB (table seated)").ratioMedian;
}
BENCHMARK(BM_IdleBesideAnchor)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
