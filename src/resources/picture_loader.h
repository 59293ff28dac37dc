#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/forms/picture_target.h"
#include "platform/picture/bounded_picture.h"
#include "resources/picture_tables.h"

namespace resources {

// The bytes of the picture resource (id, resType), or empty data when there is none. The bytes
// stay valid while the program runs. The sprite-sheet and GIF controls decode these themselves.
QByteArray LoadResData(int id, std::string_view resType);

// A picture from outside that keeps to the bounds, as platform::DecodeBoundedPicture gives it; a GIF
// whose first frame fills its canvas is decoded by the program's own decoder, without Qt's image
// plug-ins, and scaled down to the bounds' drawn size as well.
QImage DecodeOutsidePicture(const QByteArray& bytes, const platform::PictureBounds& bounds);

// The picture resource (id, resType) decoded anew, or an empty pixmap when there is no such resource
// or its data does not decode.
QPixmap DecodeResPicture(int id, std::string_view resType);

// Decoded pictures by resource, kept after the first load: buttons load a picture again on every
// hover change, and decoding it each time would be wasted work.
class PictureCache {
 public:
  // The picture of resource (id, resType), or an empty pixmap when there is no such resource or
  // its data does not decode.
  QPixmap Picture(int id, std::string_view resType);
  // How many pictures it holds.
  std::size_t Count() const { return decoded_.size(); }
  // The size of the GIF picture of resource (id, resType), read from its blocks without decoding
  // them and kept; nothing where the decoded picture might not have it.
  std::optional<QSize> GifSize(int id, std::string_view resType);

 private:
  struct Key {
    std::string resType;
    int id;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<std::string>()(k.resType) ^ (size_t(k.id) << 1);
    }
  };
  std::unordered_map<Key, QPixmap, KeyHash> decoded_;
  std::unordered_map<Key, std::optional<QSize>, KeyHash> gifSizes_;
};

// The picture state of the program: the picture-ID tables and the decoded pictures. Owned by the
// Client.
struct PictureState : PictureTables {
  PictureCache cache;
};

// Puts the picture resource (id, resType) into the target's Picture: 1 when it was loaded, 0 when
// there is no such resource or it does not decode, in which case the target keeps its picture. An
// image its window would not show takes the size of a GIF picture at once and decodes it when it is
// first shown, drawn or read. A stretched image takes a GIF picture by name, so that it and the cache
// hold only its stretches (a table shows dozens of card faces, all stretched), not the picture itself.
int16_t LoadResPicture(PictureState& s, int id, std::string_view resType, forms::PictureTarget& target);

// LoadResPicture for a picture shown once in a while among many (the called card's large face, one
// of 52 a hand): decoded for the target alone and not kept, so a long sitting does not come to
// hold them all.
int16_t LoadResPictureUncached(int id, std::string_view resType, forms::PictureTarget& target);

// The same routine under its second name, used by some buttons of the stake and prize panels.
inline int16_t LoadResPicture2(PictureState& s, int id, std::string_view resType,
                               forms::PictureTarget& target) {
  return LoadResPicture(s, id, resType, target);
}

// The picture for users that keep it, or an empty pixmap (no object) after any failure.
QPixmap LoadResPictureObject(PictureState& s, int id, std::string_view resType);

}  // namespace resources
