// The client commands the table passes on or only takes: the chat line and the props' commands,
// which this server answers with nothing.
#include <string>

#include "protocol/chat_messages.h"
#include "server/seat_bits.h"
#include "server/table_game.h"

namespace server {

Deliveries TableGame::Nothing(int&, const protocol::CommandFrame&) {
  return {};
}

Deliveries TableGame::RelayChat(int& seat, const protocol::CommandFrame& frame) {
  const protocol::ChatMessage line = protocol::ReadChatMessage(frame);
  // The emoticon is the last kind; a plug-in frame has a format of its own.
  if (line.kind > protocol::kChatEmoticon && !protocol::IsPluginChatFrame(frame))
    return Fault("a chat kind outside 0..3");
  // The line goes out as the sender's own seat's, whatever seat the client wrote into it.
  protocol::CommandFrame relayed = frame;
  relayed.setSeatBits(SeatBit(seat));
  Deliveries out = ToHumans({relayed});
  std::string note = "chat relayed: seat " + std::to_string(seat) + " kind " + std::to_string(line.kind) +
                     " target " + std::to_string(line.privateTarget) + " number " + std::to_string(line.number) +
                     " to seats";
  for (const Delivery& delivery : out) {
    note += ' ';
    note += std::to_string(delivery.seat);
  }
  notes_.push_back(std::move(note));
  return out;
}

}  // namespace server
