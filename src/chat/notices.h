#pragma once

#include <QString>

class Client;

namespace chat {

// A notice: nothing for a text of blanks only; otherwise ShowNoticeLines.
void ShowSysMsg(Client& c, QString& text);
// The text goes whole, wrapped at 44 columns, into the chat history, and cut to its first 45
// characters (the caller's text too) into the two-line ticker under the table.
void ShowNoticeLines(Client& c, QString& text);
// The text, wrapped at 44 columns, at the end of the chat history, scrolled to its last line.
void AddHistoryLines(Client& c, const QString& text);

}  // namespace chat
