#include "support/hostile_pictures.h"

#include <QBuffer>
#include <QtEndian>
#include <cstdint>

namespace {

// Deflate's bits, packed from the least significant bit of each byte.
class BitWriter {
 public:
  // A number of the block header, least significant bit first.
  void Number(std::uint32_t value, int bits) {
    for (int i = 0; i < bits; ++i) Bit((value >> i) & 1);
  }
  // A Huffman code, most significant bit first.
  void Code(std::uint32_t code, int bits) {
    for (int i = bits - 1; i >= 0; --i) Bit((code >> i) & 1);
  }
  QByteArray Finish() {
    if (used_ > 0) bytes_.append(char(current_));
    return bytes_;
  }

 private:
  void Bit(std::uint32_t bit) {
    current_ |= std::uint8_t(bit << used_);
    if (++used_ == 8) {
      bytes_.append(char(current_));
      current_ = 0;
      used_ = 0;
    }
  }

  QByteArray bytes_;
  std::uint8_t current_ = 0;
  int used_ = 0;
};

// A zlib stream of count zero bytes: one dynamic Huffman block whose codes are a literal zero,
// a match of 258 at distance 1 (one bit each for length and distance) and the block's end.
QByteArray ZlibZeros(std::uint64_t count) {
  BitWriter out;
  out.Number(1, 1);   // the last block
  out.Number(2, 2);   // dynamic codes
  out.Number(29, 5);  // 286 literal and length codes
  out.Number(0, 5);   // one distance code
  out.Number(14, 4);  // 18 code length codes given
  // Lengths of the code length codes, in deflate's order 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1:
  // code 18 (a run of zeros) takes 1 bit, codes 1 and 2 take 2.
  const int codeLengthOrder[18] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2};
  for (const int length : codeLengthOrder) out.Number(length, 3);
  // Their codes: 18 → 0, 1 → 10, 2 → 11.
  const auto zeros = [&out](int run) {
    out.Code(0, 1);
    out.Number(run - 11, 7);
  };
  const auto length = [&out](int bits) { out.Code(bits == 1 ? 0b10 : 0b11, 2); };
  length(2);  // literal 0
  zeros(138);
  zeros(117);  // literals 1..255
  length(2);   // the block's end
  zeros(28);   // lengths 257..284
  length(1);   // length 258
  length(1);   // distance 1
  // Literal and length codes: 285 → 0, literal 0 → 10, the end → 11; distance 1 → 0.
  out.Code(0b10, 2);
  const std::uint64_t matches = (count - 1) / 258;
  for (std::uint64_t i = 0; i < matches; ++i) out.Code(0b00, 2);
  for (std::uint64_t i = 0; i < (count - 1) % 258; ++i) out.Code(0b10, 2);
  out.Code(0b11, 2);

  QByteArray stream("\x78\x01", 2);
  stream += out.Finish();
  char adler[4];
  qToBigEndian<std::uint32_t>(std::uint32_t(count % 65521) << 16 | 1, adler);
  return stream + QByteArray(adler, 4);
}

std::uint32_t Crc32(const QByteArray& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= std::uint8_t(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
  }
  return ~crc;
}

QByteArray Chunk(const char* type, const QByteArray& data) {
  char number[4];
  qToBigEndian<std::uint32_t>(std::uint32_t(data.size()), number);
  const QByteArray typed = QByteArray(type) + data;
  QByteArray chunk = QByteArray(number, 4) + typed;
  qToBigEndian<std::uint32_t>(Crc32(typed), number);
  return chunk + QByteArray(number, 4);
}

}  // namespace

QByteArray WrittenPicture(const char* format, QSize size, QImage::Format pixels) {
  QImage picture(size, pixels);
  picture.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  return bytes;
}

QByteArray BlackPng(int side) {
  QByteArray header(13, '\0');
  qToBigEndian<std::uint32_t>(std::uint32_t(side), header.data());
  qToBigEndian<std::uint32_t>(std::uint32_t(side), header.data() + 4);
  header[8] = 8;  // bits a sample
  header[9] = 2;  // RGB
  // Each row: its filter byte and three bytes a pixel, all zero.
  const std::uint64_t rowBytes = 1 + 3 * std::uint64_t(side);
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) +
         Chunk("IDAT", ZlibZeros(rowBytes * std::uint64_t(side))) + Chunk("IEND", {});
}

QByteArray IconHolding(const QByteArray& png, IconKind kind) {
  QByteArray icon(6 + 16, '\0');
  char* const directory = icon.data();
  qToLittleEndian<std::uint16_t>(std::uint16_t(kind), directory + 2);
  qToLittleEndian<std::uint16_t>(1, directory + 4);  // one entry
  char* const entry = directory + 6;
  entry[0] = 16;
  entry[1] = 16;
  qToLittleEndian<std::uint16_t>(1, entry + 4);   // planes, or the cursor's hot spot
  qToLittleEndian<std::uint16_t>(32, entry + 6);  // bits a pixel, or the hot spot
  qToLittleEndian<std::uint32_t>(std::uint32_t(png.size()), entry + 8);
  qToLittleEndian<std::uint32_t>(std::uint32_t(icon.size()), entry + 12);
  return icon + png;
}
