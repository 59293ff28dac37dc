// The tournament requests of the clients and what the table tells them of the tournaments.
#include <algorithm>
#include <limits>
#include <string>

#include "protocol/match_messages.h"
#include "server/table_game.h"

namespace server {
namespace {

// A ranking score is a 31-bit number.
std::uint32_t Score(std::int64_t gold) {
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(gold, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

Deliveries TableGame::MatchSignUp(int& seat, const protocol::CommandFrame& frame) {
  if (!tournament_.on()) return {};
  const std::uint32_t id = protocol::ReadRequestedMatchId(frame);
  const protocol::CommandFrame answer = tournament_.SignUp(seats_[seat].uid, id);
  const bool taken = protocol::ReadMatchSignUpAnswer(answer).value_or(protocol::MatchSignUpAnswer{}).result == 1;
  notes_.push_back("tournament sign-up: seat " + std::to_string(seat) + " match " + std::to_string(id) +
                   (taken ? " taken" : " refused"));
  return {{seat, answer}};
}

Deliveries TableGame::MatchRanking(int& seat, const protocol::CommandFrame& frame) {
  if (!tournament_.on()) return {};
  std::vector<protocol::RankingLine> lines;
  for (const SeatState& s : seats_) lines.push_back({.nickGbk = s.nameGbk, .score = Score(s.gold)});
  return {{seat, tournament_.Ranking(protocol::ReadRequestedMatchId(frame), std::move(lines))}};
}

Deliveries TableGame::ServerTime(int& seat, const protocol::CommandFrame&) {
  if (!tournament_.on()) return {};
  return {{seat, tournament_.ServerTime()}};
}

Deliveries TableGame::TournamentGreeting(int seat) const {
  const SeatState& s = seats_[seat];
  Deliveries out;
  for (const protocol::CommandFrame& frame : tournament_.Greeting(s.robot ? s.newcomerGbk : s.uid))
    out.push_back({seat, frame});
  return out;
}

Deliveries TableGame::TournamentClock(std::uint32_t now) {
  const bool wasRunning = tournament_.running();
  Deliveries out = ToHumans(tournament_.Advance(now));
  if (tournament_.running() != wasRunning) notes_.push_back(wasRunning ? "tournament ended" : "tournament started");
  return out;
}

Deliveries TableGame::TournamentFetched() {
  notes_.push_back("tournament file fetched");
  Deliveries out;
  for (int seat : HumanSeats()) Append(out, TournamentGreeting(seat));
  return out;
}

}  // namespace server
