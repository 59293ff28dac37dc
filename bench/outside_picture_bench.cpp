// The cost of a picture from outside as the advert page and the goods pictures decode it: hostile
// pictures of 512 KB, which a decode refuses or reads to their pixels alone, beside the costliest
// pictures the bounds let through, and a goods picture read back from the cache beside its decode.
// Then a returning player's catalogue of 400 goods whose 512 x 512 pictures fill the cache: what its
// arrival costs the start, and what drawing every picture costs and holds. Run those two alone
// (--benchmark_filter=FullCache) for their resident figures, which an earlier benchmark's freed
// memory would lower. Last, a first start of 2,000 goods beside the start with them cached: what the
// pump holds after each, counted in the heap, which earlier frees do not lower.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "resident_memory.h"
#include "rewards/goods_picture_pump.h"
#include "support/fake_http_client.h"
#include "support/hostile_pictures.h"

namespace {

struct Picture {
  const char* name;
  QByteArray bytes;
};

// The picture written as Qt writes the format.
QByteArray Written(const QImage& picture, const char* format, bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  writer.setQuality(60);  // a JPEG of noise within the 512 KB a picture may take
  writer.write(picture);
  return bytes;
}

// 512 × 512 pixels of noise, which compress least.
QByteArray Noise(const char* format, bool progressive = false) {
  QImage picture(512, 512, QImage::Format_RGB32);
  std::uint32_t state = 1;
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) row[x] = 0xFF000000u | ((state = state * 1664525u + 1013904223u) >> 8);
  }
  return Written(picture, format, progressive);
}

// A 512 x 512 goods picture of about 18 KB as PNG, as a server sent them in the field: rings of
// colour, which compress a little.
QByteArray LargeGoodsPicture() {
  QImage picture(512, 512, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int radius = 250; radius > 0; radius -= 6) {
    painter.setBrush(QColor::fromHsv(radius * 7 % 360, 180, 230));
    painter.drawEllipse(QPoint(256, 256), radius, radius);
  }
  painter.end();
  return Written(picture, "PNG");
}

