#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "rewards/default_stake.h"

namespace {

// The default stake of the last login name in a userinfo.ini of `count` entries: the table writes one
// entry per login name that ever committed a stake on the computer.
void BM_ReadDefaultStake(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  QTemporaryDir folder;
  std::string text = "[user]\r\nnum=" + std::to_string(count) + "\r\n";
  for (int i = 1; i <= count; ++i) {
    text += "username" + std::to_string(i) + "=player" + std::to_string(i) + "\r\nchip" + std::to_string(i) + "=5\r\n";
  }
  const std::filesystem::path path = folder.path().toStdString();
  std::ofstream(path / "userinfo.ini", std::ios::binary) << text;
  const std::string last = "player" + std::to_string(count);
  for (auto _ : state) benchmark::DoNotOptimize(rewards::ReadDefaultStake(path, last));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// Target: the most entries the file may hold (32,767, 1.2 MB) answered within a few milliseconds.
BENCHMARK(BM_ReadDefaultStake)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
