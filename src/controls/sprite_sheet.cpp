#include "controls/sprite_sheet.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <map>
#include <utility>

#include "platform/picture/bounded_picture.h"
#include "resources/picture_loader.h"

namespace controls {
namespace {

// A sheet's bytes and their reader.
struct SheetReader {
  explicit SheetReader(int resId) : data(resources::LoadResData(resId, "GIF")), buffer(&data), reader(&buffer) {
    platform::ReadAsItsFormat(reader, data);
  }
  QByteArray data;
  QBuffer buffer;
  QImageReader reader;
};

// The sheets decoded for the controls that show them, by resource: the eleven digits of the prize
// draw share one.
std::map<int, QImage>& SheetsOnShow() {
  static std::map<int, QImage> sheets;
  return sheets;
}

QImage SheetOnShow(int resId) {
  QImage& sheet = SheetsOnShow()[resId];
  // Converted in place: a sheet of 1400 x 1400 pixels must not exist twice at once.
  if (sheet.isNull()) sheet = SheetReader(resId).reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return sheet;
}

// Lets go the sheets no control holds any longer.
void LetGoSheetsNotShown() {
  std::erase_if(SheetsOnShow(), [](const auto& kept) { return kept.second.isNull() || kept.second.isDetached(); });
}

}  // namespace

APNG::APNG(forms::Container& parent) : PaintedControl(parent), Timer1(parent) {
  Timer1.Enabled = false;
  Timer1.OnTimer = [this] {
    ++frameIndex_;
    widget()->update();
  };
  surface()->paint = [this](QPainter& painter) { Paint(painter); };
  // Most sheets wait hidden for an event that may never come, and show for a moment when it does:
  // the pixels are held only while the control shows (the jade sheet alone is 7.5 MB).
  surface()->hidden = [this] {
    sheet_ = QImage();
    LetGoSheetsNotShown();
  };
}

int APNG::LoadAnimation(int ResId, int left, int top, int CountX, int CountY) {
  if (CountX < 1 || CountY < 1 || !SheetReader(ResId).reader.size().isValid()) return 0;
  taken_ = Sheet{ResId, left, top, CountX, CountY};
  sheet_ = QImage();
  LetGoSheetsNotShown();
  return 0;
}

void APNG::Pause(int FrameIndex) {
  Timer1.Enabled = false;
  if (FrameIndex >= 0) {
    frameIndex_ = FrameIndex;
    widget()->repaint();
  }
}

void APNG::Start(int FrameIndex, int Interval) {
  if (FrameIndex >= 0) {
    frameIndex_ = FrameIndex;
    widget()->repaint();
  }
  if (Interval > 0) Timer1.Interval = Interval;
  Timer1.Enabled = true;
}

void APNG::Paint(QPainter& painter) {
  if (!taken_) return;
  const Sheet& s = *taken_;
  if (sheet_.isNull()) sheet_ = SheetOnShow(s.resId);
  if (sheet_.isNull()) return;
  frameIndex_ %= s.countX * s.countY;
  const int column = frameIndex_ % s.countX;
  const int row = frameIndex_ / s.countX;
  const int frameW = sheet_.width() / s.countX;
  const int frameH = sheet_.height() / s.countY;
  painter.drawImage(QRect(s.left, s.top, frameW, frameH), sheet_,
                    QRect(frameW * column, frameH * row, frameW, frameH));
}

}  // namespace controls
