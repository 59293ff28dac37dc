#include "match/config_file_name.h"

#include <algorithm>

namespace match {
namespace {

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

}  // namespace

std::string ConfigFileName(std::string_view address) {
  std::string_view name = address.substr(address.rfind('/') + 1);  // npos + 1 is 0: the whole address
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  if (name.front() == '.' || !std::all_of(name.begin(), name.end(), IsNameCharacter)) return {};
  return std::string(name);
}

}  // namespace match
