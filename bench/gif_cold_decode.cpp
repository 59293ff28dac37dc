// One decode of a GIF file in a fresh process, as the first decode of a program meets it: the memory
// it writes was never touched, and Qt's reader loads its plug-in first. Prints the decode's wall and
// processor nanoseconds and the page faults it took.
//   gif_cold_decode ours|qt FILE

#include <sys/resource.h>

#include <QFile>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "gif_decoders.h"

namespace {

long long Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const bool ours = std::strcmp(argv[1], "ours") == 0;
  QFile file(QString::fromLocal8Bit(argv[2]));
  if (!file.open(QIODevice::ReadOnly)) return 2;
  const QByteArray data = file.readAll();
  const long long wall = Nanoseconds(CLOCK_MONOTONIC);
  const long long processor = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
  const long faults = PageFaults();
  const std::int64_t sum = ours ? DecodeOurs(data) : DecodeQt(data);
  std::printf("%lld %lld %ld %lld\n", Nanoseconds(CLOCK_MONOTONIC) - wall, Nanoseconds(CLOCK_PROCESS_CPUTIME_ID) - processor,
              PageFaults() - faults, static_cast<long long>(sum));
  return sum == 0 ? 1 : 0;
}
