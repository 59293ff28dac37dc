#include "platform/trusted_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace platform {
namespace {

bool IsTrusted(const struct stat& st) {
  if (!S_ISREG(st.st_mode)) return false;
  if (st.st_uid != 0 && st.st_uid != ::geteuid()) return false;
  return (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

bool IsTrustedFile(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && IsTrusted(st);
}

bool IsTrustedFile(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 && IsTrusted(st);
}

}  // namespace platform
