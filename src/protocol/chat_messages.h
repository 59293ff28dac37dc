#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/command_frame.h"

// The client's chat line (command 19) and the small record most client commands are built from.
namespace protocol {

// The argument of SendCommandRecord: the command, frame bytes 5, 6 and 7, and four 16-bit values for
// frame bytes 8..15, most significant byte first.
struct CommandRecord {
  std::int16_t command = 0;
  std::array<std::uint8_t, 3> bytes{};
  std::array<std::int16_t, 4> values{};
};
CommandFrame MakeRecordFrame(const CommandRecord& record);

// A chat line from the server (command 19 that is no plug-in frame).
inline constexpr std::uint8_t kChatTypedLine = 0;     // ChatMessage::kind
inline constexpr std::uint8_t kChatVoicedPhrase = 1;  // ChatMessage::kind
inline constexpr std::uint8_t kChatPlainPhrase = 2;   // ChatMessage::kind
inline constexpr std::uint8_t kChatEmoticon = 3;      // ChatMessage::kind
struct ChatMessage {
  std::uint8_t seatBit = 0;        // byte 6 as sent
  std::uint8_t kind = 0;           // 0 typed, 1 voiced phrase, 2 plain phrase, 3 emoticon
  std::uint8_t privateTarget = 0;  // the target's seat bit, 0 for everybody
  std::uint8_t number = 0;         // phrase position or emoticon id
  std::string senderLoginName{};   // empty when the sender wrote none at 217
  std::string textGbk{};
  std::uint8_t phraseLetter = 0;  // byte 13: the voiced phrase's letter
};
ChatMessage ReadChatMessage(const CommandFrame& frame);
CommandFrame MakeChatMessageFrame(const ChatMessage& line);

// The client's chat writers, before the sender adds text and name. Each comes from the own seat
// bit and goes to everybody when the target is 0. A phrase carries its 1-based place in its list;
// a plain phrase carries the letter "a" in byte 13, a voiced one leaves it 0.
CommandFrame MakeTypedLineFrame(std::uint8_t ownSeatBit, std::uint8_t target);
CommandFrame MakePhraseFrame(std::uint8_t kind, std::uint8_t ownSeatBit, std::uint8_t target,
                             std::uint8_t position);
// An emoticon goes out as a record: kind 3, the target, 0 and the emoticon's id.
CommandRecord MakeEmoticonRecord(std::uint8_t ownSeatBit, std::uint8_t target, std::int16_t id);

// A command 19 whose ChatSubCode marks a props plug-in frame rather than a chat line.
bool IsPluginChatFrame(const CommandFrame& frame);
// Whether a chat line carries the sender's name: kinds 1..4 when the caller built the frame,
// kinds 1..3 when it was built from a record.
bool ChatLineCarriesName(const CommandFrame& frame);
bool RecordChatLineCarriesName(const CommandRecord& record);

// Writes a chat line's GBK text, and the sender's GBK name when given, zeroing every byte after
// them up to the end of the frame. The name lies at 219 in a caller's frame and at 217 in a
// record's.
enum class ChatNameField { CallerFrame, RecordFrame };
void WriteChatLine(CommandFrame& frame, std::string_view gbkText, std::optional<std::string_view> gbkName,
                   ChatNameField nameField);

}  // namespace protocol
