#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The jade-task file: the levels and the tasks with their prizes. Texts are UTF-8.
namespace rewards {

inline constexpr std::string_view kJadeTaskFile = "jadetask.xml";

struct JadeLevel {
  std::int16_t level = 0;  // i of its element "lvl<i>"
  std::string color{};
  std::string mutiple{};
  bool operator==(const JadeLevel&) const = default;
};

struct JadePrize {
  std::int32_t goodsId = 0;
  std::int32_t count = 0;
  bool operator==(const JadePrize&) const = default;
};

struct JadeTask {
  std::int16_t number = 0;  // i of its element "task_<i>"
  std::int32_t id = 0;
  std::string des{};
  std::string des2{};
  std::vector<JadePrize> prize{};
  bool operator==(const JadeTask&) const = default;
};

struct JadeTasks {
  std::vector<JadeLevel> levels{};
  std::vector<JadeTask> tasks{};
};

// Reads the file's bytes. A missing section or numbered element is skipped, and so is an element
// that lacks an attribute or whose id or prize is not numbers.
JadeTasks ReadJadeTasks(std::string_view bytes);

}  // namespace rewards
