#pragma once

#include "resources/picture_loader.h"
#include "video/video_controls.h"
#include "video/video_state.h"

namespace video {

// The pictures of strip button i (0..19): its normal and its hover picture.
struct ButtonPictures {
  int normal;
  int hover;
};
ButtonPictures PicturesOf(const resources::PictureTables& tables, int index);

// Every strip button takes its normal picture.
void LoadStripPictures(VideoControls& v, resources::PictureState& pictures);

// ImCmd_MouseMove: the button shows its hover picture; over the own strip's buttons the tooltip
// stands beside it.
void ImCmd_MouseMove(VideoControls& v, VideoState& state, resources::PictureState& pictures, float scale,
                     int Index);
// PicLocal_MouseMove: over any strip, the tooltip goes and every hovered button is put back.
void PicLocal_MouseMove(VideoControls& v, VideoState& state, resources::PictureState& pictures);

}  // namespace video
