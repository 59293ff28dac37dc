#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/http/download_failure_log.h"
#include "platform/http/file_download.h"
#include "platform/http/reporting_http_client.h"
#include "support/fake_clock.h"
#include "support/fake_http_client.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::uint32_t kWindowMs = platform::DownloadFailureLog::kRepeatWindowMs;

struct Logged {
  FakeClock clock;
  std::vector<std::string> lines;
  platform::DownloadFailureLog log{clock, [this](std::string_view line) { lines.emplace_back(line); }};
};

// The line names the download, shows its address without a password and says why; outside text
// cannot break the line.
TEST(DownloadFailureLog, ALineSaysWhatWhereAndWhy) {
  struct Case {
    const char* name;
    QString url;
    QString reason;
    std::string want;
  };
  const Case kCases[] = {
      {"plain", "http://pics.example/a.gif", "HTTP status 404",
       "goods picture http://pics.example/a.gif not fetched: HTTP status 404"},
      {"password dropped, user and query kept", "https://ann:s3cret@pics.example/a.gif?v=2", "refused",
       "goods picture https://ann@pics.example/a.gif?v=2 not fetched: refused"},
      {"control characters in the reason", "http://pics.example/b.gif", "bad\nforged line\r",
       "goods picture http://pics.example/b.gif not fetched: bad?forged line?"},
      {"an address that cannot be read", "http://[::1", "no",
       "goods picture (an address that cannot be read) not fetched: no"},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    Logged l;
    l.log.Report("goods picture", k.url, k.reason);
    EXPECT_THAT(l.lines, ElementsAre(k.want));
  }
  Logged l;
  l.log.Report("goods picture", "http://pics.example/" + QString(5000, 'a'), "r");
  ASSERT_EQ(l.lines.size(), 1u);
  EXPECT_LT(l.lines[0].size(), 400u) << "a huge address prints short";
}

// One host's repeats of one reason (its numbers aside) are counted within a minute of its line and
// summed up once the minute is over; another host or reason has its own line, and a repeat after the
// minute another.
TEST(DownloadFailureLog, RepeatsAreCountedAndSummedUpOnceAMinute) {
  Logged l;
  for (int i = 0; i < 500; ++i) {
    l.log.Report("goods picture", QString("http://dead.example/%1.gif").arg(i),
                 QString("refused after %1 ms").arg(i % 7));
  }
  l.log.Report("goods picture", "http://dead.example/x.gif", "HTTP status 404");
  l.log.Report("tournament file", "http://other.example/m.xml", "refused");
  EXPECT_THAT(l.lines, ElementsAre("goods picture http://dead.example/0.gif not fetched: refused after 0 ms",
                                   "goods picture http://dead.example/x.gif not fetched: HTTP status 404",
                                   "tournament file http://other.example/m.xml not fetched: refused"));
  l.lines.clear();
  l.clock.Advance(kWindowMs - 1000);
  l.log.Report("goods picture", "http://dead.example/late.gif", "refused after 12 ms");
  EXPECT_THAT(l.lines, IsEmpty()) << "still within the minute";
  l.clock.Advance(2000);
  EXPECT_THAT(
      l.lines,
      ElementsAre("500 more downloads from dead.example failed alike within a minute: refused after 0 ms"))
      << "the hosts that failed once have nothing to add";
  EXPECT_EQ(l.clock.RunningTimers(), 0) << "nothing left to count";
  l.lines.clear();
  l.log.Report("goods picture", "http://dead.example/again.gif", "refused");
  EXPECT_THAT(l.lines, ElementsAre("goods picture http://dead.example/again.gif not fetched: refused"));
}

// Failures from more hosts or reasons than are counted apart are counted together.
TEST(DownloadFailureLog, HostsPastTheBoundAreCountedTogether) {
  Logged l;
  const int kHosts = static_cast<int>(platform::DownloadFailureLog::kMostCounted) + 10;
  for (int i = 0; i < kHosts; ++i)
    l.log.Report("goods picture", QString("http://h%1.example/").arg(i), "refused");
  EXPECT_EQ(l.lines.size(), platform::DownloadFailureLog::kMostCounted);
  l.lines.clear();
  l.clock.Advance(kWindowMs + 1000);
  EXPECT_THAT(
      l.lines,
      ElementsAre("10 more downloads failed within a minute, from further hosts or for further reasons"));
}

// Every kind of failure of a download through the reporting client is told once, under its name;
// success, a cancel and the done that still runs are as without it.
TEST(ReportingHttpClient, TellsOfEachFailedDownload) {
  Logged l;
  FakeHttpClient fake;
  platform::ReportingHttpClient http(fake, l.log, "tournament file");
  QTemporaryDir folder;
  int done = 0;
  const auto download = [&](const QString& url, const QString& target) {
    return platform::DownloadToFile(
        http, {.url = url, .target = target, .check = [](const QByteArray& body) { return body == "good"; }},
        [&](const platform::DownloadResult&) { ++done; });
  };

  EXPECT_EQ(http.Get("file:///etc/passwd", [&](const platform::HttpResponse&) { ++done; }), 0);
  download("http://a.example/1", folder.filePath("m.xml"));
  fake.Answer({.ok = false, .error = "no address found for the host a.example"});
  download("http://b.example/2", folder.filePath("m.xml"));
  fake.Answer({.ok = true, .body = "bad", .status = 200});
  download("http://c.example/3", folder.filePath("no-such-folder/m.xml"));
  fake.Answer({.ok = true, .body = "good", .status = 200});
  download("http://d.example/4", folder.filePath("m.xml"));
  fake.Answer({.ok = true, .body = "good", .status = 200});
  http.Cancel(download("http://e.example/5", folder.filePath("m.xml")));
  EXPECT_EQ(fake.PendingCount(), 0);
  EXPECT_EQ(done, 4) << "each download's done ran, the cancelled one's not";
  ASSERT_EQ(l.lines.size(), 4u);
  EXPECT_EQ(l.lines[0], "tournament file file:///etc/passwd not fetched: not an http or https address");
  EXPECT_EQ(l.lines[1],
            "tournament file http://a.example/1 not fetched: no address found for the host a.example");
  EXPECT_EQ(l.lines[2], "tournament file http://b.example/2 not fetched: the body failed its check");
  EXPECT_THAT(l.lines[3],
              ::testing::StartsWith("tournament file http://c.example/3 not fetched: cannot create"));
}

}  // namespace
