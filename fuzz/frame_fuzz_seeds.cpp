// Writes the table fuzzer's seeds into the folder given: whole hands as the test server's table
// plays them, and a seated table followed by a few frames of each command the hands do not hold, so
// the fuzzer starts from frames the handlers take in.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "protocol/chat_messages.h"
#include "protocol/login_messages.h"
#include "protocol/seat_messages.h"
#include "protocol/session_messages.h"
#include "protocol/table_messages.h"
#include "server/table_game.h"
#include "table_fuzz_input.h"

namespace {

using Input = std::vector<std::uint8_t>;
using server::Frames;
using server::TableGame;

// The name the tests' scene seats the client under.
constexpr const char* kOwnName = "me";
// Enough for the receive step, which runs every other tick, to take the frame.
constexpr std::uint8_t kTicksPerFrame = 2;
// Long enough for the countdowns of a hand's end to run out, after a frame that does nothing.
constexpr std::uint8_t kLongWait = 255;
// More steps than any hand takes.
constexpr int kMaxSteps = 5000;

void Append(Input& input, const Frames& frames) {
  for (const protocol::CommandFrame& frame : frames)
    fuzz::table_input::AppendFrame(input, frame, kTicksPerFrame);
}

std::uint8_t OwnSeatBit(const TableGame& game) {
  return static_cast<std::uint8_t>(1 << game.clientSeat());
}

// An input at the large scale that begins with the login answer and the five arrivals of a table
// that seats the client.
Input LoggedIn(TableGame& game) {
  protocol::CommandFrame login;
  protocol::MakeLoginFrame(login, kOwnName, "password");
  Input input{0};
  Append(input, game.Receive(login));
  return input;
}

// One hand from the client's ready answer to the frames after its settlement; the table acts for
// the client as for a robot.
Frames PlayHand(TableGame& game) {
  Frames out = game.Receive(protocol::MakeReadyFrame(OwnSeatBit(game)));
  // Somebody is to act until the hand is settled.
  for (int step = 0; step < kMaxSteps && (game.RobotToAct() || game.ClientWaitSeconds()); ++step) {
    const Frames frames = game.RobotToAct() ? game.ActForRobot() : game.ActForClient();
    out.insert(out.end(), frames.begin(), frames.end());
  }
  return out;
}

Input Hands(std::uint32_t seed, server::TableEvents events, int hands) {
  TableGame game(seed, 15, events);
  Input input = LoggedIn(game);
  for (int i = 0; i < hands && game.phase() == TableGame::Phase::WaitingReady; ++i) {
    Append(input, PlayHand(game));
    fuzz::table_input::AppendFrame(input, protocol::MakeTableAnimationFrame({}), kLongWait);
  }
  return input;
}

// A hand whose five settlement parts the server sends again.
Input HandSettlementSentAgain(std::uint32_t seed) {
  TableGame game(seed, 15);
  Input input = LoggedIn(game);
  const Frames hand = PlayHand(game);
  Append(input, hand);
  for (const protocol::CommandFrame& frame : hand) {
    if (frame.commandCode() == protocol::CommandCode::Settlement) Append(input, {frame});
  }
  return input;
}

// A seated table, then the frames.
Input AtSeatedTable(const Frames& frames) {
  TableGame game(1, 15);
  Input input = LoggedIn(game);
  Append(input, frames);
  return input;
}

protocol::CommandFrame CodeOnly(std::uint8_t code, std::uint8_t seatBits) {
  protocol::CommandFrame frame;
  frame.setU8(protocol::kCommandCodeAt, code);
  frame.setSeatBits(seatBits);
  return frame;
}

void Write(const std::filesystem::path& folder, const std::string& name, const Input& input) {
  std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // Only the seeds of this writer: none of an earlier one lingers.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);

  for (std::uint32_t seed = 1; seed <= 3; ++seed)
    Write(folder, "hand-" + std::to_string(seed), Hands(seed, {}, 1));
  Write(folder, "two-hands-and-a-robot-change", Hands(4, {.robotLeavesEvery = 1}, 2));
  Write(folder, "hand-then-closed", Hands(5, {.closeAfterHands = 1}, 1));
  Write(folder, "hand-settlement-sent-again", HandSettlementSentAgain(6));

  using protocol::MakeTableNoticeFrame;
  Write(folder, "animations",
        AtSeatedTable({protocol::MakeTableAnimationFrame({protocol::kLotteryAnimation}),
                       protocol::MakeTableAnimationFrame({})}));
  Write(folder, "table-notices",
        AtSeatedTable(
            {MakeTableNoticeFrame({.kind = protocol::kTablePreparation,
                                   .seatChangeAnnounced = true,
                                   .shuffleShown = true,
                                   .wealthMultiple = 3}),
             MakeTableNoticeFrame({.kind = protocol::kSeatRemoval, .removedSeatBits = 0x03}),
             MakeTableNoticeFrame(
                 {.kind = protocol::kSeatRemoval, .removedSeatBits = 0x1F, .noticeSeatBits = 0x1F})}));
  Write(folder, "chat",
        AtSeatedTable(
            {protocol::MakeChatMessageFrame({.seatBit = 1, .textGbk = "hello"}),
             protocol::MakeChatMessageFrame(
                 {.seatBit = 2, .kind = protocol::kChatVoicedPhrase, .number = 3, .phraseLetter = 'a'}),
             protocol::MakeChatMessageFrame({.seatBit = 8, .kind = protocol::kChatEmoticon, .number = 5})}));
  Write(folder, "reconnect-answers",
        AtSeatedTable(
            {protocol::MakeReconnectAnswerFrame({true}), protocol::MakeReconnectAnswerFrame({false})}));
  Frames others;
  for (const std::uint8_t code : {44, 45, 46, 47}) others.push_back(CodeOnly(code, 1));
  for (std::uint8_t code = 72; code <= 99; ++code) others.push_back(CodeOnly(code, 1));
  Write(folder, "plug-in-and-match", AtSeatedTable(others));
  return 0;
}
