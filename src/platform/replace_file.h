#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Puts bytes in the place of the file at path: a new file created in its folder (unnamed where the
// file system allows it, otherwise exclusively and never through a link) is written, flushed, named
// with a short temporary's name and renamed over the path at once, so a target whose name fills the
// limit stores too. A symbolic link at the path is
// replaced by the file, never followed, so the file it points to stays as it was. The file takes the
// mode of a regular file it replaces, less the execute bits (bytes from outside are never made a
// program), and otherwise 0666 less the umask. Returns the reason of a failure, or empty; a failure
// leaves the old file and no new one.
QString ReplaceFile(const QString& path, const QByteArray& bytes);

// Removes from the folder what stores killed before their rename left: regular files of the
// temporary's pattern only, never a link, a folder or a player's own hidden file. The owner of a
// folder it stores into calls it when it starts, before its first store.
void RemoveStoreLeftovers(const QString& folder);

}  // namespace platform
