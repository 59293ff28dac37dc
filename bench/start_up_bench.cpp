// The whole start of the table program: from starting the process to its table window shown and
// taking the hall's messages (the last start-up step), on the offscreen platform, with the peak
// memory of the process at that moment. A hall window and a silent game server stand by.

#include <benchmark/benchmark.h>
#include <signal.h>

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
    if (!megabytes || !processorMs || clock.elapsed() >= kGiveUpMs) {
      state.SkipWithError("the table window did not come up");
      table.kill();
      table.waitForFinished();
      return;
    }
    state.SetIterationTime(seconds);
    peak = std::max(peak, *megabytes);
    processor += *processorMs;
    ::kill(static_cast<pid_t>(table.processId()), SIGTERM);
    if (!table.waitForFinished(5000)) table.kill(), table.waitForFinished();
  }
  state.counters["peak_MB"] = peak;
  state.counters["table_cpu_ms"] = benchmark::Counter(processor, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToTableShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
