// Runs of server frames through the socket into one client with its table window, the main loop
// ticking between them, as the tests' scene builds it: no frame may crash a handler, no card count
// may leave 0..38, and no hand may settle twice. After each tick the web server answers the open
// requests with the test server's tournament configuration. The input's layout is in
// table_fuzz_input.h.
//
// The clients an input can start at (a fresh one, one seated at the test server's table, one late in
// its first hand, at either scale) are built once, and each input runs in a worker whose memory goes
// back to the one that built them after each input (snapshot_run.h), all but the windows' pixels,
// which nothing reads back: every input starts from the same client whatever the inputs before it
// did, with an empty program folder. Leaks are not looked for: what an input allocates is taken
// back with the memory.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <system_error>
#include <vector>

#include "fake_platform_fuzz.h"
#include "protocol/session_messages.h"
#include "server/tournament.h"
#include "session/frame_picker.h"
#include "snapshot_run.h"
#include "support/scene.h"
#include "table/table.h"
#include "table/table_state.h"
#include "table_fuzz_input.h"
#include "table_server_frames.h"
#include "window_pixels.h"

namespace fuzz {
namespace {

constexpr float kSmallScale = 800.0f / 1024.0f;  // the small layout

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "table fuzz: %s\n", what);
  std::abort();
}

bool IsCardCount(int count) {
  return count >= 0 && count <= table::kMaxHandCards;
}

void CheckCardCounts(const table::TableState& t) {
  for (int p = 0; p < table::kSeatCount; ++p) {
    Check(IsCardCount(t.Seats[p].count), "a seat's card count left 0..38");
    Check(IsCardCount(t.PlayShown[p].count), "a shown play's card count left 0..38");
    Check(IsCardCount(t.PlayPrev[p].count), "a previous play's card count left 0..38");
  }
  Check(IsCardCount(t.formerCount), "the play to beat's card count left 0..38");
}

// The settlements of the current hand. A hand begins with a hand start that begins one (the
// client's own rule, protocol::BeginsHand), with the table reset for the coming hand (it marks the
// reset done, which each settlement clears), or at a table whose hand count went back to zero (a new
// table); each settlement counts one more hand played.
class HandWatch {
 public:
  explicit HandWatch(const app::Program& c) : c_(c), rounds_(c.table().state.roundNum) {}

  // The frame the tick's receive step would take, before the tick.
  void BeforeTick() {
    const session::NetRing& ring = c_.data.RecvRing;
    ringBefore_ = ring.Size();
    resetBefore_ = c_.table().state.tableResetDone;
    handNext_ = false;
    const auto at = session::PickFrame(ring, c_.data.deferLeave);
    if (!at) return;
    std::array<std::uint8_t, protocol::kFrameSize> bytes{};
    if (!ring.Peek(*at, bytes)) return;
    const protocol::CommandFrame frame(bytes);
    handNext_ = frame.commandCode() == protocol::CommandCode::HandStart &&
                protocol::BeginsHand(protocol::ReadHandStart(frame));
  }

  void AfterTick() {
    // Only a receive step takes bytes out of the ring, and it takes the frame picked before.
    if (handNext_ && c_.data.RecvRing.Size() < ringBefore_) settled_ = 0;
    if (!resetBefore_ && c_.table().state.tableResetDone) settled_ = 0;
    const int rounds = c_.table().state.roundNum;
    if (rounds < rounds_) {
      settled_ = rounds;
    } else {
      settled_ += rounds - rounds_;
    }
    rounds_ = rounds;
    Check(settled_ <= 1, "a hand settled twice");
  }

 private:
  const app::Program& c_;
  int rounds_;
  int settled_ = 0;
  std::size_t ringBefore_ = 0;
  bool resetBefore_ = false;
  bool handNext_ = false;
};

// The next frame of the input; its ticks go to ticks.
protocol::CommandFrame NextFrame(Reader& in, int& ticks) {
  std::array<std::uint8_t, protocol::kFrameSize> bytes{};
  bytes[protocol::kCommandCodeAt] = table_input::CodeOf(in.Byte());
  ticks = in.Byte();
  std::size_t length = in.Byte();
  length |= static_cast<std::size_t>(in.Byte()) << 8;
  const std::vector<std::uint8_t> body = in.Bytes(std::min(length, table_input::kMaxBody));
  std::copy(body.begin(), body.end(), bytes.begin() + table_input::kBodyAt);
  return protocol::CommandFrame(bytes);
}

