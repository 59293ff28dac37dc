#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Conversion between UTF-8 (what the program and Qt use) and GBK bytes (what frames, INI files and
// hashed strings hold). Texts stay GBK bytes until the edge where a person sees them.
//
// Each thread keeps its own pair of iconv handles, opened on first use and closed when the thread ends.
// A converter is costly to open, so it is kept; it is reset before every call, so no call sees anything
// of an earlier one, and no caller has to carry a converter object through the layers to a label.
namespace platform::text {

// UTF-8 to GBK. A character GBK lacks, or an invalid UTF-8 sequence, becomes one '?'.
std::string EncodeGbk(std::string_view utf8);

// The number of bytes the text takes in GBK: 2 per double-byte character, 1 per other character,
// 1 per character GBK lacks (its '?').
std::size_t AnsiByteLength(std::string_view utf8);

// GBK to UTF-8. An invalid or cut sequence becomes U+FFFD; it never fails and never reads past the end.
std::string DecodeGbk(std::string_view gbk);

}  // namespace platform::text
