#pragma once

#include <filesystem>
#include <string_view>

namespace resources {

// Whether folder holds a plain file whose name is exactly name, compared byte for byte with case:
// a file stored as "INFO.MV" is no "info.mv". Folders, devices, sockets and hidden (dot) files are
// not found. The name is only ever compared with the folder's entries, never joined to a path, so a
// name holding "/" or ".." names nothing and is not found.
bool FileExistsByDir(const std::filesystem::path& folder, std::string_view name);

}  // namespace resources
