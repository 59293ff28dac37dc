/*
 * Runs iconv over a whole text through a small fixed chunk, appending each piece to the output.
 * Convert leaves the treatment of refused input to its caller's skipLength and replacement, and
 * ConvertToUtf8 uses that to stop at the first refused sequence.
 */
#include "platform/text/iconv/iconv_converter.h"

#include <cerrno>

namespace platform::text {

IconvConverter::IconvConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}

IconvConverter::~IconvConverter() {
  if (IsOpen()) iconv_close(cd_);
}

bool IconvConverter::IsOpen() const {
  return cd_ != reinterpret_cast<iconv_t>(-1);
}

bool IconvConverter::Convert(std::string_view in, std::string& out, std::string_view replacement,
                             SkipLength skipLength) {
  out.reserve(out.size() + in.size() * 2);
  if (IsOpen()) iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  char* inPos = const_cast<char*>(in.data());  // iconv(3) takes a non-const pointer but does not write
  std::size_t inLeft = in.size();
  char chunk[256];
  while (inLeft > 0) {
    char* outPos = chunk;
    std::size_t outLeft = sizeof chunk;
    // Without an open converter iconv is not called, and this preset value sends the pass down the
    // path for refused input.
    errno = EILSEQ;
    const bool done = IsOpen() && iconv(cd_, &inPos, &inLeft, &outPos, &outLeft) != static_cast<std::size_t>(-1);
    const int error = errno;
    out.append(chunk, outPos);
    // E2BIG means only that chunk is full. iconv has already moved inPos and inLeft past what it
    // converted, so the next pass goes on from there with an empty chunk.
    if (done || error == E2BIG) continue;
    const std::size_t skip = skipLength(std::string_view(inPos, inLeft));
    if (skip == 0) return false;
    inPos += skip;
    inLeft -= skip;
    out += replacement;
  }
  return true;
}

Utf8Conversion ConvertToUtf8(std::string_view bytes, const char* encoding) {
  IconvConverter converter("UTF-8", encoding);
  if (!converter.IsOpen()) return {};
  Utf8Conversion result{Utf8Conversion::Status::Converted, {}};
  if (!converter.Convert(bytes, result.text, {}, [](std::string_view) -> std::size_t { return 0; })) {
    return {Utf8Conversion::Status::InvalidBytes, {}};
  }
  return result;
}

}  // namespace platform::text
