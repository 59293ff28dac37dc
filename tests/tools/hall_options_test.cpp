/*
 * Checks how command-line options, environment variables and built-in defaults combine into the
 * settings of a hall run. Each test goes through Read, which puts a program name in front and
 * supplies a fixed default table program. The outcome is checked before the fields, because the
 * settings count only for Run; for Invalid the text holds the reason instead.
 */
#include "hall/hall_options.h"

#include <gtest/gtest.h>

namespace hall {
namespace {

using Outcome = HallOptionsRead::Outcome;

// The list is taken by value, so prepending the program name leaves the caller's list as it was.
// The path given here is the table program expected when no --table option is present.
HallOptionsRead Read(QStringList options, const QProcessEnvironment& environment = {}) {
  options.prepend("tolvek-hall");
  return ReadHallOptions(options, environment, "/build/app/tolvek-table");
}

TEST(HallOptionsTest, WithoutOptionsTheTableGetsAWorkingLineForThisMachine) {
  const HallOptionsRead read = Read({});
  ASSERT_EQ(read.outcome, Outcome::Run) << read.text.toStdString();
  EXPECT_EQ(read.options.title, "Morvane山庄");
  EXPECT_EQ(read.options.tableProgram, "/build/app/tolvek-table");
  EXPECT_TRUE(read.options.hallFolder.isEmpty());
  const launch::LaunchArguments& a = read.options.launch;
  EXPECT_EQ(a.serverHost, "127.0.0.1");
  EXPECT_EQ(a.serverPort, 8000);
  EXPECT_EQ(a.proxyType, 0);
  EXPECT_FALSE(a.useCustomCaption);
  // The base folder follows from the default table program: /build/app/tolvek-table lies two
  // levels below /build.
  EXPECT_EQ(a.hallBaseDir, "/build");
  EXPECT_FALSE(a.watchMode);
  EXPECT_TRUE(a.launchPassword.empty());
}

TEST(HallOptionsTest, EveryFieldFromItsOption) {
  QProcessEnvironment environment;
  // Both passwords come from the environment here, while the other values come from options.
  environment.insert("TOLVEK_PASSWORD", "secret");
  environment.insert("TOLVEK_PROXY_PASSWORD", "proxy-secret");
  const HallOptionsRead read =
      Read({"--table",          "/t/table", "--user",        "玩家",   "--server-host", "10.1.1.1",
            "--server-port",    "40000",    "--table-title", "2号桌",  "--proxy-type",  "5",
            "--proxy-host",     "10.2.2.2", "--proxy-port",  "1080",   "--proxy-user",  "pu",
            "--custom-caption", "牌桌",     "--props",       "1",      "--props-param", "-2",
            "--site",           "7",        "--base-folder", "/goods", "--watch",       "99"},
           environment);
  ASSERT_EQ(read.outcome, Outcome::Run) << read.text.toStdString();
  EXPECT_EQ(read.options.tableProgram, "/t/table");
  // The expected value is read from a line of 18 fields parted by dollar signs, so one comparison
  // covers the whole structure. The 1 before the hall title is the caption switch, which no option
  // above names: giving --custom-caption has to turn it on.
  const launch::LaunchLine want = launch::ReadLaunchArguments(
      "玩家$secret$10.1.1.1$40000$2号桌$5$10.2.2.2$1080$pu$proxy-secret$1$Morvane山庄$牌桌$1$-2$7$/goods$99");
  ASSERT_EQ(want.status, launch::LaunchLineStatus::Read);
  EXPECT_EQ(read.options.launch, want.arguments);
}

TEST(HallOptionsTest, AHallOfAnotherTitleTurnsTheCaptionSwitchOn) {
  const HallOptionsRead read = Read({"--title", "大厅"});
  ASSERT_EQ(read.outcome, Outcome::Run);
  EXPECT_TRUE(read.options.launch.useCustomCaption);
  EXPECT_EQ(launch::HallWindowTitle(read.options.launch), "大厅");
  // The switch is on for the hall's title alone, so the table's caption must stay at its default.
  EXPECT_EQ(launch::TableWindowCaption(read.options.launch), "Pelsa逮Tolvek");
}

TEST(HallOptionsTest, ALaidOutHallIsTheGoodsBaseFolder) {
  const HallOptionsRead read = Read({"--lay-out", "/demo/hall"});
  ASSERT_EQ(read.outcome, Outcome::Run);
  EXPECT_EQ(read.options.hallFolder, "/demo/hall");
  EXPECT_EQ(read.options.launch.hallBaseDir, "/demo/hall");
}

TEST(HallOptionsTest, BadOptionsAreRefusedWithAReason) {
  // 65536 is one more than a 16-bit port can hold. A dollar sign in the user name would split that
  // field in two on the launch line.
  const QStringList kBad[] = {{"--server-port", "65536"},
                              {"--proxy-type", "socks"},
                              {"--site", "40000"},
                              {"--watch", "x"},
                              {"--user", "a$b"},
                              {"--colour", "red"},
                              {"stray"}};
  for (const QStringList& options : kBad) {
    const HallOptionsRead read = Read(options);
    EXPECT_EQ(read.outcome, Outcome::Invalid) << options.join(' ').toStdString();
    EXPECT_FALSE(read.text.isEmpty()) << options.join(' ').toStdString();
  }
  EXPECT_EQ(Read({"--help"}).outcome, Outcome::Help);
}

}  // namespace
}  // namespace hall
