#pragma once

#include <sys/un.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/hall/window_message.h"
#include "platform/unique_fd.h"

namespace platform {

enum class WindowReach {
  Found,        // a live window of this user
  Missing,      // no socket, or a socket nobody listens on
  Unreachable,  // anything else: a peer of another user, a path too long, a full backlog...
};

struct WindowConnection {
  WindowReach reach = WindowReach::Unreachable;
  UniqueFd fd;
};

// The address of the window socket at path; nothing when the path is too long for one.
std::optional<sockaddr_un> WindowAddress(const std::string& path);
// True when the process at the other end of the Unix socket runs as this user.
bool PeerIsThisUser(int fd);

// Connects to a window socket, waiting at most timeout for a busy listener.
WindowConnection ConnectToWindow(const std::string& path, std::chrono::milliseconds timeout);

bool WriteWindowMessage(int fd, const WindowMessage& message);

// The answer to a sent message; nothing when the window closes or stays silent for timeout.
std::optional<int32_t> ReadWindowAnswer(int fd, std::chrono::milliseconds timeout);

}  // namespace platform
