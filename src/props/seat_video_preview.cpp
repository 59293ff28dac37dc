/*
 * Opens and closes a seat's video preview through the plug-in, with PropState remembering the
 * hover and the seat.
 */
#include "props/seat_video_preview.h"

#include "props/prop_state.h"

namespace props {

void OpenSeatVideoPreview(PropState& s, PropsPlugin& plugin, int position) {
  if (s.Prop_State <= 0 || s.Prop_VideoHoverDone) return;
  // Set before asking, so a refused preview is not asked for again in the same hover.
  s.Prop_VideoHoverDone = true;
  int seat = position;
  // Kept one higher than the position, so that 0 means no preview: position 2 is stored as 3.
  if (plugin.ShowMvVideo(seat, true, 0)) s.Prop_VideoSeat = position + 1;
}

void CloseSeatVideoPreview(PropState& s, PropsPlugin& plugin) {
  s.Prop_VideoHoverDone = false;
  if (s.Prop_VideoSeat < 1 || s.Prop_VideoSeat > 5) return;
  int seat = s.Prop_VideoSeat - 1;
  plugin.ShowMvVideo(seat, false, 0);
  s.Prop_VideoSeat = 0;
}

void CloseSeatVideoPreview(Props& p) {
  CloseSeatVideoPreview(p.state, p.pluginEvenIfShutDown());
}

}  // namespace props
