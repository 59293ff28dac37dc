/*
 * Finds a name by walking the folder's entries and comparing each one.
 */
#include "resources/file_lookup.h"

#include <system_error>

namespace resources {

bool FileExistsByDir(const std::filesystem::path& folder, std::string_view name) {
  std::error_code error;
  // A folder that cannot be opened sets error, so the loop body never runs and the answer is
  // false.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (entry != name) continue;
    std::error_code statError;
    return !entry.starts_with('.') && it->is_regular_file(statError);
  }
  return false;
}

}  // namespace resources
