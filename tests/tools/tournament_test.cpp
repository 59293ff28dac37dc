// The test server's tournament through frames: the announcement a client gets when it sits down,
// sign-ups, a whole start from its beginning through the places to its end and champion, rankings,
// and a configuration file the client reads with the hall's goods.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "hall/goods_catalog_file.h"
#include "match/match_config.h"
#include "platform/text/gbk_codec.h"
#include "protocol/match_messages.h"
#include "catalog/goods_catalog.h"
#include "server/tournament.h"
#include "tools/shared_table.h"

namespace server {
namespace {

using protocol::CommandCode;
using protocol::CommandFrame;

// The tests hand the time to the game themselves, so a whole tournament runs without waiting and
// each time below is an exact sum.
constexpr std::uint32_t kNow = 1'000'000;
constexpr TournamentOptions kOptions{.firstStartSeconds = 60, .lengthSeconds = 300};
constexpr std::uint32_t kStart = kNow + 60;  // the first client sits down at kNow
// The next start comes firstStartSeconds after the end of the one before: 1,000,060 + 300 + 60 =
// 1,000,420.
constexpr std::uint32_t kNextStart = kStart + 300 + 60;
const TournamentFile kFile{.address = "http://127.0.0.1:8080/tournaments.xml",
                           .md5 = "0123456789abcdef0123456789abcdef"};

// A table with the tournament published and its clock at kNow.
struct TournamentTable : SharedTable {
  // Publishing comes before any client logs in, because a login is greeted with the announcement
  // only when a file is published. Take with the game's output hands its frames to the seats; Take
  // with a seat fetches what has gathered there and leaves that seat empty.
  explicit TournamentTable(TournamentOptions options = kOptions) : SharedTable({.tournament = options}) {
    game.PublishTournament(kFile);
    Take(game.TournamentClock(kNow));
  }

  // The frames of the seat from code on.
  std::vector<CommandFrame> From(int seat, CommandCode code) {
    // Empties the seat: the frames before code are dropped, not kept for a later call. Without a
    // frame of that code the result is empty, so callers check the size before they index.
    std::vector<CommandFrame> frames = Take(seat);
    const auto first = std::find_if(frames.begin(), frames.end(), [code](const auto& f) { return f.commandCode() == code; });
    return {first, frames.end()};
  }

  // The answer to the seat's sign-up; every client is told the new count.
  protocol::MatchSignUpAnswer SignUp(int seat, std::uint32_t id) {
    Send(seat, protocol::MakeMatchSignUpRequest(id));
    // Whatever follows the answer, such as a count, is fetched here too and lost to the caller.
    // The expectation below does not stop the test, but at(0) throws when no answer came.
    const std::vector<CommandFrame> answer = From(seat, CommandCode::MatchSignUp);
    EXPECT_FALSE(answer.empty());
    return protocol::ReadMatchSignUpAnswer(answer.at(0)).value();
  }

