#pragma once

#include <cstdint>
#include <string>

namespace rewards {

// Where the hall keeps the goods data, from the command line: the catalogue lies in the folder
// "site<siteNumber>" below hallBaseDir, the cached goods pictures in its "res" folder.
struct GoodsState {
  std::int16_t siteNumber = 0;
  std::string hallBaseDir;  // UTF-8, as the hall passed it
};

}  // namespace rewards
