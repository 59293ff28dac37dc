#pragma once

#include <QByteArray>
#include <array>

namespace video {

inline constexpr int kVideoButtons = 20;  // ImCmd(0..19): four in each of the five strips

// The state of the video subsystem.
struct VideoState {
  bool videoDevice = false;    // the own camera is open and capturing
  QByteArray VideoFrameLocal;  // the own camera's last whole frame; empty until the first
  // VideoFrame(1..4): the last frame of the player at each other screen position; 0 unused.
  std::array<QByteArray, 5> VideoFrame;
  // The zoom window the next redraw serves: 0 the own one, 1..4 those of the other positions.
  int ZoomWindowIndex = 0;

  // The relay between seats: its switch, never set by the program, and the once-per-hand steps.
  bool videoOn = false;
  bool videoFirstLogin = false;  // the once-per-hand steps run only while set
  int g_iChangeNum = 0;          // the relay's re-login counter, cleared by every hand start
  // VideoPhaseDone(1..4): camera start, relay login, seat connection, end-of-hand close; 0 unused.
  std::array<bool, 5> VideoPhaseDone{};
  bool RelayLoggedIn = false;   // the relay reported the login
  bool videoLoginSent = false;  // the seats were asked for video after the last login
  // Per relay slot 1..4: the frames counted by the send throttle.
  std::array<int, 5> PeerSendCounter{};
  // Per screen position 1..4: the seat's video was opened by a frame; its player closed it.
  std::array<bool, 5> VideoFirstFrame{};
  std::array<bool, 5> VideoClosedByUser{};

  // ImCmdHover(i): button i of the strips shows its hover picture.
  std::array<bool, kVideoButtons> ImCmdHover{};
};

// The state start-up gives the relay: first login due, every step still to come.
void InitVideoState(VideoState& v);

enum class Phase { CameraStart = 1, RelayLogin = 2, SeatConnection = 3, Close = 4 };
// A once-per-hand step begins: false when it is not due (already run, or before the first login).
// The login and the connection make the close due; the close makes the three others due.
bool BeginPhase(VideoState& v, Phase phase);

}  // namespace video
