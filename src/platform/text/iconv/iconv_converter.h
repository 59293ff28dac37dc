#pragma once

#include <iconv.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::text {

// One glibc iconv converter. Opening one is costly, so a caller may keep it; it is reset before every
// conversion, so no conversion sees anything of an earlier one.
class IconvConverter {
 public:
  IconvConverter(const char* to, const char* from);
  ~IconvConverter();
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  // False when iconv knows one of the two encodings not.
  bool IsOpen() const;

  // Given the rest of the input at a sequence the converter refused (invalid, cut short or without a
  // mapping), the number of bytes to pass over; 0 ends the conversion there.
  using SkipLength = std::size_t (*)(std::string_view rest);

  // Converts the whole input, appending to out; each refused sequence is passed over by skipLength
  // and becomes replacement. False when skipLength ended the conversion. Without a converter every
  // sequence counts as refused.
  bool Convert(std::string_view in, std::string& out, std::string_view replacement, SkipLength skipLength);

 private:
  iconv_t cd_;
};

// A text of the named encoding as UTF-8, converted strictly: nothing is replaced or dropped.
struct Utf8Conversion {
  enum class Status { Converted, UnknownEncoding, InvalidBytes };
  Status status = Status::UnknownEncoding;
  std::string text;  // empty unless converted
};
Utf8Conversion ConvertToUtf8(std::string_view bytes, const char* encoding);

}  // namespace platform::text
