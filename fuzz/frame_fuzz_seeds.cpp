// Writes the seeds of the fuzzers fed server frames into a folder each under the folder given:
// whole hands as the test server's table plays them from the login on, and, at a client seated at
// the table of table_server_frames.h, a few frames of each command the hands do not hold, a hand with
// a stake and its prize draw, and the tournaments of the test server with their configuration
// served. The table fuzzer gets each run as it is, the session fuzzer its frames as socket bytes,
// and the protocol fuzzer a few frames of each command alone.
#include <QByteArray>
#include <QCryptographicHash>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "protocol/chat_messages.h"
#include "protocol/goods_messages.h"
#include "protocol/login_messages.h"
#include "protocol/match_messages.h"
#include "protocol/seat_messages.h"
#include "protocol/session_messages.h"
#include "protocol/settlement_messages.h"
#include "protocol/table_messages.h"
#include "seed_files.h"
#include "server/table_game.h"
#include "server/tournament.h"
#include "table_fuzz_input.h"
#include "table_server_frames.h"

namespace {

using Input = std::vector<std::uint8_t>;
using protocol::CommandFrame;
using server::Frames;
using server::TableGame;
using fuzz::table_server::Answer;
using fuzz::table_server::ForClient;
using fuzz::table_server::Login;
using fuzz::table_server::PlayHand;
using fuzz::table_server::Start;
namespace table_input = fuzz::table_input;
namespace table_server = fuzz::table_server;

// Server frames, each with the 50 ms ticks of the main loop that follow it.
using Run = std::vector<std::pair<CommandFrame, std::uint8_t>>;

// A run and the settings of the table fuzzer's input (table_fuzz_input.h), which say where it starts.
struct Seed {
  std::uint8_t settings = 0;
  Run run;
};

constexpr std::uint8_t kTicksPerFrame = table_server::kTicksPerFrame;
// Long enough for the countdowns of a hand's end to run out, after a frame that does nothing.
constexpr std::uint8_t kLongWait = 255;
// Frames of one command the protocol fuzzer starts from.
constexpr int kFramesPerCommand = 3;

void Append(Run& run, const Frames& frames) {
  for (const CommandFrame& frame : frames) run.emplace_back(frame, kTicksPerFrame);
}

void Wait(Run& run) {
  run.emplace_back(protocol::MakeTableAnimationFrame({}), kLongWait);
}

// The seed of a run at the table of kTableSeed from the login on, for a client that took in the
// frames of the start already: they are left out. Ends the writer when the run does not begin with
// them, which would make the seed meet a client of another game.
Seed StartedAt(Start start, const Run& fromLogin, std::uint8_t settings = 0) {
  const Frames taken = table_server::StartFrames(start);
  const bool begins = fromLogin.size() >= taken.size() &&
                      std::equal(taken.begin(), taken.end(), fromLogin.begin(), [](const CommandFrame& frame, const auto& step) {
                        return step.first == frame && step.second == kTicksPerFrame;
                      });
  if (!begins) {
    std::fprintf(stderr, "frame_fuzz_seeds: a run does not begin with the frames of its start\n");
    std::exit(1);
  }
  const std::uint8_t startBits = start == Start::Fresh    ? 0
                                 : start == Start::Seated ? table_input::kSeatedStart
                                                          : table_input::kLateInHandStart;
  return {static_cast<std::uint8_t>(settings | startBits),
          Run(fromLogin.begin() + static_cast<std::ptrdiff_t>(taken.size()), fromLogin.end())};
}

// From the login on at a fresh client: a hand of the game of the seed, then a long wait.
Seed HandFromTheLogin(std::uint32_t seed) {
  TableGame game(seed, table_server::kTurnSeconds);
  Run run;
  Append(run, Login(game));
  Append(run, PlayHand(game));
  Wait(run);
  return {.settings = 0, .run = run};
}

// When the server sends a hand's settlement parts again: never, right after them, or once the ready
// countdown ran out, as the next hand's parts whose hand start a dropped connection lost.
enum class PartsAgain { Never, AtOnce, AfterTheReady };

// Late in the first hand at the table of kTableSeed, as the events leave it: its last frames and the
// waits after it, with its settlement parts sent again where asked.
Seed HandEnd(server::TableEvents events, PartsAgain again = PartsAgain::Never) {
  TableGame game(table_server::kTableSeed, table_server::kTurnSeconds, events);
  Run run;
  Append(run, Login(game));
  const Frames hand = PlayHand(game);
  Append(run, hand);
  if (again == PartsAgain::AfterTheReady) {
    // The ready countdown of 15 s outlasts one wait.
    Wait(run);
    Wait(run);
  }
  if (again != PartsAgain::Never) {
    for (const CommandFrame& frame : hand) {
      if (frame.commandCode() == protocol::CommandCode::Settlement) Append(run, {frame});
    }
  }
  Wait(run);
  return StartedAt(Start::LateInHand, run);
}

// The frames at the seated client.
Seed AtSeatedTable(const Frames& frames) {
  TableGame game(table_server::kTableSeed, table_server::kTurnSeconds);
  Run run;
  Append(run, Login(game));
  Append(run, frames);
  return StartedAt(Start::Seated, run);
}

// At the seated client: two hands started without a deal (a card count of 0), each settled by the
// parts of the five seats.
Seed UndealtHandsSettled() {
  Frames frames;
  for (int hand = 0; hand < 2; ++hand) {
    frames.push_back(protocol::MakeHandStartFrame({.cardCount = 0}));
    for (const std::uint8_t seat : {1, 2, 4, 8, 16}) frames.push_back(protocol::MakeSettlementFrame({.seatBit = seat}));
  }
  return AtSeatedTable(frames);
}

// At the seated client: a stake of cigarettes on a hand the client wins, the prize draw it buys, then
// the prize ranking and the pool.
Seed StakedHandAndPrizeRanking() {
  TableGame game(table_server::kTableSeed, table_server::kTurnSeconds, {.drawPercent = 100, .robotsPass = true});
  Run run;
  Append(run, Login(game));
  Append(run, Answer(game, protocol::MakeGoodsCommand({.kind = protocol::kGoodsStake,
                                                       .goodsId = protocol::kCigarettes,
                                                       .count = 5})));
  Append(run, PlayHand(game));
  Wait(run);
  Append(run, Answer(game, protocol::MakePrizeRankingRequest(0)));
  Append(run, Answer(game, protocol::MakePrizeChipInfoRequest()));
  return StartedAt(Start::Seated, run);
}

// The test server's tournaments at the seated client, with their configuration at an address the
// fuzzer's web server answers with the file. The clock is in the server's local seconds, from the
// noon the fake clock starts at.
class TournamentTable {
 public:
  static constexpr std::uint32_t kNoon = 1768046400;  // 10 January 2026, 12:00
  static constexpr std::uint32_t kWait = 10;          // seconds to the first start, and between starts
  static constexpr std::uint32_t kLength = 300;       // seconds a start runs
  static constexpr std::uint32_t kSignedUp = 1001;    // the tournament the client signs up for
  static constexpr std::uint32_t kOther = 1002;

