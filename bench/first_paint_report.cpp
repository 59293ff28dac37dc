/*
 * Carries the probe's figures across the process border: the environment tells the started program
 * where to append its lines, and the reader turns them into milliseconds and MiB once they are
 * there.
 */
#include "first_paint_report.h"

#include <QFile>
#include <QList>
#include <ctime>

qint64 MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

FirstPaintReport ReadFirstPaintReport(const QString& path, qint64 startNs) {
  FirstPaintReport report;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return report;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> f = line.split(' ');
    // The piece after the last newline is empty, and this drops it along with any incomplete line.
    if (f.size() != 7) continue;
    // Started at 2,000,000,000 ns and shown at 2,250,000,000 ns, the program gets a wallMs of 250.
    const ProbeMoment moment{.wallMs = double(f[1].toLongLong() - startNs) / 1e6,
                             .processorMs = f[2].toDouble() / 1e6,
                             .peakMiB = f[3].toDouble() / 1024,
                             .minorFaults = f[4].toDouble(),
                             .sharedObjects = f[5].toDouble(),
                             .heapMiB = f[6].toDouble() / 1024};
    if (f[0] == "shown") report.shown = moment;
    if (f[0] == "painted") report.painted = moment;
  }
  return report;
}

QProcessEnvironment WithFirstPaintProbe(QProcessEnvironment environment, const QString& path) {
  environment.insert("LD_PRELOAD", TOLVEK_FIRST_PAINT_PROBE);
  environment.insert("FIRST_PAINT_REPORT", path);
  return environment;
}
