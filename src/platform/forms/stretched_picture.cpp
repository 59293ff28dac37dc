#include "platform/forms/stretched_picture.h"

#include <QImage>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace forms {
namespace {

// Every card face at the two sizes a table shows them takes about 3 MiB.
constexpr qint64 kKeptBytes = 4 << 20;

// A picture's Qt cache key, or its name with a cache key of 0.
struct StretchKey {
  qint64 picture;
  std::string name;
  int width;
  int height;
  qreal pixelRatio;
  bool operator==(const StretchKey&) const = default;
};

struct StretchKeyHash {
  std::size_t operator()(const StretchKey& s) const {
    return std::hash<qint64>()(s.picture) ^ std::hash<std::string>()(s.name) ^
           (std::hash<int>()(s.width) << 1) ^ (std::hash<int>()(s.height) << 2);
  }
};

qint64 BytesOf(const QPixmap& picture) {
  return qint64(picture.width()) * picture.height() * picture.depth() / 8;
}

qint64 BytesOf(const StretchedPicture& s) {
  return BytesOf(s.above) + BytesOf(s.opaque) + BytesOf(s.below);
}

// The kept stretches, the most recently used first.
class KeptStretches {
  using Order = std::list<std::pair<StretchKey, StretchedPicture>>;

 public:
  const StretchedPicture* Find(const StretchKey& key) {
    const auto at = index_.find(key);
    if (at == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, at->second);
    return &at->second->second;
  }

  const StretchedPicture& Keep(const StretchKey& key, StretchedPicture stretch) {
    bytes_ += BytesOf(stretch);
    order_.emplace_front(key, std::move(stretch));
    index_[key] = order_.begin();
    while (bytes_ > kKeptBytes && order_.size() > 1) {
      bytes_ -= BytesOf(order_.back().second);
      index_.erase(order_.back().first);
      order_.pop_back();
    }
    return order_.front().second;
  }

 private:
  Order order_;
  std::unordered_map<StretchKey, Order::iterator, StretchKeyHash> index_;
  qint64 bytes_ = 0;
};

bool RowIsOpaque(const QImage& image, int y) {
  const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
  for (int x = 0; x < image.width(); ++x) {
    if (qAlpha(row[x]) != 255) return false;
  }
  return true;
}

QPixmap Rows(const QImage& image, int top, int bottom, qreal pixelRatio) {
  if (bottom <= top) return QPixmap();
  QPixmap rows = QPixmap::fromImage(image.copy(0, top, image.width(), bottom - top));
  rows.setDevicePixelRatio(pixelRatio);
  return rows;
}

// Split at one pixel a unit only, where each row falls on a whole unit and the parts meet without
// a seam; at another ratio the stretch is held whole.
StretchedPicture Split(const QImage& stretched, qreal pixelRatio) {
  const QImage image = stretched.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  int top = 0;
  if (pixelRatio == 1.0) {
    while (top < image.height() && !RowIsOpaque(image, top)) ++top;
  } else {
    top = image.height();
  }
  int bottom = top;
  while (bottom < image.height() && RowIsOpaque(image, bottom)) ++bottom;
  StretchedPicture split;
  split.above = Rows(image, 0, top, pixelRatio);
  if (bottom > top) {
    split.opaque = QPixmap::fromImage(
        image.copy(0, top, image.width(), bottom - top).convertToFormat(QImage::Format_RGB32));
  }
  split.below = Rows(image, bottom, image.height(), pixelRatio);
  return split;
}

}  // namespace

// The parts lie one under the other. Only a stretch at one pixel a unit has more than one part, so
// their rows are units.
void StretchedPicture::DrawAt(QPainter& painter, QPoint at) const {
  int top = at.y();
  for (const QPixmap* rows : {&above, &opaque, &below}) {
    if (rows->isNull()) continue;
    painter.drawPixmap(at.x(), top, *rows);
    top += rows->height();
  }
}

namespace {

KeptStretches& Kept() {
  static KeptStretches kept;
  return kept;
}

const StretchedPicture& StretchAndKeep(const StretchKey& key, const QPixmap& picture, qreal pixelRatio) {
  const QImage stretched =
      picture.toImage().scaled(QSize(key.width, key.height), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return Kept().Keep(key, Split(stretched, pixelRatio));
}

}  // namespace

StretchedPicture Stretched(const QPixmap& picture, QSize size, qreal pixelRatio) {
  const QSize pixels = size * pixelRatio;
  const StretchKey key{picture.cacheKey(), {}, pixels.width(), pixels.height(), pixelRatio};
  if (const StretchedPicture* found = Kept().Find(key)) return *found;
  return StretchAndKeep(key, picture, pixelRatio);
}

StretchedPicture Stretched(const NamedPicture& picture, QSize size, qreal pixelRatio) {
  const QSize pixels = size * pixelRatio;
  const StretchKey key{0, picture.name, pixels.width(), pixels.height(), pixelRatio};
  if (const StretchedPicture* found = Kept().Find(key)) return *found;
  return StretchAndKeep(key, picture.make(), pixelRatio);
}

}  // namespace forms
