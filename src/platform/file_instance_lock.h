#pragma once

#include <string>

#include "platform/instance_lock.h"
#include "platform/unique_fd.h"

namespace platform {

// The claim is an exclusive lock on a file in this user's private window folder, so it covers
// the same processes the hall link reaches and goes with the process however it ends.
class FileInstanceLock final : public InstanceLock {
 public:
  explicit FileInstanceLock(std::string name) : name_(std::move(name)) {}
  bool Acquire() override;

 private:
  std::string name_;
  UniqueFd held_;
};

}  // namespace platform
