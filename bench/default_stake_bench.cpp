#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "resident_memory.h"
#include "rewards/default_stake.h"
#include "support/peak_memory.h"

namespace {

// A userinfo.ini of `count` entries, each login name padded to `nameBytes`: the table writes one entry
// per login name that ever committed a stake on the computer.
class UserInfoFile {
 public:
  UserInfoFile(int count, int nameBytes) : count_(count), nameBytes_(nameBytes) {
    text_ = "[user]\r\nnum=" + std::to_string(count) + "\r\n";
    for (int i = 1; i <= count; ++i) {
      text_ += "username" + std::to_string(i) + "=" + Name(i) + "\r\nchip" + std::to_string(i) + "=5\r\n";
    }
    std::ofstream(Folder() / "userinfo.ini", std::ios::binary) << text_;
  }
  std::filesystem::path Folder() const { return folder_.path().toStdString(); }
  std::string Name(int i) const {
    const std::string name = "player" + std::to_string(i);
    return name + std::string(std::max<std::size_t>(nameBytes_, name.size()) - name.size(), 'x');
  }
  std::string Last() const { return Name(count_); }
  std::int64_t Bytes() const { return static_cast<std::int64_t>(text_.size()); }

 private:
  QTemporaryDir folder_;
  int count_;
  std::size_t nameBytes_;
  std::string text_;
};

// One read of the default stake, first of all in a fresh process, as the table reads it once at the
// goods list: how far the resident memory rose during the read (the file's bytes and whatever is
// built from them) and how much of it stayed after it.
void BM_DefaultStakeMemory(benchmark::State& state) {
  const UserInfoFile file(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const double before = ResidentKiB();
  const PeakMemory peak;
  for (auto _ : state) benchmark::DoNotOptimize(rewards::ReadDefaultStake(file.Folder(), file.Last()));
  state.counters["peak_rise_KiB"] = static_cast<double>(peak.RiseKiB());
  state.counters["kept_KiB"] = ResidentKiB() - before;
}

// The default stake of the last login name. Arguments: entries, login name bytes.
void BM_ReadDefaultStake(benchmark::State& state) {
  const UserInfoFile file(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(rewards::ReadDefaultStake(file.Folder(), file.Last()));
  state.counters["file_KiB"] = static_cast<double>(file.Bytes()) / 1024;
  state.SetBytesProcessed(state.iterations() * file.Bytes());
}

// The save of the last login name's stake: the file read, the entry found and the file rewritten.
void BM_SaveDefaultStake(benchmark::State& state) {
  const UserInfoFile file(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::int16_t stake = 1;
  for (auto _ : state)
    benchmark::DoNotOptimize(rewards::SaveDefaultStake(file.Folder(), file.Last(), ++stake % 100));
  state.counters["file_KiB"] = static_cast<double>(file.Bytes()) / 1024;
}

// Targets: the most entries the file may hold (32,767, 1.2 MB) answered within a few milliseconds; a
// file at its 4 MiB bound (the most entries, long login names) read and saved within a tick (50 ms)
// and nothing of it kept.
BENCHMARK(BM_DefaultStakeMemory)->Args({32767, 96})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDefaultStake)
    ->Args({8000, 0})
    ->Args({32767, 0})
    ->Args({32767, 96})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDefaultStake)->Args({32767, 0})->Args({32767, 96})->Unit(benchmark::kMillisecond);

}  // namespace
