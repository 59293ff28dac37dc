#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <functional>

#include "controls/gif/animation.h"
#include "controls/gif/stretch_scale.h"
#include "controls/painted_control.h"
#include "platform/forms/timer.h"
#include "platform/http/http_client.h"

namespace forms {
class Container;
}

namespace controls {

// The animated GIF player: loads a GIF from a file, an array, a picture's bytes or a download,
// composes its frames and plays them on a form timer, each frame for its own delay. Always at run
// time: there is no designer.
class ucAniGIF : public PaintedControl {
  QByteArray GetAnimatedGIF() const;
  void SetAnimatedGIF(const QByteArray& gifBytes);
  int GetFrameCount() const;
  void SetFrameCount(const int&) {}
  int GetStretch() const { return stretch_; }
  void SetStretch(const int& mode);
  int GetMinFrameDelay() const { return minFrameDelay_; }
  void SetMinFrameDelay(const int& ms);
  int GetLoops() const { return loops_; }
  void SetLoops(const int& count);
  int GetMirrored() const;
  void SetMirrored(const int& style);
  int GetAction() const { return action_; }
  void SetAction(const int& action);
  int GetDelayAnimation() const { return delayAnimation_; }
  void SetDelayAnimation(const int& value);

 public:
  ucAniGIF(forms::Container& parent, platform::HttpClient& http);
  ~ucAniGIF() override;

  // The current frame alone as GIF bytes (empty when none is current); setting it loads the GIF
  // bytes given, and empty bytes clear the control.
  forms::Property<ucAniGIF, QByteArray, &ucAniGIF::GetAnimatedGIF, &ucAniGIF::SetAnimatedGIF> AnimatedGIF{
      *this};
  forms::Property<ucAniGIF, int, &ucAniGIF::GetFrameCount, &ucAniGIF::SetFrameCount> FrameCount{*this};
  // 0 actual size, 1 fit, 2 fill, 3 shrink to fit, 4 actual size with the control fitted to it.
  forms::Property<ucAniGIF, int, &ucAniGIF::GetStretch, &ucAniGIF::SetStretch> Stretch{*this};
  // The shortest time a frame stays, 10..32700 ms.
  forms::Property<ucAniGIF, int, &ucAniGIF::GetMinFrameDelay, &ucAniGIF::SetMinFrameDelay> MinFrameDelay{
      *this};
  // Passes to play; 0 = endless.
  forms::Property<ucAniGIF, int, &ucAniGIF::GetLoops, &ucAniGIF::SetLoops> loops{*this};
  // 0 none, 1 left to right, 2 top to bottom, 3 both; reads 32 more while frames wait to be built.
  forms::Property<ucAniGIF, int, &ucAniGIF::GetMirrored, &ucAniGIF::SetMirrored> Mirrored{*this};
  // Reads 0 stopped, 1 playing, 2 paused. Set: 0 stop and blank, 1 play, 2 pause, 3 single step,
  // 4 restart.
  forms::Property<ucAniGIF, int, &ucAniGIF::GetAction, &ucAniGIF::SetAction> Action{*this};
  // 0 builds every frame in the load; otherwise the frames after the first 20 ms later. The value
  // bit 2 (2, 3) keeps a load from starting to play.
  forms::Property<ucAniGIF, int, &ucAniGIF::GetDelayAnimation, &ucAniGIF::SetDelayAnimation> DelayAnimation{
      *this};

  // The picture's own size in the container's units.
  int ActualWidth() const;
  int ActualHeight() const;
  // -1 with nothing loaded, 0 when endless, else the passes still to play.
  int LoopsRemaining() const;
  int loopsDone() const { return loopsDone_; }
  // The 1-based number of the frame on show; 0 when nothing is.
  int CurrentFrame() const { return current_; }

  bool LoadAnimatedGIF_File(const QString& fileName);
  // Downloads the GIF; the outcome comes as RemoteLoadComplete or RemoteLoadFailure.
  void LoadAnimatedGIF_Remote(const QString& RemotePath);
  bool LoadAnimatedGIF_Array(const QByteArray& bytes);
  void refresh();

  // The saved settings, under the keys the control has always used.
  QVariantMap WriteProperties() const;
  void ReadProperties(const QVariantMap& bag);

  std::function<void()> LoopsEnded;
  // The logical screen size of a downloaded GIF, in the container's units; Cancel keeps the
  // animation on show.
  std::function<void(double Width, double Height, bool& Cancel)> RemoteLoadComplete;
  std::function<void()> RemoteLoadFailure;
  // Raised by a paint that shows the last frame (or nothing, with nothing loaded).
  std::function<void(int frame)> reportOver;

 private:
  int LoadGifFromBuffer();
  void ReleaseAnimation();
  void FinishBuild();
  bool SetAnimationTimer(int mode);
  void AnimationTimerProc();
  void Rewind(int frame);
  void ShowCurrent();
  int DisplayTime(int frame) const;
  gif::StretchResult FitScale();
  void Resize();
  bool LoadSourceAndFit();
  void RemoteLoaded(const platform::HttpResponse& response);
  void RaiseRemoteFailure();
  void Paint(class QPainter& painter);

  platform::HttpClient& http_;
  forms::Timer timer_;
  gif::Animation animation_;
  QByteArray source_;
  QByteArray pendingSource_;  // the stream the frames still to build come from
  int minFrameDelay_ = 50;
  int loopsDone_ = 0;
  int action_ = 0;
  int stretch_ = 1;
  int current_ = 0;
  int delayAnimation_ = 1;
  int mirrored_ = 0;
  int loops_ = 0;
  float scaleX_ = 0;
  float scaleY_ = 0;
  int frameCountParsed_ = 0;
  int timerMode_ = 0;  // 1 playing, 2 building
  bool resizing_ = false;
  platform::HttpClient::RequestId download_ = 0;
};

}  // namespace controls
