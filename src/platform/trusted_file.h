#pragma once

#include <QString>

namespace platform {

// Whether the file may be run or loaded: a regular file of root or of this process's user that no
// group or other user may write. Another user, or anyone who may write the file, could put their
// code into what runs.
bool IsTrustedFile(int fd);
// The same for a file by its path, following links as running or loading it does.
bool IsTrustedFile(const QString& path);

}  // namespace platform
