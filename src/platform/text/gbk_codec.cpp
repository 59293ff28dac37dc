#include "platform/text/gbk_codec.h"

#include <cstddef>

#include "platform/text/iconv/iconv_converter.h"
#include "protocol/gbk_bytes.h"

namespace platform::text {
namespace {

// glibc's name for the Windows Chinese code page; libc6 always ships its converter.
constexpr const char* kGbk = "CP936";
constexpr const char* kUtf8 = "UTF-8";
constexpr std::string_view kReplacementChar = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 sequence at the start of `s`, or 1 when there is none.
std::size_t Utf8SkipLength(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (length > s.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

// Bytes to pass over at a GBK sequence iconv refused: a well-formed pair without a mapping goes whole;
// a lead byte whose follower cannot be a trail goes alone, so the follower is read again.
std::size_t GbkSkipLength(std::string_view s) {
  if (s.size() < 2 || !protocol::gbk::IsLeadByte(static_cast<unsigned char>(s[0]))) return 1;
  const auto trail = static_cast<unsigned char>(s[1]);
  return trail >= 0x40 && trail <= 0xFE && trail != 0x7F ? 2 : 1;
}

}  // namespace

std::string EncodeGbk(std::string_view utf8) {
  thread_local IconvConverter toGbk(kGbk, kUtf8);
  std::string gbk;
  toGbk.Convert(utf8, gbk, "?", Utf8SkipLength);
  return gbk;
}

std::size_t AnsiByteLength(std::string_view utf8) {
  return EncodeGbk(utf8).size();
}

std::string DecodeGbk(std::string_view gbk) {
  thread_local IconvConverter fromGbk(kUtf8, kGbk);
  std::string utf8;
  fromGbk.Convert(gbk, utf8, kReplacementChar, GbkSkipLength);
  return utf8;
}

}  // namespace platform::text
