/*
 * Spreads a notice over the chat history and the ticker; a blank text passed to ShowSysMsg reaches
 * neither.
 */
#include "chat/notices.h"

#include "client/client.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/system_ticker.h"
#include "chat/talk_window.h"
#include "platform/text/gbk_codec.h"
#include "resources/list_box_lines.h"

namespace chat {
namespace {

constexpr int kHistoryColumns = 44;
constexpr int kTickerCharacters = 45;

}  // namespace

void ShowSysMsg(Client& c, QString& text) {
  if (text.trimmed().isEmpty()) return;
  ShowNoticeLines(c, text);
}

void ShowNoticeLines(Client& c, QString& text) {
  AddHistoryLines(c, text);
  // This overwrites the caller's string, so the history must take the full text first.
  text = text.left(kTickerCharacters);
  AddTickerLine(c.chat().controls(), text);
}

void AddHistoryLines(Client& c, const QString& text) {
  forms::ListBox& history = c.chat().Talk().Get().Text1;
  resources::AddWrappedLines(history, platform::text::EncodeGbk(text.toStdString()), kHistoryColumns);
  while (history.ListCount() > kHistoryLines) history.RemoveItem(0);
  // TopIndex counts from zero: with 500 lines it becomes 499.
  if (history.ListCount() > 0) history.TopIndex = history.ListCount() - 1;
}

}  // namespace chat
