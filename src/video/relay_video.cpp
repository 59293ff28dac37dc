/*
 * Runs the other players' video over the relay: it logs in, requests their streams, hands out the
 * own frames and opens, feeds and closes the windows at screen positions 1 to 4. Relay slots and
 * screen positions are separate numberings joined by login name, so a frame's slot must go through
 * PositionOfPeer before a seat's window is touched. LoginVideoServer registers the callbacks, the
 * logged-in status sends the first requests, and ConnectSeatVideos later asks again for seats not
 * yet connected. Incoming frames land in VideoFrame, which the redraw timer and the snapshot
 * button read. VideoFirstFrame and VideoClosedByUser decide whether a frame opens a window, until
 * ClearSeat resets both.
 */
#include "video/relay_video.h"

#include <algorithm>

#include "client/client.h"
#include "platform/video/frame_check.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "ui/table_bars.h"
#include "video/local_camera.h"
#include "video/video_controls.h"
#include "video/video_panel.h"
#include "video/zoom_window.h"
#include "video/video.h"

namespace video {

namespace {

constexpr int kLoggedIn = 2;
// States are compared by rank: below 1 a slot counts as free, from 10 on it carries frames. The 15
// below serves both as such a state and as a request kind.
constexpr int kConnected = 10;
constexpr int kWantsEveryFrame = 15;
constexpr int kThrottledFrames = 3;   // a throttled slot gets these first, then one in 21
constexpr int kThrottleCycle = 23;
constexpr int kBannerPosition = 3;    // the top-right banner changes while its video shows
constexpr int kStreamParamA = 0;      // the camera's stream has no parameter of this kind
constexpr int kWantsParamsAndFrame = 14;
enum SeatButton { kClose = 0, kZoom = 1, kSnapshot = 2 };

// Gives a reference into the table state, not a copy. Position 0 is the name this client logs in
// with; k is not range-checked here.
const std::string& SeatName(Client& c, int k) { return c.table().state.Seats[static_cast<std::size_t>(k)].name; }

// The slots a peer may use: the relay's own count, never beyond the counters kept per slot.
int SlotCount(const Relay& relay) { return std::min(relay.UserCount, kRelaySlots); }

bool IsSeat(int k) { return k >= 1 && k <= kRelaySlots; }

void ShowSeatBanner(Client& c) {
  ui::TableBars& bars = c.video().bars();
  const forms::Image& source = c.window.ScaleX >= 1.0f ? bars.img_SP_RDinglan1024 : bars.img_SP_RDinglan800;
  bars.img_RDinglan.Picture = source.Picture.value();
}

void PutNormalBannerBack(Client& c) {
  ui::TableBars& bars = c.video().bars();
  bars.img_RDinglan.Picture = bars.img_old_RDinglan.Picture.value();
}

void HideSeatWindow(VideoControls& v, int k) {
  v.vshow1[k].Visible = false;
  v.PicLocal[k].Visible = false;
  v.ImgKuang[k].Visible = false;
  v.ImgShow[k].Visible = false;
}

// The seat's window and everything it kept for this hand go.
void ClearSeat(Client& c, int k) {
  VideoState& s = c.video().state;
  const auto i = static_cast<std::size_t>(k);
  HideSeatWindow(c.video().controls(), k);
  // With this flag down, the next wanted frame opens the window again as a first frame.
  s.VideoFirstFrame[i] = false;
  s.VideoClosedByUser[i] = false;
  s.PeerSendCounter[i] = 0;
  c.video().zoomWindows()[k].HideIfLoaded();
  s.VideoFrame[i].clear();
}

// Goes through all usable slots without stopping at a match, since one name may hold more than
// one.
void CloseSlotsOf(Relay& relay, const std::string& name) {
  for (int j = 1; j <= SlotCount(relay); ++j) {
    if (relay.UserName(j) == name) relay.CloseConnection(j);
  }
}

// The slot for a seat's player after a login: the last one of that name or free, else the first.
int LastSlotFor(const Relay& relay, const std::string& name) {
  // The loop does not stop at a match, so a later one wins: with the name in slot 2 and slot 4
  // free, the result is 4. Slot 1 is the answer when nothing matches.
  int slot = 1;
  for (int j = 1; j <= SlotCount(relay); ++j) {
    if (relay.UserName(j) == name || relay.ConnState(j) < 1) slot = j;
  }
  return slot;
}

// The slot for a seat at a show-hand: the first one of that name or free, else the seat's own.
int FirstSlotFor(const Relay& relay, const std::string& name, int position) {
  for (int j = 1; j <= SlotCount(relay); ++j) {
    if (relay.UserName(j) == name || relay.ConnState(j) < 1) return j;
  }
  return position;
}

void RequestUnlessConnected(Relay& relay, int slot, const std::string& name) {
  // The slot check matters for the fallbacks of the two searches: a seat's own number, or 1, may
  // lie beyond the relay's current count.
  if (relay.ConnState(slot) < kConnected && slot <= SlotCount(relay)) relay.RequestVideo(slot, name);
}

// The screen position of the peer of a slot: the first seat of that login name.
int PositionOfPeer(Client& c, const std::string& peer) {
  // Empty seats have an empty name too, so without this a nameless slot would match the first
  // empty seat.
  if (peer.empty()) return 0;
  for (int k = 1; k <= kRelaySlots; ++k) {
    if (SeatName(c, k) == peer) return k;
  }
  return 0;
}

// Closes the window but keeps the connection, the stored frame and VideoFirstFrame. The closed
// flag makes P2PSocket1_FrameReceived stop drawing until ImgShow_Click lowers it, and makes a
// second close do nothing.
void CloseSeatByUser(Client& c, int k) {
  VideoState& s = c.video().state;
  VideoControls& v = c.video().controls();
  bool& closed = s.VideoClosedByUser[static_cast<std::size_t>(k)];
  if (closed) return;
  closed = true;
  v.PicLocal[k].Visible = false;
  // The plugin and the banner are told only if the video was really showing; the strip, zoom
  // window and reopen icon are handled either way.
  if (v.vshow1[k].Visible) {
    v.vshow1[k].Visible = false;
    v.ImgKuang[k].Visible = false;
    TellPluginSeatVideo(c, k, true);
    if (k == kBannerPosition) PutNormalBannerBack(c);
  }
  c.video().zoomWindows()[k].HideIfLoaded();
  v.ImgShow[k].Visible = true;
}

}  // namespace

void LoginVideoServer(Client& c) {
  VideoState& s = c.video().state;
  // BeginPhase stands first in the condition, so it runs even while videoOn is false. The other
  // two hand phases keep the same order.
  if (!BeginPhase(s, Phase::RelayLogin) || !s.videoOn) return;
  s.RelayLoggedIn = false;
  // Lowered before Login so that the logged-in status of this login can send its requests.
  s.videoLoginSent = false;
  Relay& relay = c.video().relay;
  relay.RelayHost = c.ServerHost();
  relay.RelayPort = kRelayPort;
  relay.UserCount = kRelaySlots;
  // The callbacks hold the client by reference, so it must outlive the relay's use of them.
  relay.Login(SeatName(c, 0),
              {.frameReceived = [&c](int slot, const QByteArray& frame) { P2PSocket1_FrameReceived(c, slot, frame); },
               .stateChanged = [&c](int status) { P2PSocket1_RelayStateChanged(c, status); },
               .peerRequest = [&c](int slot, int kind) { P2PSocket1_PeerRequest(c, slot, kind); }});
}

void ConnectSeatVideos(Client& c) {
  VideoState& s = c.video().state;
  if (!BeginPhase(s, Phase::SeatConnection) || !s.videoOn) return;
  Relay& relay = c.video().relay;
  for (int i = 1; i <= kRelaySlots; ++i) {
    const std::string& name = SeatName(c, i);
    // A seat whose slot is already at 10 or above is left alone, so this only fills in what the
    // login's requests did not achieve.
    RequestUnlessConnected(relay, FirstSlotFor(relay, name, i), name);
  }
}

void CloseTableVideo(Client& c) {
  VideoState& s = c.video().state;
  if (!BeginPhase(s, Phase::Close) || !s.videoOn) return;
  VideoControls& v = c.video().controls();
  for (int k = 1; k <= kRelaySlots; ++k) {
    c.table().seats().Tou[k].Visible = true;
    c.table().seats().Tou[k].ZOrder(0);
    if (!SeatName(c, k).empty()) TellPluginSeatVideo(c, k, true);
    // The slots are found by the name still in the seat record, so the records must not be emptied
    // before this runs.
    CloseSlotsOf(c.video().relay, SeatName(c, k));
    ClearSeat(c, k);
  }
  if (s.videoDevice) {
    v.vcap1.StopCapture();
    ShowLocalVideo(c, false, true);
  }
  c.video().relay.Logout();
  // Left raised after the logout, so a late logged-in status cannot send requests for a hand that
  // is over; LoginVideoServer lowers it again.
  s.videoLoginSent = true;
  s.videoDevice = false;
}

void TearDownSeatVideos(Client& c) {
  if (!c.video().state.videoOn) return;
  Relay& relay = c.video().relay;
  for (int k = 1; k <= SlotCount(relay); ++k) {
    ClearSeat(c, k);
    // Closes by slot number rather than by name, so it works whoever sits at the table, and the
    // zoom windows are unloaded instead of just hidden.
    relay.CloseConnection(k);
    c.video().zoomWindows()[k].Unload();
  }
}

void ResetSeatVideo(Client& c, int p) {
  if (c.video().state.videoOn && IsSeat(p)) ClearSeat(c, p);
}

void ResetDepartedSeatVideo(Client& c, int p, const std::string& loginName) {
  if (!c.video().state.videoOn || !IsSeat(p)) return;
  ClearSeat(c, p);
  // The name comes from the caller, so the slots can be found even if the seat record no longer
  // holds it.
  CloseSlotsOf(c.video().relay, loginName);
}

void SendToPeers(Relay& relay, VideoState& v, const QByteArray& frame) {
  for (int i = 1; i <= SlotCount(relay); ++i) {
    const int state = relay.ConnState(i);
    if (state < kConnected) continue;
    // Such a slot bypasses the counter, which keeps its value in case the peer falls back to a
    // lower state.
    if (state == kWantsEveryFrame) {
      relay.SendFrame(i, frame);
      continue;
    }
    // Three frames bring the counter to 3, the next 20 only raise it to 23, and the one after them
    // is sent and sets it back to 3. The three opening frames are therefore not repeated within a
    // cycle.
    int& count = v.PeerSendCounter[static_cast<std::size_t>(i)];
    if (count < kThrottledFrames) {
      relay.SendFrame(i, frame);
      ++count;
    } else if (count < kThrottleCycle) {
      ++count;
    } else {
      count = kThrottledFrames;
      relay.SendFrame(i, frame);
    }
  }
}

void P2PSocket1_RelayStateChanged(Client& c, int Status) {
  VideoState& s = c.video().state;
  if (Status != kLoggedIn) {
    // A lost login lowers only this flag. As videoLoginSent stays up, a return to the logged-in
    // status within the same hand does not repeat the requests.
    s.RelayLoggedIn = false;
    return;
  }
  if (!s.RelayLoggedIn && !s.videoLoginSent) {
    s.videoLoginSent = true;
    Relay& relay = c.video().relay;
    for (int i = 1; i <= SlotCount(relay); ++i) {
      const std::string& name = SeatName(c, i);
      if (!name.empty()) RequestUnlessConnected(relay, LastSlotFor(relay, name), name);
    }
  }
  s.RelayLoggedIn = true;
}

void P2PSocket1_PeerRequest(Client& c, int Index, int Kind) {
  // Both kinds get the same answer, parameters before the frame. The difference in sending rate
  // comes later, from the slot's state in SendToPeers.
  if (Kind != kWantsParamsAndFrame && Kind != kWantsEveryFrame) return;
  Relay& relay = c.video().relay;
  relay.SendParamA(Index, kStreamParamA);
  relay.SendParamB(Index, c.video().controls().vcap1.PropertyValue(forms::CaptureView::kStreamParamB));
  relay.SendFrame(Index, c.video().state.VideoFrameLocal);
}

void P2PSocket1_FrameReceived(Client& c, int Index, const QByteArray& Data) {
  // A frame that is not one whole picture is nobody's.
  if (!platform::IsWholeBmpFrame(Data)) return;
  VideoState& s = c.video().state;
  VideoControls& v = c.video().controls();
  const int k = PositionOfPeer(c, c.video().relay.UserName(Index));
  // The sender holds no seat at positions 1 to 4, for instance because the player has left, so
  // there is no window for the frame.
  if (k == 0) return;
  const auto i = static_cast<std::size_t>(k);
  const bool wanted = !s.VideoClosedByUser[i] && c.video().relay.ConnState(Index) >= kConnected;
  // Position 1 keeps only the frames it shows; the others keep the last one in any case.
  if (k == 1 && !wanted) return;
  s.VideoFrame[i] = Data;
  if (!wanted) return;

  forms::VideoView& view = v.vshow1[k];
  // Only the first wanted frame since ClearSeat takes the opening branch; later ones are just
  // drawn. The window thus comes up when there is a picture, not when the connection is made.
  if (!view.Visible && !s.VideoFirstFrame[i]) {
    if (k == kBannerPosition) ShowSeatBanner(c);
    TellPluginSeatVideo(c, k, false);
    v.ImgKuang[k].Visible = true;
    v.PicLocal[k].Visible = true;
    c.video().Timer_Vshow(k).Enabled = true;
    view.Visible = true;
    view.ZOrder(0);
    view.ShowFrame(s.VideoFrame[i]);
    s.VideoFirstFrame[i] = true;
  } else {
    view.ShowFrame(Data);
  }
  DrawIntoZoomWindow(c, k, Data);
}

void Timer_Vshow_Timer(Client& c, int k) {
  VideoControls& v = c.video().controls();
  // Switched off first to make this a single redraw; a running timer would otherwise fire again at
  // every interval.
  c.video().Timer_Vshow(k).Enabled = false;
  if (!v.PicLocal[k].Visible) return;
  const QByteArray& frame = c.video().state.VideoFrame[static_cast<std::size_t>(k)];
  v.vshow1[k].ShowFrame(frame);
  v.vshow1[k].ShowFrame(frame);
}

void SeatButton_Click(Client& c, int Index) {
  // Index 9 gives seat 2 and button 1, its zoom. Indexes 0 to 3 belong to the own strip, give seat
  // 0 and are turned away by the next line.
  const int k = Index / 4;
  if (!IsSeat(k)) return;
  switch (Index % 4) {
    case kClose:
      CloseSeatByUser(c, k);
      break;
    case kZoom:
      ToggleZoom(c, k);
      break;
    case kSnapshot:
      TakeSnapshot(c, c.video().state.VideoFrame[static_cast<std::size_t>(k)]);
      break;
    default:
      break;
  }
}

void ImgShow_Click(Client& c, int k) {
  if (!IsSeat(k)) return;
  VideoControls& v = c.video().controls();
  // Must be lowered for new frames to be drawn again. VideoFirstFrame may still be up from before
  // the close, so the window is shown here instead of waiting for the opening branch.
  c.video().state.VideoClosedByUser[static_cast<std::size_t>(k)] = false;
  TellPluginSeatVideo(c, k, false);
  v.ImgKuang[k].Visible = true;
  v.PicLocal[k].Visible = true;
  v.vshow1[k].Visible = true;
  v.vshow1[k].ZOrder(0);
  if (k == kBannerPosition) ShowSeatBanner(c);
  c.video().Timer_Vshow(k).Enabled = true;
}

}  // namespace video
