/*
 * Runs the real hall program as a child process and checks it from outside, through its standard
 * input, its printed lines, its exit code and the window link. A small shell script stands in for
 * the table program and leaves its arguments and process id in files beside itself. The hall's
 * output is gathered in lines_ whenever events run, so the tests wait with RunEventsUntil rather
 * than sleeping. The runtime folder is set up first, since both sides of the link meet there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "launch/launch_arguments.h"
#include "platform/hall/local_hall_link.h"
#include "support/event_helpers.h"
#include "support/runtime_folder.h"

namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// A file that does not exist yet reads as empty, which lets the tests poll for one until it has
// content.
std::string ReadAll(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The real tolvek-hall, started with a table program that records its arguments and waits; the test
// itself plays the table window.
class HallProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime_.Valid());
    ASSERT_TRUE(folder_.isValid());
    // In the script $0 is its own path, so the files are named table.count, table.line and
    // table.pid. The exec makes sleep take over the shell's process, so the recorded id stays that
    // of the running table. The temporary stream is closed at the end of the statement, before
    // anything runs the script.
    std::ofstream(table_.toStdString()) << "#!/bin/sh\n"
                                           "printf '%s' \"$#\" > \"$0.count\"\n"
                                           "printf '%s' \"$1\" > \"$0.line\"\n"
                                           "printf '%s' \"$$\" > \"$0.pid\"\n"
                                           "exec sleep 30\n";
    QFile::setPermissions(table_, QFile::ReadOwner | QFile::ExeOwner);
    // The test listens under the table's default caption, so messages the hall posts to its table
    // arrive here.
    ASSERT_TRUE(tableLink_.Listen(launch::kDefaultTableCaption, [this](const platform::WindowMessage& message) {
      tableReceived_.push_back(message);
      return 0;
    }));
    QObject::connect(&hall_, &QProcess::readyReadStandardOutput, [this] { ReadLines(); });
  }

  void TearDown() override {
    // A test that stopped halfway may leave the hall running; it is killed and waited for before
    // the QProcess is destroyed.
    if (hall_.state() != QProcess::NotRunning) hall_.kill(), hall_.waitForFinished();
  }

  void ReadLines() {
    while (hall_.canReadLine()) lines_.push_back(hall_.readLine().trimmed().toStdString());
  }

  void StartHall(const QStringList& options) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TOLVEK_PASSWORD", "pw");
    hall_.setProcessEnvironment(environment);
    hall_.start(TOLVEK_HALL_PROGRAM, options);
  }

  bool Printed(const std::string& line) {
    // Looks through everything gathered so far, so a line printed before the call also counts and
    // the order of lines is not checked.
    return RunEventsUntil([&] { return std::find(lines_.begin(), lines_.end(), line) != lines_.end(); });
  }

  RuntimeFolder runtime_;
  QTemporaryDir folder_;
  const QString table_ = folder_.filePath("table");
  platform::LocalHallLink tableLink_{kLongWait};
  std::vector<platform::WindowMessage> tableReceived_;
  QProcess hall_;
  std::vector<std::string> lines_;
};

TEST_F(HallProgramTest, StartsTheTableWithTheWholeLineAndServesBothWindows) {
  StartHall({"--table", table_, "--user", "玩家", "--server-port", "9000", "--site", "4", "--base-folder",
             "/goods"});
  ASSERT_TRUE(Printed("listening Morvane山庄"));
  // The script writes the count before the line, so once the line has content the count is there
  // too.
  ASSERT_TRUE(RunEventsUntil([&] { return !ReadAll(table_ + ".line").empty(); }));
  EXPECT_EQ(ReadAll(table_ + ".count"), "1");
  EXPECT_EQ(ReadAll(table_ + ".line"),
            "玩家$pw$127.0.0.1$9000$1号桌$0$$0$$$0$Morvane山庄$Pelsa逮Tolvek$0$0$4$/goods$");

  // Two commands in one write have to be split by the hall. The second number is refused, so the
  // table must receive a single message.
  hall_.write("post 0x400\npost 0x466\n");
  EXPECT_TRUE(Printed("posted 0x400"));
  EXPECT_TRUE(Printed("error: the hall posts only 0x16, 0x303, 0x400 and 0x465"));
  EXPECT_TRUE(RunEventsUntil([&] { return !tableReceived_.empty(); }));
  EXPECT_THAT(tableReceived_, ElementsAre(platform::WindowMessage{0x400, 0, 0}));

  // The send blocks until the hall answers, so it runs on another thread while this one keeps
  // handling events and collecting output.
  auto answer = std::async(std::launch::async, [] {
    return platform::LocalHallLink(kLongWait).SendSysCommand("Morvane山庄", platform::kScRestore);
  });
  ASSERT_TRUE(RunEventsUntil([&] { return answer.wait_for(0s) == std::future_status::ready; }));
  EXPECT_EQ(answer.get(), 0);
  EXPECT_TRUE(Printed("received 0x112 0xf120 0x0"));

  hall_.write("quit\n");
  ASSERT_TRUE(RunEventsUntil([&] { return hall_.state() == QProcess::NotRunning; }));
  EXPECT_EQ(hall_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(hall_.exitCode(), 0);
  // Takes in whole lines still buffered when the process ended, before the last output is judged.
  ReadLines();
  EXPECT_THAT(lines_, Contains("table stopped"));  // the hall ended the waiting table
  EXPECT_THAT(lines_, Not(Contains("table ended abnormally")));
}

TEST_F(HallProgramTest, AnInterruptEndsTheHallAndItsTableAsQuitDoes) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    // The same fixture serves three runs. An old pid file would end the wait below at once with
    // the previous table's id, and old lines would satisfy the check for "table stopped".
    QFile::remove(table_ + ".pid");
    lines_.clear();
    StartHall({"--table", table_});
    ASSERT_TRUE(RunEventsUntil([&] { return !ReadAll(table_ + ".pid").empty(); }));
    const pid_t table = std::stoi(ReadAll(table_ + ".pid"));
    ASSERT_EQ(kill(static_cast<pid_t>(hall_.processId()), signal), 0);
    ASSERT_TRUE(RunEventsUntil([&] { return hall_.state() == QProcess::NotRunning; }));
    EXPECT_EQ(hall_.exitStatus(), QProcess::NormalExit);
    // A normal exit shows that the hall handled the signal instead of dying from it. The code
    // tells which one came: SIGINT is 2 and gives 130, SIGTERM is 15 and gives 143.
    EXPECT_EQ(hall_.exitCode(), 128 + signal);
    ReadLines();
    EXPECT_THAT(lines_, Contains("table stopped"));
    // Signal 0 delivers nothing and just tests whether the process exists, so a result other than
    // 0 means the table has ended.
    EXPECT_NE(kill(table, 0), 0) << "the table is gone";
  }
}

TEST_F(HallProgramTest, SaysWhenTheTableCannotStart) {
  StartHall({"--table", folder_.filePath("missing")});
  EXPECT_TRUE(RunEventsUntil([&] {
    // Only the beginning is compared; the reason after it is left open.
    return std::any_of(lines_.begin(), lines_.end(),
                       [](const std::string& l) { return l.starts_with("table not started: "); });
  }));
}

TEST_F(HallProgramTest, RefusesBadOptions) {
  StartHall({"--server-port", "70000"});
  ASSERT_TRUE(hall_.waitForFinished(kLongWaitMs));
  EXPECT_EQ(hall_.exitCode(), 2);
  EXPECT_THAT(hall_.readAllStandardError().toStdString(), ::testing::HasSubstr("--server-port"));
}

}  // namespace
