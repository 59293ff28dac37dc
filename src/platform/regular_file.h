#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// What a bounded read of a file found.
enum class FileReadOutcome {
  kRead,
  kMissing,
  kNotRegular,  // a FIFO, a device, a directory or a socket, or a link to one
  kTooLarge,
  kFailed,
};

struct FileRead {
  FileReadOutcome outcome = FileReadOutcome::kMissing;
  std::string bytes;  // the whole file when read
  std::string why;    // what is off, in words, for every outcome but kRead and kMissing
};

// The bytes of the regular file at path when it holds at most maxBytes. The file is opened without
// waiting (a FIFO nobody writes, a terminal) and its kind and size are checked on the open file
// before any byte is read; no more than maxBytes + 1 bytes are read, so a file that grows meanwhile
// is refused too. A link is followed: a link to a regular file reads as the file.
FileRead ReadRegularFile(const std::filesystem::path& path, std::int64_t maxBytes);

// ReadRegularFile, and one line on the standard error for a file that is there but is not read:
// the caller takes it for missing.
FileRead ReadRegularFileSayingWhy(const std::filesystem::path& path, std::int64_t maxBytes);

// A descriptor open for appending to the regular file at path, created when missing, opened as
// ReadRegularFile opens (never waiting) and closed again when the file is of another kind; -1 then,
// with why saying what is off. The caller closes it.
int OpenRegularFileToAppend(const std::filesystem::path& path, std::string& why);

}  // namespace platform
