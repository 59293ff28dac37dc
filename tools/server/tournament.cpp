/*
 * Runs the tournaments, which all share one start time. Sign-ups collect in signedUp_; Begin moves
 * them to playing_, and End names the champions and sets the next start. Advance takes the current
 * time and picks one of these steps, or reports changed places in between; it does nothing until a
 * start is set, which Greeting does if need be. Nothing is sent from here: the methods return
 * frames, and a TournamentFrame without a player is meant for everyone.
 */
#include "server/tournament.h"

#include <algorithm>
#include <utility>

#include "platform/text/gbk_codec.h"

namespace server {
namespace {

using protocol::CommandCode;
using platform::text::EncodeGbk;

// The room base the announcement carries: gold the purchase panel keeps back.
constexpr std::uint32_t kMatchRoomBase = 1000;
// Each jade prize counts as written.
constexpr std::uint16_t kJadeFactor = 1;

// The attributes go into the XML unescaped, so they must already be valid there. The first place's
// prize stands twice, as "1;g:5000;4:2" in pz and as "5000金币+2张参赛券" in championPrize; change both
// together.
struct Definition {
  std::uint32_t id;
  const char* attributes;     // every attribute but the id
  const char* championPrize;  // the first place's prize, as the champion's notice names it
};

// The first takes a goods entry fee and gives goods to its winner: goods 4 of the hall's catalogue
// is the entry ticket.
constexpr Definition kDefinitions[] = {
    {1001,
     R"(na="欢乐赛" rm="每场五分钟" mtype="1" ex="g:100;4:1" ut="100" utl="2" des="五人同桌，三副牌。" )"
     R"(rl="每局按输赢计分，积分最高者获胜。" pz="1;g:5000;4:2|2;g:2000|3-5;g:500")",
     "5000金币+2张参赛券"},
    {1002,
     R"(na="翡翠赛" rm="每场五分钟" mtype="1" ex="g:500" ut="50" utl="5" des="赢取翡翠。" )"
     R"(rl="积分最高的三位玩家获得翡翠。" pz="1;1:3;g:10000|2-3;1:1")",
     "3个翡翠+10000金币"},
};

// Null for an unknown id, which SignUp turns into a refusal. End needs no check, since its ids
// come from the same table.
const Definition* Find(std::uint32_t matchId) {
  const auto found = std::ranges::find(kDefinitions, matchId, &Definition::id);
  return found == std::end(kDefinitions) ? nullptr : found;
}

TournamentFrame ToEveryone(protocol::CommandFrame frame) { return {.player = {}, .frame = std::move(frame)}; }

}  // namespace

// Depends on the definitions alone, so every call gives the same bytes and the MD5 that the server
// announces stays right for the served file.
std::string Tournament::ConfigFile() {
  std::string file = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                     "\n<tournaments>\n"
                     R"(<room_chip n="1"><roomchipnum1 id="other" num="100000"/></room_chip>)"
                     "\n<matchinfo n=\"" +
                     std::to_string(std::size(kDefinitions)) + "\">\n";
  for (std::size_t i = 0; i < std::size(kDefinitions); ++i) {
    // Elements are numbered from 1 while the id is the match's own: the first begins with <m1
    // id="1001".
    file += "<m" + std::to_string(i + 1) + " id=\"" + std::to_string(kDefinitions[i].id) + "\" " +
            kDefinitions[i].attributes + "/>\n";
  }
  return file + "</matchinfo>\n</tournaments>\n";
}

std::vector<std::uint32_t> Tournament::Ids() {
  std::vector<std::uint32_t> ids;
  for (const Definition& definition : kDefinitions) ids.push_back(definition.id);
  return ids;
}

// Robots rank in every match that has at least one client; a client ranks only where it is
// entered. Without clients the ranking is empty, and End reads that as no result.
std::vector<Entrant> Tournament::Ranked(const std::vector<Entrant>& table, const Players& clients) {
  std::vector<Entrant> ranked;
  if (clients.empty()) return ranked;
  for (const Entrant& entrant : table) {
    if (entrant.robot || clients.contains(entrant.player)) ranked.push_back(entrant);
  }
  // Stable, so equal scores keep their table order: scores of 5, 9, 9 rank the second entrant,
  // then the third, then the first.
  std::ranges::stable_sort(ranked, [](const Entrant& a, const Entrant& b) { return a.score > b.score; });
  return ranked;
}

// Counts the robots at the table plus all entered clients, whether or not they are in the table
// list: 3 robots and 2 clients make 5, but 3 robots alone make 0.
std::uint16_t Tournament::Count(const std::vector<Entrant>& table, const Players& clients) {
  if (clients.empty()) return 0;
  const auto robots = static_cast<std::size_t>(std::ranges::count(table, true, &Entrant::robot));
  // The cap is applied before the narrowing cast, so a large sum cannot wrap around.
  return static_cast<std::uint16_t>(std::min<std::size_t>(robots + clients.size(), 32767));
}

std::vector<TournamentFrame> Tournament::Advance(std::uint32_t now, const std::vector<Entrant>& table) {
  // Stored before the early return, because Greeting and ServerTime use this time even while no
  // start is set.
  now_ = now;
  if (!on() || !start_) return {};
  // With cued starts the time alone is not enough, the cue must have come too. The end below takes
  // whichever is first: with a start at 1000 and a length of 300, that is time 1300 or the cue.
  if (!running_ && now >= *start_ && (startCued_ || !options_.cued)) return Begin(table);
  if (running_ && (now >= *start_ + Length() || endCued_)) return End(table);
  if (running_) return Places(CommandCode::MatchOwnPlace, table);
  return {};
}

// Each tournament's start goes out with the next start behind it, tournament by tournament: a client
// keeps that start waiting only while the start just told of runs for it.
std::vector<TournamentFrame> Tournament::Begin(const std::vector<Entrant>& table) {
  running_ = true;
  startCued_ = false;
  endCued_ = false;
  // Empties signedUp_ for the next start, so the counts sent in the loop below belong to that one
  // and begin at 0.
  playing_ = std::exchange(signedUp_, {});
  // With nothing remembered, the Places call below tells every ranked client its place, even an
  // unchanged one.
  told_.clear();
  std::vector<TournamentFrame> out;
  for (const std::uint32_t id : Ids()) {
    out.push_back(ToEveryone(protocol::MakeMatchStartOrEndFrame(
        {.matchId = id, .startTime = *start_, .state = protocol::kMatchStarts, .noticeGbk = EncodeGbk("祝各位选手取得好成绩！")})));
    out.push_back(ToEveryone(protocol::MakeMatchNextStartFrame({.matchId = id, .startTime = NextStart(), .duration = Length()})));
    out.push_back(ToEveryone(
        protocol::MakeMatchSignUpCountFrame({.matchId = id, .startTime = NextStart(), .count = Count(table, signedUp_[id])})));
  }
  for (TournamentFrame& frame : Places(CommandCode::MatchOwnPlace, table)) out.push_back(std::move(frame));
  return out;
}

// The final places come while the start is still the clients' current one, the champion after its end.
// A start no client played ends without a result.
std::vector<TournamentFrame> Tournament::End(const std::vector<Entrant>& table) {
  // Must run before playing_ and start_ change, as the places are worked out from both.
  std::vector<TournamentFrame> out = Places(CommandCode::MatchFinalResult, table);
  for (const std::uint32_t id : Ids()) {
    const std::vector<Entrant> ranked = Ranked(table, playing_[id]);
    out.push_back(ToEveryone(protocol::MakeMatchStartOrEndFrame(
        {.matchId = id,
         .startTime = *start_,
         .state = ranked.empty() ? protocol::kMatchEndsNoResult : protocol::kMatchEnds,
         .noticeGbk = EncodeGbk("感谢各位选手参赛！")})));
    // A match without a ranking has no front entry to name as champion. Where there is one, the
    // champion may be a robot.
    if (ranked.empty()) continue;
    out.push_back(ToEveryone(protocol::MakeMatchChampionFrame({.matchId = id,
                                                               .startTime = *start_,
                                                               .nickGbk = ranked.front().nickGbk,
                                                               .prizeGbk = EncodeGbk(Find(id)->championPrize)})));
  }
  // Moves on only after all frames about the old start are built. The counts below then carry the
  // new start, with the sign-ups that came in during the run.
  start_ = NextStart();
  running_ = false;
  playing_.clear();
  told_.clear();
  for (const std::uint32_t id : Ids()) {
    out.push_back(ToEveryone(
        protocol::MakeMatchSignUpCountFrame({.matchId = id, .startTime = *start_, .count = Count(table, signedUp_[id])})));
  }
  return out;
}

// The final result goes to each ranked client; any other code only to those whose place or score
// changed since they were last told.
std::vector<TournamentFrame> Tournament::Places(CommandCode code, const std::vector<Entrant>& table) {
  const bool final = code == CommandCode::MatchFinalResult;
  std::vector<TournamentFrame> out;
  for (const auto& [id, clients] : playing_) {
    const std::vector<Entrant> ranked = Ranked(table, clients);
    for (std::size_t k = 0; k < ranked.size(); ++k) {
      // Robots hold places but get no frame: behind one leading robot, the best client is told
      // place 2.
      if (ranked[k].robot) continue;
      const Standing standing{static_cast<std::uint32_t>(k + 1), ranked[k].score};
      // Inserts the standing the first time and otherwise hands back the one last told, so a
      // single lookup serves both the comparison and the update.
      const auto [told, fresh] = told_.try_emplace({id, ranked[k].player}, standing);
      if (!final && !fresh && told->second == standing) continue;
      told->second = standing;
      out.push_back({.player = ranked[k].player,
                     .frame = protocol::MakeMatchOwnPlaceFrame(
                         code, {.matchId = id, .startTime = *start_, .place = standing.first, .score = standing.second})});
    }
  }
  return out;
}

std::vector<protocol::CommandFrame> Tournament::Greeting(const std::string& player, const std::vector<Entrant>& table) {
  if (!on()) return {};
  // The first client greeted sets the countdown going; later greetings find the start in place and
  // leave it alone.
  if (!start_) start_ = now_ + Wait();
  protocol::MatchCurrentList list;
  for (const std::uint32_t id : Ids()) {
    list.entries.push_back({.matchId = id, .startTime = SignUpStart(), .duration = Length(), .jadeFactor = kJadeFactor});
  }
  std::vector<protocol::CommandFrame> out = {
      protocol::MakeMatchConfigAnnounceFrame({.md5Gbk = file_->md5, .addressGbk = file_->address, .roomBase = kMatchRoomBase}),
      ServerTime(), protocol::MakeMatchCurrentListFrame(list), protocol::MakeMatchOwnSignUpsFrame(OwnSignUps(player))};
  for (const std::uint32_t id : Ids()) {
    // A client in the running match needs the count of that start as well as the one open for
    // sign-up.
    if (running_ && playing_[id].contains(player)) {
      out.push_back(protocol::MakeMatchSignUpCountFrame({.matchId = id, .startTime = *start_, .count = Count(table, playing_[id])}));
    }
    out.push_back(
        protocol::MakeMatchSignUpCountFrame({.matchId = id, .startTime = SignUpStart(), .count = Count(table, signedUp_[id])}));
  }
  if (options_.signUpLeadSeconds > 0) {
    out.push_back(protocol::MakeAutoSignUpLeadFrame(static_cast<std::uint32_t>(options_.signUpLeadSeconds)));
  }
  return out;
}

// The coming start before the running one: the client takes the earlier as its current start and
// keeps the other waiting.
protocol::MatchOwnSignUps Tournament::OwnSignUps(const std::string& player) const {
  protocol::MatchOwnSignUps own;
  for (const auto& [id, players] : signedUp_) {
    // A player may be in both maps during a run, signed up again while still playing; the match
    // then appears twice, with different start times and states.
    if (players.contains(player)) own.entries.push_back({.matchId = id, .startTime = SignUpStart(), .state = 0});
  }
  for (const auto& [id, players] : playing_) {
    if (players.contains(player)) {
      own.entries.push_back({.matchId = id, .startTime = *start_, .state = protocol::kOwnSignUpRunning});
    }
  }
  return own;
}

std::vector<TournamentFrame> Tournament::SignUp(const std::string& player, std::uint32_t matchId,
                                                const std::vector<Entrant>& table) {
  // Without a start the answer carries 0 as its time, and the check below refuses it.
  protocol::MatchSignUpAnswer answer{.matchId = matchId, .startTime = start_ ? SignUpStart() : 0};
  if (!on() || !start_ || Find(matchId) == nullptr) {
    answer.noticeGbk = EncodeGbk("这场比赛现在不接受报名。");
    return {{.player = player, .frame = protocol::MakeMatchSignUpAnswerFrame(answer)}};
  }
  Players& players = signedUp_[matchId];
  // Inserted before counting, so the number sent to everyone includes this player. A repeated
  // sign-up is not refused but gets the success answer again.
  players.insert(player);
  answer.result = 1;
  answer.signUpCount = Count(table, players);
  answer.noticeGbk = EncodeGbk("报名成功！");
  return {{.player = player, .frame = protocol::MakeMatchSignUpAnswerFrame(answer)},
          ToEveryone(protocol::MakeMatchSignUpCountFrame(
              {.matchId = matchId, .startTime = answer.startTime, .count = answer.signUpCount}))};
}

protocol::CommandFrame Tournament::Ranking(std::uint32_t matchId, const std::vector<Entrant>& table) const {
  // During a run the players are ranked, otherwise those signed up so far. An id without entrants
  // gives a ranking with no lines.
  const std::map<std::uint32_t, Players>& entrants = running_ ? playing_ : signedUp_;
  const auto clients = entrants.find(matchId);
  protocol::MatchRanking ranking{.matchId = matchId, .startTime = start_.value_or(0), .firstPlace = 1};
  for (const Entrant& entrant : Ranked(table, clients == entrants.end() ? Players{} : clients->second)) {
    ranking.lines.push_back({.nickGbk = entrant.nickGbk, .score = entrant.score});
  }
  return protocol::MakeMatchRankingFrame(ranking);
}

protocol::CommandFrame Tournament::ServerTime() const {
  // The time of the last Advance, not a fresh clock reading, so it agrees with the start that
  // Greeting derives from now_.
  return protocol::MakeServerTimeFrame(now_);
}

}  // namespace server
