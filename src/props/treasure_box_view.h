#pragma once

#include <QPixmap>
#include <cstdint>
#include <vector>

#include "props/prop_controls.h"
#include "props/props_plugin.h"

namespace props {

// Boxes 1..count are loaded beside the model box 0, every box hidden and disabled.
void LoadBoxes(PropControls& controls, int count);
// The loaded boxes go; the model box is hidden and disabled.
void UnloadBoxes(PropControls& controls);
// Every box is hidden and disabled.
void HideBoxes(PropControls& controls);
// The box, when it exists: nothing for an index the plug-in gave outside the loaded boxes.
forms::Image* Box(PropControls& controls, int index);
// The picture of the plug-in's picture bytes; none when they are not a picture.
QPixmap PluginPicture(const std::vector<std::uint8_t>& bytes);

}  // namespace props
