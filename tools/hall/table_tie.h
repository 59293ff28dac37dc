#pragma once

#include <sys/types.h>

namespace hall {

// Called in the table's process between fork and exec, so it only makes system calls. A hall that
// dies without stopping its table (killed, crashed) still takes the table with it; one that died
// before the signal was set is seen as a new parent, and the table ends at once with status 1.
// An interrupt typed at the terminal reaches the hall alone, which stops its table.
void TieTableToHall(pid_t hall);

}  // namespace hall
