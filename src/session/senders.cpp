/*
 * Completes outgoing commands and hands them to QueueFrame, from which SendStep later takes them.
 * SendCommand works on the caller's own frame, SendCommandRecord on one it builds, and both fill
 * chat lines through FillChatLine, which uses up chatText.
 */
#include "session/senders.h"

#include <optional>
#include <string>

#include "platform/text/gbk_codec.h"
#include "session/send_queue.h"

namespace session {
namespace {

// Counted in QString characters before encoding, so 100 Chinese characters become 200 GBK bytes.
// Of 120 characters the last 20 are lost, since chatText is cleared whole.
constexpr qsizetype kChatTextLimit = 100;

// Writes the pending chat text, and the own login name when withName, and consumes chatText. False
// when there is no text to send.
bool FillChatLine(SessionData& d, protocol::CommandFrame& frame, std::optional<std::string_view> name,
                  protocol::ChatNameField nameField) {
  if (d.chatText.isEmpty()) return false;
  const std::string text = platform::text::EncodeGbk(d.chatText.left(kChatTextLimit).toStdString());
  protocol::WriteChatLine(frame, text, name, nameField);
  d.chatText.clear();
  return true;
}

// The view is not a copy; the name's bytes must live until the chat line is written.
std::optional<std::string_view> NameIf(bool withName, std::string_view ownName) {
  if (withName) return ownName;
  return std::nullopt;
}

}  // namespace

void SendCommand(SessionData& d, protocol::CommandFrame& frame, const TableFields& table) {
  const protocol::CommandCode code = frame.commandCode();
  // A plug-in chat frame skips this, so chatText stays for the next typed line.
  if (code == protocol::CommandCode::Chat && !protocol::IsPluginChatFrame(frame)) {
    if (!FillChatLine(d, frame, NameIf(protocol::ChatLineCarriesName(frame), table.ownName),
                      protocol::ChatNameField::CallerFrame))
      return;
  }
  if (code == protocol::CommandCode::PlayOrPass) frame.setOptcheck(table.optcheck);
  QueueFrame(d, frame);
}

void SendCommandRecord(SessionData& d, const protocol::CommandRecord& record, std::string_view ownName) {
  protocol::CommandFrame frame = protocol::MakeRecordFrame(record);
  if (frame.commandCode() == protocol::CommandCode::Chat &&
      !FillChatLine(d, frame, NameIf(protocol::RecordChatLineCarriesName(record), ownName),
                    protocol::ChatNameField::RecordFrame))
    return;
  QueueFrame(d, frame);
}

void SendMatchCmd(SessionData& d, protocol::CommandFrame& frame) {
  QueueFrame(d, frame);
}

}  // namespace session
