/*
 * Takes GIF bytes from a file, an array, a download or saved settings into source_, then turns
 * them into an animation. These routes meet in LoadGifFromBuffer, which drops the old animation,
 * decodes frame 1 and either finishes the build at once or leaves the rest to the timer. A
 * download also asks RemoteLoadComplete before it replaces what is on show.
 */
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "controls/ani_gif.h"

namespace controls {

namespace {

std::span<const std::uint8_t> Bytes(const QByteArray& a) {
  return {reinterpret_cast<const std::uint8_t*>(a.constData()), std::size_t(a.size())};
}

int LittleEndianWord(const QByteArray& a, int at) {
  // The unsigned casts stop bytes above 127 from sign-extending. The bytes 0x40, 0x01 give 64 +
  // 256 = 320.
  return static_cast<std::uint8_t>(a[at]) | static_cast<std::uint8_t>(a[at + 1]) << 8;
}

}  // namespace

void ucAniGIF::ReleaseAnimation() {
  SetAnimationTimer(0);
  animation_ = gif::Animation();
  action_ = 0;
  current_ = 0;
  pendingSource_.clear();
}

// Loads the source bytes: frame 1 at once, the rest now or 20 ms later. The number of frames, or
// 0 after a failure, which leaves the control cleared.
int ucAniGIF::LoadGifFromBuffer() {
  ReleaseAnimation();
  loops_ = 0;
  scaleX_ = scaleY_ = 0;
  const bool loaded = !source_.isEmpty() && animation_.Load(Bytes(source_), delayAnimation_ == 0);
  frameCountParsed_ = animation_.FrameCount();
  if (!loaded) {
    source_.clear();
    ReleaseAnimation();
    refresh();
    return 0;
  }
  loops_ = animation_.Loops();
  current_ = 1;
  // Mirror comes before ShowCurrent, so frame 1 is composed once, already flipped; a freshly
  // loaded animation starts unmirrored.
  animation_.Mirror(mirrored_);
  ShowCurrent();
  FitScale();
  if (animation_.BuildPending()) {
    // Kept apart from source_, which a failed download may clear before the timer fires.
    pendingSource_ = source_;
    SetAnimationTimer(2);
  } else {
    FinishBuild();
  }
  refresh();
  return animation_.FrameCount();
}

bool ucAniGIF::LoadSourceAndFit() {
  if (LoadGifFromBuffer() == 0) return false;
  if (stretch_ == 1 || stretch_ == 3 || stretch_ == 4) Resize();
  return true;
}

// A file that is missing or unreadable leaves the source bytes as they are.
bool ucAniGIF::LoadAnimatedGIF_File(const QString& fileName) {
  QFile file(fileName);
  // FinishBuild empties source_, so a failed read after a completed load finds no bytes, clears
  // the control and returns false.
  if (QFileInfo(fileName).isFile() && file.open(QIODevice::ReadOnly)) source_ = file.readAll();
  return LoadSourceAndFit();
}

bool ucAniGIF::LoadAnimatedGIF_Array(const QByteArray& bytes) {
  if (!bytes.isEmpty()) source_ = bytes;
  return LoadSourceAndFit();
}

void ucAniGIF::LoadAnimatedGIF_Remote(const QString& RemotePath) {
  if (RemotePath.isEmpty()) return;
  http_.Cancel(download_);
  download_ = http_.Get(RemotePath, [this](const platform::HttpResponse& response) {
    // Reset before the handlers run: one that starts a new download stores its id here, and a
    // later reset would wipe it.
    download_ = 0;
    RemoteLoaded(response);
  });
  if (download_ == 0) RaiseRemoteFailure();
}

void ucAniGIF::RaiseRemoteFailure() {
  const auto handler = RemoteLoadFailure;
  if (handler) handler();
}

void ucAniGIF::RemoteLoaded(const platform::HttpResponse& response) {
  const QByteArray& body = response.body;
  if (!response.ok || body.size() < 15) {
    RaiseRemoteFailure();
    return;
  }
  if (!gif::HasGifSignature(Bytes(body))) {
    source_.clear();
    RaiseRemoteFailure();
    return;
  }
  // The size check above keeps these reads of bytes 6 to 9 in bounds.
  const double width = std::floor(LittleEndianWord(body, 6) * OuterUnitsPerPixel());
  const double height = std::floor(LittleEndianWord(body, 8) * OuterUnitsPerPixel());
  bool cancel = false;
  if (const auto handler = RemoteLoadComplete) handler(width, height, cancel);
  if (cancel) return;
  source_ = body;
  LoadSourceAndFit();
}

QVariantMap ucAniGIF::WriteProperties() const {
  return {{"GIF", source_},          {"Delay", minFrameDelay_},      {"Stretch", stretch_},
          {"Loops", loops_},         {"DelayLoad", delayAnimation_}, {"Mirror", mirrored_},
          {"Enabled", bool(Enabled)}};
}

// A stored loop count other than 0 overrides the file's own, once the bytes have loaded.
void ucAniGIF::ReadProperties(const QVariantMap& bag) {
  source_ = bag.value("GIF", source_).toByteArray();
  minFrameDelay_ = bag.value("Delay", minFrameDelay_).toInt();
  stretch_ = bag.value("Stretch", 1).toInt();
  const int delayLoad = bag.value("DelayLoad", 1).toInt();
  // -1 has the value bit 2 set, so unchanged it would keep the load from starting to play.
  delayAnimation_ = delayLoad == -1 ? 1 : delayLoad;
  mirrored_ = bag.value("Mirror", 0).toInt();
  Enabled = bag.value("Enabled", true).toBool();
  // Comes last, because the load reads the settings above and overwrites loops_ with the file's
  // own count.
  if (LoadGifFromBuffer() != 0) loops_ = bag.value("Loops", loops_).toInt();
}

}  // namespace controls
