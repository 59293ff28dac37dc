#pragma once

#include <map>

#include "platform/forms/control.h"

namespace forms {

class Container;

// A video picture on the table: a dark area with the component settings that its users make by
// dispatch number. What a setting switches is the component's own business; the view only keeps it.
class VideoView : public Control {
 public:
  explicit VideoView(Container& parent);

  void SetProperty(int dispatchId, int value) { settings_[dispatchId] = value; }
  // The value last set, or 0 for a setting never made.
  int PropertyValue(int dispatchId) const;

  void CopyFrom(const VideoView& other);

 private:
  std::map<int, int> settings_;
};

}  // namespace forms
