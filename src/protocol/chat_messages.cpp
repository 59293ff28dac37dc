/*
 * Converts chat lines and small command records to and from fixed byte positions in a
 * CommandFrame. ReadChatMessage and MakeChatMessageFrame use the same positions, and the
 * typed-line and phrase makers go through that one writer. WriteChatLine adds text and name to a
 * frame that already exists.
 */
#include "protocol/chat_messages.h"

namespace protocol {
namespace {

constexpr std::size_t kRecordBytesAt = 5;
constexpr std::size_t kRecordValuesAt = 8;
constexpr std::size_t kChatKindAt = 9;
constexpr std::size_t kChatTextAt = 16;
constexpr std::size_t kCallerNameAt = 219;
constexpr std::size_t kRecordNameAt = 217;
constexpr std::uint32_t kPluginSubCodes[] = {260, 272};
constexpr std::size_t kPrivateTargetAt = 11;
constexpr std::size_t kNumberAt = 15;
constexpr std::size_t kPhraseLetterAt = 13;
constexpr std::size_t kLoginNameBytes = 16;
// The text field ends at 215; byte 216 is read only as the trail of a character that starts at 215.
constexpr std::size_t kChatTextBytes = 200;
constexpr std::uint8_t kPlainPhraseLetter = 'a';

}  // namespace

CommandFrame MakeRecordFrame(const CommandRecord& record) {
  CommandFrame frame;
  // A 16-bit write at offset 2 puts the low byte on byte 3, the place of the command code: command
  // 19 is written as 0, 19.
  frame.setI16be(2, record.command);
  frame.setBytes(kRecordBytesAt, record.bytes);
  for (std::size_t k = 0; k < record.values.size(); ++k) {
    // The low byte of value k lands on 9 + 2k. Values 0, 1 and 3 of an emoticon record thus reach
    // bytes 9, 11 and 15, where ReadChatMessage looks for kind, target and number.
    frame.setI16be(kRecordValuesAt + 2 * k, record.values[k]);
  }
  return frame;
}

ChatMessage ReadChatMessage(const CommandFrame& frame) {
  return {.seatBit = frame.seatBits(),
          .kind = frame.u8(kChatKindAt),
          .privateTarget = frame.u8(kPrivateTargetAt),
          .number = frame.u8(kNumberAt),
          .senderLoginName = frame.gbkText(kRecordNameAt, kLoginNameBytes),
          .textGbk = frame.gbkText(kChatTextAt, kChatTextBytes, CutCharacter::TakeTrailAfterField),
          .phraseLetter = frame.u8(kPhraseLetterAt)};
}

CommandFrame MakeChatMessageFrame(const ChatMessage& line) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::Chat);
  frame.setSeatBits(line.seatBit);
  frame.setU8(kChatKindAt, line.kind);
  frame.setU8(kPrivateTargetAt, line.privateTarget);
  frame.setU8(kNumberAt, line.number);
  frame.setU8(kPhraseLetterAt, line.phraseLetter);
  // The field has 217 - 16 = 201 bytes, so a character that starts at 215 keeps its trail at 216,
  // just before the name.
  frame.setGbkText(kChatTextAt, kRecordNameAt - kChatTextAt, line.textGbk);
  frame.setGbkText(kRecordNameAt, kLoginNameBytes, line.senderLoginName);
  return frame;
}

CommandFrame MakeTypedLineFrame(std::uint8_t ownSeatBit, std::uint8_t target) {
  return MakeChatMessageFrame({.seatBit = ownSeatBit, .kind = kChatTypedLine, .privateTarget = target});
}

CommandFrame MakePhraseFrame(std::uint8_t kind, std::uint8_t ownSeatBit, std::uint8_t target,
                             std::uint8_t position) {
  return MakeChatMessageFrame({.seatBit = ownSeatBit,
                               .kind = kind,
                               .privateTarget = target,
                               .number = position,
                               .phraseLetter = kind == kChatPlainPhrase ? kPlainPhraseLetter : std::uint8_t{0}});
}

CommandRecord MakeEmoticonRecord(std::uint8_t ownSeatBit, std::uint8_t target, std::int16_t id) {
  // The three bytes fill frame bytes 5 to 7, which puts the seat bit on byte 6.
  return {.command = static_cast<std::int16_t>(CommandCode::Chat),
          .bytes = {0, ownSeatBit, 0},
          .values = {kChatEmoticon, target, 0, id}};
}

bool IsPluginChatFrame(const CommandFrame& frame) {
  // The command code is not tested, so the answer has a meaning only for a frame already known to
  // be command 19.
  const std::uint32_t sub = frame.chatSubCode();
  return sub == kPluginSubCodes[0] || sub == kPluginSubCodes[1];
}

bool ChatLineCarriesName(const CommandFrame& frame) {
  const std::uint8_t kind = frame.u8(kChatKindAt);
  // A typed line has kind 0 and therefore gives false.
  return kind >= 1 && kind <= 4;
}

bool RecordChatLineCarriesName(const CommandRecord& record) {
  // The kind is the record's first value, which MakeRecordFrame writes to bytes 8 and 9.
  const std::int16_t kind = record.values[0];
  return kind >= 1 && kind <= 3;
}

void WriteChatLine(CommandFrame& frame, std::string_view gbkText, std::optional<std::string_view> gbkName,
                   ChatNameField nameField) {
  // The text must come first: its zero fill runs to the end of the frame and would wipe out a name
  // written before it. The name then overwrites whatever text reaches its place, leaving 203 bytes
  // of text before a caller's name and 201 before a record's.
  frame.setGbkText(kChatTextAt, kFrameSize - kChatTextAt, gbkText);
  if (!gbkName) return;
  const std::size_t nameAt = nameField == ChatNameField::CallerFrame ? kCallerNameAt : kRecordNameAt;
  frame.setGbkText(nameAt, kFrameSize - nameAt, *gbkName);
}

}  // namespace protocol
