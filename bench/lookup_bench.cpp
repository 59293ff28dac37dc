#include <benchmark/benchmark.h>
#include <time.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <optional>

#include "paired_figures.h"
#include "platform/http/on_demand_http_client.h"
#include "support/event_helpers.h"
#include "support/holding_name_server.h"
#include "support/scoped_lookup_sources.h"

// Downloads from a named host weighed against the same downloads from its numeric address, after the
// first of each: a name in the hosts file, and a name a name server on loopback answers. The program's
// resolver keeps their answers, so a name should cost what the address does, whatever the size of
// the hosts file (100,000 lines is what lists that block advertising hosts install). Also the longest
// the event loop waits while a name is looked up afresh.
namespace {

constexpr int kDownloads = 100;
constexpr int kRounds = 11;
constexpr int kGiveUpMs = 30000;

double ProcessorMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A hosts file of lines names, its host listed on the last.
std::string WriteHostsFile(const QTemporaryDir& folder, int lines, const char* host) {
  const std::string path = folder.filePath("hosts").toStdString();
  std::ofstream file(path, std::ios::trunc);
  for (int n = 1; n < lines; ++n) file << "0.0.0.0 ads" << n << ".example\n";
  file << "127.0.0.1 " << host << "\n";
  return path;
}

// Fetches url one download after another; false when one failed.
bool Fetch(platform::HttpClient& http, const QString& url, int times) {
  for (int n = 0; n < times; ++n) {
    std::optional<platform::HttpResponse> got;
    http.Get(url, [&](const platform::HttpResponse& r) { got = r; });
    if (!RunEventsUntil([&] { return got.has_value(); }, kGiveUpMs) || !got->ok) return false;
  }
  return true;
}

// The processor time of the downloads, in ms; nothing when one failed.
std::optional<double> FetchMs(platform::HttpClient& http, const QString& url) {
  const double start = ProcessorMs();
  if (!Fetch(http, url, kDownloads)) return std::nullopt;
  return ProcessorMs() - start;
}

// The longest the event loop went without a turn while url was fetched once.
double LongestPauseMs(platform::HttpClient& http, const QString& url) {
  QElapsedTimer sinceTurn;
  double longest = 0;
  QTimer turns;
  QObject::connect(&turns, &QTimer::timeout, [&] {
    longest = std::max(longest, static_cast<double>(sinceTurn.nsecsElapsed()) / 1e6);
    sinceTurn.restart();
  });
  turns.start(0);
  sinceTurn.start();
  Fetch(http, url, 1);
  return longest;
}

void BM_NamedAgainstNumericDownloads(benchmark::State& state) {
  QProcess web;
  web.start(TOLVEK_GOODS_PICTURES_PROGRAM, {});
  if (!web.waitForReadyRead(kGiveUpMs)) return state.SkipWithError("the picture server did not start");
  // "http://127.0.0.1:PORT/res/"
  const QString numeric = QString::fromUtf8(web.readLine().trimmed()) + "smoke.gif";
  const QString listed = QString(numeric).replace("127.0.0.1", "listed.bench");
  const QString served = QString(numeric).replace("127.0.0.1", "served.bench");
  HoldingNameServer names;
  names.Answer("served.bench", {{127, 0, 0, 1}});
  QTemporaryDir folder;
  const ScopedLookupSources sources(platform::LookupSources{
      names.Address(), WriteHostsFile(folder, static_cast<int>(state.range(0)), "listed.bench")});
  platform::OnDemandHttpClient http(TOLVEK_HTTP_MODULE);
  // The module loaded; then each name looked up afresh.
  if (!Fetch(http, numeric, 1)) return state.SkipWithError("the first download failed");
  double longestPauseMs = 0;
  for (const QString& url : {listed, served})
    longestPauseMs = std::max(longestPauseMs, LongestPauseMs(http, url));
  for (auto _ : state) {
    PairedFigures figures;
    for (int round = 0; round < kRounds; ++round) {
      const auto address = FetchMs(http, numeric);
      const auto hostsName = FetchMs(http, listed);
      const auto serverName = FetchMs(http, served);
      if (!address || !hostsName || !serverName) return state.SkipWithError("a download failed");
      figures.Add("a name of the hosts file", *address, *hostsName);
      figures.Add("a name the name server answers", *address, *serverName);
    }
    figures.Print(std::to_string(kDownloads) + " downloads' processor ms, hosts file of " +
                      std::to_string(state.range(0)) + " lines",
                  "address", "name");
    state.counters["hosts_name_ratio"] = figures.Summarise("a name of the hosts file").ratioMedian;
    state.counters["server_name_ratio"] = figures.Summarise("a name the name server answers").ratioMedian;
  }
  state.counters["longest_loop_pause_ms"] = longestPauseMs;
  web.kill();
  web.waitForFinished();
}
BENCHMARK(BM_NamedAgainstNumericDownloads)->Arg(3)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
