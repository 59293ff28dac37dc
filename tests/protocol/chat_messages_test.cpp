/*
 * Checks how chat frames, command 19, are recognised, read and built. Frames come either from
 * bytes laid at fixed offsets or from the writers, and are then read back through ReadChatMessage,
 * by raw offset, or by comparing whole frames. The raw offsets pin the layout itself, which a
 * round trip alone would not do.
 */
#include "protocol/chat_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace protocol {
namespace {

// The four bytes at 236 count as one code: 01 00 01 10 and 80 00 01 10 end like a plug-in code but
// stay chat because of their first byte.
TEST(ChatMessage, OnlyTheTwoPluginSubCodesLeaveTheChat) {
  struct Case {
    std::vector<std::uint8_t> subCode;
    bool plugin;
  };
  const Case kCases[] = {{{0, 0, 1, 0x10}, true},
                         {{0, 0, 1, 0x04}, true},
                         {{0, 0, 1, 0x11}, false},
                         {{1, 0, 1, 0x10}, false},
                         {{0x80, 0, 1, 0x10}, false},
                         {{0, 0, 0, 0}, false}};
  for (const Case& k : kCases) {
    CommandFrame frame;
    frame.setU8(3, 19);
    frame.setBytes(236, k.subCode);
    EXPECT_EQ(IsPluginChatFrame(frame), k.plugin) << int(k.subCode[0]) << " " << int(k.subCode[3]);
  }
}

TEST(ChatMessage, ReadsTheSenderFromTheRecordNameField) {
  // An emoticon as a record builds it: its sender's login name from 217.
  CommandRecord record{.command = 19, .bytes = {0, 4, 0}, .values = {kChatEmoticon, 2, 0, 7}};
  CommandFrame frame = MakeRecordFrame(record);
  WriteChatLine(frame, "", std::string_view("robot3"), ChatNameField::RecordFrame);
  const ChatMessage emoticon = ReadChatMessage(frame);
  EXPECT_EQ(emoticon.seatBit, 4);
  EXPECT_EQ(emoticon.kind, kChatEmoticon);
  EXPECT_EQ(emoticon.privateTarget, 2);
  EXPECT_EQ(emoticon.number, 7);
  EXPECT_EQ(emoticon.senderLoginName, "robot3");
  EXPECT_EQ(emoticon.textGbk, "");
  EXPECT_EQ(MakeChatMessageFrame(emoticon), frame);

  // A line finished by the caller's sender has its name at 219, where the reader does not look.
  CommandFrame typed;
  // Byte 9 is the low half of the big-endian kind at 8, so the kind is 1.
  typed.setU8(9, 1);
  WriteChatLine(typed, "hello", std::string_view("robot3"), ChatNameField::CallerFrame);
  EXPECT_EQ(ReadChatMessage(typed).senderLoginName, "");
  EXPECT_EQ(ReadChatMessage(typed).textGbk, "hello");
}

TEST(ChatMessage, EachWriterSetsItsKindTargetLetterAndNumber) {
  struct Case {
    const char* name;
    CommandFrame frame;
    std::uint8_t kind, letter, number;
  };
  // Seat bit 4 and target 8 differ, so swapped arguments would show. Only the plain phrase carries
  // a letter.
  const Case kCases[] = {
      {"typed line", MakeTypedLineFrame(4, 8), kChatTypedLine, 0, 0},
      {"voiced phrase", MakePhraseFrame(kChatVoicedPhrase, 4, 8, 3), kChatVoicedPhrase, 0, 3},
      {"plain phrase", MakePhraseFrame(kChatPlainPhrase, 4, 8, 3), kChatPlainPhrase, 'a', 3},
      {"emoticon", MakeRecordFrame(MakeEmoticonRecord(4, 8, 18)), kChatEmoticon, 0, 18},
  };
  for (const Case& k : kCases) {
    const CommandFrame& f = k.frame;
    EXPECT_EQ(f.u16be(2), 19) << k.name;
    EXPECT_EQ(f.u8(6), 4) << k.name;
    EXPECT_EQ(f.u16be(8), k.kind) << k.name;
    EXPECT_EQ(f.u16be(10), 8) << k.name;
    EXPECT_EQ(f.u16be(12), k.letter) << k.name;
    EXPECT_EQ(f.u16be(14), k.number) << k.name;
    for (std::size_t at : {0, 1, 4, 5, 7}) EXPECT_EQ(f.u8(at), 0) << k.name << " byte " << at;
  }
}

// The text ends at 215; byte 216 belongs to it only as the trail of a double-byte character at 215.
TEST(ChatMessage, TheTextTakesByte216OnlyAsATrailByte) {
  struct Case {
    const char* name;
    std::uint8_t at215;
    std::string text;
  };
  // Bytes 16 to 215 hold 200 single-byte characters. With 0xC4 at 215 the text is 199 letters plus
  // a two-byte character, 201 bytes in all.
  const Case kCases[] = {{"single-byte at 215", 'a', std::string(200, 'a')},
                         {"lead byte at 215", 0xC4, std::string(199, 'a') + "\xC4Z"}};
  for (const Case& k : kCases) {
    CommandFrame frame = MakeChatMessageFrame({.seatBit = 2});
    for (std::size_t i = 16; i <= 214; ++i) frame.setU8(i, 'a');
    frame.setU8(215, k.at215);
    // Byte 216 is non-zero in both cases, so only the byte at 215 decides whether it joins the
    // text.
    frame.setU8(216, 'Z');
    EXPECT_EQ(ReadChatMessage(frame).textGbk, k.text) << k.name;
  }
}

}  // namespace
}  // namespace protocol
