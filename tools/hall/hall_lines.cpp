/*
 * Turns hall events into printed lines and typed lines into commands, so the text has one format
 * in both directions. Each message number is written through the same hex helper, and the text
 * made for a post command reads back as that same command. The reader trims, matches the word,
 * parses the number and checks it against the postable list.
 */
#include "hall/hall_lines.h"

#include <algorithm>
#include <charconv>

namespace hall {
namespace {

// Eight characters hold any 32-bit value in base 16, and to_chars adds no terminator, so the
// returned end bounds the copy.
std::string Hex(std::uint32_t value) {
  char digits[8];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value, 16).ptr;
  return "0x" + std::string(digits, end);
}

std::string_view Trim(std::string_view text) {
  const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool ReadNumber(std::string_view text, std::uint32_t& value) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The end check refuses trailing text such as "1024x"; a bare "0x" fails as empty.
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

HallCommand Invalid(std::string error) {
  return {HallCommand::Kind::Invalid, 0, std::move(error)};
}

}  // namespace

std::string ReceivedLine(const platform::WindowMessage& message) {
  return "received " + Hex(message.message) + " " + Hex(message.wParam) + " " + Hex(message.lParam);
}

std::string PostedLine(std::uint32_t message, bool posted, const std::string& caption) {
  return posted ? "posted " + Hex(message) : "not posted " + Hex(message) + ": no window " + caption;
}

std::string PostCommandText(std::uint32_t message) {
  return "post " + Hex(message);
}

HallCommand ReadHallCommand(std::string_view line) {
  line = Trim(line);
  if (line.empty()) return {};
  if (line == "quit") return {HallCommand::Kind::Quit, 0, {}};
  if (!line.starts_with("post ")) return Invalid("unknown command: " + std::string(line));
  std::uint32_t message = 0;
  // "post 1024" gives 0x400, which is listed. A lone "post " was trimmed to "post" earlier and is
  // an unknown command.
  if (!ReadNumber(Trim(line.substr(5)), message) ||
      std::find(kPostableMessages.begin(), kPostableMessages.end(), message) == kPostableMessages.end())
    return Invalid("the hall posts only 0x16, 0x303, 0x400 and 0x465");
  return {HallCommand::Kind::Post, message, {}};
}

}  // namespace hall
