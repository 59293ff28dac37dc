#pragma once

#include <string>

namespace platform {

// The folder that holds the window sockets: $XDG_RUNTIME_DIR/tolvek-windows when that variable
// holds an absolute path, else /tmp/tolvek-windows-<uid>.
std::string WindowFolderPath(const char* xdgRuntimeDir, unsigned uid);
std::string WindowFolderPath();  // of this process's environment and user

// The socket of the window with this title: the lower-case hex MD5 of the title's bytes.
std::string WindowSocketPath(const std::string& folder, const std::string& title);

// True when the folder is a real directory (not a link) of this user that no one else may enter.
// With create, a missing folder is made with mode 0700 first. An existing folder with another
// owner or a wider mode is refused, not repaired.
bool IsPrivateWindowFolder(const std::string& folder, bool create);

}  // namespace platform
