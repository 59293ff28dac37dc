/*
 * Finds, restores, minimises and messages the hall window by its title, and ends the process when
 * the session cannot go on. Each call checks for a blank title first; an empty title counts as
 * blank.
 */
#include "session/hall_link.h"

#include <algorithm>

#include "platform/hall/window_message.h"
#include "session/session.h"

namespace session {
namespace {

bool IsBlank(const std::string& title) {
  return std::all_of(title.begin(), title.end(), [](char ch) { return ch == ' '; });
}

void SendHallCommand(Session& s, std::uint32_t command) {
  if (IsBlank(s.data.hallTitle)) return;
  // No answer within the link's time limit counts as a missing window.
  if (!s.platform.hallLink.SendSysCommand(s.data.hallTitle, command)) s.platform.processEnd.End(0);
}

}  // namespace

bool FindHallWindow(Session& s) {
  return !IsBlank(s.data.hallTitle) && s.platform.hallLink.FindWindow(s.data.hallTitle);
}

void RestoreHallWindow(Session& s) {
  SendHallCommand(s, platform::kScRestore);
}

void MinimizeHallWindow(Session& s) {
  SendHallCommand(s, platform::kScMinimize);
}

void EndBackToHall(Session& s) {
  RestoreHallWindow(s);
  // Still needed after the restore, which does nothing for a blank title.
  s.platform.processEnd.End(0);
}

void FailBackToHall(Session& s, std::string_view reason) {
  // Sent directly, since SendHallCommand would end the process with 0 on no answer, before the
  // reason is reported.
  if (!IsBlank(s.data.hallTitle)) s.platform.hallLink.SendSysCommand(s.data.hallTitle, platform::kScRestore);
  s.platform.processEnd.Fail(reason);
}

void PostToHall(Session& s, std::uint32_t message) {
  if (IsBlank(s.data.hallTitle)) return;
  s.platform.hallLink.PostMessage(s.data.hallTitle, {message, 0, 0});
}

}  // namespace session
