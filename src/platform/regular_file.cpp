#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/standard_error.h"
#include "platform/unique_fd.h"

namespace platform {
namespace {

// O_NONBLOCK: the open of a FIFO returns at once, where a blocking open would wait for its other end
// for good. O_NOCTTY: a terminal never becomes ours.
constexpr int kOpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr mode_t kNewFileMode = 0666;

std::string KindWords(mode_t mode) {
  if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
  if (S_ISDIR(mode)) return "it is a directory, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  return "it is not a regular file";
}

// kRead for a regular file open at fd; otherwise why says what it is.
FileReadOutcome CheckKind(int fd, struct stat& st, std::string& why) {
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
    return FileReadOutcome::kFailed;
  }
  if (S_ISREG(st.st_mode)) return FileReadOutcome::kRead;
  why = KindWords(st.st_mode);
  return FileReadOutcome::kNotRegular;
}

FileRead Refused(FileReadOutcome outcome, std::string why) {
  return {outcome, {}, std::move(why)};
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& path, std::int64_t maxBytes) {
  const UniqueFd file(::open(path.c_str(), O_RDONLY | kOpenFlags));
  if (file.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return Refused(FileReadOutcome::kFailed, std::strerror(errno));
  }
  struct stat st {};
  std::string why;
  if (const FileReadOutcome kind = CheckKind(file.get(), st, why); kind != FileReadOutcome::kRead) {
    return Refused(kind, std::move(why));
  }
  const std::string tooLarge = "it holds more than " + std::to_string(maxBytes) + " bytes";
  if (st.st_size > maxBytes) return Refused(FileReadOutcome::kTooLarge, tooLarge);

  // The file as measured comes in one read; the byte more finds a file that grew meanwhile.
  const auto most = static_cast<std::size_t>(maxBytes) + 1;
  FileRead read{FileReadOutcome::kRead, std::string(static_cast<std::size_t>(st.st_size) + 1, '\0'), {}};
  std::size_t filled = 0;
  for (;;) {
    if (filled == read.bytes.size()) {
      if (filled == most) return Refused(FileReadOutcome::kTooLarge, tooLarge);
      read.bytes.resize(std::min(2 * filled, most));
    }
    const ssize_t got = ::read(file.get(), read.bytes.data() + filled, read.bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Refused(FileReadOutcome::kFailed, std::strerror(errno));
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  read.bytes.resize(filled);
  return read;
}

FileRead ReadRegularFileSayingWhy(const std::filesystem::path& path, std::int64_t maxBytes) {
  FileRead read = ReadRegularFile(path, maxBytes);
  if (read.outcome == FileReadOutcome::kRead || read.outcome == FileReadOutcome::kMissing) return read;
  if (read.outcome == FileReadOutcome::kTooLarge) read.why += ", more than such a file holds";
  WriteErrorLine(path.string() + " is taken for missing and left as it is: " + read.why);
  return read;
}

int OpenRegularFileToAppend(const std::filesystem::path& path, std::string& why) {
  UniqueFd file(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | kOpenFlags, kNewFileMode));
  struct stat st {};
  if (file.get() < 0) {
    // A FIFO nobody reads fails to open (ENXIO) rather than wait: its kind says more than the error.
    const int error = errno;
    why =
        ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) ? KindWords(st.st_mode) : std::strerror(error);
    return -1;
  }
  if (CheckKind(file.get(), st, why) != FileReadOutcome::kRead) return -1;
  return file.Release();
}

}  // namespace platform
