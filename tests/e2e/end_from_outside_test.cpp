// The real table program, started by tolvek-hall and seated at tolvek-server, ended from outside:
// by SIGTERM or SIGINT, or by its hall's death. It goes, and its connection closes with it.
#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QString>
#include <optional>
#include <string>

#include "program_lines.h"
#include "support/event_helpers.h"
#include "support/goods_catalog_folder.h"
#include "support/runtime_folder.h"

namespace {

// Starting three programs can take a while on a busy machine.
constexpr int kWaitMs = 30000;
constexpr char kTableStarted[] = "table started ";

QProcessEnvironment TableEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("TOLVEK_PASSWORD", "pw");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("SDL_AUDIODRIVER", "dummy");
  return environment;
}

// Gone, or a zombie that nobody has reaped yet.
bool Ended(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = stat.readAll();
  return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

std::optional<pid_t> StartedTable(const ProgramLines& hall) {
  const std::vector<std::string> started = hall.StartingWith(kTableStarted);
  if (started.empty()) return std::nullopt;
  return static_cast<pid_t>(std::stol(started.front().substr(sizeof kTableStarted - 1)));
}

TEST(EndFromOutside, TheSeatedTableEndsAndItsConnectionCloses) {
  struct Case {
    const char* name;
    int tableSignal;  // 0: the hall is killed instead
  };
  const Case kCases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"the hall killed", 0}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    RuntimeFolder runtime;
    ASSERT_TRUE(runtime.Valid());
    ProgramLines server;
    server.Start(TOLVEK_SERVER_PROGRAM, {"--seed", "1"});
    ASSERT_TRUE(RunEventsUntil([&] { return !server.lines().empty(); }, kWaitMs));
    ProgramLines hall(TableEnvironment());
    hall.Start(TOLVEK_HALL_PROGRAM, {"--server-port", QString::fromStdString(server.lines().front()), "--base-folder",
                                   QString::fromStdString(GoodsCatalogFolder(1))});
    ASSERT_TRUE(RunEventsUntil([&] { return StartedTable(hall).has_value(); }, kWaitMs));
    const pid_t table = *StartedTable(hall);
    ASSERT_TRUE(RunEventsUntil([&] { return server.Printed("client frame 18"); }, kWaitMs)) << "no login";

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
