#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/hall/hall_link.h"

namespace platform {

class WindowListener;

// The hall link between processes of this user: every window is a Unix socket in a private folder
// (window_folder.h), lookups connect to it, posts and sends write messages into it.
class LocalHallLink final : public HallLink {
 public:
  static constexpr std::chrono::milliseconds kAnswerTimeout{5000};

  // answerTimeout bounds every wait on another window: connecting, writing and a send's answer.
  explicit LocalHallLink(std::chrono::milliseconds answerTimeout = kAnswerTimeout);
  ~LocalHallLink() override;
  LocalHallLink(const LocalHallLink&) = delete;
  LocalHallLink& operator=(const LocalHallLink&) = delete;

  bool FindWindow(const std::string& title) override;
  bool PostMessage(const std::string& title, const WindowMessage& message) override;
  std::optional<int32_t> SendSysCommand(const std::string& title, uint32_t command) override;
  bool Listen(const std::string& title, WindowProc proc) override;
  void StopListening() override;

 private:
  std::string folder_;
  std::chrono::milliseconds answerTimeout_;
  std::unique_ptr<WindowListener> listener_;
};

}  // namespace platform
