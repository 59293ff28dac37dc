#pragma once

#include <QString>

#include "protocol/chat_messages.h"

class Client;

namespace chat {

// A received line of the own seat (or any line before the own seat is known): into the history and
// the ticker as it stands.
void ShowOwnLine(Client& c, const protocol::ChatMessage& line);
// A received line of the seat at screen position 1..4: its voice for a voiced phrase, "你" for the
// own nickname in a private line to this client, filtered, into the history and the ticker.
void ShowOtherLine(Client& c, int position, const protocol::ChatMessage& line);
// An emoticon of the seat at position 1..4, played beside it; false for an id outside 1..18, which
// shows nothing.
bool ShowOtherEmoticon(Client& c, int position, const protocol::ChatMessage& line);
// The text with every filter word taken out, one pass per word in the list's order.
QString FilterChatText(QString text);

}  // namespace chat
