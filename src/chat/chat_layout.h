#pragma once

#include "chat/chat_controls.h"
#include "resources/picture_loader.h"
#include "ui/layout_scale.h"

namespace chat {

// The emoticon and quick-phrase icons with their first pictures.
void PlaceChatIcons(ChatControls& chat, ui::LayoutScale s, resources::PictureState& pictures);
// The two icons over every drawn control of the surface laid out before them.
void BringChatIconsToFront(ChatControls& chat);
// The two ticker lines, the chat history opener and the chat line, shown.
void PlaceTickerAndChatLine(ChatControls& chat, ui::LayoutScale s);

}  // namespace chat
