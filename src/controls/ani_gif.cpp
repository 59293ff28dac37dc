/*
 * Connects a GIF animation to a painted surface and a timer, and guards the settings callers
 * change. One timer does two jobs, chosen by timerMode_: it finishes building the frames or moves
 * playback on. Setters that change the geometry pause through Action first, which also builds
 * waiting frames, then restart what was playing. While current_ is 0, sizing, encoding and drawing
 * do nothing.
 */
#include "controls/ani_gif.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace controls {

ucAniGIF::ucAniGIF(forms::Container& parent, platform::HttpClient& http)
    : PaintedControl(parent), http_(http), timer_(parent) {
  timer_.Enabled = false;
  timer_.OnTimer = [this] {
    if (timerMode_ == 2) {
      FinishBuild();
    } else {
      AnimationTimerProc();
    }
  };
  surface()->paint = [this](QPainter& painter) { Paint(painter); };
  surface()->shown = [this] { SetAnimationTimer(1); };
  // Pausing goes through SetAction, so frames still waiting to be built are built before the pause
  // takes hold.
  surface()->hidden = [this] { Action = 2; };
  surface()->resized = [this] { Resize(); };
  refresh();
}

ucAniGIF::~ucAniGIF() {
  // The download's callback captures this, so a response arriving after destruction would reach a
  // dead object unless the request is cancelled.
  http_.Cancel(download_);
}

QByteArray ucAniGIF::GetAnimatedGIF() const {
  if (current_ == 0) return {};
  const std::vector<std::uint8_t> bytes = animation_.EncodeFrame(current_);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

void ucAniGIF::SetAnimatedGIF(const QByteArray& gifBytes) {
  source_ = gifBytes;
  LoadGifFromBuffer();
  refresh();
}

int ucAniGIF::GetFrameCount() const {
  return current_ == 0 ? 0 : animation_.FrameCount();
}

int ucAniGIF::ActualWidth() const {
  return static_cast<int>(std::floor(animation_.CanvasWidth() * OuterUnitsPerPixel()));
}

int ucAniGIF::ActualHeight() const {
  return static_cast<int>(std::floor(animation_.CanvasHeight() * OuterUnitsPerPixel()));
}

void ucAniGIF::SetMinFrameDelay(const int& ms) {
  minFrameDelay_ = std::clamp(ms, 10, 32700);
}

void ucAniGIF::SetLoops(const int& count) {
  // A negative count loses its sign: -3 is stored as 3.
  if (count != loops_) loops_ = std::abs(count);
}

int ucAniGIF::LoopsRemaining() const {
  if (current_ == 0) return -1;
  return loops_ == 0 ? 0 : loops_ - loopsDone_;
}

void ucAniGIF::SetDelayAnimation(const int& value) {
  if (value >= 0 && value <= 3) delayAnimation_ = value;
}

// Changing the sizing pauses, resizes and puts the play state back as it was.
void ucAniGIF::SetStretch(const int& mode) {
  if (mode < 0 || mode > 4 || mode == stretch_) return;
  const int was = action_;
  stretch_ = mode;
  Action = 2;
  Resize();
  if (was == 1) Action = 1;
  refresh();
}

int ucAniGIF::GetMirrored() const {
  return mirrored_ + (animation_.BuildPending() && current_ != 0 ? 32 : 0);
}

void ucAniGIF::SetMirrored(const int& style) {
  if (style < 0 || style > 3 || style == mirrored_) return;
  if (current_ == 0) {
    // Nothing is on show to flip; LoadGifFromBuffer applies the stored style to the next GIF.
    mirrored_ = style;
    return;
  }
  const int was = action_;
  Action = 2;
  animation_.Mirror(style);
  mirrored_ = style;
  if (was == 1) {
    Action = 1;
  } else {
    refresh();
  }
}

// A player lies over the table's buttons (the seats' emoticons, left there blank once they end): one
// that shows nothing, or whose presses nothing listens to, lets them through to what lies beneath.
void ucAniGIF::refresh() {
  const bool listened = Click || DblClick || MouseDown || MouseUp || MouseMove;
  widget()->setAttribute(Qt::WA_TransparentForMouseEvents, current_ == 0 || !listened);
  widget()->update();
}

// Sets the scale factors for the control's size; returns the size the control should take.
gif::StretchResult ucAniGIF::FitScale() {
  const gif::StretchResult r = gif::CalcStretchScale(stretch_, widget()->width(), widget()->height(),
                                                     animation_.CanvasWidth(), animation_.CanvasHeight());
  scaleX_ = r.scaleX;
  scaleY_ = r.scaleY;
  return r;
}

void ucAniGIF::Resize() {
  if (current_ == 0 || resizing_) return;
  const gif::StretchResult r = FitScale();
  // Setting Width or Height may raise resized, whose handler calls Resize again; the flag makes
  // that inner call return before it computes with a half-changed size.
  resizing_ = true;
  Width = r.width * OuterUnitsPerPixel();
  Height = r.height * OuterUnitsPerPixel();
  resizing_ = false;
}

void ucAniGIF::Paint(QPainter& painter) {
  if (current_ != 0) {
    const gif::ShownPicture& p = animation_.Shown();
    // QImage wraps the pixels without copying them, so the buffer behind Shown() must stay
    // unchanged until drawImage returns.
    const QImage image(reinterpret_cast<const uchar*>(p.argb.data()), p.width, p.height, p.width * 4,
                       QImage::Format_ARGB32_Premultiplied);
    const QRect target(
        gif::RoundHalfEven(scaleX_ * double(p.left)), gif::RoundHalfEven(scaleY_ * double(p.top)),
        gif::RoundHalfEven(scaleX_ * double(p.width)), gif::RoundHalfEven(scaleY_ * double(p.height)));
    if (target.width() >= 1 && target.height() >= 1) {
      painter.setRenderHint(QPainter::SmoothPixmapTransform, scaleX_ != 1.0f || scaleY_ != 1.0f);
      painter.drawImage(target, image);
    }
  }
  // A repaint of the last frame raises this again. After action 0, current_ is 0 while
  // frameCountParsed_ keeps the count, so a blanked 12-frame GIF does not raise it.
  if (current_ == frameCountParsed_ && reportOver) {
    // The copy keeps the callable alive if the handler replaces or clears reportOver while it
    // runs.
    const auto handler = reportOver;
    handler(current_);
  }
}

}  // namespace controls
