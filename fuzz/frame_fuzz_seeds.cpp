// Writes the seeds of the fuzzers fed server frames into a folder each under the folder given:
// whole hands as the test server's table plays them, and a seated table followed by a few frames of
// each command the hands do not hold, so the fuzzers start from frames the handlers take in. The
// table fuzzer gets each run as it is, the session fuzzer its frames as socket bytes, and the
// protocol fuzzer a few frames of each command alone.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "protocol/chat_messages.h"
#include "protocol/login_messages.h"
#include "protocol/seat_messages.h"
#include "protocol/session_messages.h"
#include "protocol/table_messages.h"
#include "seed_files.h"
#include "server/table_game.h"
#include "table_fuzz_input.h"

namespace {

using Input = std::vector<std::uint8_t>;
using protocol::CommandFrame;
using server::Frames;
using server::TableGame;

// Server frames, each with the 50 ms ticks of the main loop that follow it.
using Run = std::vector<std::pair<CommandFrame, std::uint8_t>>;

// The name the tests' scene seats the client under.
constexpr const char* kOwnName = "me";
// Enough for the receive step, which runs every other tick, to take the frame.
constexpr std::uint8_t kTicksPerFrame = 2;
// Long enough for the countdowns of a hand's end to run out, after a frame that does nothing.
constexpr std::uint8_t kLongWait = 255;
// More steps than any hand takes.
constexpr int kMaxSteps = 5000;
// Frames of one command the protocol fuzzer starts from.
constexpr int kFramesPerCommand = 3;

void Append(Run& run, const Frames& frames) {
  for (const CommandFrame& frame : frames) run.emplace_back(frame, kTicksPerFrame);
}

// The frames the client gets among the table's deliveries.
Frames ForClient(const TableGame& game, const server::Deliveries& out) {
  Frames frames;
  for (const server::Delivery& d : out) {
    if (d.seat == game.clientSeat() || d.seat == server::kSender) frames.push_back(d.frame);
  }
  return frames;
}

std::uint8_t OwnSeatBit(const TableGame& game) {
  return static_cast<std::uint8_t>(1 << game.clientSeat());
}

// The login answer and the five arrivals of a table that seats the client.
Run LoggedIn(TableGame& game) {
  CommandFrame login;
  protocol::MakeLoginFrame(login, kOwnName, "password");
  Run run;
  Append(run, ForClient(game, game.Receive(server::kNoSeat, login).out));
  return run;
}

// One hand from the client's ready answer to the frames after its settlement; the table acts for
// the client as for a robot.
Frames PlayHand(TableGame& game) {
  Frames out =
      ForClient(game, game.Receive(game.clientSeat(), protocol::MakeReadyFrame(OwnSeatBit(game))).out);
  // Somebody is to act until the hand is settled.
  for (int step = 0; step < kMaxSteps && (game.RobotToAct() || game.ClientWaitSeconds()); ++step) {
    const Frames frames = ForClient(game, game.RobotToAct() ? game.ActForRobot() : game.ActForClient());
    out.insert(out.end(), frames.begin(), frames.end());
  }
  return out;
}

Run Hands(std::uint32_t seed, server::TableEvents events, int hands) {
  TableGame game(seed, 15, events);
  Run run = LoggedIn(game);
  for (int i = 0; i < hands && game.phase() == TableGame::Phase::WaitingReady; ++i) {
    Append(run, PlayHand(game));
    run.emplace_back(protocol::MakeTableAnimationFrame({}), kLongWait);
  }
  return run;
}

// A hand whose five settlement parts the server sends again.
Run HandSettlementSentAgain(std::uint32_t seed) {
  TableGame game(seed, 15);
  Run run = LoggedIn(game);
  const Frames hand = PlayHand(game);
  Append(run, hand);
  for (const CommandFrame& frame : hand) {
    if (frame.commandCode() == protocol::CommandCode::Settlement) Append(run, {frame});
  }
  return run;
}

// A seated table, then the frames.
Run AtSeatedTable(const Frames& frames) {
  TableGame game(1, 15);
  Run run = LoggedIn(game);
  Append(run, frames);
  return run;
}

CommandFrame CodeOnly(std::uint8_t code, std::uint8_t seatBits) {
  CommandFrame frame;
  frame.setU8(protocol::kCommandCodeAt, code);
  frame.setSeatBits(seatBits);
  return frame;
}

std::map<std::string, Run> Runs() {
  std::map<std::string, Run> runs;
  for (std::uint32_t seed = 1; seed <= 3; ++seed) runs["hand-" + std::to_string(seed)] = Hands(seed, {}, 1);
  runs["two-hands-and-a-robot-change"] = Hands(4, {.robotLeavesEvery = 1}, 2);
  runs["hand-then-closed"] = Hands(5, {.closeAfterHands = 1}, 1);
  runs["hand-settlement-sent-again"] = HandSettlementSentAgain(6);

  using protocol::MakeTableNoticeFrame;
  runs["animations"] = AtSeatedTable({protocol::MakeTableAnimationFrame({protocol::kLotteryAnimation}),
                                      protocol::MakeTableAnimationFrame({})});
  runs["table-notices"] =
      AtSeatedTable({MakeTableNoticeFrame({.kind = protocol::kTablePreparation,
                                           .seatChangeAnnounced = true,
                                           .shuffleShown = true,
                                           .wealthMultiple = 3}),
                     MakeTableNoticeFrame({.kind = protocol::kSeatRemoval, .removedSeatBits = 0x03}),
                     MakeTableNoticeFrame(
                         {.kind = protocol::kSeatRemoval, .removedSeatBits = 0x1F, .noticeSeatBits = 0x1F})});
  runs["chat"] = AtSeatedTable(
      {protocol::MakeChatMessageFrame({.seatBit = 1, .textGbk = "hello"}),
       protocol::MakeChatMessageFrame(
           {.seatBit = 2, .kind = protocol::kChatVoicedPhrase, .number = 3, .phraseLetter = 'a'}),
       protocol::MakeChatMessageFrame({.seatBit = 8, .kind = protocol::kChatEmoticon, .number = 5})});
  runs["reconnect-answers"] = AtSeatedTable(
      {protocol::MakeReconnectAnswerFrame({true}), protocol::MakeReconnectAnswerFrame({false})});
  Frames others;
  for (const std::uint8_t code : {44, 45, 46, 47}) others.push_back(CodeOnly(code, 1));
  for (std::uint8_t code = 72; code <= 99; ++code) others.push_back(CodeOnly(code, 1));
  runs["plug-in-and-match"] = AtSeatedTable(others);
  return runs;
}

// The table fuzzer's layout (table_fuzz_input.h) at the large scale.
Input TableInput(const Run& run) {
  Input input{0};
  for (const auto& [frame, ticks] : run) fuzz::table_input::AppendFrame(input, frame, ticks);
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
  for (const auto& [name, run] : Runs()) {
    fuzz::seeds::Write(table, name, TableInput(run));
    fuzz::seeds::Write(session, name, SessionInput(run));
    for (const auto& [frame, ticks] : run) {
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
