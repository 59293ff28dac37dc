#pragma once

namespace mainwindow {

// Window-wide flags of the table window that the session reads and writes.
struct WindowFlags {
  int defaultCountdown = 15;  // seconds the own turn's countdown is reloaded with
  bool watchMode = false;     // the client only watches the table
  // The boss-key states.
  bool bossKeyShown = false;
  bool bossKeyActive = false;
  bool bossKeyFlag = false;

  // The layout scale of the table surface: 1.0, or 0.78125 on a screen smaller than the design.
  float ScaleX = 1.0f;
  float ScaleY = 1.0f;
};

}  // namespace mainwindow
