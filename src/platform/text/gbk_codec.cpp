#include "platform/text/gbk_codec.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

#include "protocol/gbk_bytes.h"

namespace platform::text {
namespace {

// glibc's name for the Windows Chinese code page; libc6 always ships its converter.
constexpr const char* kGbk = "CP936";
constexpr const char* kUtf8 = "UTF-8";
constexpr std::string_view kReplacementChar = "\xEF\xBF\xBD";  // U+FFFD

class IconvHandle {
 public:
  IconvHandle(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~IconvHandle() {
    if (IsOpen()) iconv_close(cd_);
  }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;

  // Converts as much as it can; on failure returns false with errno set, like iconv(3). Without a
  // converter every sequence counts as one it cannot convert.
  bool Step(char** in, std::size_t* inLeft, char** out, std::size_t* outLeft) {
    if (!IsOpen()) {
      errno = EILSEQ;
      return false;
    }
    return iconv(cd_, in, inLeft, out, outLeft) != static_cast<std::size_t>(-1);
  }
  void Reset() {
    if (IsOpen()) iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  }

 private:
  bool IsOpen() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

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

// Runs the converter over the whole input; each sequence it cannot convert is passed over by
// `skipLength` and becomes `replacement`.
std::string Convert(IconvHandle& handle, std::string_view in, std::string_view replacement,
                    std::size_t (*skipLength)(std::string_view)) {
  std::string out;
  out.reserve(in.size() * 2);
  handle.Reset();
  char* inPos = const_cast<char*>(in.data());  // iconv(3) takes a non-const pointer but does not write
  std::size_t inLeft = in.size();
  char chunk[256];
  while (inLeft > 0) {
    char* outPos = chunk;
    std::size_t outLeft = sizeof chunk;
    const bool done = handle.Step(&inPos, &inLeft, &outPos, &outLeft);
    const int error = errno;
    out.append(chunk, outPos);
    if (done || error == E2BIG) continue;
    const std::size_t skip = skipLength(std::string_view(inPos, inLeft));
    inPos += skip;
    inLeft -= skip;
    out += replacement;
  }
  return out;
}

}  // namespace

std::string EncodeGbk(std::string_view utf8) {
  thread_local IconvHandle toGbk(kGbk, kUtf8);
  return Convert(toGbk, utf8, "?", Utf8SkipLength);
}

std::size_t AnsiByteLength(std::string_view utf8) {
  return EncodeGbk(utf8).size();
}

std::string DecodeGbk(std::string_view gbk) {
  thread_local IconvHandle fromGbk(kUtf8, kGbk);
  return Convert(fromGbk, gbk, kReplacementChar, GbkSkipLength);
}

}  // namespace platform::text
