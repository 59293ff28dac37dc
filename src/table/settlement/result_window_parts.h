#pragma once

#include <string_view>

#include "platform/forms/color.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

class Client;

namespace table {

// What the Score and Hero windows share: a seat's head (avatar over name) and the close button.

// The colours of the names: yellow, blue for a seat the settlement marked.
inline constexpr forms::Color kNameColor = 0x00FFFF;
inline constexpr forms::Color kMarkedNameColor = 0xFF0000;

// The avatar centred over the name in a column of the given width; the name reads "玩家" and the
// position until a player is named.
void PlaceSeatHead(forms::Image& avatar, forms::Label& name, double left, double width, double top,
                   int position);

// The avatar of the number 0..19 written as text; any other text loads no picture.
void ShowAvatar(Client& c, forms::Image& avatar, std::string_view picIndex);

// The close button's pictures follow the pointer, each loaded once per change: Tag "0" normal,
// "1" hovered.
void ShowNormalClose(Client& c, forms::Image& button);
void HoverCloseButton(Client& c, forms::Image& button);
void RestoreCloseButton(Client& c, forms::Image& button);

}  // namespace table
