#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace match {

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string_view> Utf8Characters(std::string_view text);
// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(std::string_view text, std::size_t count);

}  // namespace match
