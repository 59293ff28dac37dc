#pragma once

#include <utility>

class Client;

namespace forms {
class Control;
class Image;
}  // namespace forms

// What the handlers of both tournament panels share.
namespace match {

inline constexpr int kPanelWidth = 620;
inline constexpr int kPanelHeight = 400;
inline constexpr int kEscapeKey = 27;

// The number a control's Tag begins with; 0 for none.
int TagNumber(const forms::Control& control);
void ShowGif(Client& c, int id, forms::Image& image);
// A hover picture once (Tag "1"), until a pointer move elsewhere puts the normal one back.
void Hover(Client& c, forms::Image& image, int picture);
// The normal picture, Tag "0".
void Rest(Client& c, forms::Image& image, int picture);
// Where an open panel stands: centred on the table surface.
std::pair<double, double> CentredPanel(Client& c);

}  // namespace match
