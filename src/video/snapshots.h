#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace video {

// The album: the folder "photo" of the program folder, made when missing. Nothing when it cannot
// be made (a file of that name, no rights).
std::optional<QString> AlbumFolder(const QString& programFolder);

// The snapshot's name: year, month, day, hour, minute and second without leading zeros or
// separators, then ".bmp".
QString SnapshotName(const QDateTime& when);

// Writes the frame as a new file of the album, named after the time; a name already taken gets
// "_2", "_3" ... before ".bmp", so no snapshot replaces another. False, with nothing left behind,
// when there is no frame yet or the file cannot be written whole.
bool SaveSnapshot(const QString& programFolder, const QDateTime& when, const QByteArray& frame);

// Is_File_Exist: the listing of the folder names exactly fileName, letter case included.
bool Is_File_Exist(const QString& path, const QString& fileName);

}  // namespace video
