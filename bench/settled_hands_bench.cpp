// A sitting of many hands, in two forms.
// On a seated table of the fake platform: 500 hands, each dealt and settled, its record written to
// the program folder; the settlement's processor time (this thread's, so a busy machine does not
// show) over the first hands against the last ones, and the resident memory after 10 hands against
// after 500.
// With the real programs: tolvek-hall starts tolvek-table as the hall does, and tolvek-server plays
// whole hands with it and four robots. The server acts for the table wherever it waits for it (its
// show-hand answer, called card, turns and ready) after kActForTableMs, so hand follows hand at
// about the pace the table takes its frames. The table's resident memory when its eleventh hand
// starts (10 hands played) against when the one after the last starts; the Hero window gains a row
// a hand by design.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "hall/hall_lines.h"
#include "platform/hall/hall_messages.h"
#include "protocol/settlement_messages.h"
#include "resident_memory.h"
#include "table_program.h"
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

// The table takes a frame a 50 ms tick, or every other tick while more keep coming, and a turn
// of the table brings it five or more: acting sooner, the server would outrun it and fill its ring
// over the sitting.
constexpr int kActForTableMs = 500;
// A minute without a line from the hall: the table no longer plays.
constexpr int kQuietMs = 60000;
const std::string kTableStarted = "table started ";

// Plays state.range(0) hands after the first 10.
void BM_SittingAtTheServer(benchmark::State& state) {
  const int measuredHands = static_cast<int>(state.range(0));
  const QByteArray handStarted = QByteArray::fromStdString(hall::ReceivedLine({platform::kHallHandStarted, 0, 0}));
  for (auto _ : state) {
    QTemporaryDir folder;
    // The hall window and the table meet in a runtime folder of their own, away from any other.
    QProcessEnvironment environment = BenchTableEnvironment();
    environment.insert("XDG_RUNTIME_DIR", folder.filePath("runtime"));
    QDir().mkpath(folder.filePath("runtime"));
    QProcess server;
    QProcess hallProgram;
    const auto stop = qScopeGuard([&] {
      hallProgram.write("quit\n");
      if (!hallProgram.waitForFinished(10000)) hallProgram.kill();
      server.kill();
      server.waitForFinished();
    });
    server.start(TOLVEK_SERVER_PROGRAM, {"--seed", "1", "--think-ms", "0", "--deal-at-login", "--act-for-client-ms",
                                         QString::number(kActForTableMs)});
    if (!server.waitForReadyRead(kQuietMs)) {
      state.SkipWithError("the server did not start");
      return;
    }
    const QString port = QString::fromUtf8(server.readLine().trimmed());
    hallProgram.setProcessEnvironment(environment);
    hallProgram.setStandardErrorFile(QProcess::nullDevice());
    hallProgram.start(TOLVEK_HALL_PROGRAM, {"--lay-out", folder.filePath("hall"), "--server-port", port});

    std::string table;
    QByteArray lastLine;
    int started = 0;
    double earlyKiB = 0;
    double lateKiB = 0;
    QElapsedTimer measured;
    while (started <= kEarlyHands + measuredHands) {
      // The server's lines go unread; left in its pipe, they would stop it.
      server.waitForReadyRead(0);
      server.readAllStandardOutput();
      if (!hallProgram.canReadLine() && !hallProgram.waitForReadyRead(kQuietMs)) {
        state.SkipWithError(("the table stopped playing after " + std::to_string(started) +
                             " hand starts; the hall's last line: " + lastLine.toStdString())
                                .c_str());
        return;
      }
      while (hallProgram.canReadLine()) {
        const QByteArray line = hallProgram.readLine().trimmed();
        lastLine = line;
        if (line.startsWith(kTableStarted.c_str())) table = line.mid(kTableStarted.size()).toStdString();
        if (line != handStarted) continue;
        ++started;
        if (started == kEarlyHands + 1) {
          earlyKiB = ResidentKiB(table);
          measured.start();
        }
        if (started == kEarlyHands + measuredHands + 1) lateKiB = ResidentKiB(table);
      }
    }
    state.counters["rss10_KiB"] = earlyKiB;
    state.counters["rss_last_KiB"] = lateKiB;
    state.counters["growth_KiB"] = lateKiB - earlyKiB;
    state.counters["growth_KiB_per_hand"] = (lateKiB - earlyKiB) / measuredHands;
    state.counters["s_per_hand"] = measured.elapsed() / 1000.0 / measuredHands;
  }
}
BENCHMARK(BM_SittingAtTheServer)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
