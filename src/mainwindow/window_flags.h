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
};

}  // namespace mainwindow
