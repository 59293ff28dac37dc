#include "protocol/gbk_bytes.h"

namespace protocol::gbk {
namespace {

// Bytes taken by the character that starts at `at`: 2 for a lead byte with a byte after it, else 1.
std::size_t CharLength(std::string_view gbk, std::size_t at) {
  return IsLeadByte(static_cast<unsigned char>(gbk[at])) && at + 1 < gbk.size() ? 2 : 1;
}

}  // namespace

std::size_t DisplayWidth(std::string_view gbk) {
  std::size_t columns = 0;
  for (std::size_t at = 0; at < gbk.size(); at += CharLength(gbk, at)) columns += CharLength(gbk, at);
  return columns;
}

std::size_t FitLength(std::string_view gbk, std::size_t maxBytes) {
  std::size_t at = 0;
  while (at < gbk.size()) {
    const std::size_t next = at + CharLength(gbk, at);
    if (next > maxBytes) break;
    at = next;
  }
  return at;
}

std::size_t Find(std::string_view gbk, std::string_view needle, std::size_t from) {
  for (std::size_t at = 0; at < gbk.size(); at += CharLength(gbk, at)) {
    if (at >= from && gbk.substr(at).starts_with(needle)) return at;
  }
  return std::string_view::npos;
}

}  // namespace protocol::gbk
