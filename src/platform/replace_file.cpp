#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/store_temporary_name.h"
#include "platform/unique_fd.h"

namespace platform {
namespace {

constexpr mode_t kReadWrite = 0666;
// Names taken by other files in a row before the store gives up; each is a fresh random one.
constexpr int kNameAttempts = 16;

QString Failure(const char* what, const std::string& path) {
  return QStringLiteral("%1 %2: %3")
      .arg(QLatin1String(what), QFile::decodeName(path.c_str()),
           QString::fromLocal8Bit(std::strerror(errno)));
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The replacement while it is written: unnamed where the file system allows it, so a kill before
// the rename leaves nothing; otherwise, and for the moment between its link and its rename, under a
// store temporary's name, which the next start removes.
struct Replacement {
  UniqueFd file;
  std::string linkedAs;  // empty while unnamed
};

// Calls place(path) with a fresh temporary's path in the folder until one is free; false with errno
// set when none was.
template <typename Place>
bool PlaceUnderFreshName(const std::string& folder, std::string& placedAs, Place place) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string path = folder + "/" + NewStoreTemporaryName();
    if (place(path)) {
      placedAs = path;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// The umask applies here, so the new file is never more open than the one it replaces.
bool CreateReplacement(const std::string& folder, mode_t mode, Replacement& replacement) {
  replacement.file = UniqueFd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
  if (replacement.file.get() >= 0) return true;
  // The file system has no unnamed files.
  if (errno != EOPNOTSUPP && errno != EISDIR) return false;
  return PlaceUnderFreshName(folder, replacement.linkedAs, [&](const std::string& path) {
    replacement.file =
        UniqueFd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    return replacement.file.get() >= 0;
  });
}

// An unnamed file gets a name only to be renamed at once: through its /proc entry, or by its
// descriptor where /proc is missing.
bool LinkIn(const std::string& folder, Replacement& replacement) {
  const std::string self = "/proc/self/fd/" + std::to_string(replacement.file.get());
  return PlaceUnderFreshName(folder, replacement.linkedAs, [&](const std::string& path) {
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    return errno == ENOENT &&
           ::linkat(replacement.file.get(), "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
  });
}

bool WriteAll(int fd, const QByteArray& bytes) {
  const char* next = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, next, static_cast<std::size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    next += written;
    left -= written;
  }
  return true;
}

}  // namespace

QString ReplaceFile(const QString& path, const QByteArray& bytes) {
  const std::string target = QFile::encodeName(path).toStdString();
  const std::string folder = FolderOf(target);
  // The file at the path, looked at without following a link: only a regular file gives its mode.
  struct stat old {};
  const bool replacesRegularFile = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  const mode_t mode = replacesRegularFile ? (old.st_mode & kReadWrite) : kReadWrite;

  Replacement replacement;
  if (!CreateReplacement(folder, mode, replacement)) return Failure("cannot create a file beside", target);
  QString failure;
  if (replacesRegularFile && ::fchmod(replacement.file.get(), mode) != 0) {
    failure = Failure("cannot set the mode of the file for", target);
  } else if (!WriteAll(replacement.file.get(), bytes)) {
    failure = Failure("cannot write the file for", target);
  } else if (::fdatasync(replacement.file.get()) != 0 && errno != EINVAL) {
    failure = Failure("cannot flush the file for", target);
  } else if (replacement.linkedAs.empty() && !LinkIn(folder, replacement)) {
    failure = Failure("cannot name a file beside", target);
  } else if (::close(replacement.file.Release()) != 0) {
    failure = Failure("cannot close the file for", target);
  } else if (::rename(replacement.linkedAs.c_str(), target.c_str()) != 0) {
    failure = Failure("cannot rename a file over", target);
  }
  if (!failure.isEmpty() && !replacement.linkedAs.empty()) ::unlink(replacement.linkedAs.c_str());
  return failure;
}

}  // namespace platform
