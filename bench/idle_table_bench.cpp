// The table program seated at a table, beside the anchor (the plain window with an empty 50 ms
// timer), in interleaved pairs; tolvek-server seats the table beside four robots, and this process
// plays the hall window.
// Left alone: the share of one processor core each uses over 10 s of its event loop, with nothing
// happening but its own timers and the keep-alive, and its peak memory by then (the table's once
// seated).
// Played: whole hands at the server, which acts for the table wherever it waits for it (its
// show-hand answer, called card, turns and ready) after kActForTableMs, so hand follows hand at about
// the pace the table takes its frames. The table's peak memory after 20 and after 100 hands against
// the anchor's, and its resident memory over the hands after the tenth, which should stay flat but
// for the Hero window's row a hand.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "paired_figures.h"
#include "seated_table.h"

namespace {

constexpr int kIdleMs = 10000;
// The plain window has shown itself by then.
constexpr int kSettleMs = 2000;

// The table takes a frame a 50 ms tick, or every other tick while more keep coming, and a turn of
// the table brings it five or more: acting sooner, the server would outrun it and fill its ring over
// the sitting.
constexpr int kActForTableMs = 500;
// A hand takes about 12 s at that pace; a table that has started none for a minute no longer plays.
constexpr int kHandGiveUpMs = 60000;
constexpr int kEarlyHands = 10;
constexpr int kPlayedHands[] = {20, 100};

struct IdleFigures {
  double perMille = 0;  // of one core
  double peakMiB = 0;
};

// The program's share of a core over kIdleMs from now, and its peak memory before that.
std::optional<IdleFigures> MeasureIdle(const QProcess& program) {
  const std::optional<double> peak = PeakMegabytes(program.processId());
  const std::optional<double> before = LiveThreadsProcessorMs(program.processId());
  QElapsedTimer wall;
  wall.start();
  RunEvents(kIdleMs, [] { return false; });
  const std::optional<double> after = LiveThreadsProcessorMs(program.processId());
  if (!peak || !before || !after) return std::nullopt;
  return IdleFigures{.perMille = (*after - *before) / double(wall.elapsed()) * 1000, .peakMiB = *peak};
}

// The anchor's figures, taken as the table's are.
std::optional<IdleFigures> MeasureAnchor() {
  QProcess window;
  window.setProcessEnvironment(BenchTableEnvironment());
  window.start(TOLVEK_PLAIN_WINDOW_PROGRAM, {"--timer"});
  RunEvents(kSettleMs, [] { return false; });
  const std::optional<IdleFigures> figures = MeasureIdle(window);
  window.kill();
  window.waitForFinished();
  return figures;
}

void BM_IdleBesideAnchor(benchmark::State& state) {
  BenchHall hall;
  if (!hall.ready()) {
    state.SkipWithError("the hall window cannot be taken");
    return;
  }
  BenchServer server(TOLVEK_SERVER_PROGRAM, {"--seed", "1"});
  if (server.port() == 0) {
    state.SkipWithError("the server did not start");
    return;
  }

  PairedFigures figures;
  for (auto _ : state) {
    QProcess table;
    const bool seated = StartSeatedTable(table, BenchTableProgram(), server, hall);
    const std::optional<IdleFigures> t = MeasureIdle(table);
    if (!seated || !t || !EndByTerm(table)) {
      state.SkipWithError("the table was not seated, or did not end on SIGTERM");
      return;
    }
    const std::optional<IdleFigures> a = MeasureAnchor();
    if (!a) {
      state.SkipWithError("the plain window did not run");
      return;
    }
    state.SetIterationTime(kIdleMs / 1000.0);
    figures.Add("share of a core, per mille", a->perMille, t->perMille);
    figures.Add("peak memory, MiB (table seated)", a->peakMiB, t->peakMiB);
  }
  figures.Print("Idle, table program seated beside the plain window with its timer");
  state.counters["idle_ratio"] = figures.Summarise("share of a core, per mille").ratioMedian;
  state.counters["seated_peak_ratio"] = figures.Summarise("peak memory, MiB (table seated)").ratioMedian;
}
BENCHMARK(BM_IdleBesideAnchor)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

std::string PlayedMeasure(int hands) {
  return "peak memory, MiB (" + std::to_string(hands) + " hands)";
}

// Runs events until played() reaches hands, each hand starting within kHandGiveUpMs of the one
// before; false when one did not.
bool PlayUntil(const std::function<int()>& played, int hands) {
  while (played() < hands) {
    const int before = played();
    if (!RunEvents(kHandGiveUpMs, [&] { return played() > before; })) return false;
  }
  return true;
}

// Each figure is taken as the hand after the ones played starts.
void BM_PlayedBesideAnchor(benchmark::State& state) {
  BenchHall hall;
  if (!hall.ready()) {
    state.SkipWithError("the hall window cannot be taken");
    return;
  }
  PairedFigures figures;
  for (auto _ : state) {
    BenchServer server(TOLVEK_SERVER_PROGRAM, {"--seed", "1", "--think-ms", "0", "--deal-at-login",
                                               "--act-for-client-ms", QString::number(kActForTableMs)});
    QProcess table;
    QElapsedTimer wall;
    wall.start();
    // The server deals the first hand as the table logs in.
    const int before = hall.handsStarted();
    if (server.port() == 0 || !StartSeatedTable(table, BenchTableProgram(), server, hall)) {
      state.SkipWithError("the table was not seated");
      return;
    }
    const auto played = [&] { return hall.handsStarted() - before - 1; };
    bool playing = PlayUntil(played, kEarlyHands);
    const std::optional<double> earlyMiB = ResidentMegabytes(table.processId());
    std::vector<std::optional<double>> peaks;
    for (const int hands : kPlayedHands) {
      playing = playing && PlayUntil(played, hands);
      peaks.push_back(PeakMegabytes(table.processId()));
    }
    const std::optional<double> lastMiB = ResidentMegabytes(table.processId());
    if (!playing || !earlyMiB || !lastMiB ||
        !std::ranges::all_of(peaks, [](auto p) { return p.has_value(); }) || !EndByTerm(table)) {
      state.SkipWithError(("the table stopped playing after " + std::to_string(played()) +
                           " hands, or did not end on SIGTERM")
                              .c_str());
      return;
    }
    state.SetIterationTime(wall.nsecsElapsed() / 1e9);
    const std::optional<IdleFigures> a = MeasureAnchor();
    if (!a) {
      state.SkipWithError("the plain window did not run");
      return;
    }
    for (std::size_t i = 0; i < peaks.size(); ++i)
      figures.Add(PlayedMeasure(kPlayedHands[i]), a->peakMiB, *peaks[i]);
    const int lastHands = std::end(kPlayedHands)[-1];
    state.counters["growth_KiB_per_hand"] = (*lastMiB - *earlyMiB) * 1024 / (lastHands - kEarlyHands);
  }
  figures.Print("Played, table program beside the plain window with its timer");
  for (const int hands : kPlayedHands) {
    state.counters["peak_ratio_" + std::to_string(hands)] =
        figures.Summarise(PlayedMeasure(hands)).ratioMedian;
  }
}
// About 20 minutes a pair.
BENCHMARK(BM_PlayedBesideAnchor)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
