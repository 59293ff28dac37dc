/*
 * Checks the session frames, meaning the token, keep-alive, leave, hand-start number and plug-in
 * kind, and then the chat frames and the records they can be built from. Several messages share a
 * command code, so many tests vary a second byte and check which message the predicates see. Some
 * numbers here are most significant byte first, unlike the session number at byte 268.
 */
#include "protocol/session_messages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "protocol/chat_messages.h"

namespace protocol {
namespace {

// The two default token bytes differ from each other and from zero, so a swapped or unread token
// is noticed.
CommandFrame Frame(int code, SessionToken token = {0x5A, 0xA5}) {
  CommandFrame frame;
  frame.setU8(3, static_cast<std::uint8_t>(code));
  frame.setToken(token);
  return frame;
}

// Runs through all 256 values of the command byte, so both edges of the range 71 to 99 are
// covered: 70 and 100 still carry a token.
TEST(SessionMessages, OnlyFramesOfTheTableCarryTheToken) {
  for (int code = 0; code < 256; ++code) {
    const bool carries = code != 19 && code != 29 && !(code >= 71 && code <= 99);
    const std::optional<SessionToken> token = ReadCarriedToken(Frame(code));
    EXPECT_EQ(token.has_value(), carries) << code;
    if (token) {
      EXPECT_EQ(*token, (SessionToken{0x5A, 0xA5})) << code;
    }
  }
}

TEST(SessionMessages, KeepAliveAndLeaveNameTheOwnSeat) {
  CommandFrame keepAlive;
  keepAlive.setU8(3, 24);
  keepAlive.setU8(6, 4);
  EXPECT_EQ(MakeKeepAliveFrame(4), keepAlive);

  CommandFrame leave = Frame(16, {1, 2});
  leave.setU8(6, 4);
  EXPECT_EQ(MakeLeaveFrame(4, {1, 2}), leave);
  EXPECT_TRUE(IsLeaveFrame(leave));

  // The leave frame with one byte changed, so byte 15 alone makes the difference.
  CommandFrame ready = leave;
  ready.setU8(15, 1);
  EXPECT_FALSE(IsLeaveFrame(ready)) << "byte 15 = 1 is the ready answer";
  EXPECT_FALSE(IsLeaveFrame(Frame(24)));
}

TEST(SessionMessages, ReadsTheHandStartNumberAndThePluginKind) {
  CommandFrame start = Frame(1);
  start.setU32le(268, 0xA1B2C3D4);
  EXPECT_EQ(ReadHandStart(start).sessionNumber, 0xA1B2C3D4u);

  CommandFrame prop = Frame(45);
  // 129 * 8 + 7 = 1039, and 1039 / 8 gives 129 again with the low three bits dropped.
  prop.setU16be(8, 129 * 8 + 7);
  EXPECT_EQ(ReadPropMessageKind(prop), 129) << "the kind counts in eighths";
}

TEST(ChatMessages, WritesTextAndNameIntoTheirFields) {
  struct Case {
    const char* name;
    ChatNameField field;
    std::size_t nameAt;
  };
  const Case kCases[] = {{"a caller's frame", ChatNameField::CallerFrame, 219},
                         {"a record's frame", ChatNameField::RecordFrame, 217}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    CommandFrame frame;
    // Byte 200 is behind the two letters of the text but before either name field, so it shows
    // whether old text is wiped.
    frame.setU8(200, 0xEE);
    WriteChatLine(frame, "hi", "ab", k.field);
    EXPECT_EQ(frame.gbkText(16, 100), "hi");
    EXPECT_EQ(frame.u8(200), 0) << "the rest of the text field is cleared";
    EXPECT_EQ(frame.gbkText(k.nameAt, 16), "ab");
  }
  CommandFrame nameless;
  WriteChatLine(nameless, "hi", std::nullopt, ChatNameField::CallerFrame);
  EXPECT_EQ(nameless.gbkText(219, 16), "");
}

TEST(ChatMessages, KindAndSubCodeDecideWhatACommand19Is) {
  for (int kind = 0; kind < 8; ++kind) {
    CommandFrame frame = Frame(19);
    frame.setU8(9, static_cast<std::uint8_t>(kind));
    EXPECT_EQ(ChatLineCarriesName(frame), kind >= 1 && kind <= 4) << kind;
    // The kind is the first 16-bit value of the record, whose low byte lands in byte 9, where the
    // frame version above has it. Kind 4 is where the two rules part: a frame's line carries a
    // name, a record's does not.
    CommandRecord record{.command = 19, .values = {static_cast<std::int16_t>(kind), 0, 0, 0}};
    EXPECT_EQ(RecordChatLineCarriesName(record), kind >= 1 && kind <= 3) << kind;
  }
  // 259 and 273 are direct neighbours of the two accepted codes, so a range test in place of the
  // two values would be caught.
  for (std::uint32_t sub : {0u, 259u, 260u, 272u, 273u}) {
    CommandFrame frame = Frame(19);
    frame.setU32be(236, sub);
    EXPECT_EQ(IsPluginChatFrame(frame), sub == 260 || sub == 272) << sub;
  }
}

TEST(ChatMessages, ARecordFillsBytesFiveToFifteen) {
  const CommandFrame frame =
      MakeRecordFrame({.command = 16, .bytes = {1, 2, 3}, .values = {0, -1, 0x0102, 300}});
  EXPECT_EQ(frame.u8(3), 16);
  EXPECT_EQ(frame.u8(5), 1);
  EXPECT_EQ(frame.u8(7), 3);
  EXPECT_EQ(frame.i16be(10), -1);
  EXPECT_EQ(frame.u16be(12), 0x0102);
  EXPECT_EQ(frame.u16be(14), 300);
}

}  // namespace
}  // namespace protocol
