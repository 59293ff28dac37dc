// Preloaded (LD_PRELOAD) into a program that a whole-process benchmark starts, so the table and the
// anchor are measured by the same instrument at the same two moments:
// - "shown": the first top-level window is shown;
// - "painted": the first moment the event loop is idle after that window was exposed, so its first
//   paint is done (or the program quits first, having been exposed).
// At each it appends a line to the file that FIRST_PAINT_REPORT names:
//   <moment> <monotonic ns> <processor ns> <peak resident kB> <minor faults> <shared objects> <heap kB>
// The processor time is the scheduler's nanosecond count of every thread of the process; the heap is
// what malloc has handed out and not had back.

#include <glib.h>
#include <malloc.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QWindow>
#include <ctime>

namespace {

qint64 Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

QByteArray StatusField(const QByteArray& status, const QByteArray& name) {
  const qsizetype at = status.indexOf("\n" + name + ":");
  if (at < 0) return "0";
  const qsizetype end = status.indexOf('\n', at + 1);
  return status.mid(at + name.size() + 2, end - at - name.size() - 2).simplified().split(' ').front();
}

QByteArray MinorFaults() {
  QFile stat(QStringLiteral("/proc/self/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return "0";
  const QByteArray line = stat.readAll();
  // The fields after the command name, which is in parentheses: the minor faults are the tenth.
  return line.mid(line.lastIndexOf(')') + 2).split(' ').value(7, "0");
}

// The shared objects mapped into the process, this probe left out.
int SharedObjects() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return 0;
  QSet<QByteArray> objects;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype path = line.indexOf('/');
    if (path < 0) continue;
    const QByteArray file = line.mid(path);
    if (file.contains(".so") && !file.contains("first_paint_probe")) objects.insert(file);
  }
  return int(objects.size());
}

qint64 HeapKiB() {
  const struct mallinfo2 heap = mallinfo2();
  return qint64((heap.uordblks + heap.hblkhd) / 1024);
}

void Report(const char* moment) {
  const qint64 wall = Nanoseconds(CLOCK_MONOTONIC);
  const qint64 processor = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
  QFile statusFile(QStringLiteral("/proc/self/status"));
  const QByteArray status = statusFile.open(QIODevice::ReadOnly) ? "\n" + statusFile.readAll() : QByteArray();
  QFile report(qEnvironmentVariable("FIRST_PAINT_REPORT"));
  if (!report.open(QIODevice::Append)) return;
  report.write(QByteArray(moment) + ' ' + QByteArray::number(wall) + ' ' + QByteArray::number(processor) + ' ' +
               StatusField(status, "VmHWM") + ' ' + MinorFaults() + ' ' + QByteArray::number(SharedObjects()) +
               ' ' + QByteArray::number(HeapKiB()) + '\n');
}

class FirstPaintProbe : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr || !window->isTopLevel()) return false;
    if (event->type() == QEvent::Show && !shown_) {
      shown_ = true;
      Report("shown");
    } else if (event->type() == QEvent::Expose && shown_ && !exposed_) {
      exposed_ = true;
      WaitForIdle();
    }
    return false;
  }

  void Painted() {
    if (painted_) return;
    painted_ = true;
    Report("painted");
    QCoreApplication::instance()->removeEventFilter(this);
  }

  bool Exposed() const { return exposed_; }

 private:
  // The window paints while its expose is delivered; the next idle moment follows that paint.
  void WaitForIdle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher != nullptr && dispatcher->inherits("QEventDispatcherGlib")) {
      // Qt's own sources run at the default priority: an idle source runs only once none is ready.
      g_idle_add(
          [](gpointer probe) {
            static_cast<FirstPaintProbe*>(probe)->Painted();
            return gboolean(G_SOURCE_REMOVE);
          },
          this);
    } else if (dispatcher != nullptr) {
      // Qt's own dispatcher announces a wait only when nothing is pending.
      QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { Painted(); });
    }
  }

  bool shown_ = false;
  bool exposed_ = false;
  bool painted_ = false;
};

void InstallProbe() {
  auto* probe = new FirstPaintProbe;
  probe->moveToThread(QCoreApplication::instance()->thread());
  QCoreApplication::instance()->installEventFilter(probe);
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, probe, [probe] {
    if (probe->Exposed()) probe->Painted();
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
