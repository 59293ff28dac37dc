#include "platform/real_process_end.h"

#include <cstdlib>

namespace platform {

// _Exit runs no destructors, no atexit handlers and flushes nothing, as an immediate end must.
void RealProcessEnd::End(int code) {
  std::_Exit(code);
}

}  // namespace platform
