#pragma once

#include <QByteArray>
#include <QImage>
#include <map>

#include "platform/forms/control.h"

namespace forms {

class Container;

// A video picture on the table (vshow): a dark area that draws the frames it is given, stretched
// over it, with the component settings that its users make by dispatch number. What a setting
// switches is the component's own business; the view only keeps it.
class VideoView : public Control {
 public:
  explicit VideoView(Container& parent);

  // The display switches of the view component.
  static constexpr int kDisplaySwitchA = 0x68030002;
  static constexpr int kDisplaySwitchB = 0x68030001;

  void SetProperty(int dispatchId, int value) { settings_[dispatchId] = value; }
  // The value last set, or 0 for a setting never made.
  int PropertyValue(int dispatchId) const;

  // Draws a frame, the bytes of a whole BMP file. Anything else (an empty frame included) changes
  // nothing; false then.
  bool ShowFrame(const QByteArray& frame);
  // The picture last drawn; null before the first.
  const QImage& Shown() const { return shown_; }

  void CopyFrom(const VideoView& other);

 private:
  std::map<int, int> settings_;
  QImage shown_;
};

}  // namespace forms
