#include <algorithm>

#include "controls/ani_gif.h"

namespace controls {

int ucAniGIF::DisplayTime(int frame) const {
  return std::max(animation_.Frame(frame).delay, minFrameDelay_);
}

void ucAniGIF::ShowCurrent() {
  animation_.Show(current_);
}

// Mode 0 stops; 1 plays from the current frame; 2 runs the 20 ms wait before the remaining
// frames are built. True when a timer was started.
bool ucAniGIF::SetAnimationTimer(int mode) {
  if (mode == 0) {
    timer_.Enabled = false;
    action_ = 0;
    return false;
  }
  if (action_ == 1) return false;
  action_ = 0;
  if (current_ == 0) return false;
  if (mode == 1 && animation_.FrameCount() < 2) return false;
  timerMode_ = mode;
  timer_.Enabled = false;
  timer_.Interval = mode == 1 ? DisplayTime(current_) : 20;
  timer_.Enabled = true;
  action_ = 1;
  return true;
}

void ucAniGIF::AnimationTimerProc() {
  timer_.Enabled = false;
  const int count = animation_.FrameCount();
  bool wrapped = false;
  if (++current_ > count) {
    current_ = 1;
    wrapped = true;
  }
  bool ended = false;
  if (wrapped && loops_ != 0 && ++loopsDone_ == loops_) {
    ended = true;
    Action = 0;
    loopsDone_ = 0;
  }
  ShowCurrent();
  refresh();
  if (ended) {
    const auto handler = LoopsEnded;
    if (handler) handler();
    return;
  }
  timer_.Interval = DisplayTime(current_);
  timer_.Enabled = true;
}

// Builds the frames a progressive load left, then plays unless the load was told not to.
void ucAniGIF::FinishBuild() {
  SetAnimationTimer(0);
  if (animation_.BuildPending()) {
    animation_.BuildRemaining(std::span(reinterpret_cast<const std::uint8_t*>(pendingSource_.constData()),
                                        std::size_t(pendingSource_.size())));
  }
  pendingSource_.clear();
  source_.clear();
  if ((delayAnimation_ & 2) == 0) SetAnimationTimer(1);
}

// Stops and shows the given frame with no pass counted; frame 0 blanks the control.
void ucAniGIF::Rewind(int frame) {
  SetAnimationTimer(0);
  loopsDone_ = 0;
  current_ = frame;
  ShowCurrent();
  refresh();
}

void ucAniGIF::SetAction(const int& action) {
  if (current_ == 0 || action < 0 || action > 4) return;
  // Frames still waiting to be built are built before any change, so none plays unbuilt.
  if (action != 1 && animation_.BuildPending()) FinishBuild();
  switch (action) {
    case 0:
      Rewind(0);
      break;
    case 1:
      SetAnimationTimer(1);
      break;
    case 2:
      if (action_ != 0) {
        timer_.Enabled = false;
        action_ = 2;
      }
      break;
    case 3:
      SetAnimationTimer(0);
      current_ = current_ % animation_.FrameCount() + 1;
      action_ = 2;
      ShowCurrent();
      refresh();
      break;
    case 4:
      Rewind(1);
      SetAnimationTimer(1);
      break;
  }
}

}  // namespace controls
