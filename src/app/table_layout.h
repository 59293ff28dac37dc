#pragma once

#include "app/table_controls.h"
#include "props/prop_state.h"
#include "resources/picture_loader.h"
#include "table/table_state.h"
#include "video/video_state.h"

namespace app {

// Lays out the game controls of the table surface once at start-up, before the window is shown:
// each owner creates its per-seat elements and places its controls (the seat heads and labels, the
// ready marks, the cards-left hints, the nine table buttons, the animation pictures, the VIP panel,
// the jade-task buttons, the chat icons, the props store button and the seat video frames) and gives
// its button, animation, badge, settlement and props state its starting values, in the order that
// stacks the surface. Needs the picture tables filled for the scale and the seat ornaments ImageML,
// ImageMR and the top bar img_RDinglan placed.
void LayoutTable(const TableControls& f, float scale, resources::PictureState& pictures, table::TableState& table,
                 props::PropState& props);

// Completes the layout once the window is shown, again through the owners' steps: the clock, the
// play, show-hand and call-card buttons, the card images of every seat, the seat effects and
// bubbles, the ticker, the chat line, the adverts, the multiplier, wealth and hint displays, and the
// own camera's preview. Needs LayoutTable done and the bottom bar imgDilan placed.
void LayoutTableCards(const TableControls& f, float scale, resources::PictureState& pictures, table::TableState& table,
                      video::VideoState& video);

}  // namespace app
