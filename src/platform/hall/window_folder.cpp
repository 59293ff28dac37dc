/*
 * Turns a window title into a socket path and checks the folder around it, so that processes of
 * one user meet at the same path knowing only the title.
 */
#include "platform/hall/window_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <cerrno>
#include <cstdlib>

namespace platform {

std::string WindowFolderPath(const char* xdgRuntimeDir, unsigned uid) {
  if (xdgRuntimeDir && xdgRuntimeDir[0] == '/') return std::string(xdgRuntimeDir) + "/tolvek-windows";
  return "/tmp/tolvek-windows-" + std::to_string(uid);
}

std::string WindowFolderPath() {
  return WindowFolderPath(std::getenv("XDG_RUNTIME_DIR"), geteuid());
}

std::string WindowSocketPath(const std::string& folder, const std::string& title) {
  // The hash is always 32 hex digits, so a long title or one with slashes still makes one short
  // file name.
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(title), QCryptographicHash::Md5);
  return folder + "/" + hash.toHex().toStdString();
}

bool IsPrivateWindowFolder(const std::string& folder, bool create) {
  if (create && mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (lstat(folder.c_str(), &info) != 0) return false;
  // Mode 0700 passes; 0750 leaves 050 under the mask and is refused.
  return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

}  // namespace platform
