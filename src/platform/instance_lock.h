#pragma once

namespace platform {

// The claim of the one running instance of the program.
class InstanceLock {
 public:
  virtual ~InstanceLock() = default;
  // True when no other instance of the program holds the claim; this process then holds it until
  // it ends. Asking again after a success is a success.
  virtual bool Acquire() = 0;
};

}  // namespace platform