  // The frames the seat gets when the clock moves to now.
  std::vector<CommandFrame> Clock(std::uint32_t now, int seat) {
    // Frames still waiting at the seat come back along with the new ones, so a test empties the
    // seat before it checks what one clock step sends. Frames for other seats stay with them.
    Take(game.TournamentClock(now));
    return Take(seat);
  }
};

// Keeps the order of the frame. An id stands twice when the client is in both the running start
// and the coming one.
std::vector<std::uint32_t> SignedUpIds(const CommandFrame& frame) {
  const protocol::MatchOwnSignUps own = protocol::ReadMatchOwnSignUps(frame).value();
  std::vector<std::uint32_t> ids;
  for (const protocol::OwnSignUp& entry : own.entries) ids.push_back(entry.matchId);
  return ids;
}

// The hall's catalogue names the goods of the first tournament's fee and first prize.
TEST(ServerTournament, TheFileIsOneTheClientReadsWithTheHallsGoods) {
  const QTemporaryDir folder;
  ASSERT_EQ(hall::WriteGoodsCatalog(folder.path().toStdString(), 1, "http://127.0.0.1/goods/"), "");
  // The folder site1 belongs to the site number 1 given to the writer above and to the reader
  // below; the three must agree.
  QFile file(folder.filePath("site1/iteminfo.xml"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const catalog::GoodsCatalog catalog = catalog::ReadGoodsCatalog(bytes.toStdString(), 1);
  ASSERT_EQ(catalog.status, catalog::CatalogStatus::Read);

  const match::MatchConfig config = match::ReadMatchConfig(Tournament::ConfigFile(), catalog.Goods);
  ASSERT_TRUE(config.ok);
  // Stops the test on a different count, since the loop below indexes Ids() by the position in the
  // file. The order matters as well: other tests take entry 0 of a list as the tournament
  // Ids()[0].
  ASSERT_EQ(config.matches.size(), Tournament::Ids().size());
  for (std::size_t i = 0; i < config.matches.size(); ++i) {
    EXPECT_EQ(config.matches[i].MId, static_cast<std::int32_t>(Tournament::Ids()[i]));
  }
  EXPECT_EQ(config.matches[0].exText, "100金币+1参赛券");
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(config.matches[0].PrizeTable[0], (match::PrizeRow{"第1名", "5000金币+2张参赛券", ""}));
  EXPECT_EQ(config.matches[1].PrizeTable[0], (match::PrizeRow{"第1名", "翡翠奖励×3+10000金币", "3"}));
  EXPECT_TRUE(config.roomChips.has_value());
}

TEST(ServerTournament, AClientThatSitsDownHearsOfTheTournamentsOnlyOnceTheFileIsServed) {
  // A plain SharedTable, since TournamentTable would publish the file in its constructor.
  SharedTable unpublished({.tournament = kOptions});
  unpublished.Take(unpublished.game.TournamentClock(kNow));
  const int alone = unpublished.LogIn("first");
  for (const CommandCode code : unpublished.Codes(alone)) EXPECT_NE(code, CommandCode::MatchConfig);

  TournamentTable table;
  // This moves the clock past kNow + 60, where a start would fall if the time counted from the
  // table's opening. The login then happens at kNow + 100, which gives the first start at kNow +
  // 160.
  table.Take(table.game.TournamentClock(kNow + 100));
  EXPECT_TRUE(table.game.TakeNotes().empty()) << "no start before a client sat down";
  const int seat = table.LogIn("first");
  const std::vector<CommandFrame> greeting = table.From(seat, CommandCode::MatchConfig);
  // The sign-up count comes twice, once for each tournament. Without a sign-up lead in the options
  // nothing follows it.
  const std::vector<CommandCode> codes = {CommandCode::MatchConfig, CommandCode::ServerTime,
                                          CommandCode::MatchCurrentList, CommandCode::MatchOwnSignUps,
                                          CommandCode::MatchSignUpCount, CommandCode::MatchSignUpCount};
  ASSERT_EQ(greeting.size(), codes.size());
  for (std::size_t k = 0; k < codes.size(); ++k) EXPECT_EQ(greeting[k].commandCode(), codes[k]) << k;
  const protocol::MatchConfigAnnounce announce = protocol::ReadMatchConfigAnnounce(greeting[0]);
  EXPECT_EQ(announce.addressGbk, kFile.address);
  EXPECT_EQ(announce.md5Gbk, kFile.md5);
  // value_or(0) lets a missing room base fail the same check as a zero one.
  EXPECT_GT(announce.roomBase.value_or(0), 0u);
  EXPECT_EQ(protocol::ReadServerTime(greeting[1]), kNow + 100);
  const protocol::MatchCurrentList list = protocol::ReadMatchCurrentList(greeting[2]).value();
  ASSERT_EQ(list.entries.size(), Tournament::Ids().size());
  EXPECT_EQ(list.entries[0].startTime, kNow + 160) << "the first start counts from the first client's sitting down";
  EXPECT_EQ(list.entries[0].duration, 300u);
  EXPECT_EQ(list.entries[1].jadeFactor, 1u) << "jade prizes count as written";
  EXPECT_TRUE(SignedUpIds(greeting[3]).empty());
  EXPECT_EQ(protocol::ReadMatchSignUpCount(greeting[4]).value().count, 0u) << "the robots join only a client";
}

TEST(ServerTournament, ALeadLetsTheClientsSignUpByThemselves) {
  TournamentTable table({.firstStartSeconds = 60, .lengthSeconds = 300, .signUpLeadSeconds = 30});
  const int seat = table.LogIn("first");
  const std::vector<CommandFrame> greeting = table.From(seat, CommandCode::MatchConfig);
  ASSERT_FALSE(greeting.empty());
  // The lead is the last frame of the greeting, behind the frames sent without it.
  EXPECT_EQ(protocol::ReadAutoSignUpLead(greeting.back()), 30u);
}

TEST(ServerTournament, SignUpsCountWithTheRobotsAndTheFetchedFileRepeatsTheAnnouncement) {
  TournamentTable table;
  const int first = table.LogIn("first");
  const int second = table.LogIn("second");
  table.Take(first);
  table.Take(second);
  const std::uint32_t id = Tournament::Ids()[0];
  // Robots take the seats that no client holds, here all but two.
  const std::uint16_t robots = kSeats - 2;

  struct Case {
    int seat;
    std::uint32_t id;
    std::uint8_t result;
    std::uint16_t count;
  };
  // The cases run in order on one table, so each builds on the one before. The first sign-up
  // brings the robots in and gives robots + 1; repeating it leaves the count alone; the second
  // client makes it robots + 2, which is kSeats. Match 9 is refused with result 0 and count 0, yet
  // its answer still carries the start time.
  for (const Case& k : {Case{first, id, 1, robots + 1}, Case{first, id, 1, robots + 1}, Case{second, id, 1, robots + 2},
                        Case{second, 9, 0, 0}}) {
    const protocol::MatchSignUpAnswer answer = table.SignUp(k.seat, k.id);
    EXPECT_EQ(answer.matchId, k.id);
    EXPECT_EQ(answer.result, k.result);
    EXPECT_EQ(answer.signUpCount, k.count);
    EXPECT_EQ(answer.startTime, kStart);
  }
  EXPECT_EQ(table.game.TakeNotes().back(), "tournament sign-up: seat " + std::to_string(second) + " match 9 refused");
  // Empties the first seat, so that the frames counted below come from the second client's request
  // alone. That request repeats a sign-up, so the count is told again though it stays at robots +
  // 2.
  table.Take(first);
  table.Send(second, protocol::MakeMatchSignUpRequest(id));
  const std::vector<CommandFrame> counts = table.Take(first);
  ASSERT_EQ(counts.size(), 1u) << "the other client hears the count";
  EXPECT_EQ(protocol::ReadMatchSignUpCount(counts[0]).value().count, robots + 2);

  // Every client gets the announcement again, with its own sign-ups.
  table.Take(table.game.TournamentFetched());
  for (int seat : {first, second}) {
    const std::vector<CommandFrame> again = table.From(seat, CommandCode::MatchConfig);
    ASSERT_GE(again.size(), 4u);
    // One entry each, although both clients have sent their sign-up twice by now.
    EXPECT_EQ(SignedUpIds(again[3]), std::vector<std::uint32_t>{id});
  }
}

// A start as the clients hear it: each tournament's start with the next start and its count behind
// it, the own places while it runs, the final places before the end, and the champion after it.
TEST(ServerTournament, AWholeStartFromItsBeginningToItsChampion) {
  TournamentTable table;
  const int seat = table.LogIn("first");
  const std::uint32_t id = Tournament::Ids()[0];
  table.Take(seat);
  table.SignUp(seat, id);
  table.Take(seat);
  table.game.TakeNotes();

  // Shows that the start falls exactly on its second: silence at 1,000,059, the frames at
  // 1,000,060.
  EXPECT_TRUE(table.Clock(kStart - 1, seat).empty());
  const std::vector<CommandFrame> begun = table.Clock(kStart, seat);
  // Both tournaments start together and each sends its three frames, even the one this client did
  // not join. The single own place at the end is for the tournament it signed up for.
  const std::vector<CommandCode> beginCodes = {
      CommandCode::MatchStartOrEnd, CommandCode::MatchNextStart,  CommandCode::MatchSignUpCount,
      CommandCode::MatchStartOrEnd, CommandCode::MatchNextStart,  CommandCode::MatchSignUpCount,
      CommandCode::MatchOwnPlace};
  ASSERT_EQ(begun.size(), beginCodes.size());
  for (std::size_t k = 0; k < begun.size(); ++k) EXPECT_EQ(begun[k].commandCode(), beginCodes[k]) << k;
  const protocol::MatchStartOrEnd start = protocol::ReadMatchStartOrEnd(begun[0]).value();
  EXPECT_EQ(start.state, protocol::kMatchStarts);
  EXPECT_EQ(start.startTime, kStart);
  EXPECT_EQ(protocol::ReadMatchNextStart(begun[1]).value().startTime, kNextStart);
  const protocol::MatchOwnPlace place = protocol::ReadMatchOwnPlace(begun[6]).value();
  EXPECT_EQ(place.matchId, id);
  EXPECT_EQ(place.startTime, kStart);
  // Only the lower bound is checked, as the client's place among the robots is not fixed here.
  EXPECT_GE(place.place, 1u);
  EXPECT_EQ(place.score, 100000u);
  EXPECT_EQ(table.game.TakeNotes(), std::vector<std::string>{"tournament started"});

  EXPECT_TRUE(table.Clock(kStart + 1, seat).empty()) << "an unchanged place is not told again";
  EXPECT_EQ(table.SignUp(seat, id).startTime, kNextStart) << "a sign-up while the start runs is for the next";

  // SignUp has just emptied the seat, so the ranking is the first frame to arrive.
  table.Send(seat, protocol::MakeMatchRankingRequest(id));
  const protocol::MatchRanking ranking = protocol::ReadMatchRanking(table.Take(seat).at(0)).value();
  EXPECT_EQ(ranking.startTime, kStart);
  EXPECT_EQ(ranking.lines.size(), static_cast<std::size_t>(kSeats)) << "the robots and the client";
  // Equal scores may stand next to each other; a score must only never rise down the list.
  for (std::size_t k = 1; k < ranking.lines.size(); ++k) EXPECT_GE(ranking.lines[k - 1].score, ranking.lines[k].score);

  // A client sitting down now takes the running start behind the coming one.
  table.Take(table.game.TournamentFetched());
  const std::vector<CommandFrame> greeting = table.From(seat, CommandCode::MatchConfig);
  EXPECT_EQ(protocol::ReadMatchCurrentList(greeting.at(2)).value().entries[0].startTime, kNextStart);
  const protocol::MatchOwnSignUps own = protocol::ReadMatchOwnSignUps(greeting.at(3)).value();
  // Both entries are for the same tournament: the sign-up made during the run, for the coming
  // start, and then the one being played.
  ASSERT_EQ(own.entries.size(), 2u);
  EXPECT_EQ(own.entries[0].startTime, kNextStart);
  EXPECT_EQ(own.entries[1].startTime, kStart);
  EXPECT_EQ(own.entries[1].state, protocol::kOwnSignUpRunning);

  const std::vector<CommandFrame> ended = table.Clock(kStart + 300, seat);
  // The first three frames belong to the tournament the client played. The other one ends without
  // places or champion, and then each tournament tells its count for the next start.
  const std::vector<CommandCode> endCodes = {CommandCode::MatchFinalResult, CommandCode::MatchStartOrEnd,
                                             CommandCode::MatchChampion,    CommandCode::MatchStartOrEnd,
                                             CommandCode::MatchSignUpCount, CommandCode::MatchSignUpCount};
  ASSERT_EQ(ended.size(), endCodes.size());
  for (std::size_t k = 0; k < ended.size(); ++k) EXPECT_EQ(ended[k].commandCode(), endCodes[k]) << k;
  // The final result is read with the same reader as an own place.
  EXPECT_EQ(protocol::ReadMatchOwnPlace(ended[0]).value().startTime, kStart);
  EXPECT_EQ(protocol::ReadMatchStartOrEnd(ended[1]).value().state, protocol::kMatchEnds);
  const protocol::MatchChampion champion = protocol::ReadMatchChampion(ended[2]).value();
  EXPECT_EQ(champion.nickGbk, ranking.lines[0].nickGbk);
  // The prize travels as GBK and is decoded before the comparison. It is the first-place prize of
  // the first tournament in the configuration file.
  EXPECT_EQ(platform::text::DecodeGbk(champion.prizeGbk), "5000金币+2张参赛券");
  EXPECT_EQ(protocol::ReadMatchStartOrEnd(ended[3]).value().state, protocol::kMatchEndsNoResult)
      << "no client played the second";
  const protocol::MatchSignUpCount next = protocol::ReadMatchSignUpCount(ended[4]).value();
  EXPECT_EQ(next.startTime, kNextStart);
  // The client's one sign-up and the robots in the other kSeats - 1 seats make kSeats.
  EXPECT_EQ(next.count, kSeats) << "the sign-up of the run counts for the next start";
  EXPECT_EQ(table.game.TakeNotes().back(), "tournament ended");
}

// Cued, a start waits at its time until the test lets it begin, and ends at the test's word: the
// clients are told the times the options give, whatever pace the test keeps.
TEST(ServerTournament, ACuedStartBeginsAtItsTimeOnlyOnceCuedAndEndsAtItsCue) {
  TournamentTable table({.firstStartSeconds = 60, .lengthSeconds = 300, .cued = true});
  const int seat = table.LogIn("first");
  table.Take(seat);
  table.SignUp(seat, Tournament::Ids()[0]);
  table.Take(seat);
  table.game.TakeNotes();
  // Works like Clock, but passes a cue with the time; the seat must be empty beforehand here too.
  const auto cue = [&](Tournament::Cue given, std::uint32_t now) {
    table.Take(table.game.TournamentCue(given, now));
    return table.Take(seat);
  };

  EXPECT_TRUE(table.Clock(kStart + 5, seat).empty()) << "no start without its cue";
  const std::vector<CommandFrame> begun = cue(Tournament::Cue::Start, kStart + 6);
  ASSERT_FALSE(begun.empty());
  const protocol::MatchStartOrEnd start = protocol::ReadMatchStartOrEnd(begun[0]).value();
  EXPECT_EQ(start.state, protocol::kMatchStarts);
  EXPECT_EQ(start.startTime, kStart) << "the start keeps the time the clients were told";
  EXPECT_TRUE(table.Clock(kStart + 7, seat).empty());

  // The cue ends the run 8 seconds after its set start, long before the 300 are over. The next
  // start still stays at kStart + 360, not 60 seconds after this early end.
  const std::vector<CommandFrame> ended = cue(Tournament::Cue::End, kStart + 8);
  ASSERT_FALSE(ended.empty());
  EXPECT_EQ(ended[0].commandCode(), CommandCode::MatchFinalResult);
  EXPECT_EQ(protocol::ReadMatchSignUpCount(ended.back()).value().startTime, kNextStart);
  // The notes were emptied before the first clock step, so this is the full list: waiting for a
  // cue leaves no note.
  EXPECT_EQ(table.game.TakeNotes(), (std::vector<std::string>{"tournament started", "tournament ended"}));

  // A cue before the next start's time waits for that time.
  EXPECT_TRUE(cue(Tournament::Cue::Start, kNextStart - 1).empty());
  // The early cue is remembered, so moving the clock to the set time is enough and no second cue
  // is given.
  EXPECT_EQ(protocol::ReadMatchStartOrEnd(table.Clock(kNextStart, seat).at(0)).value().startTime, kNextStart);
}

}  // namespace
}  // namespace server
