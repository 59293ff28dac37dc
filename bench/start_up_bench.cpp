// The whole start of the table program: from starting the process to its table window shown and
// taking the hall's messages (the last start-up step), on the offscreen platform, with the peak
// memory of the process at that moment and the time it then takes to end on SIGTERM. A hall window
// and a silent game server stand by. Beside it, the plain window the table is weighed against.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <optional>
#include <string>

#include "launch/launch_arguments.h"
#include "table_program.h"

namespace {

constexpr int kGiveUpMs = 20000;

void BM_StartToTableShown(benchmark::State& state) {
  BenchHall hall;
  if (!hall.ready()) {
    state.SkipWithError("the hall window cannot be taken");
    return;
  }
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  const QString commandLine = BenchLaunchLine(server.serverPort(), hall.folder());
  const QProcessEnvironment environment = BenchTableEnvironment();
  double peak = 0;
  double processor = 0;
  double faults = 0;
  double endAfterTerm = 0;  // the longest
  for (auto _ : state) {
    QProcess table;
    table.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    table.start(TOLVEK_TABLE_PROGRAM, {commandLine});
    while (!hall.link().FindWindow(launch::kDefaultTableCaption) && clock.elapsed() < kGiveUpMs &&
           table.state() != QProcess::NotRunning) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    const std::optional<double> megabytes = PeakMegabytes(table.processId());
    const std::optional<double> processorMs = ProcessorMs(table.processId());
    const std::optional<double> faultsAtShown = MinorFaults(table.processId());
    if (!megabytes || !processorMs || !faultsAtShown || clock.elapsed() >= kGiveUpMs) {
      state.SkipWithError("the table window did not come up");
      table.kill();
      table.waitForFinished();
      return;
    }
    state.SetIterationTime(seconds);
    peak = std::max(peak, *megabytes);
    processor += *processorMs;
    faults += *faultsAtShown;
    const std::optional<double> endMs = EndByTerm(table);
    if (!endMs) {
      state.SkipWithError("the table did not end on SIGTERM");
      return;
    }
    endAfterTerm = std::max(endAfterTerm, *endMs);
  }
  state.counters["peak_MB"] = peak;
  state.counters["end_after_term_ms"] = endAfterTerm;
  state.counters["table_cpu_ms"] = benchmark::Counter(processor, benchmark::Counter::kAvgIterations);
  state.counters["table_faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToTableShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The anchor in the same run: the plain window from its start to its end, which follows its first
// showing, and its peak memory as it reports it.
void BM_PlainWindowStartToEnd(benchmark::State& state) {
  double peak = 0;
  double processor = 0;
  double faults = 0;
  for (auto _ : state) {
    const ChildrenUsage reapedBefore = EndedChildrenUsage();
    QProcess window;
    window.setProcessEnvironment(BenchTableEnvironment());
    QElapsedTimer clock;
    clock.start();
    window.start(TOLVEK_PLAIN_WINDOW_PROGRAM, QStringList());
    if (!window.waitForFinished(kGiveUpMs) || window.exitCode() != 0) {
      state.SkipWithError("the plain window did not end by itself");
      return;
    }
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    const ChildrenUsage reapedAfter = EndedChildrenUsage();
    processor += reapedAfter.processorMs - reapedBefore.processorMs;
    faults += reapedAfter.minorFaults - reapedBefore.minorFaults;
    const QByteArray report = window.readAllStandardOutput();
    const QList<QByteArray> words = report.mid(report.indexOf(':') + 1).simplified().split(' ');
    peak = std::max(peak, words.front().toDouble() / 1024.0);
  }
  state.counters["peak_MB"] = peak;
  state.counters["window_cpu_ms"] = benchmark::Counter(processor, benchmark::Counter::kAvgIterations);
  state.counters["window_faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlainWindowStartToEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
