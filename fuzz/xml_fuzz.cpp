#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "xml/document.h"

namespace {

using xml::ReadDocument;
using xml::ReadError;

constexpr std::size_t kCap = 64 * 1024;

void Require(bool holds) {
  if (!holds) std::abort();
}

// The names the program's readers look up: the goods catalogue, the tournament configuration and
// the jade tasks.
constexpr std::string_view kElements[] = {"download", "item", "i1", "i2", "matchinfo", "m1", "room_chip",
                                          "roomchipnum1", "rank", "lvl1", "task", "task_1", "r"};
constexpr std::string_view kAttributes[] = {"res", "n", "id", "na", "des", "pz", "ex", "price3", "a"};

// Looks up every name a few levels down and reads every value found to its end.
std::size_t Walk(const xml::Element& element, int depth) {
  std::size_t bytes = 0;
  for (const std::string_view name : kAttributes) {
    if (const auto value = element.Attribute(name)) {
      for (const char c : *value) bytes += c != 0;
    }
  }
  if (depth == 0) return bytes;
  for (const std::string_view name : kElements) {
    if (const xml::Element child = element.Child(name)) bytes += Walk(child, depth - 1);
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const xml::Document doc = ReadDocument(bytes, kCap);
  Require((doc.Error() == ReadError::TooLarge) == (size > kCap));
  Require(static_cast<bool>(doc.Root()) == (doc.Error() == ReadError::None));
  if (size > kCap) return 0;

  // A cap one byte short refuses the document whole; a second read sees nothing of the first.
  if (size > 0) Require(ReadDocument(bytes, size - 1).Error() == ReadError::TooLarge);
  Require(ReadDocument(bytes, size).Error() == doc.Error());
  Walk(doc.Root(), 3);
  return 0;
}
