// The whole start of the table program: from starting the process to its table window shown and
// taking the hall's messages (the last start-up step), on the offscreen platform, with the peak
// memory of the process at that moment. A hall window and a silent game server stand by.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "app/launch_arguments.h"
#include "platform/hall/local_hall_link.h"

namespace {

constexpr int kGiveUpMs = 20000;

// VmHWM of the process in megabytes, or nothing once it has gone.
std::optional<double> PeakMegabytes(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').at(0).toDouble() / 1024.0;
  }
  return std::nullopt;
}

// The processor time the process has used so far (user and system), in milliseconds, so a busy
// machine shows in the wall time but not here.
std::optional<double> ProcessorMs(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray line = stat.readAll();
  // The fields after the command name, which is in parentheses and may hold blanks.
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return std::nullopt;
  return (fields[11].toDouble() + fields[12].toDouble()) * 1000.0 / sysconf(_SC_CLK_TCK);
}

void BM_StartToTableShown(benchmark::State& state) {
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  platform::LocalHallLink hall;
  if (!hall.Listen(app::kDefaultHallTitle, [](const platform::WindowMessage&) { return 0; })) {
    state.SkipWithError("the hall window cannot be taken");
    return;
  }
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  app::LaunchArguments line;
  line.loginName = "bench";
  line.launchPassword = "pw";
  line.serverHost = "127.0.0.1";
  line.serverPort = server.serverPort();
  line.siteNumber = 1;
  line.hallBaseDir = runtime.path().toStdString();
  const QString commandLine = QString::fromStdString(*app::BuildLaunchLine(line));

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("SDL_AUDIODRIVER", "dummy");
  double peak = 0;
  double processor = 0;
  for (auto _ : state) {
    QProcess table;
    table.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    table.start(TOLVEK_TABLE_PROGRAM, {commandLine});
    while (!hall.FindWindow(app::kDefaultTableCaption) && clock.elapsed() < kGiveUpMs &&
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
