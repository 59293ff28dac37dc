#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rewards/jade_tasks.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

// The jade-task reader keeps the numbered elements in their order, each number at most once.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const rewards::JadeTasks tasks = rewards::ReadJadeTasks({reinterpret_cast<const char*>(data), size});
  int last = 0;
  for (const rewards::JadeLevel& level : tasks.levels) {
    Require(level.level > last);
    last = level.level;
  }
  last = 0;
  for (const rewards::JadeTask& task : tasks.tasks) {
    Require(task.number > last);
    last = task.number;
  }
  return 0;
}
