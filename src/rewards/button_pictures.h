#pragma once

#include "platform/forms/image.h"
#include "platform/forms/picture_target.h"

class Client;

// The pictures of the goods, exchange and membership buttons; a button's Tag is "0" while it shows
// its normal picture and "1" while hovered.
namespace rewards {

void LoadGif(Client& c, forms::PictureTarget& target, int picture);
void ShowHovered(Client& c, forms::Image& button, int hoverPicture);
void ShowNormal(Client& c, forms::Image& button, int normalPicture);

}  // namespace rewards
