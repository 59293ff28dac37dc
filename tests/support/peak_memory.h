#pragma once

#include <QFile>
#include <QtGlobal>

// How far this process's resident memory rises above where it stood when made: the kernel's record
// of the peak is reset then, so what came before does not count.
class PeakMemory {
 public:
  PeakMemory() : start_(Field("VmRSS:")) {
    QFile reset("/proc/self/clear_refs");
    valid_ = reset.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && reset.write("5") == 1;
  }

  // Whether the peak could be reset; when not, RiseKiB measures from the start of the process.
  bool Valid() const { return valid_; }
  qint64 RiseKiB() const { return Field("VmHWM:") - start_; }

 private:
  // A field of /proc/self/status given in kB.
  static qint64 Field(const char* name) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
      if (line.startsWith(name)) return line.mid(qstrlen(name)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
  }

  qint64 start_;
  bool valid_ = false;
};
