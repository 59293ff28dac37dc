/*
 * Starting the client with a blank command line shows one warning box and ends the process with
 * code 0, which surfaces here as ProcessEnded.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "support/fake_platform.h"

namespace {

TEST(ClientStartTest, WithoutACommandLineItSaysSoAndEnds) {
  for (const char* line : {"", "   "}) {
    FakePlatform fake;
    app::Program client(fake.platform);
    EXPECT_THROW(client.Start(line), ProcessEnded) << '"' << line << '"';
    EXPECT_EQ(fake.messageBox.shown,
              (std::vector<FakeMessageBox::Shown>{{"警告", "本游戏需从游戏大厅中启动！"}}));
    EXPECT_EQ(fake.processEnd.endCode, 0);
  }
}

}  // namespace
