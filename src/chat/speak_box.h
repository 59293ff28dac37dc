#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "platform/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/timer.h"

class Client;

namespace chat {

// frmSpeakBox: one line of text beside a seat that fades in to a chosen opacity, holds, fades out
// and leaves the screen. No part of the table opens it; the table window unloads it.
class SpeakBoxForm : public forms::Form {
 public:
  explicit SpeakBoxForm(platform::Clock& clock);

  forms::Label labPhrase{*this};
  forms::Timer tmrFadeIn{*this};

  // The fade, in the 16-bit ranges the box supports.
  std::int16_t counter = 0;
  std::int16_t maximum = 0;
  std::int16_t fadeInStep = 0;
  std::int16_t fadeOutStep = 0;
  std::int16_t hold = 0;
  std::int16_t seat = 0;
};

std::unique_ptr<SpeakBoxForm> CreateSpeakBoxForm(Client& c);

// Sets the window's constant opacity; false, and nothing changes, for an alpha outside 0..255.
bool SetWindowAlpha(forms::Form& window, int alpha);

namespace frmSpeakBox {

// Places the box beside seat place 0..3 (another seat value leaves it where it is), shows the text
// and starts the fade; it does not make the window visible.
void showMe(Client& c, std::int16_t seat, const QString& text, std::int16_t maximum, std::int16_t fadeInStep,
            std::int16_t fadeOutStep, std::int16_t hold);
// One fade step: up by the fade-in step while below the maximum, nothing while holding, then down
// by the fade-out step until the opacity is 1 or less, when the box empties and leaves the screen.
// A step that would leave the 16-bit range ends the fade the same way.
void tmrFadeIn_Timer(SpeakBoxForm& f);

}  // namespace frmSpeakBox
}  // namespace chat
