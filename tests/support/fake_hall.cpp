/*
 * Stands in for the hall's windows with maps keyed by title. Posts and sends are logged per title,
 * while the client's own listener is kept apart as one title and one procedure. Messages reach
 * that procedure through Deliver alone: a post to the listening title is logged, not handed over.
 */
#include "support/fake_hall.h"

namespace {

std::vector<platform::WindowMessage> Of(
    const std::map<std::string, std::vector<platform::WindowMessage>>& log, const std::string& title) {
  const auto found = log.find(title);
  return found == log.end() ? std::vector<platform::WindowMessage>{} : found->second;
}

}  // namespace

bool FakeHallLink::FindWindow(const std::string& title) {
  return windows_.contains(title) || listeningTitle_ == title;
}

bool FakeHallLink::PostMessage(const std::string& title, const platform::WindowMessage& message) {
  if (!FindWindow(title)) return false;
  // Logged before onPost runs, so the callback already finds the message in Posted.
  posted_[title].push_back(message);
  if (onPost) onPost(message);
  return true;
}

std::optional<int32_t> FakeHallLink::SendSysCommand(const std::string& title, uint32_t command) {
  const auto window = windows_.find(title);
  // Unlike a post, a send needs a window from AddWindow; the listening title does not count. The
  // command is logged even when the window's set result is empty.
  if (window == windows_.end()) return std::nullopt;
  sent_[title].push_back({platform::kWmSysCommand, command, 0});
  return window->second;
}

bool FakeHallLink::Listen(const std::string& title, platform::WindowProc proc) {
  // The former listener goes first, so a Listen refused because the title is taken leaves none at
  // all.
  StopListening();
  if (windows_.contains(title)) return false;
  listeningTitle_ = title;
  proc_ = std::move(proc);
  return true;
}

void FakeHallLink::StopListening() {
  listeningTitle_.reset();
  proc_ = nullptr;
}

void FakeHallLink::AddWindow(const std::string& title, std::optional<int32_t> sendResult) {
  windows_[title] = sendResult;
}

void FakeHallLink::RemoveWindow(const std::string& title) {
  // The logs stay, so Posted and Sent still answer for a removed window.
  windows_.erase(title);
}

std::vector<platform::WindowMessage> FakeHallLink::Posted(const std::string& title) const {
  return Of(posted_, title);
}

std::vector<platform::WindowMessage> FakeHallLink::Sent(const std::string& title) const {
  return Of(sent_, title);
}

std::optional<int32_t> FakeHallLink::Deliver(const platform::WindowMessage& message) {
  if (!proc_) return std::nullopt;
  const platform::WindowProc proc = proc_;  // the procedure may stop listening while it runs
  return proc(message);
}
