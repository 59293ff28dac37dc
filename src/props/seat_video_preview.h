#pragma once

#include "props/prop_state.h"
#include "props/props.h"
#include "props/props_plugin.h"

namespace props {

// The props plug-in's video preview of a seat. A hover asks for it once until the next hover reset
// (Prop_VideoHoverDone); Prop_VideoSeat remembers the seat the plug-in opened it for.

// Asks the loaded plug-in to open the preview of the screen position, once per hover.
void OpenSeatVideoPreview(PropState& s, PropsPlugin& plugin, int position);
// The hover reset's preview close: a preview the plug-in opened is closed even after the plug-in
// was shut down, since the plug-in still shows it.
void CloseSeatVideoPreview(PropState& s, PropsPlugin& plugin);
void CloseSeatVideoPreview(Props& p);

}  // namespace props
