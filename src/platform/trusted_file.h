#pragma once

namespace platform {

// Whether the file may be run or loaded: a regular file of root or of this process's user that no
// group or other user may write. Another user, or anyone who may write the file, could put their
// code into what runs.
bool IsTrustedFile(int fd);

}  // namespace platform
