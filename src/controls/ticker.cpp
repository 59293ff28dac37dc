/*
 * Keeps messages in a ring of slots and moves them across the control one at a time. Add fills a
 * slot and starts the timer if it is off; each timer tick then runs Step, which copies the head
 * message, has PrintText draw it and moves the head on once the text has left. They share tick_:
 * zero means no message is on show, and otherwise it sets how far left the text stands.
 */
#include "controls/ticker.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/forms/font_faces.h"

namespace controls {

moveWord::moveWord(forms::Container& parent)
    : PaintedControl(parent), font_(forms::InstalledFace(QStringLiteral("宋体")), 16), Timer1(parent) {
  Timer1.Enabled = false;
  Timer1.OnTimer = [this] { Step(); };
}

void moveWord::SetFontSize(const int& size) {
  font_.setPointSize(std::clamp(size, 8, 24));
}

void moveWord::SetBackPic(const QPixmap& picture) {
  back_ = picture;
  // A null picture removes the background and leaves the size as it was.
  if (picture.isNull()) return;
  Width = picture.width() * OuterUnitsPerPixel();
  Height = picture.height() * OuterUnitsPerPixel();
}

int moveWord::TextWidth(const QString& text) const {
  return QFontMetrics(font_).horizontalAdvance(text);
}

double moveWord::Add(const QString& text, forms::Color foreColor, forms::Color shadeColor, int Pri) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return 0;
  // A full ring refuses the message rather than wrap onto the waiting ones.
  if ((tail_ + 1) % kSlots == head_) return 0;
  lastId_ += 1;
  int slot;
  if (Pri > 0 && tick_ > 0) {
    // The message on show was copied out of its slot; the new one takes it and comes next.
    slot = head_;
    // With head 5 the message goes into slot 5 and head becomes 4, so the step back to 5 at the
    // end of the current message finds it. A second priority message takes slot 4 and comes before
    // the first.
    head_ = (head_ - 1 + kSlots) % kSlots;
  } else {
    slot = tail_;
    tail_ = (tail_ + 1) % kSlots;
  }
  ring_[slot] = {lastId_, trimmed, foreColor, shadeColor};
  if (!Timer1.Enabled) {
    Timer1.Interval = speed_;
    Timer1.Enabled = true;
    tick_ = 0;
    total_ = 0;
  }
  return lastId_;
}

void moveWord::Step() {
  if (tick_ == 0) {
    if (head_ == tail_) return;
    current_ = ring_[head_];
    const int width = widget()->width();
    // With a control 300 pixels wide and a text of 120, blanks included, this is 420 / 6 + 1 = 71;
    // at tick 71 the text starts at 300 - 426 = -126, out of sight.
    total_ = static_cast<int>(std::lround(TextWidth(current_.text + "  ") + double(width))) / step_ + 1;
    PrintText(current_.text, current_.color, current_.shadow);
    tick_ = 1;
  } else if (tick_ > total_ && total_ > 0) {
    head_ = (head_ + 1) % kSlots;
    tick_ = 0;
    // Calling a copy lets the handler replace EndShow while it runs. As tick_ is already 0, a
    // priority message added there joins the tail.
    const auto handler = EndShow;
    if (handler) handler(current_.id);
  } else {
    PrintText(current_.text, current_.color, current_.shadow);
    ++tick_;
  }
}

void moveWord::PrintText(const QString& text, forms::Color fColor, forms::Color rColor) {
  QImage& drawing = surface()->ClearDrawing();
  // A ticker not laid out yet (a prize line before the tournament controls) has no pixels to draw.
  if (drawing.isNull()) return;
  QPainter painter(&drawing);
  if (!back_.isNull()) painter.drawPixmap(drawing.rect(), back_);
  if (!text.isEmpty()) {
    const int x = widget()->width() - step_ * tick_;
    const int ascent = QFontMetrics(font_).ascent();
    painter.setFont(font_);
    if (shadow_) {
      painter.setPen(forms::ToQColor(rColor));
      painter.drawText(x, 2 + ascent, text);
    }
    painter.setPen(forms::ToQColor(fColor));
    painter.drawText(x - 1, 1 + ascent, text);
  }
  widget()->update();
}

}  // namespace controls
