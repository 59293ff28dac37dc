#pragma once

#include <unistd.h>

#include <fstream>
#include <string>

// The resident memory of a process (this one unless named by its number), in KiB; 0 once it has gone.
inline double ResidentKiB(const std::string& process = "self") {
  std::ifstream statm("/proc/" + process + "/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}