std::vector<Picture> Pictures() {
  constexpr std::uint64_t kInflated = 7'900'000;
  return {
      {"65 zTXt chunks of 7.9 MB before the image", TextBombPng(16, TextChunk::Compressed, 65, kInflated)},
      {"65 iTXt chunks of 7.9 MB before the image", TextBombPng(16, TextChunk::International, 65, kInflated)},
      {"65 zTXt chunks of 7.9 MB, 1024 x 1024", TextBombPng(1024, TextChunk::Compressed, 65, kInflated)},
      {"65 zTXt chunks of 7.9 MB after the image", TextBombPng(16, TextChunk::Compressed, 65, kInflated, true)},
      {"JPEG of 42,000 scans", ManyScanJpeg(42'000)},
      {"JPEG of 42,000 scans, the last bad", ManyScanJpeg(42'000, true)},
      {"JPEG of 64 scans", ManyScanJpeg(62)},
      {"512 x 512 PNG", BlackPng(512)},
      {"512 x 512 PNG of rings", LargeGoodsPicture()},
      {"512 x 512 JPEG of noise", Noise("JPEG")},
      {"512 x 512 progressive JPEG of noise", Noise("JPEG", true)},
  };
}

const std::vector<Picture> kPictures = Pictures();

void BM_DecodeGoodsPicture(benchmark::State& state) {
  const Picture& picture = kPictures[state.range(0)];
  state.SetLabel(picture.name);
  if (picture.bytes.size() > rewards::kMaxGoodsPictureBytes) state.SkipWithError("past the byte bound");
  for (auto _ : state) benchmark::DoNotOptimize(rewards::DecodeGoodsPicture(picture.bytes));
}
BENCHMARK(BM_DecodeGoodsPicture)->DenseRange(0, int(kPictures.size()) - 1)->Unit(benchmark::kMillisecond);

// A catalogue of one goods whose picture is in the cache: the pump reads it back when it is first
// drawn, which costs what its decode does.
void BM_ReadCachedGoodsPicture(benchmark::State& state) {
  const Picture& picture = kPictures[state.range(0)];
  state.SetLabel(picture.name);
  QTemporaryDir folder;
  QFile file(QDir(folder.path()).filePath("1.gif"));
  if (!file.open(QIODevice::WriteOnly) || file.write(picture.bytes) != picture.bytes.size()) {
    state.SkipWithError("no cache folder");
  }
  file.close();
  const std::vector<catalog::GoodsItem> goods = {{.id = 1, .na = "goods", .sid = "1"}};
  FakeHttpClient http;  // asked nothing while the pump is not ticked
  for (auto _ : state) {
    rewards::GoodsPicturePump pump(http);
    pump.Queue("http://goods.example/", goods, folder.path());
    benchmark::DoNotOptimize(pump.Picture(0));
  }
}
BENCHMARK(BM_ReadCachedGoodsPicture)->DenseRange(0, int(kPictures.size()) - 1)->Unit(benchmark::kMillisecond);

// The hall's picture folder after a sitting whose server sent every goods picture that large.
struct FullCache {
  explicit FullCache(int count) {
    const QByteArray picture = LargeGoodsPicture();
    for (int k = 1; k <= count; ++k) {
      const std::string name = "goods" + std::to_string(k);
      QFile file(QDir(folder.path()).filePath(QString::fromStdString(name + ".gif")));
      if (!file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size()) return;
      goods.push_back({.id = k, .na = name, .sid = name});
    }
    ready = true;
  }
  QTemporaryDir folder;
  std::vector<catalog::GoodsItem> goods;
  bool ready = false;
};

// The start of a returning player's table: the catalogue reaches the pump with every picture in
// the cache. It should cost about what a start without them does.
void BM_StartWithFullCache(benchmark::State& state) {
  const FullCache cache(int(state.range(0)));
  if (!cache.ready) state.SkipWithError("no cache folder");
  FakeHttpClient http;  // asked nothing while the pump is not ticked
  double riseKiB = 0;
  for (auto _ : state) {
    const double before = ResidentKiB();
    rewards::GoodsPicturePump pump(http);
    pump.Queue("http://goods.example/", cache.goods, cache.folder.path());
    state.PauseTiming();
    riseKiB = std::max(riseKiB, ResidentKiB() - before);
    state.ResumeTiming();
  }
  state.counters["resident_rise_KiB"] = riseKiB;
}
BENCHMARK(BM_StartWithFullCache)->Arg(400)->Unit(benchmark::kMillisecond);

// Every picture of that catalogue drawn once, as paging through the goods window draws them: the
// decodes' time, the pixels held afterwards and the resident memory they took.
void BM_DrawFullCache(benchmark::State& state) {
  const FullCache cache(int(state.range(0)));
  if (!cache.ready) state.SkipWithError("no cache folder");
  FakeHttpClient http;
  double riseKiB = 0;
  double heldKiB = 0;
  for (auto _ : state) {
    const double before = ResidentKiB();
    rewards::GoodsPicturePump pump(http);
    pump.Queue("http://goods.example/", cache.goods, cache.folder.path());
    qint64 heldBytes = 0;
    for (int entry = 0; entry < int(cache.goods.size()); ++entry) {
      const QPixmap drawn = pump.Picture(entry);
      heldBytes += qint64(drawn.width()) * drawn.height() * drawn.depth() / 8;
    }
    state.PauseTiming();
    riseKiB = std::max(riseKiB, ResidentKiB() - before);
    heldKiB = double(heldBytes) / 1024;
    state.ResumeTiming();
  }
  state.counters["held_KiB"] = heldKiB;
  state.counters["resident_rise_KiB"] = riseKiB;
}
BENCHMARK(BM_DrawFullCache)->Arg(400)->Unit(benchmark::kMillisecond);

// The bytes the heap holds for the program now, in KiB.
double HeapInUseKiB() {
  const struct mallinfo2 heap = mallinfo2();
  return double(heap.uordblks + heap.hblkhd) / 1024;
}

// A player's first start, every goods picture missing from the cache and each fetched and stored as
// the window's timer ticks (the server answering at once), beside the next start, which finds them
// all cached. Neither has drawn a picture: each should hold about what the other does.
void BM_FirstStartBesideCachedStart(benchmark::State& state) {
  const int count = int(state.range(0));
  const QByteArray picture = LargeGoodsPicture();
  std::vector<catalog::GoodsItem> goods;
  for (int k = 1; k <= count; ++k) {
    const std::string name = "goods" + std::to_string(k);
    goods.push_back({.id = k, .na = name, .sid = name});
  }
  double firstKiB = 0;
  double cachedKiB = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir folder;
    FakeHttpClient http;
    state.ResumeTiming();
    {
      const double before = HeapInUseKiB();
      rewards::GoodsPicturePump first(http);
      first.Queue("http://goods.example/", goods, folder.path());
      while (first.Tick()) http.Answer({.ok = true, .body = picture, .error = {}, .status = 200});
      state.PauseTiming();
      firstKiB = HeapInUseKiB() - before;
      if (int(QDir(folder.path()).entryList(QDir::Files).size()) != count) state.SkipWithError("not every picture stored");
      state.ResumeTiming();
    }
    const double before = HeapInUseKiB();
    rewards::GoodsPicturePump cached(http);
    cached.Queue("http://goods.example/", goods, folder.path());
    state.PauseTiming();
    cachedKiB = HeapInUseKiB() - before;
    if (!cached.jobs().empty()) state.SkipWithError("not every picture cached");
    state.ResumeTiming();
  }
  state.counters["first_start_held_KiB"] = firstKiB;
  state.counters["cached_start_held_KiB"] = cachedKiB;
  state.counters["first_less_cached_KiB"] = firstKiB - cachedKiB;
}
BENCHMARK(BM_FirstStartBesideCachedStart)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
