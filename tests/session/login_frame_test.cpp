/*
 * Covers two places where a launch password is wiped: the string handed to the login frame
 * builder, and the password fields of the command line, which are overwritten in place.
 */
#include "session/login_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/command_frame.h"
#include "session/launch_passwords.h"

namespace session {
namespace {

TEST(BuildLoginFrame, WipesThePasswordWhetherOrNotTheFrameWasBuilt) {
  protocol::CommandFrame loginFrame;
  std::string password = "secret";
  EXPECT_TRUE(BuildLoginFrame(loginFrame, "player", password));
  EXPECT_TRUE(password.empty());
  EXPECT_EQ(loginFrame.gbkText(32, 228), "secret");

  // The string has to be filled again, since the first build emptied it.
  password = "other";
  EXPECT_FALSE(BuildLoginFrame(loginFrame, std::string(17, 'n'), password));
  EXPECT_TRUE(password.empty());
  EXPECT_EQ(loginFrame.gbkText(32, 228), "secret") << "the frame keeps its last good content";
}

// Fields are separated by "$" and counted from 1. Each character becomes one star, so "pw1" turns
// into "***" and the line keeps its length.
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
    // The function writes through argv, so it gets a writable copy and the case table stays as it
    // was.
    std::string line = k.line;
    char* argv[] = {program.data(), line.data(), nullptr};
    BlankPasswordArguments(2, argv);
    EXPECT_EQ(std::string(argv[1]), k.want);
    EXPECT_EQ(std::string(argv[0]), "tolvek-table");
  }
  std::string program = "tolvek-table";
  char* alone[] = {program.data(), nullptr};
  // With a count of 1, argv[1] is the closing null pointer and must not be read as a line.
  BlankPasswordArguments(1, alone);  // no command line: nothing to do
  EXPECT_EQ(std::string(alone[0]), "tolvek-table");
}

}  // namespace
}  // namespace session
