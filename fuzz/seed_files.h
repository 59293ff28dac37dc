#pragma once

// What the seed writers share: the folder they are given, where each writes a folder per fuzz
// target named as the target, and one file per seed.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fuzz::seeds {

// The one argument a writer takes; nothing, after a word of usage, without it.
inline std::optional<std::filesystem::path> BaseFolder(int argc, char** argv) {
  if (argc == 2) return std::filesystem::path(argv[1]);
  std::fprintf(stderr, "usage: %s FOLDER\n", argc > 0 ? argv[0] : "seeds");
  return std::nullopt;
}

// Empties the target's folder, so that no seed of an earlier writer lingers, and returns it.
inline std::filesystem::path FreshFolder(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline void Write(const std::filesystem::path& folder, const std::string& name,
                  const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz::seeds
