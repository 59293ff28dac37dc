// Draws every picture resource of the client into a folder and writes the resource list (.qrc)
// that embeds them under ":/GIF/<id>". Files are rewritten only when their bytes change, so an
// unchanged result leaves the build of the resources alone.
//
// Usage: tolvek-art <output folder> <font file>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "drawing.h"
#include "gif_encoder.h"
#include "picture_catalog.h"

namespace {

using art::PictureEntry;
using art::PictureFormat;

const char* Extension(PictureFormat f) {
  switch (f) {
    case PictureFormat::Gif:
      return "gif";
    case PictureFormat::Jpeg:
      return "jpg";
    case PictureFormat::Png:
      return "png";
  }
  return "bin";
}

QByteArray Encode(const std::vector<QImage>& frames, PictureFormat format) {
  if (format == PictureFormat::Gif) return art::EncodeGif(frames, 12);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const bool ok = format == PictureFormat::Jpeg
                      ? frames.front().convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", 90)
                      : frames.front().convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
  return ok ? bytes : QByteArray();
}

bool WriteIfChanged(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes) return true;
  file.close();
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

int Fail(const QString& message) {
  std::fprintf(stderr, "tolvek-art: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: tolvek-art <output folder> <font file>");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(outDir)) return Fail("cannot create " + outDir);
  const art::Studio studio(QString::fromLocal8Bit(argv[2]));
  if (!studio.isValid()) return Fail(QString("cannot load the font ") + argv[2]);

  QCryptographicHash contentHash(QCryptographicHash::Sha1);
  QByteArray fileList;
  for (const PictureEntry& entry : art::PictureCatalog()) {
    const std::vector<QImage> frames = art::DrawPicture(studio, entry);
    if (frames.empty() || frames.front().size() != QSize(entry.width, entry.height)) {
      return Fail(QString("picture %1 has the wrong size").arg(entry.id));
    }
    const QByteArray bytes = Encode(frames, entry.format);
    if (bytes.isEmpty()) return Fail(QString("cannot encode picture %1").arg(entry.id));
    const QString name = QString("%1.%2").arg(entry.id).arg(Extension(entry.format));
    if (!WriteIfChanged(outDir + "/" + name, bytes)) return Fail("cannot write " + name);
    contentHash.addData(bytes);
    fileList += QString("    <file alias=\"%1\">%2</file>\n").arg(entry.id).arg(name).toUtf8();
  }
  // The hash makes the list change whenever a picture does, so the resources are rebuilt.
  const QByteArray qrc = "<!DOCTYPE RCC>\n<!-- content " + contentHash.result().toHex() +
                         " -->\n<RCC>\n  <qresource prefix=\"/GIF\">\n" + fileList +
                         "  </qresource>\n</RCC>\n";
  if (!WriteIfChanged(outDir + "/pictures.qrc", qrc)) return Fail("cannot write pictures.qrc");
  return 0;
}
