#include "hall/table_tie.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

// Ends a table the tie failed to end, so such a fault fails the test instead of holding it.
constexpr unsigned kStuckTableSeconds = 60;

void WriteByte(int fd) {
  const char byte = 0;
  if (write(fd, &byte, 1) != 1) _exit(3);
}

bool ReadByte(int fd) {
  char byte;
  return read(fd, &byte, 1) == 1;
}

// A hall in a process of its own starts a table, which ties itself to the hall before or after the
// hall is killed. The process between is a subreaper: it takes the table over once the hall has
// gone, sees how the table ends and passes that wait status on. Only system calls after the fork,
// since the test program runs threads.
int TableEndWhenTheHallEnds(bool hallEndsBeforeTheTie) {
  int status[2];
  if (pipe(status) != 0) return -1;
  const pid_t reaper = fork();
  if (reaper == 0) {
    close(status[0]);
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    int ready[2], go[2], tied[2];
    if (pipe(ready) != 0 || pipe(go) != 0 || pipe(tied) != 0) _exit(2);
    const pid_t hall = fork();
    if (hall == 0) {
      close(status[1]);
      if (fork() == 0) {
        // As after exec: the signals act as they do by default.
        sigset_t all;
        sigfillset(&all);
        sigprocmask(SIG_UNBLOCK, &all, nullptr);
        signal(SIGTERM, SIG_DFL);
        signal(SIGALRM, SIG_DFL);
        alarm(kStuckTableSeconds);
        const pid_t tableHall = getppid();
        const pid_t table = getpid();
        if (write(ready[1], &table, sizeof table) != sizeof table) _exit(3);
        if (!ReadByte(go[0])) _exit(4);
        hall::TieTableToHall(tableHall);
        WriteByte(tied[1]);
        for (;;) pause();
      }
      for (int fd : {ready[0], ready[1], go[0], go[1], tied[0], tied[1]}) close(fd);
      for (;;) pause();
    }
    for (int fd : {ready[1], go[0], tied[1]}) close(fd);
    pid_t table = 0;
    if (read(ready[0], &table, sizeof table) != sizeof table) _exit(5);
    // The table leaves the process group at the tie; a stop sent to that group from outside (as a
    // starved run sends) can still hold it then, and a stopped table acts on no signal until woken.
    const auto killHall = [hall, table] {
      kill(hall, SIGKILL);
      waitpid(hall, nullptr, 0);
      kill(table, SIGCONT);
    };
    if (hallEndsBeforeTheTie) {
      killHall();
      WriteByte(go[1]);
    } else {
      WriteByte(go[1]);
      if (!ReadByte(tied[0])) _exit(6);
      killHall();
    }
    int tableStatus = 0;
    if (waitpid(-1, &tableStatus, 0) < 0) _exit(7);
    if (write(status[1], &tableStatus, sizeof tableStatus) != sizeof tableStatus) _exit(8);
    _exit(0);
  }
  close(status[1]);
  int tableStatus = -1;
  if (read(status[0], &tableStatus, sizeof tableStatus) != sizeof tableStatus) tableStatus = -1;
  close(status[0]);
  int reaperStatus = 0;
  waitpid(reaper, &reaperStatus, 0);
  EXPECT_TRUE(WIFEXITED(reaperStatus) && WEXITSTATUS(reaperStatus) == 0) << "reaper status " << reaperStatus;
  return tableStatus;
}

TEST(TableTie, TheTableEndsWithItsHallWhenEverTheHallEnds) {
  struct Case {
    const char* when;
    bool hallEndsBeforeTheTie;
    bool exits;  // with status 1, or else by SIGTERM
  };
  for (const Case& c : {Case{"the hall ended before the tie", true, true},
                        Case{"the hall ended after the tie", false, false}}) {
    SCOPED_TRACE(c.when);
    const int status = TableEndWhenTheHallEnds(c.hallEndsBeforeTheTie);
    ASSERT_NE(status, -1);
    if (c.exits) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "table status " << status;
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "table status " << status;
    }
  }
}

}  // namespace
