#include "resources/picture_loader.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QString>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "controls/gif/animation.h"
#include "controls/gif/gif_stream.h"
#include "platform/forms/image.h"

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

namespace {

// A GIF's first frame by the program's own decoder, as Qt's reader gives it, or a null image where
// they could differ (a first frame that leaves part of the canvas bare). Qt's reader costs several
// times as much and is a plug-in to load.
QImage FirstGifFrame(const QByteArray& bytes) {
  if (!bytes.startsWith("GIF8")) return {};
  const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
  gif::Animation gif;
  if (!gif.Load(data, false)) return {};
  gif.Show(1);
  const gif::ShownPicture& shown = gif.Shown();
  if (shown.left != 0 || shown.top != 0 || shown.width != gif.CanvasWidth() ||
      shown.height != gif.CanvasHeight()) {
    return {};
  }
  QImage image(shown.width, shown.height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < shown.height; ++y) {
    std::memcpy(image.scanLine(y), shown.argb.data() + std::size_t(y) * shown.width,
                std::size_t(shown.width) * 4);
  }
  return image;
}

// The size of the picture FirstGifFrame gives, read from the stream's blocks without decoding them;
// nothing where it might give none.
std::optional<QSize> FirstGifFrameSize(const QByteArray& bytes) {
  if (!bytes.startsWith("GIF8")) return std::nullopt;
  const gif::ParsedGif gif =
      gif::ParseGifBlocks({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
  if (gif.frames.empty()) return std::nullopt;
  const gif::GifFrameInfo& first = gif.frames.front();
  if (first.left != 0 || first.top != 0 || first.width != gif.canvasWidth || first.height != gif.canvasHeight) {
    return std::nullopt;
  }
  return QSize(first.width, first.height);
}

}  // namespace

QImage DecodeOutsidePicture(const QByteArray& bytes, const platform::PictureBounds& bounds) {
  if (bytes.size() <= bounds.maxBytes) {
    if (const std::optional<QSize> size = FirstGifFrameSize(bytes)) {
      if (qint64(size->width()) * size->height() > bounds.maxPixels) return {};
      QImage frame = FirstGifFrame(bytes);
      if (!frame.isNull()) return platform::FitWithin(std::move(frame), bounds.drawnWithin);
    }
  }
  return platform::DecodeBoundedPicture(bytes, bounds).picture;
}

QPixmap DecodeResPicture(int id, std::string_view resType) {
  const QByteArray bytes = LoadResData(id, resType);
  if (QImage frame = FirstGifFrame(bytes); !frame.isNull()) return QPixmap::fromImage(std::move(frame));
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer);
  platform::ReadAsItsFormat(reader, bytes);
  return QPixmap::fromImage(reader.read());
}

QPixmap PictureCache::Picture(int id, std::string_view resType) {
  Key key{std::string(resType), id};
  if (auto it = decoded_.find(key); it != decoded_.end()) return it->second;
  QPixmap picture = DecodeResPicture(id, resType);
  if (!picture.isNull()) decoded_.emplace(std::move(key), picture);
  return picture;
}

std::optional<QSize> PictureCache::GifSize(int id, std::string_view resType) {
  Key key{std::string(resType), id};
  if (auto it = gifSizes_.find(key); it != gifSizes_.end()) return it->second;
  const std::optional<QSize> size = FirstGifFrameSize(LoadResData(id, resType));
  gifSizes_.emplace(std::move(key), size);
  return size;
}

namespace {

int16_t PutPicture(const QPixmap& picture, forms::PictureTarget& target) {
  if (picture.isNull()) return 0;
  target.Picture = picture;
  return 1;
}

// An image that its window would not show as it stands.
bool IsHidden(const forms::Image& image) {
  const QWidget* widget = image.widget();
  return !widget->isVisibleTo(widget->window());
}

}  // namespace

int16_t LoadResPicture(PictureState& s, int id, std::string_view resType, forms::PictureTarget& target) {
  auto* image = dynamic_cast<forms::Image*>(&target);
  if (image != nullptr && image->Stretch) {
    if (const std::optional<QSize> size = s.cache.GifSize(id, resType)) {
      const std::string type(resType);
      const auto decode = [id, type] { return DecodeResPicture(id, type); };
      image->SetPictureNamed({type + "/" + std::to_string(id), *size, decode});
      return 1;
    }
  }
  // Many controls are given pictures long before they first show, if ever: such a picture is
  // decoded when the image is first shown, drawn or read.
  if (image != nullptr && IsHidden(*image)) {
    if (const std::optional<QSize> size = s.cache.GifSize(id, resType)) {
      image->SetPictureWhenNeeded(*size, [&cache = s.cache, id, type = std::string(resType)] {
        return cache.Picture(id, type);
      });
      return 1;
    }
  }
  return PutPicture(s.cache.Picture(id, resType), target);
}

int16_t LoadResPictureUncached(int id, std::string_view resType, forms::PictureTarget& target) {
  return PutPicture(DecodeResPicture(id, resType), target);
}

QPixmap LoadResPictureObject(PictureState& s, int id, std::string_view resType) {
  return s.cache.Picture(id, resType);
}

}  // namespace resources
