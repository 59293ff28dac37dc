// The real table program, started by tolvek-hall and seated at tolvek-server, ended from outside:
// by SIGTERM or SIGINT, or by its hall's death. It goes, and its connection closes with it.
#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QString>

#include "seated_program.h"
#include "support/event_helpers.h"

namespace {

constexpr int kWaitMs = SeatedProgram::kWaitMs;

// Gone, or a zombie that nobody has reaped yet.
bool Ended(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = stat.readAll();
  return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

TEST(EndFromOutside, TheSeatedTableEndsAndItsConnectionCloses) {
  struct Case {
    const char* name;
    int tableSignal;  // 0: the hall is killed instead
  };
  const Case kCases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"the hall killed", 0}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    SeatedProgram seated;
    ASSERT_TRUE(seated.Start()) << "no login";
    const pid_t table = *seated.table();
    ProgramLines& server = seated.server;
    ProgramLines& hall = seated.hall;

    if (k.tableSignal != 0) {
      ASSERT_EQ(::kill(table, k.tableSignal), 0);
      EXPECT_TRUE(RunEventsUntil([&] { return hall.Printed("table ended 0"); }, kWaitMs))
          << "the table ends through its shut-down";
    } else {
      hall.Finish(0);  // no time given: the hall is killed
    }
    EXPECT_TRUE(RunEventsUntil([&] { return Ended(table); }, kWaitMs));
    EXPECT_TRUE(RunEventsUntil([&] { return server.Printed("client disconnected"); }, kWaitMs));
    if (!Ended(table)) ::kill(table, SIGKILL);
  }
}

}  // namespace
