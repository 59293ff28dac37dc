#include "resources/picture_loader.h"

#include <QResource>
#include <QString>

namespace resources {

QByteArray LoadResData(int id, std::string_view resType) {
  if (id < 0 || id > 0xFFFF) return {};
  const QResource resource(QStringLiteral(":/%1/%2")
                               .arg(QString::fromUtf8(resType.data(), static_cast<qsizetype>(resType.size())))
                               .arg(id));
  if (!resource.isValid() || resource.data() == nullptr) return {};
  if (resource.compressionAlgorithm() != QResource::NoCompression) return resource.uncompressedData();
  return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

QPixmap DecodeResPicture(int id, std::string_view resType) {
  const QByteArray bytes = LoadResData(id, resType);
  QPixmap picture;
  if (bytes.isEmpty() || !picture.loadFromData(bytes)) return {};
  return picture;
}

QPixmap PictureCache::Picture(int id, std::string_view resType) {
  Key key{std::string(resType), id};
  if (auto it = decoded_.find(key); it != decoded_.end()) return it->second;
  QPixmap picture = DecodeResPicture(id, resType);
  if (!picture.isNull()) decoded_.emplace(std::move(key), picture);
  return picture;
}

namespace {

int16_t PutPicture(const QPixmap& picture, forms::PictureTarget& target) {
  if (picture.isNull()) return 0;
  target.Picture = picture;
  return 1;
}

}  // namespace

int16_t LoadResPicture(PictureState& s, int id, std::string_view resType, forms::PictureTarget& target) {
  return PutPicture(s.cache.Picture(id, resType), target);
}

int16_t LoadResPictureUncached(int id, std::string_view resType, forms::PictureTarget& target) {
  return PutPicture(DecodeResPicture(id, resType), target);
}

QPixmap LoadResPictureObject(PictureState& s, int id, std::string_view resType) {
  return s.cache.Picture(id, resType);
}

}  // namespace resources
