/*
 * Asks about the open descriptor, not a path, so the answer concerns the very file the caller
 * holds.
 */
#include "platform/trusted_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool IsTrustedFile(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (st.st_uid != 0 && st.st_uid != ::geteuid()) return false;
  return (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace platform
