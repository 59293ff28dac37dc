/*
 * Runs a timed fade of a text box beside a seat. showMe stores the steps and limits in the form
 * and starts the timer; each tick then advances that state until EndFade stops the timer and
 * clears the text. All arithmetic on the fade goes through Sum16, whose empty result ends the fade
 * early.
 */
#include "chat/speak_box.h"

#include <limits>
#include <optional>

#include "client/client.h"
#include "chat/chat.h"

namespace chat {
namespace {

constexpr double kWidthTwips = 9495;
constexpr double kHeightTwips = 8490;
constexpr int kOpaque = 255;

// The sum when it stays inside the 16-bit range.
std::optional<std::int16_t> Sum16(int a, int b) {
  // The addition is done in int, so the range check sees the true sum: 32767 + 1 gives 32768 and
  // is refused.
  const int sum = a + b;
  if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(sum);
}

void EndFade(SpeakBoxForm& f) {
  f.tmrFadeIn.Enabled = false;
  f.labPhrase.Caption = QString();
  // Twice the width to the left leaves the right edge one full width off the origin. The seat
  // picks the direction; another seat value leaves the box in place.
  if (f.seat == 0 || f.seat == 1) f.Left = -2 * f.Width;
  if (f.seat == 2 || f.seat == 3) f.Top = -2 * f.Height;
}

}  // namespace

SpeakBoxForm::SpeakBoxForm(platform::Clock& clock) : Form(clock) {
  Caption = QStringLiteral("speakbox");
  widget()->setWindowFlag(Qt::Tool);  // no taskbar button
  Width = kWidthTwips;
  Height = kHeightTwips;
  labPhrase.Move(270, 210, 2100, 750);
  labPhrase.SetFont(QStringLiteral("宋体"), 10.5);
  tmrFadeIn.Interval = 1;
  tmrFadeIn.Enabled = false;
}

std::unique_ptr<SpeakBoxForm> CreateSpeakBoxForm(Client& c) {
  auto form = std::make_unique<SpeakBoxForm>(c.platform().clock);
  SpeakBoxForm& f = *form;
  form->tmrFadeIn.OnTimer = [&f] { frmSpeakBox::tmrFadeIn_Timer(f); };
  return form;
}

bool SetWindowAlpha(forms::Form& window, int alpha) {
  if (alpha < 0 || alpha > kOpaque) return false;
  window.Opacity = alpha;
  return true;
}

namespace frmSpeakBox {

void showMe(Client& c, std::int16_t seat, const QString& text, std::int16_t maximum, std::int16_t fadeInStep,
            std::int16_t fadeOutStep, std::int16_t hold) {
  SpeakBoxForm& f = c.chat().frmSpeakBox().Get();
  const forms::Form& table = c.tableWindow();
  const forms::PictureBox& surface = c.tableSurface();
  const double L = table.Left;
  const double T = table.Top;
  const double sx = c.window.ScaleX;
  const double sy = c.window.ScaleY;
  const double sideTop = surface.Top + T + 0.11 * surface.Height + 80 * sy;
  switch (seat) {
    case 0:
      f.Move(L + 1500 * sx, T + 8550 * sy);
      break;
    case 1:
      f.Move(L + 1050 * sx - 400 * sx, sideTop);
      break;
    case 2:
      f.Move(L + 6150 * sx, sideTop);
      break;
    case 3:
      f.Move(L + 11175 * sx - 400 * sx, sideTop);
      break;
    default:
      break;
  }
  f.maximum = maximum;
  f.fadeInStep = fadeInStep;
  f.fadeOutStep = fadeOutStep;
  f.hold = hold;
  f.seat = seat;
  f.labPhrase.Caption = text;
  f.tmrFadeIn.Enabled = true;
  f.counter = 0;
}

// With maximum 200, steps 50 and 60 and hold 100, the opacity goes 50, 100, 150 and stays there
// until the counter reaches 350. It then goes 140, 80, 20; the next value, -40, is refused by
// SetWindowAlpha and ends the fade.
void tmrFadeIn_Timer(SpeakBoxForm& f) {
  const std::optional<std::int16_t> counter = Sum16(f.counter, f.fadeInStep);
  if (!counter) return EndFade(f);
  f.counter = *counter;
  if (f.counter < f.maximum) SetWindowAlpha(f, f.counter);
  const std::optional<std::int16_t> holdEnd = Sum16(f.maximum, f.hold);
  if (!holdEnd) return EndFade(f);
  if (f.counter <= *holdEnd) return;
  const std::optional<std::int16_t> lowered = Sum16(f.maximum, -f.fadeOutStep);
  if (!lowered) return EndFade(f);
  // Maximum doubles as the falling opacity, so showMe must set it anew for each fade.
  f.maximum = *lowered;
  SetWindowAlpha(f, f.maximum);
  if (f.maximum <= 1) EndFade(f);
}

}  // namespace frmSpeakBox
}  // namespace chat
