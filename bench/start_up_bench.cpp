// The whole start of the table program beside the anchor's (the plain window), in interleaved pairs,
// both measured by the first-paint probe: from starting the process to its window shown, and to its
// first paint done (the first moment its event loop is idle after the window was exposed). For each:
// the wall time, the processor time, the peak resident memory, the minor page faults, the shared
// objects mapped and the heap in use; then the table's end after SIGTERM. A hall window and a silent
// game server stand by for the table, which runs on the offscreen platform and opens its sound device
// on the test sound card, as it would a machine's own. $TOLVEK_BENCH_TABLE names another build of the
// table program to weigh.
//
// A loaded machine stretches times but not instruction counts. With TOLVEK_BENCH_WRAPPER set to a
// command line, each program runs under it, for TOLVEK_BENCH_PAIRS pairs (10 unless set), e.g.
//   TOLVEK_BENCH_PAIRS=1 TOLVEK_BENCH_WRAPPER="valgrind --tool=callgrind
//     --dump-after=*WaitForIdle*lambda* --callgrind-out-file=/tmp/start.%p" start_up_bench
// leaves the table's instructions to its first paint done in its first dump (/tmp/start.PID.1); the
// anchor ends at its first paint, so its whole count (/tmp/start.PID) is the figure. Valgrind cannot
// read the debug information clang writes by default: count in a GCC tree.

#include <benchmark/benchmark.h>

#include <QTcpServer>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <string>

#include "first_paint_report.h"
#include "paired_figures.h"
#include "table_program.h"

namespace {

constexpr int kGiveUpMs = 20000;
// A program under a wrapper (an instruction counter) runs many times slower.
constexpr int kWrappedGiveUpMs = 300000;

QStringList Wrapper() {
  return qEnvironmentVariable("TOLVEK_BENCH_WRAPPER").split(' ', Qt::SkipEmptyParts);
}

int Pairs() {
  const int pairs = qEnvironmentVariableIntValue("TOLVEK_BENCH_PAIRS");
  return pairs > 0 ? pairs : 10;
}

// Starts the program and runs events until its probe reports the first paint done or the program
// ends; the report so far.
FirstPaintReport RunToFirstPaint(QProcess& program, const QString& executable, const QStringList& arguments,
                                 const QString& reportPath) {
  QFile::remove(reportPath);
  program.setProcessEnvironment(WithFirstPaintProbe(BenchTableEnvironment(), reportPath));
  const qint64 start = MonotonicNs();
  const QStringList wrapper = Wrapper();
  if (wrapper.isEmpty()) {
    program.start(executable, arguments);
  } else {
    program.start(wrapper.front(), wrapper.mid(1) + QStringList{executable} + arguments);
  }
  RunEvents(wrapper.isEmpty() ? kGiveUpMs : kWrappedGiveUpMs, [&] {
    return program.state() == QProcess::NotRunning || ReadFirstPaintReport(reportPath, start).painted.has_value();
  });
  return ReadFirstPaintReport(reportPath, start);
}

void AddMoment(PairedFigures& figures, const std::string& moment, const ProbeMoment& anchor,
               const ProbeMoment& table) {
  figures.Add("wall to " + moment + ", ms", anchor.wallMs, table.wallMs);
  figures.Add("processor to " + moment + ", ms", anchor.processorMs, table.processorMs);
  figures.Add("peak memory at " + moment + ", MiB", anchor.peakMiB, table.peakMiB);
  figures.Add("heap in use at " + moment + ", MiB", anchor.heapMiB, table.heapMiB);
  figures.Add("minor faults to " + moment, anchor.minorFaults, table.minorFaults);
  figures.Add("shared objects at " + moment, anchor.sharedObjects, table.sharedObjects);
}

void BM_StartUpBesideAnchor(benchmark::State& state) {
  BenchHall hall;
  QTemporaryDir reports;
  if (!hall.ready() || !reports.isValid()) {
    state.SkipWithError("the hall window cannot be taken");
    return;
  }
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  const QString commandLine = BenchLaunchLine(server.serverPort(), hall.folder());
  PairedFigures figures;
  double endAfterTerm = 0;  // the longest
  for (auto _ : state) {
    QProcess table;
    const FirstPaintReport t = RunToFirstPaint(table, BenchTableProgram(), {commandLine}, reports.filePath("table"));
    const std::optional<double> endMs = table.state() == QProcess::Running ? EndByTerm(table) : std::nullopt;
    QProcess anchor;
    const FirstPaintReport a = RunToFirstPaint(anchor, TOLVEK_PLAIN_WINDOW_PROGRAM, {}, reports.filePath("anchor"));
    anchor.waitForFinished(Wrapper().isEmpty() ? kGiveUpMs : kWrappedGiveUpMs);
    // Under a wrapper the end after SIGTERM is the wrapper's, and may take longer than is waited for.
    const bool wrapped = !Wrapper().isEmpty();
    if (!t.shown || !t.painted || (!endMs && !wrapped)) {
      state.SkipWithError("the table did not paint its window, or did not end on SIGTERM");
      return;
    }
    if (!a.shown || !a.painted || anchor.exitCode() != 0) {
      state.SkipWithError("the plain window did not paint and end by itself");
      return;
    }
    state.SetIterationTime(t.painted->wallMs / 1000);
    AddMoment(figures, "shown", *a.shown, *t.shown);
    AddMoment(figures, "first paint", *a.painted, *t.painted);
    if (endMs) endAfterTerm = std::max(endAfterTerm, *endMs);
  }
  figures.Print("Start-up, table program beside the plain window");
  state.counters["paint_wall_ratio"] = figures.Summarise("wall to first paint, ms").ratioMedian;
  state.counters["paint_cpu_ratio"] = figures.Summarise("processor to first paint, ms").ratioMedian;
  state.counters["shown_peak_ratio"] = figures.Summarise("peak memory at shown, MiB").ratioMedian;
  state.counters["end_after_term_ms"] = endAfterTerm;
}
BENCHMARK(BM_StartUpBesideAnchor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Pairs());

}  // namespace
