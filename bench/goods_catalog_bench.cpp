#include <benchmark/benchmark.h>

#include <string>

#include "rewards/catalog/goods_catalog.h"

namespace {

// A catalogue of `count` entries, each with prices of three sites and a picture name.
std::string Catalogue(int count) {
  std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><iteminfo><download res=\"http://pics/\"/>"
                     "<item n=\"" + std::to_string(count) + "\">";
  for (int i = 1; i <= count; ++i) {
    file += "<i" + std::to_string(i) + " id=\"" + std::to_string(100 + i) + "\" na=\"物品" + std::to_string(i) +
            "\" des=\"一件好东西，可以兑换\" un=\"个\" sid1=\"pic" + std::to_string(i) +
            "\" sid2=\"big\" qlt=\"2\" exchange=\"1\" price1=\"200\" price2=\"180\" price12=\"150\"/>";
  }
  return file + "</item></iteminfo>";
}

void BM_ReadGoodsCatalog(benchmark::State& state) {
  const std::string file = Catalogue(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(rewards::ReadGoodsCatalog(file, 2));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}

// Target: 500 entries decoded in under 5 ms.
BENCHMARK(BM_ReadGoodsCatalog)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
