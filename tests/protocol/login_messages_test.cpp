/*
 * Checks the login exchange from both sides: the login frame with its name and password, its
 * change into a reconnect login and back, and the server's answers to both. MakeLoginFrame fills a
 * frame, and MakeReconnectLogin and MakeFreshLogin then change that same frame in place, so the
 * tests depend on the order of these calls. Texts travel as GBK bytes, and field limits therefore
 * count bytes and not characters.
 */
#include "protocol/login_messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/gbk_codec.h"

namespace protocol {
namespace {

using ::testing::ElementsAre;

// Widens the bytes to int, so that they compare with plain literals such as 0xD5 and a mismatch
// prints as numbers.
std::vector<int> FrameBytes(const CommandFrame& frame, std::size_t from, std::size_t count) {
  const auto bytes = frame.bytes(from, count);
  return {bytes.begin(), bytes.end()};
}

TEST(LoginFrame, HoldsCommand18TheNameAndThePasswordInTheirFields) {
  CommandFrame frame;
  ASSERT_TRUE(MakeLoginFrame(frame, "ab", "xyz"));
  EXPECT_EQ(frame.u8(3), 18);
  EXPECT_EQ(frame.u8(14), 1);
  EXPECT_EQ(frame.gbkText(16, 16), "ab");
  EXPECT_EQ(frame.gbkText(32, 228), "xyz");
  // The expected frame is set from raw bytes, which keeps the text helpers out of this side of the
  // comparison.
  CommandFrame expected;
  expected.setU8(3, 18);
  expected.setU8(14, 1);
  expected.setBytes(16, std::vector<std::uint8_t>{'a', 'b'});
  expected.setBytes(32, std::vector<std::uint8_t>{'x', 'y', 'z'});
  EXPECT_EQ(frame, expected) << "every other byte is zero";
}

// The name has bytes 16 to 31 and the password 32 to 259, with the token right behind at 260. A
// text that fills its field has no zero byte after it, so a reader must stop at the field's width.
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
    CommandFrame frame;
    // The marker lies inside the password field. A writer that cleared or filled the frame before
    // checking both lengths would destroy it.
    frame.setU8(100, 0xEE);
    EXPECT_EQ(MakeLoginFrame(frame, k.loginName, k.password), k.fits);
    if (!k.fits) {
      EXPECT_EQ(frame.u8(100), 0xEE) << "a refused frame stays as it was";
      continue;
    }
    EXPECT_EQ(frame.gbkText(16, 16), k.loginName);
    EXPECT_EQ(frame.gbkText(32, 228), k.password);
    // The 228-byte password is the close case here: its last byte is 259, next to the token.
    EXPECT_EQ(frame.token(), (SessionToken{0, 0})) << "the token bytes stay zero";
  }
  CommandFrame frame;
  ASSERT_TRUE(MakeLoginFrame(frame, platform::text::EncodeGbk("张三"), "pw"));
  // Two characters give four GBK bytes, and the fifth byte shows the zero that ends the name.
  EXPECT_THAT(FrameBytes(frame, 16, 5), ElementsAre(0xD5, 0xC5, 0xC8, 0xFD, 0));
}

TEST(LoginFrame, TurnsIntoTheReconnectLoginAndBackIntoAFreshOne) {
  CommandFrame frame;
  ASSERT_TRUE(MakeLoginFrame(frame, "ab", "xyz"));
  // Kept as a copy because the next steps change the frame in place.
  const CommandFrame fresh = frame;
  EXPECT_FALSE(IsReconnectLogin(frame));

  MakeReconnectLogin(frame, {0x12, 0x34}, 0xA1B2C3D4);
  EXPECT_TRUE(IsReconnectLogin(frame));
  EXPECT_EQ(frame.u8(3), 28);
  EXPECT_EQ(frame.token(), (SessionToken{0x12, 0x34}));
  EXPECT_THAT(FrameBytes(frame, 268, 4), ElementsAre(0xD4, 0xC3, 0xB2, 0xA1)) << "returned as it came";
  EXPECT_EQ(frame.gbkText(16, 16), "ab");

  MakeFreshLogin(frame);
  // The token is cleared by the test itself, so the comparison below does not say whether
  // MakeFreshLogin would clear it.
  frame.setToken({0, 0});
  EXPECT_EQ(frame, fresh) << "command 18 again, with no SessionNumber";
}

