#pragma once

#include <filesystem>
#include <string>

namespace resources {

// MD5 of a whole file as 32 lower-case hexadecimal digits, read in chunks. A file that cannot be
// opened or read to its end gives "", so it never matches an announced digest.
std::string Md5OfFile(const std::filesystem::path& path);

}  // namespace resources
