#pragma once

#include <string>
#include <string_view>

namespace match {

// The configuration file's name from its download address: the last "/"-separated part, blanks
// trimmed. Only a bare name of letters, digits, ".", "_" and "-" that does not start with "." is taken,
// so the address cannot steer the file out of the program folder; any other gives an empty name.
std::string ConfigFileName(std::string_view address);

}  // namespace match
