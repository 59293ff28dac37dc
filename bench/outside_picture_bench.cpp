// The cost of a picture from outside as the advert page and the goods pictures decode it: hostile
// pictures of 512 KB, which a decode refuses or reads to their pixels alone, beside the costliest
// pictures the bounds let through, and a goods picture read back from the cache beside its decode.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <vector>

#include "rewards/goods_picture_pump.h"
#include "support/fake_http_client.h"
#include "support/hostile_pictures.h"

namespace {

struct Picture {
  const char* name;
  QByteArray bytes;
};

// 512 × 512 pixels of noise, which compress least, written as Qt writes the format.
QByteArray Noise(const char* format, bool progressive = false) {
  QImage picture(512, 512, QImage::Format_RGB32);
  std::uint32_t state = 1;
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) row[x] = 0xFF000000u | ((state = state * 1664525u + 1013904223u) >> 8);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  writer.setQuality(60);  // within the 512 KB a picture may take
  writer.write(picture);
  return bytes;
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

// A catalogue of one goods whose picture is in the cache: the pump reads it back at the catalogue's
// arrival, which costs what its decode does.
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

}  // namespace
