/*
 * Ends the real process; Fail writes its reason first, then goes through End.
 */
#pragma once

#include "platform/process_end.h"

namespace platform {

class RealProcessEnd final : public ProcessEnd {
 public:
  [[noreturn]] void End(int code) override;
  [[noreturn]] void Fail(std::string_view reason) override;
};

}  // namespace platform
