/*
 * Sets up a table ready for chat and turns what the chat does into plain values to compare. Text
 * goes in through the chat box control, key presses go to its handler, and the resulting frames
 * are read back from the queue as decoded lines.
 */
#include "support/chat_scene.h"

#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "platform/text/gbk_codec.h"
#include "platform/text/gbk_text.h"
#include "protocol/chat_messages.h"
#include "table/table.h"

ChatScene::ChatScene() {
  SeatBesideHall(c, p.hallLink, "me");
  c.data.loggedIn = true;
  // The name is stored as GBK bytes, so Nickname has to decode it on the way back.
  c.table().state.Detail[0].username = platform::text::EncodeGbk("老王");
  SeatByArrivalFrames({8, 16, 1, 2});
}

std::ostream& operator<<(std::ostream& out, const ChatScene::SentLine& line) {
  return out << line.text.toStdString() << " to " << line.target << " kind " << line.kind << " number "
             << line.number;
}

std::vector<ChatScene::SentLine> ChatScene::SentLines() {
  std::vector<SentLine> lines;
  for (const protocol::CommandFrame& f : QueuedFrames()) {
    // Frames of other commands may be queued too; they are skipped.
    if (f.commandCode() != protocol::CommandCode::Chat) continue;
    const protocol::ChatMessage m = protocol::ReadChatMessage(f);
    lines.push_back({platform::text::GbkText(m.textGbk), m.privateTarget, m.kind, m.number});
  }
  return lines;
}

QString ChatScene::Nickname(int position) const {
  return platform::text::GbkText(c.table().state.Detail[position].username);
}

QString ChatScene::Box() {
  return c.chat().controls().Chat.Text;
}

void ChatScene::Type(const QString& text) {
  c.chat().controls().Chat.Text = text;
}

void ChatScene::PressKey(int KeyAscii) {
  c.chat().controls().Chat.KeyPress(KeyAscii);
}
