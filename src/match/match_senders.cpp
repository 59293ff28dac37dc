/*
 * Builds the tournament requests and passes each frame to the client's SendMatchCmd through one
 * helper.
 */
#include "match/match_senders.h"

#include "client/client.h"
#include "match/match.h"
#include "protocol/match_messages.h"

namespace match {
namespace {

void Queue(Client& c, protocol::CommandFrame frame) { c.SendMatchCmd(frame); }

}  // namespace

void SendMatchSignUp(Client& c, std::int32_t matchId) {
  Queue(c, protocol::MakeMatchSignUpRequest(static_cast<std::uint32_t>(matchId)));
}

void SendMatchSortRequest(Client& c, std::int32_t matchId) {
  Queue(c, protocol::MakeMatchRankingRequest(static_cast<std::uint32_t>(matchId)));
}

// Stamping the request time here means a caller cannot ask for the server time and forget to
// record when.
void SendServerTimeRequest(Client& c) {
  Queue(c, protocol::MakeServerTimeRequest());
  c.match().state.timeRequestTick = c.platform().clock.Ticks();
}

}  // namespace match
