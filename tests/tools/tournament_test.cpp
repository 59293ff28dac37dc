// The test server's tournament through frames: the announcement a client gets when it sits down,
// sign-ups, rankings, the clock of starts and ends, and a configuration file the client reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/match_config.h"
#include "protocol/match_messages.h"
#include "server/tournament.h"
#include "tools/shared_table.h"

namespace server {
namespace {

using protocol::CommandCode;
using protocol::CommandFrame;

constexpr std::uint32_t kNow = 1'000'000;
constexpr TournamentOptions kOptions{.firstStartSeconds = 60, .lengthSeconds = 300};
const TournamentFile kFile{.address = "http://127.0.0.1:8080/tournaments.xml",
                           .md5 = "0123456789abcdef0123456789abcdef"};

// A table with the tournament published and its clock at kNow.
struct TournamentTable : SharedTable {
  TournamentTable() : SharedTable({.tournament = kOptions}) {
    game.PublishTournament(kFile);
    Take(game.TournamentClock(kNow));
  }

  // The frames of the seat from code on.
  std::vector<CommandFrame> From(int seat, CommandCode code) {
    std::vector<CommandFrame> frames = Take(seat);
    const auto first = std::find_if(frames.begin(), frames.end(), [code](const auto& f) { return f.commandCode() == code; });
    return {first, frames.end()};
  }

