/*
 * Swaps a button's GIF on hover and back, with the Tag remembering which picture is showing, so
 * repeated calls load nothing.
 */
#include "rewards/button_pictures.h"

#include "client/client.h"
#include "resources/picture_loader.h"

namespace rewards {

void LoadGif(Client& c, forms::PictureTarget& target, int picture) {
  resources::LoadResPicture(c.pictures, picture, "GIF", target);
}

void ShowHovered(Client& c, forms::Image& button, int hoverPicture) {
  if (button.Tag.value() == u"1") return;
  button.Tag = QStringLiteral("1");
  LoadGif(c, button, hoverPicture);
}

void ShowNormal(Client& c, forms::Image& button, int normalPicture) {
  // Any Tag other than "1" counts as normal, an unset one included.
  if (button.Tag.value() != u"1") return;
  button.Tag = QStringLiteral("0");
  LoadGif(c, button, normalPicture);
}

}  // namespace rewards
