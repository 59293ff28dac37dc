#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "protocol/command_frame.h"
#include "session/net_ring.h"

namespace session {

// The proxy types of the command line.
inline constexpr int kProxyDirect = 0;
inline constexpr int kProxySocks5 = 5;

// The program-wide state of the server session: rings, tick counters, login and connection flags,
// the frames kept between ticks, and the connection settings. Flags are plain bools; texts that
// travel in frames are GBK bytes, texts a person types or sees are QStrings.
struct SessionData {
  // Rings and senders. sendRead/sendWrite and recvRead/recvWrite are the rings' own indices.
  NetRing SendRing;
  NetRing RecvRing;
  bool sendPending = false;
  bool recvArrived = false;
  std::uint32_t sendRefused = 0;  // frames a full SendRing turned away
  QString chatText;               // the text of the next chat command; the senders consume it

  // The session's tick counters; the tick raises each by one at its start.
  int sendTicks = 0;
  int recvTicks = 0;
  int loginTicks = 0;
  int watchdogTicks = 0;

  // Session flags.
  bool loginPending = false;
  bool loginSent = false;
  bool sessionUp = false;
  bool loggedIn = false;
  bool reconnectAllowed = false;
  bool deferLeave = false;  // a command 21 waits at the head of the RecvRing
  // Frames at the head of the RecvRing that a later frame overtook (past a waiting 21).
  std::size_t overtakenFrames = 0;

  // Plug-in frames held back until the next hand starts: while a flag is set, the next frame of its
  // kind is kept in its HeldFrame instead of being sent.
  bool holdNextFrameA = false;
  bool holdNextFrameB = false;
  protocol::CommandFrame HeldFrameA;
  protocol::CommandFrame HeldFrameB;

  protocol::CommandFrame RecvFrame;  // the received frame being dispatched
  protocol::CommandFrame LoginFrame;
  protocol::SessionToken SessionToken{};
  std::uint32_t SessionNumber = 0;  // bytes 268..271 of the last command 1, returned on reconnect

  // Login answer.
  QString welcomeText;

  // Reconnect. The flow runs from the first attempt until the hall's 0x16 or a leave ends it.
  bool reconnectFlow = false;
  int reconnectTries = 0;
  int reconnectSecs = 0;
  bool longLeaveWait = false;

  // Connection settings from the command line.
  std::string serverHost;
  std::uint16_t serverPort = 0;
  int proxyType = 0;  // 0 direct, 5 SOCKS5, anything else makes no connection
  std::string proxyHost;
  std::uint16_t proxyPort = 0;
  std::string proxyUser;      // GBK bytes
  std::string proxyPassword;  // GBK bytes; never logged or shown

  // The SOCKS5 exchange: while proxyStageDone is false received bytes go to the ProxyBuffer.
  bool proxyStageDone = true;
  int ProxyStep = 0;
  ProxyRing ProxyBuffer;

  // The hall window's exact title (UTF-8); every lookup of the hall uses it.
  std::string hallTitle;
};

}  // namespace session
