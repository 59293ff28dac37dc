#pragma once

#include <cstdint>

class Client;

namespace match {

// The tournament requests, queued through SendMatchCmd.
void SendMatchSignUp(Client& c, std::int32_t matchId);
void SendMatchSortRequest(Client& c, std::int32_t matchId);
void SendServerTimeRequest(Client& c);

}  // namespace match
