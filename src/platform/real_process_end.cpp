#include "platform/real_process_end.h"

#include <cstdlib>

#include "platform/standard_error.h"

namespace platform {

// _Exit runs no destructors, no atexit handlers and flushes nothing, as an immediate end must.
void RealProcessEnd::End(int code) {
  std::_Exit(code);
}

void RealProcessEnd::Fail(std::string_view reason) {
  WriteErrorLine(reason);
  End(kFailureStatus);
}

}  // namespace platform
