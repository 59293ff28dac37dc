#pragma once

namespace ui {

// Window-wide flags of the table window that the session reads and writes.
struct WindowFlags {
  int defaultCountdown = 15;  // seconds the own turn's countdown is reloaded with
  bool watchMode = false;     // the client only watches the table
  // The boss-key states.
  bool bossKeyShown = false;
  bool bossKeyActive = false;
  bool bossKeyFlag = false;
  // The layout scale of the table surface, set by start-up from the screen: 1.0, or 0.78125 on
  // screens under 1024 x 768. Both are always equal.
  float ScaleX = 1.0f;
  float ScaleY = 1.0f;
  bool TableColorOn = false;  // the settings window's table colour: true blue, false green
};

}  // namespace ui
