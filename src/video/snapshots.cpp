/*
 * Stores camera frames as new picture files in the album folder and looks up exact file names.
 * SaveSnapshot checks the frame, gets the folder from AlbumFolder, searches for a free name built
 * on SnapshotName and leaves the writing to WriteWhole, which removes a file it could not
 * complete.
 */
#include "video/snapshots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace video {

namespace {

// Far more snapshots in one second than a hand can click.
constexpr int kMaxSameNameSnapshots = 1000;

bool WriteWhole(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // NewOnly: an existing file, or one made meanwhile, is never opened for writing.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  file.close();
  // The error is read after closing, so a failure that shows up only then also counts as not
  // written.
  if (written && file.error() == QFileDevice::NoError) return true;
  file.remove();
  return false;
}

}  // namespace

std::optional<QString> AlbumFolder(const QString& programFolder) {
  const QString album = programFolder + QStringLiteral("/photo");
  if (!QDir().mkpath(album) || !QFileInfo(album).isDir()) return std::nullopt;
  return album;
}

QString SnapshotName(const QDateTime& when) {
  const QDate d = when.date();
  const QTime t = when.time();
  // Without padding, different moments can share a name: month 1 day 12 and month 11 day 2 both
  // give 112. SaveSnapshot's numbering keeps such files apart.
  return QStringLiteral("%1%2%3%4%5%6.bmp")
      .arg(d.year())
      .arg(d.month())
      .arg(d.day())
      .arg(t.hour())
      .arg(t.minute())
      .arg(t.second());
}

bool SaveSnapshot(const QString& programFolder, const QDateTime& when, const QByteArray& frame) {
  if (frame.isEmpty()) return false;
  const std::optional<QString> album = AlbumFolder(programFolder);
  if (!album) return false;
  QString name = SnapshotName(when);
  const QString stem = name.chopped(4);
  // Tries the plain name, then _2 up to _999. Each is built from the stem, so suffixes do not pile
  // up. A name taken between the check and the opening makes the save fail instead of moving on.
  for (int n = 2; n <= kMaxSameNameSnapshots; ++n) {
    const QString path = *album + u'/' + name;
    if (!QFileInfo::exists(path)) return WriteWhole(path, frame);
    name = QStringLiteral("%1_%2.bmp").arg(stem).arg(n);
  }
  return false;
}

bool Is_File_Exist(const QString& path, const QString& fileName) {
  // Comparing with the listing keeps letter case significant even where the file system ignores
  // it. Folders are listed too, so a caller needing a file must check that itself.
  const QStringList names =
      QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  return names.contains(fileName, Qt::CaseSensitive);
}

}  // namespace video