// Answers the requests open now, oldest first; those their answers open wait for the next tick.
void AnswerRequests(FakeHttpClient& http, bool refused) {
  static const QByteArray kConfig = QByteArray::fromStdString(server::Tournament::ConfigFile());
  const platform::HttpResponse answer =
      refused ? platform::HttpResponse{.ok = false, .body = {}, .error = QStringLiteral("refused"), .status = 404}
              : platform::HttpResponse{.ok = true, .body = kConfig, .error = {}, .status = 200};
  for (int open = http.PendingCount(); open > 0; --open) http.Answer(answer);
}

void RunFrames(Scene& s, std::uint8_t settings, Reader in) {
  HandWatch watch(s.c);
  while (in.size > 0) {
    int ticks = 0;
    s.Push(NextFrame(in, ticks));
    for (int i = 0; i < ticks; ++i) {
      watch.BeforeTick();
      s.Tick();
      watch.AfterTick();
      CheckCardCounts(s.c.table().state);
      AnswerRequests(s.p.http, settings & table_input::kRefusedRequestsBit);
    }
  }
}

// The program folder of the clients, inside a folder of its own that is removed when the fuzzer
// ends, so that the folders the client reads beside it (../common, ../../plugin) are empty too.
const std::filesystem::path& ProgramFolder() {
  static const QTemporaryDir root;
  static const std::filesystem::path folder = std::filesystem::path(root.path().toStdString()) / "hall" / "table";
  return folder;
}

// Each client starts with an empty program folder: what an earlier run wrote there (hand records, a
// downloaded configuration) is gone. Many runs write nothing, and looking costs less than removing.
void EmptyProgramFolder() {
  std::error_code missing;
  if (std::filesystem::is_empty(ProgramFolder(), missing)) return;
  std::filesystem::remove_all(ProgramFolder());
  std::filesystem::create_directories(ProgramFolder());
}

using table_server::Start;

Start StartOf(std::uint8_t settings) {
  switch (settings & table_input::kStartBits) {
    case 0:
      return Start::Fresh;
    case table_input::kLateInHandStart:
      return Start::LateInHand;
    default:
      return Start::Seated;
  }
}

std::size_t ClientIndex(bool small, Start start) {
  return (small ? 3 : 0) + static_cast<std::size_t>(start);
}

// A client as the start leaves it at a running table, at the scale, that took in the frames of the
// start as an input of them would bring them.
std::unique_ptr<Scene> StartedClient(float scale, Start start) {
  auto s = std::make_unique<Scene>(scale);
  s->SitAtRunningTable();
  // The first arrival tells the client its seat.
  s->c.table().state.Seats[0].SeatBit = 0;
  s->c.programFolder = ProgramFolder().string();
  std::vector<std::uint8_t> frames;
  for (const protocol::CommandFrame& frame : table_server::StartFrames(start)) {
    table_input::AppendFrame(frames, frame, table_server::kTicksPerFrame);
  }
  RunFrames(*s, 0, {frames.data(), frames.size()});
  return s;
}

// The clients, one for each start at each scale: built once, before the first input, and never
// changed after.
Scene& BuiltClient(std::uint8_t settings) {
  static const std::array<Scene*, 6> built = [] {
    EmptyProgramFolder();
    std::array<Scene*, 6> clients{};
    for (const float scale : {1.0f, kSmallScale}) {
      for (const Start start : {Start::Fresh, Start::Seated, Start::LateInHand}) {
        clients[ClientIndex(scale != 1.0f, start)] = StartedClient(scale, start).release();
      }
    }
    // Nothing the building left waits for the first input.
    RunToItsEnd([] {});
    return clients;
  }();
  return *built[ClientIndex(settings & table_input::kSmallScaleBit, StartOf(settings))];
}

void RunInput(const std::uint8_t* data, std::size_t size) {
  Reader in{data, size};
  const std::uint8_t settings = in.Byte();
  Scene& client = BuiltClient(settings);
  RunToItsEnd([&] { RunFrames(client, settings, in); });
}

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The clients are built before the worker starts from this process.
  fuzz::BuiltClient(0);
  static const std::vector<std::span<const std::uint8_t>> pixels = fuzz::ShownWindowPixels();
  fuzz::EmptyProgramFolder();
  fuzz::RunFromSnapshot(data, size, fuzz::RunInput, pixels);
  return 0;
}
