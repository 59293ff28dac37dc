#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "match/match_config.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

const std::vector<catalog::GoodsItem> kGoods = {{.id = 4, .na = "horn", .un = "piece"},
                                                {.id = 7, .na = "smokes", .un = "pack"}};

}  // namespace

// The configuration reader either reads the whole list or nothing, and each prize table holds only
// ranks its prize list filled: no more rows than groups, nor than the panel shows, each with a rank.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const match::MatchConfig config = match::ReadMatchConfig(bytes, kGoods);
  Require(config.ok == !config.matches.empty());
  for (const match::MatchDef& def : config.matches) {
    std::size_t groups = 1;
    for (const char c : def.pz) groups += c == '|';
    Require(def.PrizeTable.size() <= std::min(groups, match::kMaxPrizeRows));
    for (const match::PrizeRow& row : def.PrizeTable) Require(!row.rank.empty());
  }
  return 0;
}
