#include "session/hall_link.h"

#include <algorithm>

#include "app/client.h"

namespace session {
namespace {

bool IsBlank(const std::string& title) {
  return std::all_of(title.begin(), title.end(), [](char ch) { return ch == ' '; });
}

void SendHallCommand(Client& c, std::uint32_t command) {
  if (IsBlank(c.data.hallTitle)) return;
  // No answer within the link's time limit counts as a missing window.
  if (!c.platform().hallLink.SendSysCommand(c.data.hallTitle, command)) c.platform().processEnd.End(0);
}

}  // namespace

bool FindHallWindow(Client& c) {
  return !IsBlank(c.data.hallTitle) && c.platform().hallLink.FindWindow(c.data.hallTitle);
}

void RestoreHallWindow(Client& c) {
  SendHallCommand(c, platform::kScRestore);
}

void MinimizeHallWindow(Client& c) {
  SendHallCommand(c, platform::kScMinimize);
}

void EndBackToHall(Client& c) {
  RestoreHallWindow(c);
  c.platform().processEnd.End(0);
}

void PostToHall(Client& c, std::uint32_t message) {
  if (IsBlank(c.data.hallTitle)) return;
  c.platform().hallLink.PostMessage(c.data.hallTitle, {message, 0, 0});
}

}  // namespace session
