#include "protocol/chat_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace protocol {
namespace {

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
  typed.setU8(9, 1);
  WriteChatLine(typed, "hello", std::string_view("robot3"), ChatNameField::CallerFrame);
  EXPECT_EQ(ReadChatMessage(typed).senderLoginName, "");
  EXPECT_EQ(ReadChatMessage(typed).textGbk, "hello");
}

}  // namespace
}  // namespace protocol
