#pragma once

#include "platform/screen.h"

namespace platform {

// The primary screen of the running application; 1024 x 768 when there is none.
class QtScreen final : public Screen {
 public:
  ScreenSize Size() const override;
};

}  // namespace platform
