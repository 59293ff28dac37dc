#pragma once

#include <cstdint>
#include <string_view>

#include "protocol/chat_messages.h"
#include "protocol/command_frame.h"
#include "session/session_data.h"

namespace session {

// The senders complete a frame and queue it in the SendRing for the main loop; they never touch the
// socket. A full SendRing refuses the frame and counts it in sendRefused.

// What a frame takes from the table as it is sent.
struct TableFields {
  std::string_view ownName;   // the own login name (GBK) of a chat line
  std::uint8_t optcheck = 0;  // the turn check byte of a play or pass
};

// Completes the caller's frame: the chat text and own name of a chat line (a plug-in frame, by its
// ChatSubCode, stays as it is), optcheck in a play or pass, and the SessionToken. A chat line without
// chatText is dropped.
void SendCommand(SessionData& d, protocol::CommandFrame& frame, const TableFields& table);
// Builds a new frame from the record, with the chat text and own name for command 19.
void SendCommandRecord(SessionData& d, const protocol::CommandRecord& record, std::string_view ownName);
// Stamps the SessionToken and queues the frame; nothing else is completed.
void SendMatchCmd(SessionData& d, protocol::CommandFrame& frame);

}  // namespace session
