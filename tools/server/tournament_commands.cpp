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
  // The clamp comes before the narrowing cast so that nothing wraps: a debt of -500 becomes 0, and
  // 3000000000 becomes 2147483647.
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(gold, 0, std::numeric_limits<std::int32_t>::max()));
}

// The login name a seat's client goes by: a newcomer's until it joins.
std::string PlayerOf(const SeatState& s) { return s.robot ? s.newcomerGbk : s.uid; }

}  // namespace

std::vector<Entrant> TableGame::Entrants() const {
  std::vector<Entrant> table;
  for (const SeatState& s : seats_) {
    // The entrant carries the seat's uid even where PlayerOf would give the newcomer's name.
    table.push_back({.player = s.uid, .nickGbk = s.nameGbk, .score = Score(s.gold), .robot = s.robot});
  }
  return table;
}

// Keeps the frames' order; a named frame that matches no seated player is dropped.
Deliveries TableGame::ToPlayers(const std::vector<TournamentFrame>& frames) const {
  Deliveries out;
  for (const TournamentFrame& frame : frames) {
    if (frame.player.empty()) {
      Append(out, ToHumans({frame.frame}));
      continue;
    }
    for (int seat = 0; seat < kSeats; ++seat) {
      // The frame's name is not empty here, so a seat whose PlayerOf is empty cannot match.
      if (Seated(seat) && PlayerOf(seats_[seat]) == frame.player) out.push_back({seat, frame.frame});
    }
  }
  return out;
}

Deliveries TableGame::MatchSignUp(int& seat, const protocol::CommandFrame& frame) {
  // Until a first start is configured and the file is published, a request gets neither an answer
  // nor a note.
  if (!tournament_.on()) return {};
  const std::uint32_t id = protocol::ReadRequestedMatchId(frame);
  const std::vector<TournamentFrame> answer = tournament_.SignUp(PlayerOf(seats_[seat]), id, Entrants());
  // This needs at least one frame in the answer, the reply to the client first. The result only
  // words the note; the frames go out either way.
  const bool taken = protocol::ReadMatchSignUpAnswer(answer.front().frame).value_or(protocol::MatchSignUpAnswer{}).result == 1;
  notes_.push_back("tournament sign-up: seat " + std::to_string(seat) + " match " + std::to_string(id) +
                   (taken ? " taken" : " refused"));
  return ToPlayers(answer);
}

Deliveries TableGame::MatchRanking(int& seat, const protocol::CommandFrame& frame) {
  if (!tournament_.on()) return {};
  return {{seat, tournament_.Ranking(protocol::ReadRequestedMatchId(frame), Entrants())}};
}

Deliveries TableGame::ServerTime(int& seat, const protocol::CommandFrame&) {
  if (!tournament_.on()) return {};
  return {{seat, tournament_.ServerTime()}};
}

Deliveries TableGame::TournamentGreeting(int seat) {
  Deliveries out;
  for (const protocol::CommandFrame& frame : tournament_.Greeting(PlayerOf(seats_[seat]), Entrants()))
    out.push_back({seat, frame});
  return out;
}

Deliveries TableGame::TournamentClock(std::uint32_t now) {
  // Read before Advance changes it: false then true notes a start, true then false an end, and an
  // unchanged flag notes nothing.
  const bool wasRunning = tournament_.running();
  Deliveries out = ToPlayers(tournament_.Advance(now, Entrants()));
  if (tournament_.running() != wasRunning) notes_.push_back(wasRunning ? "tournament ended" : "tournament started");
  return out;
}

Deliveries TableGame::TournamentCue(Tournament::Cue cue, std::uint32_t now) {
  // Take only sets a flag, so it must precede the clock call for the cue to count in this same
  // step.
  tournament_.Take(cue);
  return TournamentClock(now);
}

Deliveries TableGame::TournamentFetched() {
  notes_.push_back("tournament file fetched");
  Deliveries out;
  for (int seat : HumanSeats()) Append(out, TournamentGreeting(seat));
  return out;
}

}  // namespace server
