#include "support/hostile_pictures.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>  // after <cstdio>, whose FILE it uses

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

std::uint32_t Crc32(const QByteArray& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= std::uint8_t(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
  }
  return ~crc;
}

QByteArray PngHeader(QSize size, char colourType, char interlace) {
  QByteArray header(13, '\0');
  qToBigEndian<std::uint32_t>(std::uint32_t(size.width()), header.data());
  qToBigEndian<std::uint32_t>(std::uint32_t(size.height()), header.data() + 4);
  header[8] = 8;  // bits a sample
  header[9] = colourType;
  header[12] = interlace;
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header);
}

// A scan of component 1 over the coefficients first..last at the given successive approximation,
// and its entropy-coded data.
QByteArray Scan(int component, int first, int last, int approximation, const QByteArray& data) {
  const char header[] = {1, char(component), 0x00, char(first), char(last), char(approximation)};
  return JpegSegment(0xDA, QByteArray(header, sizeof header)) + data;
}

}  // namespace

// One dynamic Huffman block whose codes are a literal zero, a match of 258 at distance 1 (one bit
// each for length and distance) and the block's end.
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

QByteArray PngChunk(const char* type, const QByteArray& data) {
  char number[4];
  qToBigEndian<std::uint32_t>(std::uint32_t(data.size()), number);
  const QByteArray typed = QByteArray(type) + data;
  QByteArray chunk = QByteArray(number, 4) + typed;
  qToBigEndian<std::uint32_t>(Crc32(typed), number);
  return chunk + QByteArray(number, 4);
}

QByteArray JpegSegment(std::uint8_t code, const QByteArray& body) {
  QByteArray segment("\xFF", 1);
  segment.append(char(code));
  char length[2];
  qToBigEndian<std::uint16_t>(std::uint16_t(body.size() + 2), length);
  return segment + QByteArray(length, 2) + body;
}

QByteArray WrittenPicture(const char* format, QSize size, QImage::Format pixels) {
  QImage picture(size, pixels);
  picture.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  return bytes;
}

QByteArray BlackPngWith(int side, const QByteArray& beforeImage, const QByteArray& afterImage, int idatBytes) {
  // Each row: its filter byte and three bytes a pixel, all zero.
  const std::uint64_t rowBytes = 1 + 3 * std::uint64_t(side);
  const QByteArray data = ZlibZeros(rowBytes * std::uint64_t(side));
  QByteArray image;
  for (qsizetype at = 0; at < data.size(); at += idatBytes) image += PngChunk("IDAT", data.mid(at, idatBytes));
  return PngHeader({side, side}, 2, 0) + beforeImage + image + afterImage + PngChunk("IEND", {});
}

QByteArray BlackPng(int side) {
  return BlackPngWith(side, {}, {});
}

QByteArray TextBombPng(int side, TextChunk kind, int chunks, std::uint64_t inflated, bool afterImage) {
  // The keyword, then zTXt's compression method, or iTXt's compression flag and method and its
  // empty language tag and translated keyword.
  const QByteArray head = kind == TextChunk::Compressed ? QByteArray("Comment\0\0", 9)
                                                        : QByteArray("Comment\0\x01\0\0\0", 12);
  const QByteArray text = PngChunk(kind == TextChunk::Compressed ? "zTXt" : "iTXt", head + ZlibZeros(inflated));
  const QByteArray all = text.repeated(chunks);
  return afterImage ? BlackPngWith(side, {}, all) : BlackPngWith(side, all, {});
}

QByteArray ManyScanJpeg(int refinements, bool badLastScan) {
  QByteArray jpeg("\xFF\xD8", 2);
  jpeg += JpegSegment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\x01'));  // quantisation table 0, all ones
  // Progressive, 8 bits, 512 × 512, one component sampled 1 × 1 with table 0.
  jpeg += JpegSegment(0xC2, QByteArray("\x08\x02\x00\x02\x00\x01\x01\x11\x00", 9));
  // Huffman tables of one code each, the one bit 0: a DC difference of 0, and a run of 4096 empty
  // blocks (0xC0: its length in 12 bits that follow).
  const auto table = [](char kind, char symbol) {
    return QByteArray(1, kind) + QByteArray(1, '\x01') + QByteArray(15, '\0') + QByteArray(1, symbol);
  };
  jpeg += JpegSegment(0xC4, table('\x00', '\x00') + table('\x10', '\xC0'));
  // Each block's DC difference of 0: 4096 bits 0. Each AC scan: the run's code and 12 bits 0, then
  // bits 1 to the byte's end.
  jpeg += Scan(1, 0, 0, 0x00, QByteArray(512, '\0'));
  const QByteArray runOfAllBlocks("\x00\x07", 2);
  jpeg += Scan(1, 1, 63, 0x01, runOfAllBlocks);
  for (int scan = 0; scan < refinements; ++scan) {
    const bool bad = badLastScan && scan == refinements - 1;
    jpeg += Scan(bad ? 7 : 1, 1, 63, 0x10, runOfAllBlocks);
  }
  return jpeg + QByteArray("\xFF\xD9", 2);
}

QByteArray InterlacedPng(const QImage& picture) {
  const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
  // Adam7's passes: the first row and column of each, and its steps down and across.
  const struct {
    int top, left, down, across;
  } kPasses[] = {{0, 0, 8, 8}, {0, 4, 8, 8}, {4, 0, 8, 4}, {0, 2, 4, 4}, {2, 0, 4, 2}, {0, 1, 2, 2}, {1, 0, 2, 1}};
  QByteArray data;
  for (const auto& pass : kPasses) {
    if (pass.left >= rgba.width()) continue;  // a pass without columns has no rows either
    for (int y = pass.top; y < rgba.height(); y += pass.down) {
      data.append('\0');  // no filter
      for (int x = pass.left; x < rgba.width(); x += pass.across) {
        data.append(reinterpret_cast<const char*>(rgba.constScanLine(y)) + x * 4, 4);
      }
    }
  }
  const QByteArray zlib = qCompress(data).mid(4);  // past the length Qt puts before the zlib stream
  return PngHeader(rgba.size(), 6, 1) + PngChunk("IDAT", zlib) + PngChunk("IEND", {});
}

QByteArray CmykJpeg(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &out, &size);
  jpeg.image_width = JDIMENSION(rgb.width());
  jpeg.image_height = JDIMENSION(rgb.height());
  jpeg.input_components = 4;
  jpeg.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, 100, TRUE);
  jpeg_start_compress(&jpeg, TRUE);
  std::vector<unsigned char> row(std::size_t(rgb.width()) * 4);
  while (jpeg.next_scanline < jpeg.image_height) {
    const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(int(jpeg.next_scanline)));
    for (int x = 0; x < rgb.width(); ++x) {
      // Inverted, as Adobe writes it: full ink is 0. K takes the brightest channel.
      const int k = std::max({qRed(pixels[x]), qGreen(pixels[x]), qBlue(pixels[x]), 1});
      row[x * 4 + 0] = (unsigned char)(qRed(pixels[x]) * 255 / k);
      row[x * 4 + 1] = (unsigned char)(qGreen(pixels[x]) * 255 / k);
      row[x * 4 + 2] = (unsigned char)(qBlue(pixels[x]) * 255 / k);
      row[x * 4 + 3] = (unsigned char)k;
    }
    JSAMPROW rows = row.data();
    jpeg_write_scanlines(&jpeg, &rows, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  const QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
  std::free(out);
  return bytes;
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
