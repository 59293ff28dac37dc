#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/hall/window_message.h"

namespace platform {

// The window procedure of a listening window: gets every message, returns the result of a send.
using WindowProc = std::function<int32_t(const WindowMessage&)>;

// Top-level windows of this user, named by their exact title (UTF-8), and the messages between
// them. Lookups, posts and sends block; a listener's procedure runs from the event loop.
class HallLink {
 public:
  virtual ~HallLink() = default;

  // True when a window with this title listens now.
  virtual bool FindWindow(const std::string& title) = 0;

  // Hands the message to the window and does not wait for it to be handled. False when there is
  // no such window.
  virtual bool PostMessage(const std::string& title, const WindowMessage& message) = 0;

  // Sends WM_SYSCOMMAND with the command (kScRestore, kScMinimize) and waits for the window's
  // result. Nothing when there is no such window or it did not answer in time.
  virtual std::optional<int32_t> SendSysCommand(const std::string& title, uint32_t command) = 0;

  // Owns the title from now on and hands every message that arrives to proc. Replaces an earlier
  // listener of this link. False when another live window has the title or it cannot be taken.
  virtual bool Listen(const std::string& title, WindowProc proc) = 0;

  // Gives the title up; messages are no longer received. Safe to call from inside proc.
  virtual void StopListening() = 0;
};

}  // namespace platform
