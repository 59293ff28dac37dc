#include "platform/file_instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include "platform/hall/window_folder.h"

namespace platform {

bool FileInstanceLock::Acquire() {
  if (held_.get() >= 0) return true;
  const std::string folder = WindowFolderPath();
  // Without a private folder no claim can be checked; the program then runs as the only instance.
  if (!IsPrivateWindowFolder(folder, true)) return true;
  UniqueFd file(
      ::open((folder + "/" + name_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (file.get() < 0) return true;
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return false;
  held_ = std::move(file);
  return true;
}

}  // namespace platform
