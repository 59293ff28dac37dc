#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/unique_fd.h"

namespace platform {
namespace {

constexpr mode_t kReadWrite = 0666;
// Names taken by other files in a row before the store gives up; each is a fresh random one.
constexpr int kNameAttempts = 16;

QString Failure(const char* what, const std::string& path) {
  return QStringLiteral("%1 %2: %3").arg(QLatin1String(what), QFile::decodeName(path.c_str()),
                                         QString::fromLocal8Bit(std::strerror(errno)));
}

// A hidden name beside the file for its replacement while it is written.
std::string TemporaryBeside(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, nameStart) + "." + path.substr(nameStart) + "." +
         std::to_string(QRandomGenerator::global()->generate64());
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
  // The file at the path, looked at without following a link: only a regular file gives its mode.
  struct stat old {};
  const bool replacesRegularFile = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  const mode_t mode = replacesRegularFile ? (old.st_mode & kReadWrite) : kReadWrite;

  std::string temporary;
  UniqueFd file;
  for (int attempt = 0; attempt < kNameAttempts && file.get() < 0; ++attempt) {
    temporary = TemporaryBeside(target);
    // The umask applies here, so the new file is never more open than the one it replaces.
    file = UniqueFd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (file.get() < 0 && errno != EEXIST) return Failure("cannot create a file beside", target);
  }
  if (file.get() < 0) return Failure("cannot create a file beside", target);

  QString failure;
  if (replacesRegularFile && ::fchmod(file.get(), mode) != 0) {
    failure = Failure("cannot set the mode of", temporary);
  } else if (!WriteAll(file.get(), bytes)) {
    failure = Failure("cannot write", temporary);
  } else if (::fdatasync(file.get()) != 0 && errno != EINVAL) {
    failure = Failure("cannot flush", temporary);
  } else if (::close(file.Release()) != 0) {
    failure = Failure("cannot close", temporary);
  } else if (::rename(temporary.c_str(), target.c_str()) != 0) {
    failure = Failure("cannot rename a file over", target);
  }
  if (!failure.isEmpty()) ::unlink(temporary.c_str());
  return failure;
}

}  // namespace platform