  explicit TournamentTable(std::uint8_t settings = 0)
      : game_(table_server::kTableSeed, table_server::kTurnSeconds,
              {.tournament = {.firstStartSeconds = kWait, .lengthSeconds = kLength}}),
        settings_(settings) {
    const QByteArray file = QByteArray::fromStdString(server::Tournament::ConfigFile());
    game_.PublishTournament(
        {.address = "http://tournaments.test/files/match.xml",
         .md5 = QCryptographicHash::hash(file, QCryptographicHash::Md5).toHex().toStdString()});
    Clock(0);
  }

  // The login with the announcement and the lists, while the file is fetched; then, once it was
  // fetched, the announcement and the lists again.
  void Greetings() {
    Append(run_, Login(game_));
    Announce();
  }
  // The announcement and the lists, with the client's own sign-ups, as after a fetch of the file.
  void Announce() { Append(run_, ForClient(game_, game_.TournamentFetched())); }
  void Request(const CommandFrame& request) { Append(run_, Answer(game_, request)); }
  // The server's clock moves on by the seconds: the starts begin and end.
  void Clock(std::uint32_t seconds) {
    now_ += seconds;
    Append(run_, ForClient(game_, game_.TournamentClock(now_)));
  }
  // A frame the test server does not send.
  void Send(const CommandFrame& frame) { Append(run_, {frame}); }
  void LongWait() { Wait(run_); }

  // The start the server announces first, and the one after it.
  static constexpr std::uint32_t FirstStart() { return kNoon + kWait; }
  static constexpr std::uint32_t SecondStart() { return FirstStart() + kLength + kWait; }
  Seed seed() const { return StartedAt(Start::Seated, run_, settings_); }

