#include "table_program.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <string_view>

#include "hall/goods_catalog_file.h"
#include "launch/launch_arguments.h"
#include "platform/hall/hall_messages.h"

namespace {

// The hall's site, whose goods catalogue the table reads at its start.
constexpr int kBenchSite = 1;

// The catalogue's goods pictures as an earlier start kept them in the hall's picture folder, as a
// returning player's are: a start fetches only the missing ones. Each is a one-pixel GIF.
bool KeepGoodsPictures(const QString& hallFolder) {
  static constexpr char kPixelGif[] =
      "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
      "D\x01\x00;";
  const QDir pictures(hallFolder + QStringLiteral("/res"));
  if (!pictures.mkpath(QStringLiteral("."))) return false;
  for (const std::string_view name : hall::kGoodsPictureNames) {
    QFile picture(pictures.filePath(QString::fromLatin1(name) + QStringLiteral(".gif")));
    if (!picture.open(QIODevice::WriteOnly) || picture.write(kPixelGif, sizeof kPixelGif - 1) != sizeof kPixelGif - 1)
      return false;
  }
  return true;
}

// A field of /proc/PID/status given in kB, such as "VmHWM:", in megabytes.
std::optional<double> StatusMegabytes(qint64 pid, const QByteArray& field) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    if (line.startsWith(field)) return line.mid(field.size()).trimmed().split(' ').at(0).toDouble() / 1024.0;
  }
  return std::nullopt;
}

// The fields of /proc/PID/stat after the command name, which is in parentheses and may hold blanks:
// element 0 is the state, the third field of the file.
std::optional<QList<QByteArray>> StatFields(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray line = stat.readAll();
  QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return std::nullopt;
  return fields;
}

}  // namespace

std::optional<double> PeakMegabytes(qint64 pid) {
  return StatusMegabytes(pid, "VmHWM:");
}

std::optional<double> ResidentMegabytes(qint64 pid) {
  return StatusMegabytes(pid, "VmRSS:");
}

std::optional<double> ProcessorMs(qint64 pid) {
  const std::optional<QList<QByteArray>> fields = StatFields(pid);
  if (!fields) return std::nullopt;
  return ((*fields)[11].toDouble() + (*fields)[12].toDouble()) * 1000.0 / sysconf(_SC_CLK_TCK);
}

std::optional<double> LiveThreadsProcessorMs(qint64 pid) {
  const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
  const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  if (threads.isEmpty()) return std::nullopt;
  double ns = 0;
  for (const QString& thread : threads) {
    QFile schedstat(tasks.filePath(thread + QStringLiteral("/schedstat")));
    // A thread may end between the listing and the read; it no longer counts.
    if (!schedstat.open(QIODevice::ReadOnly)) continue;
    ns += schedstat.readAll().split(' ').at(0).toDouble();
  }
  return ns / 1e6;
}

std::optional<double> MinorFaults(qint64 pid) {
  const std::optional<QList<QByteArray>> fields = StatFields(pid);
  if (!fields) return std::nullopt;
  return (*fields)[7].toDouble();
}

ChildrenUsage EndedChildrenUsage() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {.processorMs = ms(usage.ru_utime) + ms(usage.ru_stime), .minorFaults = double(usage.ru_minflt)};
}

std::optional<double> EndByTerm(QProcess& table) {
  QElapsedTimer clock;
  clock.start();
  ::kill(static_cast<pid_t>(table.processId()), SIGTERM);
  if (table.waitForFinished(5000)) return clock.nsecsElapsed() / 1e6;
  table.kill();
  table.waitForFinished();
  return std::nullopt;
}

bool RunEvents(int ms, const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  poll.start(10);
  if (!done()) loop.exec();
  return done();
}

QString BenchLaunchLine(quint16 port, const QString& folder) {
  launch::LaunchArguments line;
  line.loginName = "bench";
  line.launchPassword = std::string("pw");  // moved in: GCC 12 at -O3 warns falsely on a copied literal
  line.serverHost = "127.0.0.1";
  line.serverPort = port;
  line.siteNumber = kBenchSite;
  line.hallBaseDir = folder.toStdString();
  return QString::fromStdString(*launch::BuildLaunchLine(line));
}

QString BenchTableProgram() {
  return qEnvironmentVariable("TOLVEK_BENCH_TABLE", QStringLiteral(TOLVEK_TABLE_PROGRAM));
}

QProcessEnvironment BenchTableEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The demo's screen, on which the table takes its full size, as the anchor does.
  environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" TOLVEK_BENCH_SCREEN);
  // A sound card as a user's machine has one, so the table opens its device as it does there.
  environment.insert("ALSA_CONFIG_PATH", TOLVEK_TEST_SOUND_CONFIG);
  return environment;
}

bool WriteBenchCatalog(const QString& folder, const QString& pictureAddress) {
  return hall::WriteGoodsCatalog(folder.toStdString(), kBenchSite, pictureAddress.toStdString()).empty();
}

BenchHall::BenchHall() {
  ready_ = runtime_.isValid() && runtimeSet_ &&
           WriteBenchCatalog(runtime_.path(), QStringLiteral("http://127.0.0.1/goods/")) &&
           KeepGoodsPictures(runtime_.path()) &&
           link_.Listen(launch::kDefaultHallTitle, [this](const platform::WindowMessage& message) {
             if (message.message == platform::kHallHandStarted) ++handsStarted_;
             return 0;
           });
}
