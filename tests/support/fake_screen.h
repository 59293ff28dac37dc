#pragma once

#include "platform/instance_lock.h"
#include "platform/screen.h"

// A screen of the size the test sets; 1024 x 768 unless it says otherwise.
class FakeScreen final : public platform::Screen {
 public:
  platform::ScreenSize Size() const override { return size; }
  platform::ScreenSize size{1024, 768};
};

// The one-instance claim: free unless the test says another instance runs.
class FakeInstanceLock final : public platform::InstanceLock {
 public:
  bool Acquire() override { return !otherInstanceRuns; }
  bool otherInstanceRuns = false;
};