 private:
  TableGame game_;
  std::uint8_t settings_;
  Run run_;
  std::uint32_t now_ = kNoon;
};

// Signed up, ranked during the start and at its end, with the numbers and notices of a start.
Seed TournamentPlayed() {
  using T = TournamentTable;
  TournamentTable t;
  t.Greetings();
  t.Request(protocol::MakeMatchSignUpRequest(T::kSignedUp));
  t.Request(protocol::MakeMatchSignUpRequest(4242));  // refused: no such tournament
  t.Announce();
  t.Send(protocol::MakeMatchSignUpCountFrame(
      {.matchId = T::kSignedUp, .startTime = T::FirstStart(), .count = 3, .prizeFactor = 2}));
  t.Send(protocol::MakeMatchPrizeBasisFrame({.matchId = T::kOther, .startTime = T::FirstStart(), .prizeFactor = 5}));
  t.Clock(T::kWait);
  t.Announce();
  t.Request(protocol::MakeMatchRankingRequest(T::kSignedUp));
  t.Send(protocol::MakeMatchOwnPlaceFrame(protocol::CommandCode::MatchOwnPlace,
                                          {.matchId = T::kSignedUp, .startTime = T::FirstStart(), .place = 2, .score = 30}));
  t.Send(protocol::MakeMatchSeatScoresFrame(
      {.matchValue = 3,
       .seats = {{.usernameGbk = "me", .score = 30, .place = 2}, {.usernameGbk = "robot2", .score = 50, .place = 1}}}));
  t.Send(protocol::MakeMatchOwnPlaceFrame(protocol::CommandCode::MatchFinalResult,
                                          {.matchId = T::kSignedUp, .startTime = T::FirstStart(), .place = 1, .score = 80}));
  t.Clock(T::kLength);
  t.Send(protocol::MakeMatchChampionFrame(
      {.matchId = T::kSignedUp, .startTime = T::FirstStart(), .nickGbk = "me", .prizeGbk = "g:5000"}));
  t.Send(protocol::MakeMatchSignUpCancelFrame({.matchId = T::kOther, .startTime = T::SecondStart(), .result = 1}));
  t.Send(protocol::MakeMarqueeFrame("marquee"));
  t.LongWait();
  return t.seed();
}

// Signed up for a start that ends without a result, the next start announced.
Seed TournamentWithoutResult() {
  using T = TournamentTable;
  TournamentTable t;
  t.Greetings();
  t.Request(protocol::MakeMatchSignUpRequest(T::kSignedUp));
  t.Clock(T::kWait);
  t.Send(protocol::MakeMatchStartOrEndFrame(
      {.matchId = T::kSignedUp, .startTime = T::FirstStart(), .state = protocol::kMatchEndsNoResult}));
  t.Send(protocol::MakeMatchNextStartFrame({.matchId = T::kSignedUp, .startTime = T::SecondStart(), .duration = T::kLength}));
  return t.seed();
}

// The automatic sign-up: its lead reaches the start while the clock runs.
Seed TournamentSignUpOnTheClock() {
  TournamentTable t;
  t.Greetings();
  t.Send(protocol::MakeAutoSignUpLeadFrame(TournamentTable::kWait));
  t.LongWait();
  return t.seed();
}

// The web server refuses the file: the lists never become usable.
Seed TournamentFileRefused() {
  TournamentTable t(table_input::kRefusedRequestsBit);
  t.Greetings();
  t.Request(protocol::MakeMatchSignUpRequest(TournamentTable::kSignedUp));
  return t.seed();
}

CommandFrame CodeOnly(std::uint8_t code, std::uint8_t seatBits) {
  CommandFrame frame;
  frame.setU8(protocol::kCommandCodeAt, code);
  frame.setSeatBits(seatBits);
  return frame;
}

std::map<std::string, Seed> Seeds() {
  std::map<std::string, Seed> seeds;
  for (std::uint32_t seed = 2; seed <= 3; ++seed) seeds["hand-" + std::to_string(seed)] = HandFromTheLogin(seed);
  seeds["hand-end"] = HandEnd({});
  seeds["hand-end-settlement-sent-again"] = HandEnd({}, PartsAgain::AtOnce);
  seeds["hand-end-then-parts-whose-hand-start-was-lost"] = HandEnd({}, PartsAgain::AfterTheReady);
  seeds["undealt-hands-settled"] = UndealtHandsSettled();
  seeds["hand-end-then-closed"] = HandEnd({.closeAfterHands = 1});
  seeds["hand-end-and-a-robot-change"] = HandEnd({.robotLeavesEvery = 1});

  using protocol::MakeTableNoticeFrame;
  seeds["animations"] = AtSeatedTable({protocol::MakeTableAnimationFrame({protocol::kLotteryAnimation}),
                                       protocol::MakeTableAnimationFrame({})});
  seeds["table-notices"] =
      AtSeatedTable({MakeTableNoticeFrame({.kind = protocol::kTablePreparation,
                                           .seatChangeAnnounced = true,
                                           .shuffleShown = true,
                                           .wealthMultiple = 3}),
                     MakeTableNoticeFrame({.kind = protocol::kSeatRemoval, .removedSeatBits = 0x03}),
                     MakeTableNoticeFrame(
                         {.kind = protocol::kSeatRemoval, .removedSeatBits = 0x1F, .noticeSeatBits = 0x1F})});
  seeds["chat"] = AtSeatedTable(
      {protocol::MakeChatMessageFrame({.seatBit = 1, .textGbk = "hello"}),
       protocol::MakeChatMessageFrame(
           {.seatBit = 2, .kind = protocol::kChatVoicedPhrase, .number = 3, .phraseLetter = 'a'}),
       protocol::MakeChatMessageFrame({.seatBit = 8, .kind = protocol::kChatEmoticon, .number = 5})});
  seeds["reconnect-answers"] = AtSeatedTable(
      {protocol::MakeReconnectAnswerFrame({true}), protocol::MakeReconnectAnswerFrame({false})});
  seeds["goods-and-prizes"] = AtSeatedTable(
      {protocol::MakeOwnGoodsListFrame({.entries = {{3, 20}, {4, 1}}}),
       protocol::MakeGoodsChangeFrame({.id = 3, .count = 5}),
       protocol::MakeGoldChangeFrame(protocol::CommandCode::OwnGoldChange, {.amount = -300, .noticeGbk = "%d"}),
       protocol::MakeGoldChangeFrame(protocol::CommandCode::OtherGoldChange, {.amount = 300, .userIdGbk = "bot1"}),
       protocol::MakePrizeRankingFrame(
           {.more = true,
            .records = {{.key = 9, .awardGbk = "a", .nicknameGbk = "n", .items = {{3, 2}}, .kind = 1}}}),
       protocol::MakePrizeChipFrame(1, "5230"), protocol::MakePrizeChipFrame(6, "XX1XXmarquee", 0xFF),
       protocol::MakePrizeChipFrame(7, "1;12000;x;3"), protocol::MakePrizeChipFrame(8, "2")});
  Frames others;
  for (const std::uint8_t code : {44, 45, 46, 47}) others.push_back(CodeOnly(code, 1));
  for (std::uint8_t code = 72; code <= 99; ++code) others.push_back(CodeOnly(code, 1));
  seeds["plug-in-and-match"] = AtSeatedTable(others);
  seeds["staked-hand-and-prize-ranking"] = StakedHandAndPrizeRanking();
  seeds["tournament-played"] = TournamentPlayed();
  seeds["tournament-without-result"] = TournamentWithoutResult();
  seeds["tournament-sign-up-on-the-clock"] = TournamentSignUpOnTheClock();
  seeds["tournament-file-refused"] = TournamentFileRefused();
  return seeds;
}

// The table fuzzer's layout (table_fuzz_input.h) at the large scale.
Input TableInput(const Seed& seed) {
  Input input{seed.settings};
  for (const auto& [frame, ticks] : seed.run) fuzz::table_input::AppendFrame(input, frame, ticks);
  return input;
}

// The session fuzzer's layout: no settings, then per frame one chunk of its bytes and two ticks.
Input SessionInput(const Run& run) {
  static_assert(protocol::kFrameSize % 8 == 0 && protocol::kFrameSize / 8 <= 0xFF);
  Input input{0};
  for (const auto& [frame, ticks] : run) {
    input.push_back(protocol::kFrameSize / 8);
    input.push_back(kTicksPerFrame);
    input.insert(input.end(), frame.data().begin(), frame.data().end());
  }
  return input;
}

// A frame alone, cut after its last byte that is not zero: the protocol fuzzer fills up with zeros.
Input FrameInput(const CommandFrame& frame) {
  Input input(frame.data().begin(), frame.data().end());
  while (!input.empty() && input.back() == 0) input.pop_back();
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  const auto base = fuzz::seeds::BaseFolder(argc, argv);
  if (!base) return 2;
  const std::filesystem::path table = fuzz::seeds::FreshFolder(*base / "fuzz_table");
  const std::filesystem::path session = fuzz::seeds::FreshFolder(*base / "fuzz_session");
  const std::filesystem::path protocolFrames = fuzz::seeds::FreshFolder(*base / "fuzz_protocol");
  std::map<std::uint8_t, int> framesOfCommand;
  for (const auto& [name, seed] : Seeds()) {
    fuzz::seeds::Write(table, name, TableInput(seed));
    fuzz::seeds::Write(session, name, SessionInput(seed.run));
    for (const auto& [frame, ticks] : seed.run) {
      const std::uint8_t code = frame.data()[protocol::kCommandCodeAt];
      const int n = framesOfCommand[code]++;
      if (n < kFramesPerCommand) {
        fuzz::seeds::Write(protocolFrames, "command-" + std::to_string(code) + "-" + std::to_string(n),
                           FrameInput(frame));
      }
    }
  }
  return 0;
}
