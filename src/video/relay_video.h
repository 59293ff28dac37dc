#pragma once

#include <QByteArray>
#include <string>

#include "video/relay.h"
#include "video/video_state.h"

class Client;

namespace video {

// The video between the seats, carried by the relay. Everything here acts only while
// videoOn is set, which nothing in the program does.

inline constexpr int kRelayPort = 8888;
inline constexpr int kRelaySlots = 4;

// The hand start's relay login, once per hand.
void LoginVideoServer(Client& c);
// The show-hand's request for every seat's video, once per hand.
void ConnectSeatVideos(Client& c);
// The end of a hand: every seat's video closes, the own camera stops and the relay is left.
void CloseTableVideo(Client& c);
// Leaving the table: every slot is closed and every seat's video and zoom window goes.
void TearDownSeatVideos(Client& c);
// A seat cleared by command 16 (no slot closed) or left by command 21 (its slots closed).
void ResetSeatVideo(Client& c, int p);
void ResetDepartedSeatVideo(Client& c, int p, const std::string& loginName);

// The send step of every own frame: a slot that wants every frame gets it; another connected slot
// gets the first three and then every 21st, counted by PeerSendCounter.
void SendToPeers(Relay& relay, VideoState& v, const QByteArray& frame);

void P2PSocket1_RelayStateChanged(Client& c, int Status);
void P2PSocket1_PeerRequest(Client& c, int Index, int Kind);
void P2PSocket1_FrameReceived(Client& c, int Index, const QByteArray& Data);
// Timer_Vshow k: the seat's stored frame drawn again while its strip is shown.
void Timer_Vshow_Timer(Client& c, int k);

// ImCmd_Click for the seat strips, Index 4k + j: j 0 closes the seat's video, 1 opens or closes its
// zoom window, 2 takes a snapshot of its last frame, 3 does nothing.
void SeatButton_Click(Client& c, int Index);
// ImgShow_Click: the seat's video, closed by its close button, opens again.
void ImgShow_Click(Client& c, int k);

}  // namespace video
