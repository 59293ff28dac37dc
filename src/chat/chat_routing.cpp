/*
 * Divides incoming chat frames between the props plug-in and the chat display, then sorts chat
 * lines by the sender's seat as seen from the own one. Own lines, other seats' emoticons and other
 * seats' text each take their own path into the display functions. The blink and animation
 * counters set here in ChatState are used up later by the main-loop steps.
 */
#include "chat/chat_routing.h"

#include "client/client.h"
#include "chat/chat.h"
#include "chat/chat_receive.h"
#include "props/props.h"
#include "protocol/chat_messages.h"
#include "table/handlers/seat_positions.h"
#include "table/table.h"

namespace chat {
namespace {

// BlinkLit lights the button on even counts, so 8 steps give four lit and four normal pictures.
constexpr int kBlinkSteps = 8;

// The sender's seat bit: the seat of the login name the frame carries, else byte 6 as sent.
std::uint8_t SenderSeatBit(const Client& c, const protocol::ChatMessage& line) {
  if (line.senderLoginName.empty()) return line.seatBit;
  for (const table::SeatRecord& seat : c.table().state.Seats) {
    if (seat.name == line.senderLoginName) return seat.SeatBit;
  }
  return line.seatBit;
}

}  // namespace

void RouteChatFrame(Client& c, const protocol::CommandFrame& frame) {
  if (!protocol::IsPluginChatFrame(frame)) {
    HandleChatMessage(c, protocol::ReadChatMessage(frame));
    return;
  }
  c.propsPlugin().Rec_MSG(frame);
}

void HandleChatMessage(Client& c, const protocol::ChatMessage& line) {
  const std::uint8_t ownSeatBit = c.table().state.Seats[0].SeatBit;
  const int position = table::SeatPosition(SenderSeatBit(c, line), ownSeatBit);
  // Without an own seat bit no relative position can be trusted, so the line takes the own-line
  // path.
  if (ownSeatBit == 0 || position == 0) {
    ShowOwnLine(c, line);
    return;
  }
  ChatState& s = c.chat().state;
  if (line.kind == protocol::kChatEmoticon) {
    // An id that shows nothing leaves the counters untouched.
    if (!ShowOtherEmoticon(c, position, line)) return;
    SeatEmoticonStarted(s);
    s.chatBlinkLeft = kBlinkSteps;
    return;
  }
  ShowOtherLine(c, position, line);
  s.chatBlinkLeft = kBlinkSteps;
  s.chatBlinkOn = true;
  c.chat().state.blinkTicks = 0;
}

}  // namespace chat
