#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QtGlobal>
#include <optional>

// What the first-paint probe (first_paint_probe.cpp) reports of a program a benchmark started.

// The monotonic clock the probe reads, in ns: taken just before a program starts, it is the zero of
// the program's times.
qint64 MonotonicNs();

struct ProbeMoment {
  double wallMs = 0;  // from the start of the program
  double processorMs = 0;
  double peakMiB = 0;
  double minorFaults = 0;
  double sharedObjects = 0;
  double heapMiB = 0;
};

struct FirstPaintReport {
  std::optional<ProbeMoment> shown;
  std::optional<ProbeMoment> painted;
};

// The report written to path by a program started at startNs; what it has not reached yet is empty.
FirstPaintReport ReadFirstPaintReport(const QString& path, qint64 startNs);

// The environment with the probe preloaded, reporting to path.
QProcessEnvironment WithFirstPaintProbe(QProcessEnvironment environment, const QString& path);
