/*
 * Arms the parent-death signal before checking the parent, so no death slips between.
 */
#include "hall/table_tie.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace hall {

void TieTableToHall(pid_t hall) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != hall) _exit(1);
  setpgid(0, 0);
}

}  // namespace hall
