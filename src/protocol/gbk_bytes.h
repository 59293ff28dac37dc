#pragma once

#include <cstddef>
#include <string_view>

// Byte-level walks over GBK text (the ANSI code page, CP936). A double-byte character is a lead byte
// followed by one more byte; anything else is one byte. These walks never look at a trail byte's value,
// so they agree with the senders and readers that count bytes the same way, and never read past the end.
namespace protocol::gbk {

// True for a byte that opens a double-byte character.
constexpr bool IsLeadByte(unsigned char b) {
  return b >= 0x81 && b <= 0xFE;
}

// Display columns of a GBK byte string: 2 for a double-byte character, 1 for a single byte. A lead byte
// that is the last byte of the string has no trail and counts 1.
std::size_t DisplayWidth(std::string_view gbk);

// The longest prefix of at most maxBytes bytes that does not end inside a double-byte character.
std::size_t FitLength(std::string_view gbk, std::size_t maxBytes);

// Where `needle` first starts at a character boundary at or after `from`, so a trail byte never begins
// a match; npos when it does not occur.
std::size_t Find(std::string_view gbk, std::string_view needle, std::size_t from = 0);

}  // namespace protocol::gbk
