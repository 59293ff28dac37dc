// The whole start of the table program beside the anchor's (the plain window), in interleaved pairs,
// both measured by the first-paint probe: from starting the process to its window shown, and to its
// first paint done (the first moment its event loop is idle after the window was exposed). For each:
// the wall time, the processor time, the peak resident memory, the minor page faults, the shared
// objects mapped and the heap in use; then the table's end after SIGTERM. A hall window and a silent
// game server stand by for the table, which runs on the offscreen platform and opens its sound device
// on the test sound card, as it would a machine's own. $TOLVEK_BENCH_TABLE names another build of the
// table program to weigh.
//
// Each pair is weighed in two settings, in turn: a start that never downloads (its goods pictures
// kept from an earlier start), and a player's first start, whose goods pictures are served on
// loopback and missing from its cache, so it loads the HTTP module to fetch them. (The welcome page
// comes with the login answer, which the silent server never gives; idle_table_bench weighs it.)
// The fetch begins at a timer's first tick, which may come after the first paint, so the table is
// weighed once more when its start has settled: its peak memory 2 s after its first paint, and once
// its goods pictures are in the cache (beside the anchor's at its first paint, where it ends). Beside
// them, what downloading adds to that peak (the second setting's less the first's), and what a plain
// program pays to load the same libcurl and make one GET.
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
#include <functional>
#include <optional>
#include <string>

#include "download_setting.h"
#include "first_paint_report.h"
#include "paired_figures.h"
#include "table_program.h"

namespace {

constexpr int kGiveUpMs = 20000;
// The time a start is given after its first paint before it is weighed as settled.
constexpr int kSettleMs = 2000;
// A program under a wrapper (an instruction counter) runs many times slower.
constexpr int kWrappedGiveUpMs = 300000;

QStringList Wrapper() {
  return qEnvironmentVariable("TOLVEK_BENCH_WRAPPER").split(' ', Qt::SkipEmptyParts);
}

const std::string kSettledPeak = "peak memory, start settled, MiB";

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

// A start of the table program to its first paint done, then to its settled moment, then its end by
// SIGTERM.
struct TableStart {
  FirstPaintReport report;
  std::optional<double> settledPeakMiB{};  // nothing when the start did not settle
  std::optional<double> endAfterTermMs{};
};

// settled: whether what the start does after its first paint is done.
TableStart StartTable(const QString& commandLine, const QString& reportPath,
                      const std::function<bool()>& settled) {
  QProcess table;
  TableStart start{.report = RunToFirstPaint(table, BenchTableProgram(), {commandLine}, reportPath)};
  if (table.state() != QProcess::Running) return start;
  RunEvents(kSettleMs, [] { return false; });
  if (start.report.painted && RunEvents(Wrapper().isEmpty() ? kGiveUpMs : kWrappedGiveUpMs, settled))
    start.settledPeakMiB = PeakMegabytes(table.processId());
  start.endAfterTermMs = EndByTerm(table);
  return start;
}

void BM_StartUpBesideAnchor(benchmark::State& state) {
  BenchHall hall;
  QTemporaryDir reports;
  if (!hall.ready() || !reports.isValid()) {
    state.SkipWithError("the hall window cannot be taken");
    return;
  }
  const DownloadSetting downloads(hall.folder());
  if (!downloads.ready()) {
    state.SkipWithError("the goods pictures cannot be served");
    return;
  }
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  const QString commandLine = BenchLaunchLine(server.serverPort(), hall.folder());
  PairedFigures figures;
  PairedFigures downloading;
  PairedFigures added;      // beside the plain program's
  double endAfterTerm = 0;  // the longest
  // Under a wrapper the end after SIGTERM is the wrapper's, and may take longer than is waited for.
  const bool wrapped = !Wrapper().isEmpty();
  for (auto _ : state) {
    const TableStart t = StartTable(commandLine, reports.filePath("table"), [] { return true; });
    const QString firstStartFolder = downloads.FirstStartFolder();
    if (firstStartFolder.isEmpty()) {
      state.SkipWithError("the goods pictures' cache cannot be emptied");
      return;
    }
    const TableStart d =
        StartTable(BenchLaunchLine(server.serverPort(), firstStartFolder), reports.filePath("downloads"),
                   [&] { return downloads.PicturesFetched(); });
    QProcess anchor;
    const FirstPaintReport a = RunToFirstPaint(anchor, TOLVEK_PLAIN_WINDOW_PROGRAM, {}, reports.filePath("anchor"));
    anchor.waitForFinished(wrapped ? kWrappedGiveUpMs : kGiveUpMs);
    const std::optional<double> plainMiB = PlainDownloadMiB(downloads.OnePicture());
    for (const TableStart& start : {t, d}) {
      if (!start.report.shown || !start.report.painted || !start.settledPeakMiB ||
          (!start.endAfterTermMs && !wrapped)) {
        state.SkipWithError(
            "the table did not paint its window, fetch its goods pictures, or end on SIGTERM");
        return;
      }
      endAfterTerm = std::max(endAfterTerm, start.endAfterTermMs.value_or(0));
    }
    if (!a.shown || !a.painted || anchor.exitCode() != 0) {
      state.SkipWithError("the plain window did not paint and end by itself");
      return;
    }
    if (!plainMiB) {
      state.SkipWithError("the plain program did not download");
      return;
    }
    state.SetIterationTime(t.report.painted->wallMs / 1000);
    AddMoment(figures, "shown", *a.shown, *t.report.shown);
    AddMoment(figures, "first paint", *a.painted, *t.report.painted);
    AddMoment(downloading, "shown", *a.shown, *d.report.shown);
    AddMoment(downloading, "first paint", *a.painted, *d.report.painted);
    figures.Add(kSettledPeak, a.painted->peakMiB, *t.settledPeakMiB);
    downloading.Add(kSettledPeak, a.painted->peakMiB, *d.settledPeakMiB);
    added.Add(kSettledPeak, *plainMiB, *d.settledPeakMiB - *t.settledPeakMiB);
  }
  figures.Print("Start-up, table program beside the plain window");
  downloading.Print("Start-up with downloads (a first start), table program beside the plain window");
  added.Print("What downloading adds to the start, beside a plain program's load of libcurl and one GET",
              "plain GET", "downloading");
  state.counters["paint_wall_ratio"] = figures.Summarise("wall to first paint, ms").ratioMedian;
  state.counters["paint_cpu_ratio"] = figures.Summarise("processor to first paint, ms").ratioMedian;
  state.counters["shown_peak_ratio"] = figures.Summarise("peak memory at shown, MiB").ratioMedian;
  state.counters["settled_peak_ratio"] = figures.Summarise(kSettledPeak).ratioMedian;
  state.counters["downloads_settled_peak_ratio"] = downloading.Summarise(kSettledPeak).ratioMedian;
  state.counters["downloads_added_ratio"] = added.Summarise(kSettledPeak).ratioMedian;
  state.counters["end_after_term_ms"] = endAfterTerm;
}
BENCHMARK(BM_StartUpBesideAnchor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Pairs());

}  // namespace
