/*
 * Advances the chat button's blink and ends the seat emoticon animations, working from counters in
 * ChatState that other chat code sets. The functions taking a ChatState decide what is due; the
 * two taking the Client apply that to the button picture and the seat players.
 */
#include "chat/chat_tick_steps.h"

#include "client/client.h"
#include "chat/chat.h"
#include "chat/emoticon_players.h"
#include "resources/picture_loader.h"
#include "table/player/play_controls.h"
#include "table/table.h"

namespace chat {
namespace {

constexpr int kChatButtonPicture = 2;
constexpr int kChatButtonLitPicture = 3;
constexpr std::int32_t kEmoticonTicks = 60;

}  // namespace

bool BlinkLit(ChatState& s) {
  if (s.chatBlinkLeft <= 0) {
    s.chatBlinkOn = false;
    return false;
  }
  // From 2 the step is lit and leaves 1; from 1 it is normal and leaves 0; the next call ends the
  // blink.
  const bool lit = s.chatBlinkLeft % 2 == 0;
  --s.chatBlinkLeft;
  return lit;
}

bool EmoticonAnimationsEnd(ChatState& s) {
  const bool end = s.DBQS_flag && s.DBQS_Num >= kEmoticonTicks;
  if (end) s.DBQS_flag = false;
  // Ticks are counted with no animation showing too, so the wrap keeps the number bounded.
  // SeatEmoticonStarted sets it to 0, so a new animation does not inherit a partly run count.
  if (s.DBQS_Num >= kEmoticonTicks) s.DBQS_Num = 0;
  return end;
}

void CountEmoticonTick(ChatState& s) {
  ++s.DBQS_Num;
}

void ChatBlinkStep(Client& c) {
  ChatState& s = c.chat().state;
  const bool lit = BlinkLit(s);
  if (!s.chatBlinkOn) c.chat().state.blinkTicks = 0;
  const int picture = lit ? kChatButtonLitPicture : kChatButtonPicture;
  resources::LoadResPicture(c.pictures, resources::PictureId(c.pictures.TableButtonPics[picture]), "GIF",
                            c.table().play().AnNiu[1]);
}

void EmoticonStep(Client& c) {
  if (!EmoticonAnimationsEnd(c.chat().state)) return;
  for (auto& player : c.chat().emoticons().ucAni_BBQS) player->AnimatedGIF = QByteArray();
}

}  // namespace chat
