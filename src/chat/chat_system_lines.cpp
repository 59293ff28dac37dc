/*
 * Lets code that knows just the ui::SystemLines interface write to the chat's ticker and history.
 * Most calls pass straight to the chat functions of the same name; the row calls work on the
 * ticker lists themselves.
 */
#include "chat/chat_system_lines.h"

#include "client/client.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/notices.h"
#include "chat/system_ticker.h"

namespace chat {

void ChatSystemLines::ShowSysMsg(QString& text) {
  // The chat:: qualifier is needed: the bare name would find this member instead.
  chat::ShowSysMsg(c_, text);
}

void ChatSystemLines::ShowNoticeLines(QString& text) {
  chat::ShowNoticeLines(c_, text);
}

void ChatSystemLines::AddHistoryLines(const QString& text) {
  chat::AddHistoryLines(c_, text);
}

void ChatSystemLines::AddTickerLine(const QString& line) {
  chat::AddTickerLine(c_.chat().controls(), line);
}

void ChatSystemLines::SetTickerRow(int row, const QString& line) {
  forms::ListBox& list = c_.chat().controls().Sysmsg[row];
  // Clearing first leaves the new line as the row's sole entry.
  list.Clear();
  list.AddItem(line);
}

void ChatSystemLines::ClearTickerRow(int row) {
  c_.chat().controls().Sysmsg[row].Clear();
}

}  // namespace chat
