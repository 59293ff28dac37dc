/*
 * Lookups, posts and sends each open their own connection through Reach and drop it on return.
 * Receiving is left to one WindowListener, owned here until it is stopped or replaced.
 */
#include "platform/hall/local_hall_link.h"

#include "platform/hall/window_client.h"
#include "platform/hall/window_folder.h"
#include "platform/hall/window_listener.h"

namespace platform {
namespace {

// A refused folder gives the default result, Unreachable, which callers treat like a missing
// window.
WindowConnection Reach(const std::string& folder, const std::string& title,
                       std::chrono::milliseconds timeout) {
  // A folder others can enter could hold a planted socket: no window is found there.
  if (!IsPrivateWindowFolder(folder, false)) return {};
  return ConnectToWindow(WindowSocketPath(folder, title), timeout);
}

}  // namespace

LocalHallLink::LocalHallLink(std::chrono::milliseconds answerTimeout)
    : folder_(WindowFolderPath()), answerTimeout_(answerTimeout) {}

LocalHallLink::~LocalHallLink() {
  StopListening();
}

bool LocalHallLink::FindWindow(const std::string& title) {
  return Reach(folder_, title, answerTimeout_).reach == WindowReach::Found;
}

bool LocalHallLink::PostMessage(const std::string& title, const WindowMessage& message) {
  const WindowConnection window = Reach(folder_, title, answerTimeout_);
  // True means the bytes were written to the socket, not that the window has handled them.
  return window.reach == WindowReach::Found && WriteWindowMessage(window.fd.get(), message);
}

std::optional<int32_t> LocalHallLink::SendSysCommand(const std::string& title, uint32_t command) {
  const WindowConnection window = Reach(folder_, title, answerTimeout_);
  if (window.reach != WindowReach::Found || !WriteWindowMessage(window.fd.get(), {kWmSysCommand, command, 0}))
    return std::nullopt;
  return ReadWindowAnswer(window.fd.get(), answerTimeout_);
}

bool LocalHallLink::Listen(const std::string& title, WindowProc proc) {
  // The old title goes first, even when the new one then can't be taken. Listening again under the
  // same title would otherwise find its own live socket and fail.
  StopListening();
  if (!IsPrivateWindowFolder(folder_, true)) return false;
  listener_ = WindowListener::Start(WindowSocketPath(folder_, title), std::move(proc), answerTimeout_);
  return listener_ != nullptr;
}

void LocalHallLink::StopListening() {
  if (!listener_) return;
  listener_->Stop();
  // Serve still reads the listener after its procedure returns, so a stop from inside that
  // procedure must leave the freeing to the event loop.
  listener_.release()->deleteLater();
}

}  // namespace platform
