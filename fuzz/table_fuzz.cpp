// Runs of server frames through the socket into one client with its table window, the main loop
// ticking between them, as the tests' scene builds it: no frame may crash a handler, no card count
// may leave 0..38, and no hand may settle twice. The input's layout is in table_fuzz_input.h.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fake_platform_fuzz.h"
#include "protocol/session_messages.h"
#include "session/frame_picker.h"
#include "support/scene.h"
#include "table/table.h"
#include "table/table_state.h"
#include "table_fuzz_input.h"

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

// The settlements of the hand dealt last. A hand begins with a deal, or at a table whose hand count
// went back to zero (a new table); each settlement counts one more hand played.
class HandWatch {
 public:
  explicit HandWatch(const Client& c) : c_(c), rounds_(c.table().state.roundNum) {}

  // The frame the tick's receive step would take, before the tick.
  void BeforeTick() {
    const session::NetRing& ring = c_.data.RecvRing;
    ringBefore_ = ring.Size();
    dealNext_ = false;
    const auto at = session::PickFrame(ring, c_.data.deferLeave);
    if (!at) return;
    std::array<std::uint8_t, protocol::kFrameSize> bytes{};
    if (!ring.Peek(*at, bytes)) return;
    const protocol::CommandFrame frame(bytes);
    dealNext_ = frame.commandCode() == protocol::CommandCode::HandStart &&
                protocol::ReadHandStart(frame).cardCount == protocol::kDealCardCount;
  }

  void AfterTick() {
    // Only a receive step takes bytes out of the ring, and it takes the frame picked before.
    if (dealNext_ && c_.data.RecvRing.Size() < ringBefore_) settled_ = 0;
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
  const Client& c_;
  int rounds_;
  int settled_ = 0;
  std::size_t ringBefore_ = 0;
  bool dealNext_ = false;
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

}  // namespace

void RunOnFakePlatform(Reader in) {
  const std::uint8_t settings = in.Byte();
  Scene s(settings & table_input::kSmallScaleBit ? kSmallScale : 1.0f);
  s.SitAtRunningTable();
  // As the start leaves it: the first arrival tells the client its seat.
  s.c.table().state.Seats[0].SeatBit = 0;
  HandWatch watch(s.c);
  while (in.size > 0) {
    int ticks = 0;
    s.Push(NextFrame(in, ticks));
    for (int i = 0; i < ticks; ++i) {
      watch.BeforeTick();
      s.Tick();
      watch.AfterTick();
      CheckCardCounts(s.c.table().state);
    }
  }
}

}  // namespace fuzz
