#include "session/login_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "login_fixture.h"
#include "platform/text/gbk_codec.h"
#include "session/launch_passwords.h"

namespace session {
namespace {

TEST(BuildLoginFrame, WipesThePasswordWhetherOrNotTheFrameWasBuilt) {
  FakePlatform p;
  Client c{p.platform};
  c.table.Seats[0].name = "player";
  std::string password = "secret";
  EXPECT_TRUE(BuildLoginFrame(c.data.LoginFrame, c.table.Seats[0].name, password));
  EXPECT_TRUE(password.empty());
  EXPECT_EQ(c.data.LoginFrame.gbkText(32, 228), "secret");

  c.table.Seats[0].name = std::string(17, 'n');
  password = "other";
  EXPECT_FALSE(BuildLoginFrame(c.data.LoginFrame, c.table.Seats[0].name, password));
  EXPECT_TRUE(password.empty());
  EXPECT_EQ(c.data.LoginFrame.gbkText(32, 228), "secret") << "the frame keeps its last good content";
}

TEST(BlankPasswordArguments, OverwritesOnlyFieldsTwoAndTen) {
  struct Case {
    const char* name;
    std::string line;
    std::string want;
  };
  const Case kCases[] = {
      {"whole line", "me$pw1$10.0.0.7$8000$t$5$proxy$1080$user$pw2$0$hall$cap$0$0$site$dir",
       "me$***$10.0.0.7$8000$t$5$proxy$1080$user$***$0$hall$cap$0$0$site$dir"},
      {"empty password fields", "me$$h$1$t$0$$0$$$0$$$0$0$", "me$$h$1$t$0$$0$$$0$$$0$0$"},
      {"a line that stops inside field 2", "me$secret", "me$******"},
      {"no separator at all", "secret", "secret"},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    std::string program = "tolvek-table";
    std::string line = k.line;
    char* argv[] = {program.data(), line.data(), nullptr};
    BlankPasswordArguments(2, argv);
    EXPECT_EQ(std::string(argv[1]), k.want);
    EXPECT_EQ(std::string(argv[0]), "tolvek-table");
  }
  std::string program = "tolvek-table";
  char* alone[] = {program.data(), nullptr};
  BlankPasswordArguments(1, alone);  // no command line: nothing to do
  EXPECT_EQ(std::string(alone[0]), "tolvek-table");
}

}  // namespace
}  // namespace session
