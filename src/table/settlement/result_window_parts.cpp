/*
 * Holds what the result windows share: the layout of a seat's head and name, the avatar loading
 * and the close button's two pictures. The button's Tag records which picture it has, so mouse
 * moves load one only on a change.
 */
#include "table/settlement/result_window_parts.h"

#include <charconv>

#include "client/client.h"
#include "resources/picture_loader.h"

namespace table {
namespace {

constexpr int kClosePicture = 1119;
constexpr int kCloseHoverPicture = 1120;
constexpr double kAvatarWidth = 48;
constexpr double kAvatarHeight = 51;
constexpr double kNameHeight = 18;

}  // namespace

void PlaceSeatHead(forms::Image& avatar, forms::Label& name, double left, double width, double top,
                   int position) {
  avatar.Stretch = true;
  // Centres the avatar in its column: with left 88 and width 120 it starts at 88 + (120 - 48) / 2
  // = 124.
  avatar.Move(left + (width - kAvatarWidth) / 2, top, kAvatarWidth, kAvatarHeight);
  name.Move(left, top + kAvatarHeight + 3, width, kNameHeight);
  name.label()->setAlignment(Qt::AlignCenter);
  name.ForeColor = kNameColor;
  name.Caption = QStringLiteral("玩家%1").arg(position);
}

void ShowAvatar(Client& c, forms::Image& avatar, std::string_view picIndex) {
  const auto& avatars = c.pictures.AvatarPics;
  int index = -1;
  const auto [end, error] = std::from_chars(picIndex.data(), picIndex.data() + picIndex.size(), index);
  // The whole text must be a number: "12" passes, while "12a" and an empty text return here and
  // leave the previous avatar.
  if (error != std::errc() || end != picIndex.data() + picIndex.size()) return;
  if (index < 0 || index >= static_cast<int>(avatars.size())) return;
  resources::LoadResPicture(c.pictures, resources::PictureId(avatars[index]), "GIF", avatar);
}

void ShowNormalClose(Client& c, forms::Image& button) {
  resources::LoadResPicture(c.pictures, kClosePicture, "GIF", button);
  button.Tag = QStringLiteral("0");
}

void HoverCloseButton(Client& c, forms::Image& button) {
  if (button.Tag.value() == u"1") return;
  resources::LoadResPicture(c.pictures, kCloseHoverPicture, "GIF", button);
  button.Tag = QStringLiteral("1");
}

void RestoreCloseButton(Client& c, forms::Image& button) {
  // The test is for "0" and not for "1", so a Tag that holds neither also leads to the normal
  // picture.
  if (button.Tag.value() == u"0") return;
  ShowNormalClose(c, button);
}

}  // namespace table
