#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Puts bytes in the place of the file at path: a new file created in its folder (exclusively, never
// through a link) is written, flushed and renamed over the path. A symbolic link at the path is
// replaced by the file, never followed, so the file it points to stays as it was. The file takes the
// mode of a regular file it replaces, less the execute bits (bytes from outside are never made a
// program), and otherwise 0666 less the umask. Returns the reason of a failure, or empty; a failure
// leaves the old file and no new one.
QString ReplaceFile(const QString& path, const QByteArray& bytes);

}  // namespace platform