  protocol::MatchSignUpAnswer SignUp(int seat, std::uint32_t id) {
    Send(seat, protocol::MakeMatchSignUpRequest(id));
    const std::vector<CommandFrame> answer = Take(seat);
    EXPECT_EQ(answer.size(), 1u);
    return protocol::ReadMatchSignUpAnswer(answer.at(0)).value();
  }
};

std::vector<std::uint32_t> SignedUpIds(const CommandFrame& frame) {
  const protocol::MatchOwnSignUps own = protocol::ReadMatchOwnSignUps(frame).value();
  std::vector<std::uint32_t> ids;
  for (const protocol::OwnSignUp& entry : own.entries) ids.push_back(entry.matchId);
  return ids;
}

TEST(ServerTournament, TheFileIsOneTheClientReads) {
  const match::MatchConfig config = match::ReadMatchConfig(Tournament::ConfigFile(), {});
  ASSERT_TRUE(config.ok);
  ASSERT_EQ(config.matches.size(), Tournament::Ids().size());
  for (std::size_t i = 0; i < config.matches.size(); ++i) {
    EXPECT_EQ(config.matches[i].MId, static_cast<std::int32_t>(Tournament::Ids()[i]));
    EXPECT_FALSE(config.matches[i].PrizeTable.empty());
  }
  EXPECT_EQ(config.matches[0].exText, "100金币");
  EXPECT_EQ(config.matches[1].PrizeTable[0], (match::PrizeRow{"第1名", "翡翠奖励×3+10000金币", "3"}));
  EXPECT_TRUE(config.roomChips.has_value());
}

TEST(ServerTournament, AClientThatSitsDownHearsOfTheTournamentsOnlyOnceTheFileIsServed) {
  SharedTable unpublished({.tournament = kOptions});
  unpublished.Take(unpublished.game.TournamentClock(kNow));
  const int alone = unpublished.LogIn("first");
  for (const CommandCode code : unpublished.Codes(alone)) EXPECT_NE(code, CommandCode::MatchConfig);

  TournamentTable table;
  const int seat = table.LogIn("first");
  const std::vector<CommandFrame> greeting = table.From(seat, CommandCode::MatchConfig);
  ASSERT_EQ(greeting.size(), 4u);
  const protocol::MatchConfigAnnounce announce = protocol::ReadMatchConfigAnnounce(greeting[0]);
  EXPECT_EQ(announce.addressGbk, kFile.address);
  EXPECT_EQ(announce.md5Gbk, kFile.md5);
  EXPECT_GT(announce.roomBase.value_or(0), 0u);
  EXPECT_EQ(protocol::ReadServerTime(greeting[1]), kNow);
  const protocol::MatchCurrentList list = protocol::ReadMatchCurrentList(greeting[2]).value();
  ASSERT_EQ(list.entries.size(), Tournament::Ids().size());
  EXPECT_EQ(list.entries[0].startTime, kNow + 60);
  EXPECT_EQ(list.entries[0].duration, 300u);
  EXPECT_TRUE(SignedUpIds(greeting[3]).empty());
}

TEST(ServerTournament, SignUpsCountUntilTheStartAndTheFetchedFileRepeatsTheAnnouncement) {
  TournamentTable table;
  const int first = table.LogIn("first");
  const int second = table.LogIn("second");
  table.Take(first);
  table.Take(second);
  const std::uint32_t id = Tournament::Ids()[0];

  struct Case {
    int seat;
    std::uint32_t id;
    std::uint8_t result;
    std::uint16_t count;
  };
  for (const Case& k : {Case{first, id, 1, 1}, Case{first, id, 1, 1}, Case{second, id, 1, 2}, Case{second, 9, 0, 0}}) {
    const protocol::MatchSignUpAnswer answer = table.SignUp(k.seat, k.id);
    EXPECT_EQ(answer.matchId, k.id);
    EXPECT_EQ(answer.result, k.result);
    EXPECT_EQ(answer.signUpCount, k.count);
    EXPECT_EQ(answer.startTime, kNow + 60);
  }
  EXPECT_EQ(table.game.TakeNotes().back(), "tournament sign-up: seat " + std::to_string(second) + " match 9 refused");

  // Every client gets the announcement again, with its own sign-ups.
  table.Take(table.game.TournamentFetched());
  for (int seat : {first, second}) {
    const std::vector<CommandFrame> again = table.From(seat, CommandCode::MatchConfig);
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(SignedUpIds(again[3]), std::vector<std::uint32_t>{id});
  }
}

TEST(ServerTournament, TheClockStartsAndEndsEachStartAndRankingsComeBestFirst) {
  TournamentTable table;
  const int seat = table.LogIn("first");
  const std::uint32_t id = Tournament::Ids()[0];
  table.Take(seat);
  table.SignUp(seat, id);
  table.game.TakeNotes();

  table.Take(table.game.TournamentClock(kNow + 59));
  EXPECT_TRUE(table.Take(seat).empty());
  table.Take(table.game.TournamentClock(kNow + 60));
  const std::vector<CommandFrame> started = table.Take(seat);
  ASSERT_EQ(started.size(), Tournament::Ids().size());
  const protocol::MatchStartOrEnd start = protocol::ReadMatchStartOrEnd(started[0]).value();
  EXPECT_EQ(start.state, protocol::kMatchStarts);
  EXPECT_EQ(start.startTime, kNow + 60);
  EXPECT_EQ(table.game.TakeNotes(), std::vector<std::string>{"tournament started"});
  EXPECT_EQ(table.SignUp(seat, id).result, 0) << "no sign-up while the start runs";

  table.Send(seat, protocol::MakeServerTimeRequest());
  table.Take(table.game.TournamentClock(kNow + 100));
  table.Send(seat, protocol::MakeServerTimeRequest());
  const std::vector<CommandFrame> times = table.Take(seat);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_EQ(protocol::ReadServerTime(times[1]), kNow + 100);

  table.Send(seat, protocol::MakeMatchRankingRequest(id));
  const std::vector<CommandFrame> ranking = table.Take(seat);
  ASSERT_EQ(ranking.size(), 1u);
  const protocol::MatchRanking lines = protocol::ReadMatchRanking(ranking[0]).value();
  EXPECT_EQ(lines.matchId, id);
  EXPECT_EQ(lines.startTime, kNow + 60);
  EXPECT_EQ(lines.firstPlace, 1);
  ASSERT_EQ(lines.lines.size(), static_cast<std::size_t>(kSeats));
  for (std::size_t k = 1; k < lines.lines.size(); ++k) EXPECT_GE(lines.lines[k - 1].score, lines.lines[k].score);

  table.Take(table.game.TournamentClock(kNow + 360));
  const std::vector<CommandFrame> ended = table.Take(seat);
  ASSERT_EQ(ended.size(), 2 * Tournament::Ids().size());
  EXPECT_EQ(protocol::ReadMatchStartOrEnd(ended[0]).value().state, protocol::kMatchEnds);
  const protocol::MatchNextStart next = protocol::ReadMatchNextStart(ended[1]).value();
  EXPECT_EQ(next.startTime, kNow + 420) << "the next start lies as far after the end";
  table.Take(table.game.TournamentFetched());
  EXPECT_TRUE(SignedUpIds(table.From(seat, CommandCode::MatchConfig).at(3)).empty()) << "sign-ups end with their start";
}

}  // namespace
}  // namespace server
