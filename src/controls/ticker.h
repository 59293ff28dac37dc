#pragma once

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>
#include <functional>

#include "controls/painted_control.h"
#include "platform/forms/color.h"
#include "platform/forms/timer.h"

namespace forms {
class Container;
}

namespace controls {

// A scrolling ticker: queued one-line messages cross the control from right to left, one after
// another, each in its own colour with an optional shadow, over a transparent background or the
// background picture.
class moveWord : public PaintedControl {
  int GetFontSize() const { return font_.pointSize(); }
  void SetFontSize(const int& size);
  int GetSpeed() const { return speed_; }
  void SetSpeed(const int& ms) { speed_ = ms; }
  bool GetFontBold() const { return shadow_; }
  void SetFontBold(const bool& on) { shadow_ = on; }
  QPixmap GetBackPic() const { return back_; }
  void SetBackPic(const QPixmap& picture);

 public:
  static constexpr int kSlots = 200;
  static constexpr forms::Color kDefaultColor = 0xFFFF80;

  explicit moveWord(forms::Container& parent);

  // Points, 8..24.
  forms::Property<moveWord, int, &moveWord::GetFontSize, &moveWord::SetFontSize> FontSize{*this};
  // The step interval in ms, taken when the ticker first starts.
  forms::Property<moveWord, int, &moveWord::GetSpeed, &moveWord::SetSpeed> speed{*this};
  // Draws a shadow one pixel right of and below the text.
  forms::Property<moveWord, bool, &moveWord::GetFontBold, &moveWord::SetFontBold> FontBold{*this};
  // Setting a picture sizes the control to it.
  forms::Property<moveWord, QPixmap, &moveWord::GetBackPic, &moveWord::SetBackPic> BackPic{*this};

  // Queues a message and returns its id (1, 2, ...). A message with priority comes right after
  // the one on show. Returns 0 for a blank text, and when 199 messages wait already.
  double Add(const QString& text, forms::Color foreColor = kDefaultColor,
             forms::Color shadeColor = kDefaultColor, int Pri = 0);
  // Draws the current message at its place for the current step.
  void PrintText(const QString& text, forms::Color fColor, forms::Color rColor);
  // The width of a text in the ticker's font, in pixels.
  int TextWidth(const QString& text) const;

  // Raised one step after a message has left the control.
  std::function<void(double id)> EndShow;

  const QImage& Painted() const { return surface()->drawn; }

 private:
  struct Message {
    double id = 0;
    QString text;
    forms::Color color = 0;
    forms::Color shadow = 0;
  };

  void Step();

  std::array<Message, kSlots> ring_;
  int tail_ = 0;
  int head_ = 0;
  Message current_;
  double lastId_ = 0;
  int tick_ = 0;
  int total_ = 0;
  int step_ = 6;
  int speed_ = 100;
  bool shadow_ = false;
  QPixmap back_;
  QFont font_;
  forms::Timer Timer1;
};

}  // namespace controls