TEST(LoginAnswer, ReadsTheResultTheTurnLimitsAndTheWelcome) {
  struct Case {
    const char* name;
    std::uint8_t result;
    bool accepted;
    bool startFailed;
  };
  const Case kCases[] = {
      {"1 accepts", 1, true, false},
      {"2: the game could not start", 2, false, true},
      {"0: bad credentials", 0, false, false},
      {"anything else: bad credentials", 7, false, false},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    CommandFrame frame;
    frame.setU8(3, 18);
    frame.setU8(15, k.result);
    frame.setU8(9, 3);
    frame.setU8(11, 20);
    frame.setGbkText(16, 100, "hello");
    // The turn limits and the welcome are read whatever the result is, also from a refusal.
    const LoginAnswer answer = ReadLoginAnswer(frame);
    EXPECT_EQ(answer.accepted, k.accepted);
    EXPECT_EQ(answer.startFailed, k.startFailed);
    EXPECT_EQ(answer.timeoutLimit, 3);
    EXPECT_EQ(answer.turnSeconds, 20);
    EXPECT_EQ(answer.welcomeGbk, "hello");
  }
  CommandFrame full;
  // 150 bytes from byte 16 run to byte 165, well past the field's last byte at 115, and no zero
  // byte stops the reader earlier.
  full.setBytes(16, std::vector<std::uint8_t>(150, 'w'));
  EXPECT_EQ(ReadLoginAnswer(full).welcomeGbk, std::string(100, 'w')) << "the welcome stops at its field";
}

TEST(ReconnectAnswer, OnlyOneAccepts) {
  // 2 is tried because it has a meaning of its own in the answer to command 18; in command 29 it
  // is a refusal like the others.
  for (int result : {0, 1, 2, 255}) {
    CommandFrame frame;
    frame.setU8(3, 29);
    frame.setU8(15, static_cast<std::uint8_t>(result));
    EXPECT_EQ(ReadReconnectAnswer(frame).accepted, result == 1) << result;
  }
}

TEST(LoginFrame, TheServerReadsBothLoginsBack) {
  CommandFrame frame;
  ASSERT_TRUE(MakeLoginFrame(frame, "ab", "xyz"));
  LoginRequest request = ReadLoginFrame(frame);
  EXPECT_FALSE(request.reconnect);
  EXPECT_EQ(request.nameGbk, "ab");
  EXPECT_EQ(request.passwordGbk, "xyz");

  // The frame just read as a fresh login is turned into a reconnect login, so ReadLoginFrame has
  // to tell them apart by what this call changes.
  MakeReconnectLogin(frame, {0x12, 0x34}, 77);
  request = ReadLoginFrame(frame);
  EXPECT_TRUE(request.reconnect);
  EXPECT_EQ(request.token, (SessionToken{0x12, 0x34}));
  EXPECT_EQ(request.sessionNumber, 77u);
}

TEST(LoginAnswer, TheServersAnswersReadBackAsSent) {
  // One answer for each outcome: accepted, start failed, and the default one, which must read back
  // with both flags false.
  const LoginAnswer kAnswers[] = {
      {.accepted = true, .timeoutLimit = 3, .turnSeconds = 10, .welcomeGbk = "hi"},
      {.startFailed = true},
      {},
  };
  for (const LoginAnswer& answer : kAnswers) {
    const CommandFrame frame = MakeLoginAnswerFrame(answer);
    EXPECT_EQ(frame.u8(3), 18);
    const LoginAnswer read = ReadLoginAnswer(frame);
    EXPECT_EQ(read.accepted, answer.accepted);
    EXPECT_EQ(read.startFailed, answer.startFailed);
    EXPECT_EQ(read.timeoutLimit, answer.timeoutLimit);
    EXPECT_EQ(read.turnSeconds, answer.turnSeconds);
    EXPECT_EQ(read.welcomeGbk, answer.welcomeGbk);
  }
  for (bool accepted : {true, false}) {
    const CommandFrame frame = MakeReconnectAnswerFrame({accepted});
    EXPECT_EQ(frame.u8(3), 29);
    EXPECT_EQ(ReadReconnectAnswer(frame).accepted, accepted);
  }
}

}  // namespace
}  // namespace protocol
