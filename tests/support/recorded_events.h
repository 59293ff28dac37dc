/*
 * Records session callbacks for a test to read afterwards. Frames are reduced to their command
 * codes and answers to their accepted flags, in order of arrival; system lines are kept whole
 * until cleared, and the other callbacks only raise counters.
 */
#pragma once

#include <QString>
#include <vector>

#include "protocol/command_codes.h"
#include "protocol/command_frame.h"
#include "protocol/login_messages.h"
#include "session/session_events.h"

// What a session alone tells the program, kept for the test to read.
struct RecordedEvents : session::SessionEvents {
  void ClearSystemLines(int list) override { lines[list].clear(); }
  void SystemLine(int list, const QString& line) override { lines[list].push_back(line); }
  void Dispatch(const protocol::CommandFrame& frame) override { frames.push_back(frame.commandCode()); }
  void LeaveSent() override { ++leaves; }
  void LoginSent() override { ++logins; }
  void LoginAnswered(const protocol::LoginAnswer& answer) override {
    loginAnswers.push_back(answer.accepted);
  }
  void ReconnectAnswered(bool accepted) override { reconnectAnswers.push_back(accepted); }
  void Dropped() override { ++drops; }
  void ProxyTunnelUp() override { ++tunnels; }

  // Indexed directly by the callbacks' list argument, which must therefore be 0 or 1.
  std::vector<QString> lines[2];
  std::vector<protocol::CommandCode> frames;
  std::vector<bool> loginAnswers;
  std::vector<bool> reconnectAnswers;
  int leaves = 0, logins = 0, drops = 0, tunnels = 0;
};
