/*
 * Handles the chat line's keys and text changes, seat clicks, and the timer that spaces out sent
 * lines. A seat click puts an address prefix before the text and records the target; Enter sends
 * the line and closes the gate until the timer reopens it. Backspace at the prefix takes two
 * events: the key press saves the text and arms a flag, and the next change removes the whole
 * prefix. ChatState carries all this between handlers.
 */
#include "chat/chat_input.h"

#include <optional>

#include "client/client.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/chat_line.h"
#include "chat/chat_send.h"
#include "chat/emoticon_picker.h"
#include "chat/quick_phrases.h"
#include "chat/talk_window.h"
#include "platform/text/gbk_text.h"
#include "protocol/chat_messages.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace chat {
namespace {

constexpr int kEnterKey = 13;
constexpr int kBackspaceKey = 8;
constexpr int kHistoryLimit = 100;
const QString kTooFast = QStringLiteral("（发送消息太快！）");

// Empties the history rather than trimming it: 100 entries stay, 101 are all removed.
void ClearLongHistory(Client& c) {
  TalkForm* talk = c.chat().Talk().IfLoaded();
  if (talk && talk->Text1.ListCount() > kHistoryLimit) talk->Text1.Clear();
}

// An Enter inside the gate: the typed text is thrown away with a word why.
void RefuseTooFast(Client& c, forms::TextBox& box) {
  if (QString(box.Text).isEmpty()) return;
  forms::ListBox& history = c.chat().Talk().Get().Text1;
  history.AddItem(kTooFast);
  box.Text = QString();
  if (history.ListCount() > 0) history.TopIndex = history.ListCount() - 1;
}

// The gate closes before composing, so a line that ComposeChatLine turns down also starts the 800
// ms wait, while its text stays in the box.
void SendTypedLine(Client& c, forms::TextBox& box) {
  ChatState& s = c.chat().state;
  s.chatMaySend = false;
  c.chat().controls().TimerChat.Enabled = true;
  const std::optional<OutgoingLine> line = ComposeChatLine(OwnNickname(c), box.Text, s.chatPrefix);
  if (!line) return;
  protocol::CommandFrame frame =
      protocol::MakeTypedLineFrame(c.table().state.Seats[0].SeatBit, TargetOf(s, *line));
  box.Text = QString();
  SendChatLine(c, frame, *line);
}

}  // namespace

void Chat_KeyPress(Client& c, int& KeyAscii) {
  if (!c.LoggedIn()) return;
  ClearLongHistory(c);
  ChatState& s = c.chat().state;
  forms::TextBox& box = c.chat().controls().Chat;
  if (KeyAscii == kEnterKey && !c.window.watchMode) {
    if (s.chatMaySend) {
      SendTypedLine(c, box);
    } else {
      RefuseTooFast(c, box);
    }
  } else if (KeyAscii == kBackspaceKey && !s.chatPrefix.isEmpty()) {
    s.chatBackspaceText = box.Text;
    // With a prefix of nine characters, a caret at 0 to 9 arms the removal; at 10 Backspace
    // deletes an ordinary character.
    if (box.SelStart <= s.chatPrefix.size()) s.chatBackspaceArmed = true;
  }
}

void Chat_Change(Client& c) {
  ChatState& s = c.chat().state;
  if (!s.chatBackspaceArmed) return;
  // Disarmed before box.Text is assigned, so a Change raised by that assignment returns at once.
  s.chatBackspaceArmed = false;
  forms::TextBox& box = c.chat().controls().Chat;
  const QString rest = s.chatBackspaceText.mid(s.chatPrefix.size());
  s.chatPrefix.clear();
  s.chatPrefixSaved.clear();
  s.chatTargetSeat = 0;
  box.Text = rest;
  box.SelStart = static_cast<int>(rest.size());
}

void Chat_KeyDown(Client& c, int KeyCode, int) {
  if (KeyCode == ui::kBossKey) c.BossKey(ui::BossKeyVersion::ChatBox);
}

void TimerChat_Timer(Client& c) {
  c.chat().controls().TimerChat.Enabled = false;
  c.chat().state.chatMaySend = true;
}

void Tou_Click(Client& c, int Index) {
  // Seat 0 is the own seat, so only the others can be addressed.
  if (!c.LoggedIn() || Index < 1 || Index >= table::kSeatCount) return;
  const QString nickname = platform::text::GbkText(c.table().state.Detail[Index].username);
  if (nickname.isEmpty()) return;
  ChatState& s = c.chat().state;
  forms::TextBox& box = c.chat().controls().Chat;
  const QString typed = box.Text;
  s.chatPrefixSaved = typed;
  s.chatTargetSeat = c.table().state.Seats[Index].SeatBit;
  // chatPrefixSaved holds the message here, not the prefix: cutting off the old prefix lets a
  // second seat click replace the addressee instead of stacking another.
  if (!typed.isEmpty() && !s.chatPrefix.isEmpty() && typed.contains(s.chatPrefix, Qt::CaseSensitive)) {
    s.chatPrefixSaved = s.chatPrefixSaved.mid(s.chatPrefix.size());
  }
  s.chatPrefix = QStringLiteral("你对") + nickname + QStringLiteral("说 ：");
  box.Text = s.chatPrefix + s.chatPrefixSaved;
  box.SelStart = static_cast<int>(QString(box.Text).size());
  box.SetFocus();
}

// Call after Chat::Attach, which creates these controls. The handlers hold c by reference, so it
// must outlive them.
void WireChatInput(Client& c) {
  ChatControls& chat = c.chat().controls();
  chat.Chat.KeyPress = [&c](int& KeyAscii) { Chat_KeyPress(c, KeyAscii); };
  chat.Chat.Change = [&c] { Chat_Change(c); };
  chat.Chat.KeyDown = [&c](int KeyCode, int Shift) { Chat_KeyDown(c, KeyCode, Shift); };
  chat.TimerChat.OnTimer = [&c] { TimerChat_Timer(c); };
  c.table().seats().Tou.Click = [&c](int Index) { Tou_Click(c, Index); };
  chat.Lbchat.Click = [&c] { Talk::Lbchat_Click(c); };
  chat.imgword1.Click = [&c] { imgword1_Click(c); };
  chat.imgword1.MouseMove = [&c](int, int, double, double) { imgword1_MouseMove(c); };
  chat.imgword2.Click = [&c] { imgword2_Click(c); };
  chat.imgword2.MouseMove = [&c](int, int, double, double) { imgword2_MouseMove(c); };
}

}  // namespace chat
