#pragma once

#include "controls/sprite_sheet.h"
#include "platform/forms/container.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"

class Client;

namespace rewards {

// The most jade digits the jade frame holds; a longer jade text shows no digits.
inline constexpr int kJadeDigitSprites = 17;

// The table window's result displays: the draw-result frame with its digit sprites, the jade display and the jade-task panel.
struct PrizeDisplays {
  explicit PrizeDisplays(forms::Container& tableSurface);
  PrizeDisplays(const PrizeDisplays&) = delete;
  PrizeDisplays& operator=(const PrizeDisplays&) = delete;

  controls::APNG APNG_prize;                          // the draw frame
  forms::ControlArray<controls::APNG> APNG_prizenum;  // the draw digits, element 10 rightmost

  controls::APNG APNG_Jadefinish;
  controls::APNG APNG_JadeKuang;
  // The jade digits; a display uses elements 0..n-1 for a text of n characters.
  forms::ControlArray<controls::APNG> APNG_JadeNum;

  forms::PictureBox Pic_Jadetask;  // never shown at this table
  forms::Label laJadetaskname;
  forms::Label LbJadedesk;
  forms::Label LbJadeprize;
};

// The result displays of the table window, built on first use.
PrizeDisplays& Displays(Client& c);

}  // namespace rewards
