/*
 * Settles a login answer in a fixed order. What the session before left behind, held frames and a
 * waiting leave, is cleared first, then LoginAnswered tells the program, and last the session
 * acts, because a refusal does not come back to a running game. Acceptance and refusal both post
 * to the hall before they write their system lines.
 */
#include "session/login_answer.h"

#include "platform/hall/hall_messages.h"
#include "platform/text/gbk_text.h"
#include "protocol/login_messages.h"
#include "session/hall_link.h"
#include "session/session.h"

namespace session {
namespace {

// The host name of the maker's web site in the welcome line.
constexpr char kWelcomeSiteHost[] = "www.tolvek.example";

// The flags go down with the frames, so SendStep holds nothing back until a flag is set again.
void ClearHeldFrames(SessionData& d) {
  d.holdNextFrameA = false;
  d.holdNextFrameB = false;
  d.HeldFrameA = protocol::CommandFrame();
  d.HeldFrameB = protocol::CommandFrame();
}

void Accepted(Session& s, const protocol::LoginAnswer& answer) {
  s.data.loggedIn = true;
  PostToHall(s, platform::kHallQueryLeave);
  s.events.ClearSystemLines(0);
  s.events.ClearSystemLines(1);
  s.events.SystemLine(0, QStringLiteral("连接服务器成功！"));
  s.events.SystemLine(1, QStringLiteral("欢迎进入") + QString::fromUtf8(kWelcomeSiteHost));
  // NextReconnectAttempt returns Over while this is false, so reconnect attempts need an accepted
  // login first.
  s.data.reconnectAllowed = true;
  s.data.welcomeText = platform::text::GbkText(answer.welcomeGbk);
}

// Ends the process.
void Refused(Session& s, const protocol::LoginAnswer& answer) {
  PostToHall(s, platform::kHallConnect);
  s.events.ClearSystemLines(0);
  s.events.SystemLine(0, answer.startFailed ? QStringLiteral("启动游戏失败，请重新在大厅就座后进入游戏！")
                                            : QStringLiteral("验证错误，请重新在大厅就座后进入游戏！"));
  EndBackToHall(s);
}

}  // namespace

void HandleLoginAnswer(Session& s, const protocol::CommandFrame& frame) {
  s.data.loginSent = false;
  ClearHeldFrames(s.data);
  s.data.deferLeave = false;
  const protocol::LoginAnswer answer = protocol::ReadLoginAnswer(frame);
  s.events.LoginAnswered(answer);
  if (answer.accepted) {
    Accepted(s, answer);
  } else {
    Refused(s, answer);
  }
}

}  // namespace session
