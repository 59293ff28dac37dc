#include "chat/chat_layout.h"

#include <algorithm>

namespace chat {

// The icons stand beside the right end of the stake strip, which keeps its design place and width
// in the small layout too: at a scaled x the strip would cover them.
void PlaceChatIcons(ChatControls& chat, ui::LayoutScale s, resources::PictureState& pictures) {
  chat.imgword1.Move(638, s(662));
  chat.imgword1.Tag = QStringLiteral("0");
  resources::LoadResPicture(pictures, 992, "GIF", chat.imgword1);
  chat.imgword2.Move(663, s(662));
  chat.imgword2.Tag = QStringLiteral("0");
  resources::LoadResPicture(pictures, 996, "GIF", chat.imgword2);
}

void BringChatIconsToFront(ChatControls& chat) {
  chat.imgword1.ZOrder(0);
  chat.imgword2.ZOrder(0);
}

// In the large layout the ticker and the chat history opener keep their design places unscaled. A
// line is never lower than its font needs, so descenders are not cut.
void PlaceTickerAndChatLine(ChatControls& chat, ui::LayoutScale s) {
  forms::ListBox& upper = chat.Sysmsg[0];
  forms::ListBox& lower = chat.Sysmsg[1];
  const double designHeight = s.Small() ? (26 * s.factor + 4) / 2 : 26.0f / 2;
  upper.Height = std::max(designHeight, upper.LineHeight());
  lower.Height = upper.Height.value();
  if (s.Small()) {
    upper.Top = 696 * s.factor - 2;
    chat.Lbchat.Move(s(594), s(695), s(25), s(33));
  } else {
    upper.Top = 696;
    chat.Lbchat.Move(594, 695, 25, 33);
  }
  lower.Top = ui::TopOf(upper) + ui::HeightOf(upper);
  upper.Width = s(281);
  upper.Left = s(312);
  lower.Width = upper.Width.value();
  lower.Left = upper.Left.value();
  upper.Visible = true;
  lower.Visible = true;
  chat.Chat.Visible = true;
  chat.Chat.Move(s(312), s(732), s(250), s(33));
}

}  // namespace chat
