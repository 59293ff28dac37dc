// A sitting of many hands on a seated table of the fake platform: 500 hands, each dealt and settled,
// its record written to the program folder; the settlement's processor time (this thread's, so a
// busy machine does not show) over the first hands against the last ones, and the resident memory
// after 10 hands against after 500. The real programs' sitting is idle_table_bench's.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "protocol/settlement_messages.h"
#include "resident_memory.h"
#include "resources/picture_tables.h"
#include "support/hand_frames.h"
#include "support/scene.h"
#include "table/handlers/hand_start.h"
#include "table/handlers/settlement.h"
#include "table/table.h"

namespace {

constexpr int kHands = 500;
constexpr int kEarlyHands = 10;
// The own seat is 4; seat 4 wins every hand, the others lose.
constexpr std::uint8_t kSeatBits[table::kSeatCount] = {4, 8, 16, 1, 2};

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MedianMs(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

// Deals and settles one hand; returns the settlement's processor milliseconds (the fifth part,
// which settles and writes the record).
double PlayHand(Client& c) {
  table::HandleHandStart(c, protocol::ReadHandStart(DealFrame(Scene::kOwnSeatBit, Scene::kOwnSeatBit)));
  double ms = 0;
  for (int p = 0; p < table::kSeatCount; ++p) {
    const bool won = kSeatBits[p] == Scene::kOwnSeatBit;
    const protocol::SettlementPart part{.seatBit = kSeatBits[p],
                                        .roomBase = 100,
                                        .moneyWord = 1,
                                        .total = won ? 300u : 75u,
                                        .outcome = won ? protocol::kSeatWon : protocol::kSeatLost,
                                        .finalAmount = won ? 300u : 75u,
                                        .fanCount = 2};
    const double start = ThreadCpuMs();
    table::HandleSettlementPart(c, protocol::MakeSettlementFrame(part));
    ms = ThreadCpuMs() - start;
  }
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return ms;
}

void BM_SittingOf500Hands(benchmark::State& state) {
  for (auto _ : state) {
    QTemporaryDir folder;
    Scene s;
    Client& c = s.c;
    c.programFolder = folder.path().toStdString();
    resources::InitPictureTables(c.pictures, 1.0f);
    c.table().state.Seats[0].SeatBit = Scene::kOwnSeatBit;
    for (int p = 0; p < table::kSeatCount; ++p) {
      c.table().state.ScoreSeats[p] = {"player" + std::to_string(p), std::to_string(p)};
      c.table().state.Detail[p].gold = 100000;
    }
    std::vector<double> ms;
    double earlyKiB = 0;
    for (int hand = 1; hand <= kHands; ++hand) {
      ms.push_back(PlayHand(c));
      if (hand == kEarlyHands) earlyKiB = ResidentKiB();
    }
    const double lateKiB = ResidentKiB();
    state.counters["first10_ms"] = MedianMs({ms.begin(), ms.begin() + kEarlyHands});
    state.counters["last10_ms"] = MedianMs({ms.end() - kEarlyHands, ms.end()});
    state.counters["rss10_KiB"] = earlyKiB;
    state.counters["rss500_KiB"] = lateKiB;
    state.counters["growth_KiB"] = lateKiB - earlyKiB;
  }
}
BENCHMARK(BM_SittingOf500Hands)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
