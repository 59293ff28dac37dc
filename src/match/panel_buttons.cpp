/*
 * Gives both tournament panels their shared helpers for tags, button pictures and placement. A
 * button's Tag records whether its hover picture is showing.
 */
#include "match/panel_buttons.h"

#include "client/client.h"
#include "platform/forms/image.h"
#include "platform/text/leading_number.h"
#include "resources/picture_loader.h"

namespace match {

int TagNumber(const forms::Control& control) {
  return static_cast<int>(platform::text::LeadingNumber(control.Tag.value()));
}

void ShowGif(Client& c, int id, forms::Image& image) { resources::LoadResPicture(c.pictures, id, "GIF", image); }

void Hover(Client& c, forms::Image& image, int picture) {
  // Pointer moves arrive in quick succession; this test keeps them from loading the same picture
  // again.
  if (image.Tag.value() == u"1") return;
  image.Tag = QStringLiteral("1");
  ShowGif(c, picture, image);
}

void Rest(Client& c, forms::Image& image, int picture) {
  image.Tag = QStringLiteral("0");
  ShowGif(c, picture, image);
}

// The surface is measured in twips and the panel in pixels, hence the division. A surface of 1000
// by 700 pixels gives (190, 150); one smaller than the panel gives negative values.
std::pair<double, double> CentredPanel(Client& c) {
  const forms::PictureBox& surface = c.tableSurface();
  const double surfaceWidth = surface.Width.value() / forms::kTwipsPerPixel;
  const double surfaceHeight = surface.Height.value() / forms::kTwipsPerPixel;
  return {(surfaceWidth - kPanelWidth) / 2, (surfaceHeight - kPanelHeight) / 2};
}

}  // namespace match
