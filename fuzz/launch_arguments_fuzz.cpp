#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/launch_arguments.h"

// Any line reads without harm, and a line that reads builds into one that reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const app::LaunchLine read = app::ReadLaunchArguments(line);
  if (read.status != app::LaunchLineStatus::Read) return 0;
  const std::optional<std::string> built = app::BuildLaunchLine(read.arguments);
  if (!built) std::abort();
  const app::LaunchLine again = app::ReadLaunchArguments(*built);
  if (again.status != app::LaunchLineStatus::Read || !(again.arguments == read.arguments)) std::abort();
  return 0;
}
