/*
 * Times match::ReadMatchConfig on a generated configuration of 500 tournaments, built before the
 * loop so that only the reading is measured.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "match/match_config.h"

namespace {

// A configuration of `count` tournaments, each with an entry fee and five prize ranks.
std::string Configuration(int count) {
  std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cfg><room_chip n=\"2\">"
                     "<roomchipnum1 id=\"1\" num=\"1000\"/><roomchipnum2 id=\"other\" num=\"50\"/></room_chip>"
                     "<matchinfo n=\"" + std::to_string(count) + "\">";
  for (int i = 1; i <= count; ++i) {
    // Tag and id both follow i, so no two entries share either: the last of 500 is m500 with id
    // 1500.
    file += "<m" + std::to_string(i) + " id=\"" + std::to_string(1000 + i) + "\" na=\"每日赛" +
            std::to_string(i) + "\" rm=\"剩余\" mtype=\"1\" ex=\"g:100;4:1\" ut=\"500\" utl=\"10\" "
            "des=\"每天开放\" rl=\"积分高者胜\" pz=\"1;g:5000;1:10|2;g:3000;7:2|3;g:1000|4-10;g:500|11-50;g:100\"/>";
  }
  return file + "</matchinfo></cfg>";
}

void BM_ReadMatchConfig(benchmark::State& state) {
  const std::string file = Configuration(static_cast<int>(state.range(0)));
  // Ids 4 and 7 match the 4:1 in each entry's ex and the 7:2 in its pz.
  const std::vector<rewards::GoodsItem> goods = {{.id = 4, .na = "小喇叭", .un = "个"}, {.id = 7, .na = "香烟", .un = "包"}};
  for (auto _ : state) benchmark::DoNotOptimize(match::ReadMatchConfig(file, goods));
  // Counts the whole file once a pass, which adds a throughput to the report.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}

// Target: 500 entries decoded in under 5 ms.
BENCHMARK(BM_ReadMatchConfig)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
