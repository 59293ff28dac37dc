#include "protocol/login_frame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "login_fixture.h"
#include "platform/text/gbk_codec.h"
#include "session/launch_passwords.h"

namespace session {
namespace {

using ::testing::ElementsAre;

std::vector<int> FrameBytes(const protocol::CommandFrame& frame, std::size_t from, std::size_t count) {
  const auto bytes = frame.bytes(from, count);
  return {bytes.begin(), bytes.end()};
}

TEST(LoginFrame, HoldsCommand18TheNameAndThePasswordInTheirFields) {
  protocol::CommandFrame frame;
  ASSERT_TRUE(protocol::MakeLoginFrame(frame, "ab", "xyz"));
  EXPECT_EQ(frame.u8(3), 18);
  EXPECT_EQ(frame.u8(14), 1);
  EXPECT_EQ(frame.gbkText(16, 16), "ab");
  EXPECT_EQ(frame.gbkText(32, 228), "xyz");
  protocol::CommandFrame expected;
  expected.setU8(3, 18);
  expected.setU8(14, 1);
  expected.setBytes(16, std::vector<std::uint8_t>{'a', 'b'});
  expected.setBytes(32, std::vector<std::uint8_t>{'x', 'y', 'z'});
  EXPECT_EQ(frame, expected) << "every other byte is zero";
}

TEST(LoginFrame, WritesGbkBytesAndRefusesWhatDoesNotFitItsField) {
  struct Case {
    const char* name;
    std::string loginName;
    std::string password;
    bool fits;
  };
  const Case kCases[] = {
      {"16-byte name fills its field", std::string(16, 'n'), "pw", true},
      {"17-byte name would run into the password", std::string(17, 'n'), "pw", false},
      {"228-byte password ends before the token", "n", std::string(228, 'p'), true},
      {"229-byte password would reach the token", "n", std::string(229, 'p'), false},
      {"eight double-byte characters are 16 bytes", platform::text::EncodeGbk("张三张三张三张三"), "pw",
       true},
      {"nine are 18 bytes", platform::text::EncodeGbk("张三张三张三张三张"), "pw", false},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    protocol::CommandFrame frame;
    frame.setU8(100, 0xEE);
    EXPECT_EQ(protocol::MakeLoginFrame(frame, k.loginName, k.password), k.fits);
    if (!k.fits) {
      EXPECT_EQ(frame.u8(100), 0xEE) << "a refused frame stays as it was";
      continue;
    }
    EXPECT_EQ(frame.gbkText(16, 16), k.loginName);
    EXPECT_EQ(frame.gbkText(32, 228), k.password);
    EXPECT_EQ(frame.sessionToken(), (protocol::SessionToken{0, 0})) << "the token bytes stay zero";
  }
  protocol::CommandFrame frame;
  ASSERT_TRUE(protocol::MakeLoginFrame(frame, platform::text::EncodeGbk("张三"), "pw"));
  EXPECT_THAT(FrameBytes(frame, 16, 5), ElementsAre(0xD5, 0xC5, 0xC8, 0xFD, 0));
}

TEST(BuildLoginFrame, WipesThePasswordWhetherOrNotTheFrameWasBuilt) {
  FakePlatform p;
  Client c{p.platform};
  c.table.Seats[0].name = "player";
  std::string password = "secret";
  EXPECT_TRUE(BuildLoginFrame(c, password));
  EXPECT_TRUE(password.empty());
  EXPECT_EQ(c.data.LoginFrame.gbkText(32, 228), "secret");

  c.table.Seats[0].name = std::string(17, 'n');
  password = "other";
  EXPECT_FALSE(BuildLoginFrame(c, password));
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
