#include "session/senders.h"

#include <optional>
#include <string>
#include <string_view>

#include "app/client.h"
#include "platform/text/gbk_codec.h"
#include "protocol/chat_messages.h"
#include "session/send_queue.h"

namespace session {
namespace {

constexpr qsizetype kChatTextLimit = 100;

// Writes the pending chat text, and the own login name when withName, and consumes chatText. False
// when there is no text to send.
bool FillChatLine(Client& c, protocol::CommandFrame& frame, bool withName,
                  protocol::ChatNameField nameField) {
  if (c.data.chatText.isEmpty()) return false;
  const std::string text = platform::text::EncodeGbk(c.data.chatText.left(kChatTextLimit).toStdString());
  std::optional<std::string_view> name;
  if (withName) name = c.table.Seats[0].name;
  protocol::WriteChatLine(frame, text, name, nameField);
  c.data.chatText.clear();
  return true;
}

}  // namespace

void SendCommand(Client& c, protocol::CommandFrame& frame) {
  const protocol::CommandCode code = frame.commandCode();
  if (code == protocol::CommandCode::Chat && !protocol::IsPluginChatFrame(frame)) {
    if (!FillChatLine(c, frame, protocol::ChatLineCarriesName(frame), protocol::ChatNameField::CallerFrame))
      return;
  }
  if (code == protocol::CommandCode::PlayOrPass) frame.setOptcheck(c.table.optcheck);
  QueueFrame(c.data, frame);
}

void SendCommandRecord(Client& c, const protocol::CommandRecord& record) {
  protocol::CommandFrame frame = protocol::MakeRecordFrame(record);
  if (frame.commandCode() == protocol::CommandCode::Chat &&
      !FillChatLine(c, frame, protocol::RecordChatLineCarriesName(record),
                    protocol::ChatNameField::RecordFrame))
    return;
  QueueFrame(c.data, frame);
}

void SendMatchCmd(Client& c, protocol::CommandFrame& frame) {
  QueueFrame(c.data, frame);
}

}  // namespace session
