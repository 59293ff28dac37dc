/*
 * Overwrites the password fields of the first argument in place, one character at a time.
 */
#include "session/launch_passwords.h"

#include <array>

namespace session {
namespace {

// Fields are counted from 1 and separated by "$".
constexpr std::array kPasswordFields = {2, 10};
constexpr char kSeparator = '$';
constexpr char kBlank = '*';

bool IsPasswordField(int field) {
  for (int f : kPasswordFields) {
    if (f == field) return true;
  }
  return false;
}

}  // namespace

void BlankPasswordArguments(int argc, char** argv) {
  if (argc < 2 || argv == nullptr || argv[1] == nullptr) return;
  int field = 1;
  for (char* p = argv[1]; *p != '\0'; ++p) {
    // Separators are counted, never overwritten, so the length and field positions stay: "a$bc$d"
    // becomes "a$**$d".
    if (*p == kSeparator) {
      ++field;
    } else if (IsPasswordField(field)) {
      *p = kBlank;
    }
  }
}

}  // namespace session
