#pragma once

#include "protocol/chat_messages.h"
#include "protocol/command_frame.h"

class Client;

namespace session {

// The senders complete a frame and queue it in the SendRing for the main loop; they never touch the
// socket. A full SendRing refuses the frame and counts it in sendRefused.

// Completes the caller's frame: the chat text and own name of a chat line (a plug-in frame, by its
// ChatSubCode, stays as it is), optcheck in a play or pass, and the SessionToken. A chat line without
// chatText is dropped.
void SendCommand(Client& c, protocol::CommandFrame& frame);
// Builds a new frame from the record, with the chat text and own name for command 19.
void SendCommandRecord(Client& c, const protocol::CommandRecord& record);
// Stamps the SessionToken and queues the frame; nothing else is completed.
void SendMatchCmd(Client& c, protocol::CommandFrame& frame);

}  // namespace session
