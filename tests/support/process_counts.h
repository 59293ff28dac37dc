#pragma once

#include <filesystem>
#include <iterator>

// What this process holds now, as the kernel lists it.
inline int EntriesOf(const char* folder) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}
inline int ThreadCount() {
  return EntriesOf("/proc/self/task");
}
inline int DescriptorCount() {
  return EntriesOf("/proc/self/fd");
}
