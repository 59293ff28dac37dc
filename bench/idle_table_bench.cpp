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
// Both are weighed in two settings: a table that never downloads (its goods pictures kept from an
// earlier start, no welcome page), and a table that does as a player's does: its goods pictures
// served on loopback and missing from its cache at each start, a welcome page named by the server,
// so it loads the HTTP module. The second plays 20 hands only, which keeps the pair at about 24
// minutes. Beside them, what downloading adds to the peak memory (the second setting's less the
// first's), and what a plain program pays to load the same libcurl and make one GET.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "download_setting.h"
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
// Those the table that downloads plays: the first of the above.
constexpr int kDownloadingHands[] = {20};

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

// Seats the table program at the server, its hall folder hallFolder, and measures it left alone;
// nothing when it was not seated or did not end on SIGTERM.
std::optional<IdleFigures> MeasureSeatedIdle(BenchServer& server, const QString& hallFolder) {
  QProcess table;
  const bool seated = StartSeatedTable(table, BenchTableProgram(), server, hallFolder);
  const std::optional<IdleFigures> figures = MeasureIdle(table);
  if (!seated || !EndByTerm(table)) return std::nullopt;
  return figures;
}

void BM_IdleBesideAnchor(benchmark::State& state) {
  BenchHall hall;
  if (!hall.ready()) {
    state.SkipWithError("the hall window cannot be taken");
    return;
  }
  const DownloadSetting downloads(hall.folder());
  BenchServer server(TOLVEK_SERVER_PROGRAM, {"--seed", "1"});
  BenchServer welcoming(TOLVEK_SERVER_PROGRAM, {"--seed", "1", "--welcome-page", downloads.WelcomePage()});
  if (!downloads.ready() || server.port() == 0 || welcoming.port() == 0) {
    state.SkipWithError("the servers did not start");
    return;
  }

  PairedFigures figures;
  PairedFigures downloading;
  PairedFigures added;  // beside the plain program's
  for (auto _ : state) {
    const std::optional<IdleFigures> t = MeasureSeatedIdle(server, hall.folder());
    const QString firstStartFolder = downloads.FirstStartFolder();
    if (firstStartFolder.isEmpty()) {
      state.SkipWithError("the goods pictures' cache cannot be emptied");
      return;
    }
    const std::optional<IdleFigures> d = MeasureSeatedIdle(welcoming, firstStartFolder);
    if (!t || !d || !downloads.PicturesFetched()) {
      state.SkipWithError(
          "the table was not seated, did not fetch its goods pictures, or did not end on SIGTERM");
      return;
    }
    const std::optional<IdleFigures> a = MeasureAnchor();
    const std::optional<double> plainMiB = PlainDownloadMiB(downloads.OnePicture());
    if (!a || !plainMiB) {
      state.SkipWithError("the plain window or the plain download did not run");
      return;
    }
    state.SetIterationTime(kIdleMs / 1000.0);
    const auto addPair = [&](PairedFigures& pairs, const IdleFigures& table) {
      pairs.Add("share of a core, per mille", a->perMille, table.perMille);
      pairs.Add("peak memory, MiB (table seated)", a->peakMiB, table.peakMiB);
    };
    addPair(figures, *t);
    addPair(downloading, *d);
    added.Add("peak memory, MiB (table seated)", *plainMiB, d->peakMiB - t->peakMiB);
  }
  figures.Print("Idle, table program seated beside the plain window with its timer");
  downloading.Print("Idle with downloads, table program seated beside the plain window with its timer");
  added.Print(
      "What downloading adds to the seated table, beside a plain program's load of libcurl and one GET",
      "plain GET", "downloading");
  state.counters["idle_ratio"] = figures.Summarise("share of a core, per mille").ratioMedian;
  state.counters["seated_peak_ratio"] = figures.Summarise("peak memory, MiB (table seated)").ratioMedian;
  state.counters["downloads_seated_peak_ratio"] =
      downloading.Summarise("peak memory, MiB (table seated)").ratioMedian;
  state.counters["downloads_added_ratio"] = added.Summarise("peak memory, MiB (table seated)").ratioMedian;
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

// A table's sitting of hands at tolvek-server.
struct Sitting {
  std::vector<double> peakMiB{};  // as the hand after each count of hands starts
  double earlyMiB = 0;            // resident, after kEarlyHands
  double lastMiB = 0;             // resident, after the last count
  std::string failure{};          // empty when it played them all and ended on SIGTERM
};

// Seats the table program at a server started with the options added to its own, its hall folder
// hallFolder, and has it play until each count of hands in turn.
Sitting Play(BenchHall& hall, const QString& hallFolder, const QStringList& serverOptions,
             std::span<const int> hands) {
  BenchServer server(TOLVEK_SERVER_PROGRAM,
                     QStringList{"--seed", "1", "--think-ms", "0", "--deal-at-login", "--act-for-client-ms",
                                 QString::number(kActForTableMs)} +
                         serverOptions);
  QProcess table;
  // The server deals the first hand as the table logs in.
  const int before = hall.handsStarted();
  if (server.port() == 0 || !StartSeatedTable(table, BenchTableProgram(), server, hallFolder))
    return {.failure = "the table was not seated"};
  const auto played = [&] { return hall.handsStarted() - before - 1; };
  bool playing = PlayUntil(played, kEarlyHands);
  const std::optional<double> earlyMiB = ResidentMegabytes(table.processId());
  std::vector<std::optional<double>> peaks;
  for (const int count : hands) {
    playing = playing && PlayUntil(played, count);
    peaks.push_back(PeakMegabytes(table.processId()));
  }
  const std::optional<double> lastMiB = ResidentMegabytes(table.processId());
  if (!playing || !earlyMiB || !lastMiB ||
      !std::ranges::all_of(peaks, [](auto p) { return p.has_value(); }) || !EndByTerm(table)) {
    return {.failure = "the table stopped playing after " + std::to_string(played()) +
                       " hands, or did not end on SIGTERM"};
  }
  Sitting sitting{.earlyMiB = *earlyMiB, .lastMiB = *lastMiB};
  for (const std::optional<double>& peak : peaks) sitting.peakMiB.push_back(*peak);
  return sitting;
}

void BM_PlayedBesideAnchor(benchmark::State& state) {
  BenchHall hall;
  const DownloadSetting downloads(hall.folder());
  if (!hall.ready() || !downloads.ready()) {
    state.SkipWithError("the hall window cannot be taken, or the goods pictures cannot be served");
    return;
  }
  PairedFigures figures;
  PairedFigures downloading;
  PairedFigures added;  // beside the plain program's
  for (auto _ : state) {
    QElapsedTimer wall;
    wall.start();
    const Sitting t = Play(hall, hall.folder(), {}, kPlayedHands);
    const QString firstStartFolder = downloads.FirstStartFolder();
    if (firstStartFolder.isEmpty()) {
      state.SkipWithError("the goods pictures' cache cannot be emptied");
      return;
    }
    const Sitting d =
        Play(hall, firstStartFolder, {"--welcome-page", downloads.WelcomePage()}, kDownloadingHands);
    for (const Sitting& sitting : {t, d}) {
      if (!sitting.failure.empty()) {
        state.SkipWithError(sitting.failure.c_str());
        return;
      }
    }
    if (!downloads.PicturesFetched()) {
      state.SkipWithError("the table with downloads did not fetch its goods pictures");
      return;
    }
    state.SetIterationTime(wall.nsecsElapsed() / 1e9);
    const std::optional<IdleFigures> a = MeasureAnchor();
    const std::optional<double> plainMiB = PlainDownloadMiB(downloads.OnePicture());
    if (!a || !plainMiB) {
      state.SkipWithError("the plain window or the plain download did not run");
      return;
    }
    for (std::size_t i = 0; i < t.peakMiB.size(); ++i)
      figures.Add(PlayedMeasure(kPlayedHands[i]), a->peakMiB, t.peakMiB[i]);
    for (std::size_t i = 0; i < d.peakMiB.size(); ++i) {
      downloading.Add(PlayedMeasure(kDownloadingHands[i]), a->peakMiB, d.peakMiB[i]);
      added.Add(PlayedMeasure(kDownloadingHands[i]), *plainMiB, d.peakMiB[i] - t.peakMiB[i]);
    }
    const int lastHands = std::end(kPlayedHands)[-1];
    state.counters["growth_KiB_per_hand"] = (t.lastMiB - t.earlyMiB) * 1024 / (lastHands - kEarlyHands);
  }
  figures.Print("Played, table program beside the plain window with its timer");
  downloading.Print("Played with downloads, table program beside the plain window with its timer");
  added.Print(
      "What downloading adds to the played table, beside a plain program's load of libcurl and one GET",
      "plain GET", "downloading");
  for (const int hands : kPlayedHands) {
    state.counters["peak_ratio_" + std::to_string(hands)] =
        figures.Summarise(PlayedMeasure(hands)).ratioMedian;
  }
  const std::string downloadingMeasure = PlayedMeasure(kDownloadingHands[0]);
  state.counters["downloads_peak_ratio_" + std::to_string(kDownloadingHands[0])] =
      downloading.Summarise(downloadingMeasure).ratioMedian;
  state.counters["downloads_added_ratio"] = added.Summarise(downloadingMeasure).ratioMedian;
}
// About 24 minutes a pair.
BENCHMARK(BM_PlayedBesideAnchor)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
