#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "platform/hall/local_hall_link.h"

// The table program run as a process by a benchmark, and what it has used so far, read from /proc
// (nothing once it has gone).

// Its peak resident memory (VmHWM) in megabytes.
std::optional<double> PeakMegabytes(qint64 pid);
// Its resident memory now (VmRSS) in megabytes.
std::optional<double> ResidentMegabytes(qint64 pid);
// The processor time it has used (user and system) in milliseconds, so a busy machine shows in the
// wall time but not here.
std::optional<double> ProcessorMs(qint64 pid);
// The processor time its live threads have had so far, in ms, from the scheduler's nanosecond count:
// the figure above moves in 10 ms steps, too coarse for a program that sleeps nearly all the time.
std::optional<double> LiveThreadsProcessorMs(qint64 pid);
// The page faults it has taken that needed no reading from disk: every first touch of fresh memory
// costs one, so they show how much memory the start-up writes, however busy the machine is.
std::optional<double> MinorFaults(qint64 pid);

// What the ended child processes this process has waited for have used together.
struct ChildrenUsage {
  double processorMs = 0;
  double minorFaults = 0;
};
ChildrenUsage EndedChildrenUsage();

// Ends the table program by SIGTERM, as its hall's death or a service manager does: the
// milliseconds from the signal to its end, or nothing when it had not ended within 5 s and was killed.
std::optional<double> EndByTerm(QProcess& table);

// Runs this process's events for ms, or until done holds; returns done(). The loop sleeps between
// events, so this process leaves the processors to the programs it measures.
bool RunEvents(int ms, const std::function<bool()>& done);

// The table program measured: $TOLVEK_BENCH_TABLE, another build of it to compare with, else the one
// built beside the bench.
QString BenchTableProgram();
// The table program's whole command line as the hall gives it: the login "bench" on 127.0.0.1:port,
// the hall's folder in folder.
QString BenchLaunchLine(quint16 port, const QString& folder);
// The environment the table program and the anchor run in: offscreen on a 1280 x 1024 screen, with the
// test sound card as ALSA's default device.
QProcessEnvironment BenchTableEnvironment();

// Writes the goods catalogue of the table's site into the hall folder, naming the pictures' web
// folder; false when it cannot be written.
bool WriteBenchCatalog(const QString& folder, const QString& pictureAddress);

// A private runtime folder for this process and the programs it starts, holding the hall window,
// answering every message with 0 and counting the tables' hand starts; it is also the hall folder of
// a table that never downloads: the goods catalogue of the table's site, naming an address nothing
// serves, with its pictures kept as an earlier start left them.
class BenchHall {
 public:
  BenchHall();
  // False when the folder, the catalogue or the window could not be had.
  bool ready() const { return ready_; }
  QString folder() const { return runtime_.path(); }
  platform::LocalHallLink& link() { return link_; }
  // How many hand starts the tables have told the hall of so far.
  int handsStarted() const { return handsStarted_; }

 private:
  QTemporaryDir runtime_;
  // Set before the link is made, whose window folder lies in it.
  bool runtimeSet_ = qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
  platform::LocalHallLink link_;
  int handsStarted_ = 0;
  bool ready_ = false;
};
