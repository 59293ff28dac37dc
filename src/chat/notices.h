#pragma once

#include <QString>

class Client;

namespace chat {

// The chat history keeps at most its newest this many lines, so received lines, which only a key in
// the chat box clears, cannot grow it for as long as they come.
inline constexpr int kHistoryLines = 500;

// A notice: nothing for a text of blanks only; otherwise ShowNoticeLines.
void ShowSysMsg(Client& c, QString& text);
// The text goes whole, wrapped at 44 columns, into the chat history, and cut to its first 45
// characters (the caller's text too) into the two-line ticker under the table.
void ShowNoticeLines(Client& c, QString& text);
// The text, wrapped at 44 columns, at the end of the chat history, scrolled to its last line.
void AddHistoryLines(Client& c, const QString& text);

}  // namespace chat
