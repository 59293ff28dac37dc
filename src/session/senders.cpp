#include "session/senders.h"

#include "app/client.h"
#include "platform/text/gbk_codec.h"

namespace session {
namespace {

constexpr std::size_t kChatTextAt = 16;
constexpr std::size_t kCommandNameAt = 219;
constexpr std::size_t kRecordNameAt = 217;
constexpr qsizetype kChatTextLimit = 100;
constexpr std::uint32_t kPluginSubCodes[] = {260, 272};

bool IsPluginFrame(const protocol::CommandFrame& frame) {
  const std::uint32_t sub = frame.chatSubCode();
  return sub == kPluginSubCodes[0] || sub == kPluginSubCodes[1];
}

// Writes the pending chat text, and the own login name at nameAt when withName, zeroing every byte
// after them; consumes chatText. False when there is no text to send.
bool FillChatLine(Client& c, protocol::CommandFrame& frame, bool withName, std::size_t nameAt) {
  if (c.data.chatText.isEmpty()) return false;
  const QString text = c.data.chatText.left(kChatTextLimit);
  frame.setGbkText(kChatTextAt, protocol::kFrameSize - kChatTextAt,
                   platform::text::EncodeGbk(text.toStdString()));
  if (withName) frame.setGbkText(nameAt, protocol::kFrameSize - nameAt, c.table.Seats[0].name);
  c.data.chatText.clear();
  return true;
}

void Queue(Client& c, protocol::CommandFrame& frame) {
  frame.setSessionToken(c.data.SessionToken);
  if (!c.data.SendRing.Append(frame.data())) {
    ++c.data.sendRefused;
    return;
  }
  c.data.sendPending = true;
  c.data.sendTicks = 0;
}

}  // namespace

void SendCommand(Client& c, protocol::CommandFrame& frame) {
  const protocol::CommandCode code = frame.commandCode();
  if (code == protocol::CommandCode::Chat && !IsPluginFrame(frame)) {
    const std::uint8_t kind = frame.u8(9);
    if (!FillChatLine(c, frame, kind >= 1 && kind <= 4, kCommandNameAt)) return;
  }
  if (code == protocol::CommandCode::PlayOrPass) frame.setOptcheck(c.table.optcheck);
  Queue(c, frame);
}

void SendCommandRecord(Client& c, const CommandRecord& record) {
  protocol::CommandFrame frame;
  frame.setI16be(2, record.command);
  frame.setBytes(5, record.bytes);
  for (std::size_t k = 0; k < record.values.size(); ++k) frame.setI16be(8 + 2 * k, record.values[k]);
  if (frame.commandCode() == protocol::CommandCode::Chat) {
    const std::int16_t kind = record.values[0];
    if (!FillChatLine(c, frame, kind >= 1 && kind <= 3, kRecordNameAt)) return;
  }
  Queue(c, frame);
}

void SendMatchCmd(Client& c, protocol::CommandFrame& frame) {
  Queue(c, frame);
}

void ResetNetRings(Client& c) {
  c.data.SendRing.Reset();
  c.data.RecvRing.Reset();
}

}  // namespace session
