#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "launch/launch_arguments.h"

// Any line reads without harm, and a line that reads builds into one that reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const launch::LaunchLine read = launch::ReadLaunchArguments(line);
  if (read.status != launch::LaunchLineStatus::Read) return 0;
  const std::optional<std::string> built = launch::BuildLaunchLine(read.arguments);
  if (!built) std::abort();
  const launch::LaunchLine again = launch::ReadLaunchArguments(*built);
  if (again.status != launch::LaunchLineStatus::Read || !(again.arguments == read.arguments)) std::abort();
  return 0;
}
