// Decoding animated GIFs: our decoder (parse, decode every frame, compose every frame to ARGB)
// against Qt's reader (every frame read as a composed image), on the 18 emoticons and on one
// large animation, warm and cold.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QImageReader>
#include <cmath>

#include "controls/gif/animation.h"
#include "controls/gif_builder.h"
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

std::int64_t DecodeOurs(const QByteArray& data) {
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size()));
  gif::Animation a;
  if (!a.Load(bytes, true)) return 0;
  std::int64_t sum = 0;
  for (int n = 1; n <= a.FrameCount(); ++n) {
    a.Show(n);
    sum += a.Shown().argb[0];
  }
  return sum;
}

std::int64_t DecodeQt(const QByteArray& data) {
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  std::int64_t sum = 0;
  for (QImage image; reader.read(&image);) sum += image.pixel(0, 0);
  return sum;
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

// Cold: the freed memory goes back to the system before each decode, which then writes pages never
// touched, as the first decode in a process does.
template <std::int64_t (*Decode)(const QByteArray&)>
void BM_LargeCold(benchmark::State& state) {
  const QByteArray& large = Large();
  const long faults = PageFaults();
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    state.ResumeTiming();
    benchmark::DoNotOptimize(Decode(large));
  }
  CountPageFaults(state, faults);
}
BENCHMARK(BM_LargeCold<DecodeOurs>)->Name("Large1000x800x30Cold/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeCold<DecodeQt>)->Name("Large1000x800x30Cold/QImageReader")->Unit(benchmark::kMillisecond);

}  // namespace
