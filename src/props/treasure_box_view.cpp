/*
 * Manages the box pictures as a control array in which index 0 is the lasting model and the higher
 * indexes come and go.
 */
#include "props/treasure_box_view.h"

namespace props {
namespace {

void HideAndDisable(forms::Image& box) {
  box.Visible = false;
  box.Enabled = false;
}

}  // namespace

void LoadBoxes(PropControls& controls, int count) {
  // Old boxes go first, so Load does not meet an index still in use; a count of 0 leaves just the
  // model.
  UnloadBoxes(controls);
  for (int index = 1; index <= count; ++index) HideAndDisable(controls.ImgProp.Load(index));
}

void UnloadBoxes(PropControls& controls) {
  // Index 0 is left out because the model box is hidden, not unloaded.
  for (int index = controls.ImgProp.UBound(); index >= 1; --index) controls.ImgProp.Unload(index);
  HideAndDisable(controls.ImgProp[0]);
}

void HideBoxes(PropControls& controls) {
  for (int index = 0; index <= controls.ImgProp.UBound(); ++index) HideAndDisable(controls.ImgProp[index]);
}

forms::Image* Box(PropControls& controls, int index) {
  return controls.ImgProp.Exists(index) ? &controls.ImgProp[index] : nullptr;
}

QPixmap PluginPicture(const std::vector<std::uint8_t>& bytes) {
  QPixmap picture;
  picture.loadFromData(bytes.data(), static_cast<uint>(bytes.size()));
  return picture;
}

}  // namespace props
