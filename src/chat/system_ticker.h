#pragma once

#include <QString>

#include "chat/chat_controls.h"

namespace chat {

// Puts a line into the two-line system ticker, which keeps one line in each list: the first empty
// list takes it; when both hold a line, the lower one moves up and the new line takes its place.
// The line goes in whole; nothing is written to the chat history.
void AddTickerLine(ChatControls& chat, const QString& line);

}  // namespace chat
