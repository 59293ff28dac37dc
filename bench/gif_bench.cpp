// Decoding animated GIFs: our decoder (parse, decode every frame, compose every frame to ARGB)
// against Qt's reader (every frame read as a composed image), on the 18 emoticons and on one
// large animation, warm (again and again in this process) and cold (once in a fresh process).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QProcess>
#include <QTemporaryFile>

#include "controls/gif_builder.h"
#include "gif_decoders.h"
#include "resources/picture_loader.h"

namespace {

constexpr int kFirstEmoticon = 1000;
constexpr int kEmoticons = 18;

std::vector<QByteArray> Emoticons() {
  std::vector<QByteArray> all;
  for (int id = kFirstEmoticon; id < kFirstEmoticon + kEmoticons; ++id) {
    all.push_back(resources::LoadResData(id, "GIF"));
  }
  return all;
}

// 1000 x 800, 30 full frames of moving bands with a disc, 64 colours, compressed.
QByteArray LargeAnimation() {
  testgif::Stream s;
  s.globalPalette = testgif::Colours(64);
  s.loops = 0;
  const int width = 1000, height = 800;
  for (int t = 0; t < 30; ++t) {
    testgif::Frame f = testgif::Filled(width, height, 0);
    f.delayCs = 4;
    f.compressed = true;
    const int cx = 100 + t * 25, cy = 400;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool disc = (x - cx) * (x - cx) + (y - cy) * (y - cy) < 120 * 120;
        f.pixels[std::size_t(y) * width + x] =
            disc ? 63 : static_cast<std::uint8_t>(((x + t * 6) / 12 + y / 20) % 48);
      }
    }
    s.frames.push_back(std::move(f));
  }
  const std::vector<std::uint8_t> bytes = testgif::Write(s);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

template <std::int64_t (*Decode)(const QByteArray&)>
void BM_Emoticons(benchmark::State& state) {
  const std::vector<QByteArray> emoticons = Emoticons();
  for (const QByteArray& e : emoticons) {
    if (e.isEmpty()) state.SkipWithError("missing emoticon");
  }
  for (auto _ : state) {
    for (const QByteArray& e : emoticons) benchmark::DoNotOptimize(Decode(e));
  }
}
BENCHMARK(BM_Emoticons<DecodeOurs>)->Name("Emoticons/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Emoticons<DecodeQt>)->Name("Emoticons/QImageReader")->Unit(benchmark::kMicrosecond);

const QByteArray& Large() {
  static const QByteArray large = LargeAnimation();
  return large;
}

long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

void CountPageFaults(benchmark::State& state, long before) {
  state.counters["faults"] =
      benchmark::Counter(double(PageFaults() - before), benchmark::Counter::kAvgIterations);
}

// Warm: each decode finds the memory the one before freed still mapped, as repeated loads do.
template <std::int64_t (*Decode)(const QByteArray&)>
void BM_Large(benchmark::State& state) {
  const QByteArray& large = Large();
  const long faults = PageFaults();
  for (auto _ : state) benchmark::DoNotOptimize(Decode(large));
  CountPageFaults(state, faults);
  state.counters["bytes"] = double(large.size());
}
BENCHMARK(BM_Large<DecodeOurs>)->Name("Large1000x800x30/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Large<DecodeQt>)->Name("Large1000x800x30/QImageReader")->Unit(benchmark::kMillisecond);

// Cold: each decode is the first in a fresh process, which writes memory never touched and, for
// Qt's reader, loads its plug-in first. The decode alone is timed, inside that process.
void BM_LargeCold(benchmark::State& state, const char* decoder) {
  QTemporaryFile file;
  if (!file.open() || file.write(Large()) != Large().size() || !file.flush()) {
    state.SkipWithError("the animation cannot be written");
    return;
  }
  double processorMs = 0;
  double faults = 0;
  for (auto _ : state) {
    QProcess decode;
    decode.start(TOLVEK_GIF_COLD_DECODE, {decoder, file.fileName()});
    const QList<QByteArray> figures = decode.waitForFinished() && decode.exitCode() == 0
                                          ? decode.readAllStandardOutput().simplified().split(' ')
                                          : QList<QByteArray>();
    if (figures.size() != 4) {
      state.SkipWithError("the fresh process did not decode the animation");
      return;
    }
    state.SetIterationTime(figures[0].toDouble() / 1e9);
    processorMs += figures[1].toDouble() / 1e6;
    faults += figures[2].toDouble();
  }
  state.counters["cpu_ms"] = benchmark::Counter(processorMs, benchmark::Counter::kAvgIterations);
  state.counters["faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_LargeCold, ours, "ours")
    ->Name("Large1000x800x30Cold/ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_LargeCold, qt, "qt")
    ->Name("Large1000x800x30Cold/QImageReader")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
