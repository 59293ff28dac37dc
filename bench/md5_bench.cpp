/*
 * Times resources::Md5OfBytes beside Qt's own MD5 over identical bytes, at 64 bytes and at 1 MiB.
 */
#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <vector>

#include "resources/md5.h"

namespace {

std::vector<uint8_t> Buffer(int64_t size) {
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  // The cast keeps the value modulo 256: 7, 138, 13 and so on. As 131 is odd, 256 bytes in a row
  // hold each value once.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 131 + 7);
  return bytes;
}

void BM_Md5OfBytes(benchmark::State& state) {
  const std::vector<uint8_t> bytes = Buffer(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(resources::Md5OfBytes(bytes));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_QCryptographicHashMd5(benchmark::State& state) {
  const std::vector<uint8_t> bytes = Buffer(state.range(0));
  // The view copies nothing, so bytes must outlive it.
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  for (auto _ : state) benchmark::DoNotOptimize(QCryptographicHash::hash(view, QCryptographicHash::Md5));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// A 64-byte input takes two MD5 blocks, the second for padding.
BENCHMARK(BM_Md5OfBytes)->Arg(64)->Arg(1 << 20);
BENCHMARK(BM_QCryptographicHashMd5)->Arg(64)->Arg(1 << 20);

}  // namespace
