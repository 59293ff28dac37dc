#pragma once

#include <sys/types.h>

#include <vector>

// For a forked child only, since none of it can be taken back: a point where the child dies by
// SIGKILL that the test chooses by what the child does, never by timing.
struct SystemCallTraps {
  std::vector<long> killAt;         // system call numbers: the first call of one kills the child
  off_t fileSizeLimit = 0;          // above 0: a write past this size of a file...
  bool killPastTheLimit = false;    // ...kills the child, or else fails as on a full disk
  bool refuseUnnamedFiles = false;  // opens of unnamed files fail as on a file system without them
};

// False when the traps could not be set; the child should then end with a status of its own.
bool SetSystemCallTraps(const SystemCallTraps& traps);
