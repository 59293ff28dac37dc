#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// The variable the test props plug-in reads its script from (tests/props/test_props_plugin).
inline constexpr char kPropsScriptVariable[] = "TOLVEK_PROPS_SCRIPT";

// Copies the built test props plug-in to where the client looks for it in the program folder, with
// the file mode, and gives it the script; its calls are logged to the file log.
inline void InstallPropsPlugin(const std::filesystem::path& built, const std::filesystem::path& programFolder,
                               const std::string& script, std::filesystem::perms mode,
                               const std::filesystem::path& log) {
  const std::filesystem::path file = programFolder / "plugin/tools/libpropdll.so";
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::copy_file(built, file, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::permissions(file, mode);
  ::setenv(kPropsScriptVariable, (script + "\nlog " + log.string()).c_str(), 1);
}
