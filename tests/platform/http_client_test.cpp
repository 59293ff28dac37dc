#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "http/loopback_http_server.h"
#include "support/event_helpers.h"
#include "support/holding_name_server.h"
#include "support/peak_memory.h"
#include "support/process_counts.h"
#include "support/real_http_client.h"
#include "support/scoped_lookup_sources.h"

namespace {

using platform::HttpLimits;
using platform::HttpResponse;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// A transfer that must succeed has seconds, and the test waits tens of seconds for it, so that a
// starved processor never fails it; a request that must time out has a short limit of its own.
constexpr int kWaitMs = 60000;
constexpr HttpLimits kQuickToGiveUp{.maxBytes = 1000, .timeoutMs = 100};

// Runs a GET to its end.
std::optional<HttpResponse> FetchWith(platform::HttpClient& client, const QString& url,
                                      const HttpLimits& limits) {
  std::optional<HttpResponse> got;
  if (client.Get(url, limits, [&](const HttpResponse& r) { got = r; }) == 0) return std::nullopt;
  EXPECT_TRUE(RunEventsUntil([&] { return got.has_value(); }, kWaitMs));
  return got;
}

bool Holds(const std::vector<QString>& paths, const QString& path) {
  return std::ranges::count(paths, path) > 0;
}

// The zlib stream of HTTP's deflate coding: qCompress's without the length it puts first.
QByteArray Deflated(const QByteArray& body) {
  return qCompress(body, 9).mid(4);
}

// The gzip file of the body: the zlib stream's raw deflate data in gzip's frame.
QByteArray Gzipped(const QByteArray& body) {
  const QByteArray zlib = Deflated(body);
  quint32 crc = 0xFFFFFFFF;
  for (const char byte : body) {
    crc ^= static_cast<quint8>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  QByteArray gzip = QByteArray::fromHex("1f8b08000000000002ff") + zlib.mid(2, zlib.size() - 6);
  for (const quint32 word : {~crc, static_cast<quint32>(body.size())}) {
    for (int shift = 0; shift < 32; shift += 8) gzip += static_cast<char>((word >> shift) & 0xFF);
  }
  return gzip;
}

class HttpClientTest : public ::testing::Test {
 protected:
  std::optional<HttpResponse> Fetch(const QString& url) {
    return FetchWith(client, url, client.DefaultLimits());
  }

  LoopbackHttpServer server;
  platform::OnDemandHttpClient client =
      RealHttpClient({.maxBytes = 1000, .timeoutMs = 10000, .maxRedirects = 2});
};

TEST_F(HttpClientTest, FetchesTheBody) {
  server.Serve("/a.gif", "GIF89a body");
  server.Serve("/%E7%89%8C.gif", "GIF89a named");
  server.Serve("/a%20b%7C%7Bc%7D%5E%22.gif?x=%20y", "GIF89a odd");
  // The name of the host is looked up as a server's would be.
  const QString byName = server.Url("/a.gif").replace("127.0.0.1", "localhost");
  // Characters an address should not hold go percent-encoded, as a browser sends them.
  const QString odd = " " + server.Url("/a b|{c}^\".gif?x= y#part") + " ";
  for (const auto& [url, body] : {std::pair{server.Url("/a.gif"), "GIF89a body"},
                                  std::pair{server.Url(QStringLiteral("/牌.gif")), "GIF89a named"},
                                  std::pair{byName, "GIF89a body"}, std::pair{odd, "GIF89a odd"}}) {
    const std::string path = url.toStdString();
    const auto got = Fetch(url);
    ASSERT_TRUE(got) << path;
    EXPECT_TRUE(got->ok) << path;
    EXPECT_EQ(got->status, 200) << path;
    EXPECT_EQ(got->body, body) << path;
  }
}

TEST_F(HttpClientTest, FailuresComeBackAsFailures) {
  server.Serve("/big", QByteArray(1001, 'x'));
  server.Serve("/gone", "no", 500);
  server.Serve("/moved", "", 304);
  server.Stall("/slow");
  // Gzip bodies that fail to inflate, a damaged stream and no gzip at all: the head says 200, but
  // the body never came whole.
  const QByteArray gzip = "Content-Encoding: gzip\r\n";
  server.Serve("/damaged.gz", QByteArray::fromHex("1f8b0800000000000003ffffff"), 200, gzip);
  server.Serve("/not.gz", "plain text, not gzip", 200, gzip);
  // A status is the answer's own; a transfer that fails has none.
  const struct {
    const char* path;
    int status;
  } kCases[] = {{"/big", 0},  {"/gone", 500},     {"/missing", 404}, {"/moved", 304},
                {"/slow", 0}, {"/damaged.gz", 0}, {"/not.gz", 0}};
  for (const auto& c : kCases) {
    const bool stalls = std::string_view(c.path) == "/slow";
    const auto got = FetchWith(client, server.Url(c.path), stalls ? kQuickToGiveUp : client.DefaultLimits());
    ASSERT_TRUE(got) << c.path;
    EXPECT_FALSE(got->ok) << c.path;
    EXPECT_EQ(got->status, c.status) << c.path;
    EXPECT_TRUE(got->body.isEmpty()) << c.path;
    EXPECT_FALSE(got->error.isEmpty()) << c.path;
  }
}

// Gzip and deflate bodies are inflated as they come, and the cap weighs what they inflate to: a
// small file that inflates to megabytes stops at the cap.
TEST_F(HttpClientTest, ACompressedBodyIsInflatedAndItsInflatedBytesAreCapped) {
  const QByteArray text = QByteArray("GIF89a ").repeated(100);
  const QByteArray bomb(4 << 20, '\0');
  const HttpLimits capped{.maxBytes = 64 * 1024, .timeoutMs = 10000};
  const struct {
    const char* path;
    QByteArray body;
    const char* coding;
  } kCases[] = {{"/text.gz", Gzipped(text), "gzip"},
                {"/text.z", Deflated(text), "deflate"},
                {"/bomb.gz", Gzipped(bomb), "gzip"},
                {"/bomb.z", Deflated(bomb), "deflate"}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.path);
    ASSERT_LT(k.body.size(), capped.maxBytes);
    server.Serve(k.path, k.body, 200, QByteArray("Content-Encoding: ") + k.coding + "\r\n");
    const auto got = FetchWith(client, server.Url(k.path), capped);
    ASSERT_TRUE(got);
    if (std::string_view(k.path).starts_with("/text")) {
      EXPECT_TRUE(got->ok) << got->error.toStdString();
      EXPECT_EQ(got->body, text);
    } else {
      EXPECT_FALSE(got->ok);
      EXPECT_THAT(got->error.toStdString(), HasSubstr("larger than 65536 bytes"));
    }
  }
}

TEST_F(HttpClientTest, ARequestKeepsItsOwnLimitsBesideTheDefaultOnes) {
  platform::OnDemandHttpClient patient = RealHttpClient({.maxBytes = 1000, .timeoutMs = 60000});
  server.Serve("/big", QByteArray(1500, 'x'));
  server.Stall("/slow");
  std::optional<HttpResponse> roomy, capped, quick, waiting;
  patient.Get(server.Url("/big"), {.maxBytes = 2000}, [&](const HttpResponse& r) { roomy = r; });
  patient.Get(server.Url("/big"), [&](const HttpResponse& r) { capped = r; });
  patient.Get(server.Url("/slow"), {.timeoutMs = 100}, [&](const HttpResponse& r) { quick = r; });
  patient.Get(server.Url("/slow"), [&](const HttpResponse& r) { waiting = r; });
  ASSERT_TRUE(RunEventsUntil([&] { return roomy && capped && quick; }, kWaitMs));
  EXPECT_TRUE(roomy->ok);
  EXPECT_EQ(roomy->body.size(), 1500);
  EXPECT_FALSE(capped->ok);
  EXPECT_FALSE(quick->ok);
  EXPECT_EQ(quick->status, 0);
  EXPECT_FALSE(waiting) << "the default time-out is a minute";
  EXPECT_EQ(patient.DefaultLimits().timeoutMs, 60000);
}

// A size cap ends a transfer as soon as its bytes pass the cap, or its head announces more, not at
// the transfer's time-out.
TEST_F(HttpClientTest, AnAnswerPastItsSizeCapFailsAsItsBytesCome) {
  platform::OnDemandHttpClient patient = RealHttpClient({.maxBytes = 1000, .timeoutMs = 60000});
  server.Stall("/grows", "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(1200, 'x'));
  server.Stall("/announced", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\nGIF89a");
  for (const char* path : {"/grows", "/announced"}) {
    std::optional<HttpResponse> got;
    patient.Get(server.Url(path), [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(RunEventsUntil([&] { return got.has_value(); }, kWaitMs)) << path;
    EXPECT_FALSE(got->ok) << path;
    EXPECT_EQ(got->status, 0) << path;
  }
}

// A transfer given up mid-body (its time-out, its size cap) or cancelled lets its connection go
// before the next request reaches the server, so a server that stalls every answer holds no socket
// of the client's beyond the one in use.
TEST_F(HttpClientTest, AGivenUpOrCancelledTransferClosesItsConnectionBeforeTheNextStarts) {
  const QByteArray part = "HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\nGIF89a";
  server.Stall("/stalled", part);
  server.Stall("/grows", "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(1200, 'x'));
  server.Serve("/next", "next");
  for (const char* path : {"/stalled", "/grows", "cancelled"}) {
    const bool cancel = std::string_view(path) == "cancelled";
    std::optional<HttpResponse> next;
    const auto fetchNext = [&] { client.Get(server.Url("/next"), [&](const HttpResponse& r) { next = r; }); };
    const std::size_t asked = server.Requested().size();
    // A cancelled transfer is given all the time it may want: only the cancel may end it.
    const HttpLimits limits = cancel ? client.DefaultLimits() : kQuickToGiveUp;
    const auto id = client.Get(server.Url(cancel ? "/stalled" : path), limits, [&](const HttpResponse& r) {
      EXPECT_FALSE(r.ok) << path;
      fetchNext();
    });
    if (cancel) {
      ASSERT_TRUE(RunEventsUntil([&] { return server.Requested().size() > asked; }, kWaitMs));
      RunEventsFor(20);  // the head and the first bytes arrive
      client.Cancel(id);
      fetchNext();
    }
    ASSERT_TRUE(RunEventsUntil([&] { return next.has_value(); }, kWaitMs)) << path;
    EXPECT_TRUE(next->ok) << path;
    ASSERT_FALSE(server.Requested().empty()) << path;
    ASSERT_EQ(server.Requested().back(), "/next");
    ASSERT_EQ(server.HeldOpenAtRequest().size(), server.Requested().size());
    EXPECT_EQ(server.HeldOpenAtRequest().back(), 0) << path;
  }
}

// A body that keeps coming a byte at a time never trips the time-out without progress: its
// overall limit ends it, the client's own or the request's, and its connection goes with it.
TEST_F(HttpClientTest, ABodySentAByteAtATimeFailsAtItsOverallLimit) {
  server.Trickle("/trickle", QByteArray(900, 'x'), 50);  // 45 s in all
  server.Serve("/next", "next");
  // Never without progress for long: only the overall limit can end it.
  platform::OnDemandHttpClient quick = RealHttpClient({.timeoutMs = 30000, .totalMs = 600});
  platform::OnDemandHttpClient patient = RealHttpClient({.timeoutMs = 30000, .totalMs = 60000});
  const struct {
    const char* name;
    platform::OnDemandHttpClient& client;
    HttpLimits limits;
  } kCases[] = {
      {"the client's own limit", quick, quick.DefaultLimits()},
      {"the request's limit", patient, {.timeoutMs = 30000, .totalMs = 600}},
  };
  for (const auto& k : kCases) {
    std::optional<HttpResponse> got, next;
    k.client.Get(server.Url("/trickle"), k.limits, [&](const HttpResponse& r) {
      got = r;
      k.client.Get(server.Url("/next"), HttpLimits{}, [&](const HttpResponse& n) { next = n; });
    });
    ASSERT_TRUE(RunEventsUntil([&] { return next.has_value(); }, kWaitMs)) << k.name;
    EXPECT_FALSE(got->ok) << k.name;
    EXPECT_EQ(got->status, 0) << k.name;
    EXPECT_THAT(got->error.toStdString(), HasSubstr("not done within 600 ms")) << k.name;
    EXPECT_TRUE(next->ok) << k.name;
    ASSERT_FALSE(server.HeldOpenAtRequest().empty()) << k.name;
    EXPECT_EQ(server.HeldOpenAtRequest().back(), 0) << k.name;
  }
}

// Answers that never end, each ended by its own bound as its bytes come: the time, the body's bytes,
// the head's bytes or interim heads, the time without progress. The connection goes with it (the
// server sees the close), a download started meanwhile is served, and the memory grows by no more
// than the cap while it lasts.
TEST_F(HttpClientTest, AnAnswerThatNeverEndsStopsAtItsBoundAndHoldsUpNoOther) {
  constexpr qint64 kCap = 256 * 1024;
  constexpr HttpLimits kPatient{.maxBytes = kCap, .timeoutMs = 30000, .totalMs = 30000};
  const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  const QByteArray fast(64 * 1024, 'x');
  const struct {
    const char* path;
    QByteArray head;
    QByteArray piece;  // sent again and again after the head; none: the server then stalls
    int pieceMs;       // between pieces; 0: as fast as the connection takes them
    HttpLimits limits;
    const char* bound;  // what the error names; none: the answer is taken whole
  } kCases[] = {
      {"/one-byte-chunks",
       chunked,
       "1\r\nx\r\n",
       2,
       {.maxBytes = kCap, .timeoutMs = 30000, .totalMs = 1000},
       "not done within 1000 ms"},
      {"/endless-continue", "", "HTTP/1.1 100 Continue\r\n\r\n", 0, kPatient, "interim heads"},
      {"/endless-header-lines", "HTTP/1.1 200 OK\r\n", "X-Pad: 0123456789abcdef\r\n", 0, kPatient,
       "a head larger"},
      {"/fast-chunks", chunked, "10000\r\n" + fast + "\r\n", 0, kPatient, "larger than 262144 bytes"},
      {"/huge-chunk", chunked + "7fffffffffffffff\r\n", fast, 0, kPatient, "larger than 262144 bytes"},
      {"/length-below-the-body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n", fast, 0, kPatient, nullptr},
      {"/length-beyond-the-body",
       "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nGIF89a",
       "",
       0,
       {.maxBytes = kCap, .timeoutMs = 300, .totalMs = 30000},
       "no progress for 300 ms"},
  };
  server.Serve("/next", "next");
  const auto warm = Fetch(server.Url("/next"));
  ASSERT_TRUE(warm && warm->ok) << "the module is loaded before the memory is weighed";
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.path);
    if (k.piece.isEmpty()) {
      server.Stall(k.path, k.head);
    } else {
      server.Endless(k.path, k.head, k.piece, k.pieceMs);
    }
    const PeakMemory memory;
    std::optional<HttpResponse> got, next;
    client.Get(server.Url(k.path), k.limits, [&](const HttpResponse& r) { got = r; });
    // A short limit may end the transfer before its request is out, on a starved machine.
    const bool requestMustCome =
        k.limits.timeoutMs >= kPatient.timeoutMs && k.limits.totalMs >= kPatient.totalMs;
    if (requestMustCome)
      ASSERT_TRUE(RunEventsUntil([&] { return Holds(server.Requested(), k.path); }, kWaitMs));
    client.Get(server.Url("/next"), [&](const HttpResponse& r) { next = r; });
    // Where the request came, its connection is let go.
    ASSERT_TRUE(RunEventsUntil(
        [&] { return got && next && (Holds(server.LetGo(), k.path) || !Holds(server.Requested(), k.path)); },
        kWaitMs));
    if (k.bound == nullptr) {
      EXPECT_TRUE(got->ok);
      EXPECT_EQ(got->body, QByteArray(10, 'x'));
    } else {
      EXPECT_FALSE(got->ok);
      EXPECT_EQ(got->status, 0);
      EXPECT_THAT(got->error.toStdString(), HasSubstr(k.bound));
    }
    EXPECT_TRUE(next->ok);
    if (memory.Valid()) EXPECT_LT(memory.RiseKiB(), kCap / 1024 + 4096);
  }
}

// The body of an answer that is not kept, a redirect's or an error page's, is not read: an endless one
// ends its leg with the head, and the connection goes with it; the length its head declares, past the
// cap or not, does not matter.
TEST_F(HttpClientTest, ABodyThatIsNotKeptIsNotRead) {
  const QByteArray endless(64 * 1024, 'x');
  server.Serve("/end", "done");
  server.Endless("/endless-error", "HTTP/1.1 500 Internal Server Error\r\n\r\n", endless);
  server.Endless("/endless-redirect",
                 "HTTP/1.1 302 Found\r\nLocation: " + server.Url("/end").toUtf8() + "\r\n\r\n", endless);
  server.Endless("/long-redirect",
                 "HTTP/1.1 302 Found\r\nContent-Length: 99999999\r\nLocation: " +
                     server.Url("/end").toUtf8() + "\r\n\r\n",
                 endless);
  const struct {
    const char* path;
    bool ok;
    int status;
    QByteArray body;
  } kCases[] = {{"/endless-error", false, 500, {}},
                {"/endless-redirect", true, 200, "done"},
                {"/long-redirect", true, 200, "done"}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.path);
    const auto got =
        FetchWith(client, server.Url(k.path), {.maxBytes = 1000, .timeoutMs = 30000, .totalMs = 30000});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->ok, k.ok) << got->error.toStdString();
    EXPECT_EQ(got->status, k.status);
    EXPECT_EQ(got->body, k.body);
    EXPECT_TRUE(RunEventsUntil([&] { return Holds(server.LetGo(), k.path); }, kWaitMs));
  }
}

// Every client made in a long session shares the one load of the module: no load runs out of names.
TEST_F(HttpClientTest, ClientsPastAnyNumberShareOneLoadOfTheModule) {
  server.Serve("/a", "a");
  for (int made = 1; made <= 100; ++made) {
    platform::OnDemandHttpClient another = RealHttpClient();
    const auto got = FetchWith(another, server.Url("/a"), another.DefaultLimits());
    ASSERT_TRUE(got) << made;
    ASSERT_TRUE(got->ok) << made << ": " << got->error.toStdString();
  }
}

TEST_F(HttpClientTest, FollowsAFewRedirectsToHttpAddressesOnly) {
  server.Serve("/end", "done");
  server.Redirect("/two", server.Url("/one"));
  server.Redirect("/one", server.Url("/end"));
  server.Redirect("/three", server.Url("/two"));
  server.Redirect("/dir/relative", "../end");  // read against the address that brought it
  server.Redirect("/file", "file:///etc/passwd");
  server.Redirect("/data", "data:text/plain,inside");
  server.Redirect("/qrc", "qrc:/inside.txt");
  for (const char* followed : {"/two", "/dir/relative"}) {
    const auto got = Fetch(server.Url(followed));
    ASSERT_TRUE(got) << followed;
    EXPECT_TRUE(got->ok) << followed << ": " << got->error.toStdString();
    EXPECT_EQ(got->body, "done") << followed;
  }
  for (const char* refused : {"/three", "/file", "/data", "/qrc"}) {
    const auto got = Fetch(server.Url(refused));
    ASSERT_TRUE(got) << refused;
    EXPECT_FALSE(got->ok) << refused;
    EXPECT_TRUE(got->body.isEmpty()) << refused;
  }
}

// Every host a transfer goes to, a redirect's too, is looked up by the program's resolver (the name
// server the test gave it), never by libcurl: a host without an address fails naming it, and a
// redirect to a host whose lookup hangs waits on that lookup.
TEST_F(HttpClientTest, EveryLegsHostIsLookedUpByTheProgramsResolver) {
  HoldingNameServer names;
  const ScopedLookupSources sources(names.Address());
  names.Answer("named.test", {{127, 0, 0, 1}});
  names.Answer("redirected.test", {{127, 0, 0, 1}});
  names.Answer("nowhere.test", {});
  names.Answer("nowhere-redirected.test", {});
  const auto on = [&](const char* host, const char* path) {
    return server.Url(path).replace("127.0.0.1", host);
  };
  server.Serve("/end", "done");
  server.Redirect("/to-named", on("redirected.test", "/end"));
  server.Redirect("/to-nowhere", on("nowhere-redirected.test", "/end"));
  server.Redirect("/to-held", on("held.test", "/end"));
  const struct {
    const char* name;
    QString url;
    const char* looked;  // the host the name server is asked for
    const char* error;   // none: the body comes
  } kCases[] = {
      {"a named host", on("named.test", "/end"), "named.test", nullptr},
      {"a redirect to a named host", server.Url("/to-named"), "redirected.test", nullptr},
      {"a host without an address", on("nowhere.test", "/end"), "nowhere.test",
       "no address found for the host nowhere.test"},
      {"a redirect to a host without an address", server.Url("/to-nowhere"), "nowhere-redirected.test",
       "no address found for the host nowhere-redirected.test"},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.name);
    const auto got = Fetch(k.url);
    ASSERT_TRUE(got);
    if (k.error == nullptr) {
      EXPECT_TRUE(got->ok) << got->error.toStdString();
      EXPECT_EQ(got->body, "done");
    } else {
      EXPECT_FALSE(got->ok);
      EXPECT_THAT(got->error.toStdString(), HasSubstr(k.error));
    }
    EXPECT_GT(names.TimesAsked(k.looked), 0);
  }
  // The redirect's lookup is asked and waited on for as long as it takes; libcurl asks nobody else.
  std::optional<HttpResponse> held;
  const auto id = client.Get(server.Url("/to-held"), {.timeoutMs = kWaitMs, .totalMs = kWaitMs},
                             [&](const HttpResponse& r) { held = r; });
  ASSERT_TRUE(RunEventsUntil([&] { return held || names.TimesAsked("held.test") > 0; }, kWaitMs));
  EXPECT_FALSE(held) << held->error.toStdString();
  client.Cancel(id);
}

// Other schemes, and control characters anywhere (CR and LF would split the request's head), are
// refused before anything goes out.
TEST_F(HttpClientTest, RefusesOtherAddressesAtOnce) {
  const QString kRefused[] = {"file:///etc/passwd",
                              "ftp://127.0.0.1/x",
                              "127.0.0.1/x",
                              "http://",
                              "",
                              "http://exa mple.test/",
                              server.Url("/a\r\nX-Injected: 1"),
                              server.Url("/a\nb"),
                              server.Url("/a?b=\r"),
                              server.Url("/a\tb"),
                              server.Url("/a\x01"),
                              server.Url("/a\x7f"),
                              server.Url(QStringLiteral("/a\u0085"))};
  for (const QString& url : kRefused) {
    EXPECT_FALSE(platform::IsHttpAddress(url)) << url.toStdString();
    EXPECT_EQ(client.Get(url, [](const HttpResponse&) { ADD_FAILURE(); }), 0) << url.toStdString();
  }
  RunEventsFor(50);
  EXPECT_TRUE(server.Requested().empty());
}

// A cookie a server sets, in a redirect too, goes back to it on the same transfer's next request,
// so a server that wants it there does not send the client round to the redirect limit; no other
// transfer sees it.
TEST_F(HttpClientTest, ACookieSetInARedirectComesBackOnThatTransferOnly) {
  server.Redirect("/login", server.Url("/page"), "Set-Cookie: session=42; Path=/\r\n");
  server.Serve("/page", "page");
  for (const char* path : {"/login", "/page"}) {
    const auto got = Fetch(server.Url(path));
    ASSERT_TRUE(got && got->ok) << path;
  }
  const std::vector<QByteArray>& heads = server.RequestHeads();
  ASSERT_EQ(heads.size(), 3u);
  EXPECT_THAT(heads[1].toStdString(), HasSubstr("\r\nCookie: session=42\r\n"));
  EXPECT_THAT(heads[2].toStdString(), Not(HasSubstr("Cookie")));
}

// A bound that cannot be kept (a negative size) is never left out: the transfer fails before anything
// goes out, as any other failure does, later, from the event loop, and once.
TEST_F(HttpClientTest, ABoundThatCannotBeKeptFailsTheTransfer) {
  server.Serve("/a", "a");
  int reports = 0;
  std::optional<HttpResponse> got;
  const auto id = client.Get(server.Url("/a"), {.maxBytes = -1}, [&](const HttpResponse& r) {
    ++reports;
    got = r;
  });
  ASSERT_NE(id, 0);
  EXPECT_EQ(reports, 0) << "no answer inside the request";
  ASSERT_TRUE(RunEventsUntil([&] { return got.has_value(); }, kWaitMs));
  const auto after = Fetch(server.Url("/a"));
  ASSERT_TRUE(after && after->ok);
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(got->ok);
  EXPECT_EQ(got->status, 0);
  EXPECT_THAT(got->error.toStdString(), HasSubstr("a size limit below zero"));
  EXPECT_EQ(server.Requested(), std::vector<QString>{"/a"}) << "only the fetch after it went out";
}

// Downloads given up each a way of its own while the name server holds their host's lookup: a
// cancel, the time without progress, the time in all, the end of their client. Start returns once
// every lookup has reached the name server and the cancel and the end are done; the other two report
// their failure later.
struct GiveUps {
  void Start(HoldingNameServer& names, platform::HttpClient& asking, const QString& round, int stallMs,
             int totalMs) {
    const auto host = [&](const char* way) { return QStringLiteral("%1%2.held.test").arg(way, round); };
    const auto held = [&](const char* way) { return "http://" + host(way) + "/a.gif"; };
    const auto cancelled =
        asking.Get(held("cancelled"), [](const HttpResponse&) { ADD_FAILURE() << "cancelled"; });
    asking.Get(held("stalled"), {.timeoutMs = stallMs}, [this](const HttpResponse& r) { stalled = r; });
    asking.Get(held("late"), {.timeoutMs = kWaitMs, .totalMs = totalMs},
               [this](const HttpResponse& r) { late = r; });
    platform::OnDemandHttpClient ending = RealHttpClient();
    ending.Get(held("ending"), [](const HttpResponse&) { ADD_FAILURE() << "ending"; });
    ASSERT_TRUE(RunEventsUntil([&] {
      return std::ranges::all_of(std::array{"cancelled", "stalled", "late", "ending"}, [&](const char* way) {
        return names.TimesAsked(host(way).toStdString()) > 0;
      });
    }));
    asking.Cancel(cancelled);
  }
  bool Reported() const { return stalled && late; }

  std::optional<HttpResponse> stalled, late;
};

// A transfer whose name lookup never ends (its name servers do not answer) is given up in every way,
// and none of them waits for the lookup; downloads whose host answers at once (an address, a name of
// the hosts file) are served while the name server still holds every query it got.
TEST_F(HttpClientTest, AGivenUpTransferNeverWaitsForItsNameLookup) {
  HoldingNameServer names;
  const ScopedLookupSources sources(names.Address());
  platform::HttpClient& asking = client;
  server.Serve("/good", "good");
  GiveUps giveUps;
  giveUps.Start(names, asking, "", 200, 300);
  for (const QString& good : {server.Url("/good"), server.Url("/good").replace("127.0.0.1", "localhost")}) {
    const auto got = FetchWith(asking, good, asking.DefaultLimits());
    ASSERT_TRUE(got) << good.toStdString();
    EXPECT_TRUE(got->ok) << good.toStdString() << ": " << got->error.toStdString();
  }
  ASSERT_TRUE(RunEventsUntil([&] { return giveUps.Reported(); }));
  EXPECT_THAT(giveUps.stalled->error.toStdString(), HasSubstr("no progress for 200 ms"));
  EXPECT_THAT(giveUps.late->error.toStdString(), HasSubstr("not done within 300 ms"));
  EXPECT_THAT(names.Asked(), Not(Contains(HasSubstr("localhost")))) << "the hosts file answers";
}

// Lookups given up in every way end with their transfer: 300 of them, against a name server that
// never answers, leave no thread and no socket behind.
TEST_F(HttpClientTest, LookupsGivenUpLeaveNoThreadNorDescriptorBehind) {
  HoldingNameServer names;
  const ScopedLookupSources sources(names.Address());
  platform::HttpClient& asking = client;
  int round = 0;
  const auto giveUpFour = [&] {
    GiveUps giveUps;
    giveUps.Start(names, asking, QStringLiteral("-%1").arg(round++), 20, 20);
    ASSERT_TRUE(RunEventsUntil([&] { return giveUps.Reported(); }));
  };
  giveUpFour();  // whatever the first lookups set up once for the process
  const int threads = ThreadCount();
  const int descriptors = DescriptorCount();
  for (int given = 0; given < 300; given += 4) giveUpFour();
  const int threadsAfter = ThreadCount();
  const int descriptorsAfter = DescriptorCount();
  RecordProperty("threads", std::to_string(threads) + " -> " + std::to_string(threadsAfter));
  RecordProperty("descriptors", std::to_string(descriptors) + " -> " + std::to_string(descriptorsAfter));
  EXPECT_LE(threadsAfter, threads + 8);
  EXPECT_LE(descriptorsAfter, descriptors + 32);
}

TEST_F(HttpClientTest, ACancelledRequestNeverReports) {
  server.Serve("/a", "a");
  server.Serve("/b", "b");
  bool cancelledRan = false;
  std::optional<HttpResponse> other;
  client.Cancel(client.Get(server.Url("/a"), [&](const HttpResponse&) { cancelledRan = true; }));
  client.Get(server.Url("/b"), [&](const HttpResponse& r) { other = r; });
  ASSERT_TRUE(RunEventsUntil([&] { return other.has_value(); }, kWaitMs));
  RunEventsFor(50);
  EXPECT_FALSE(cancelledRan);
}

// Without its module the client fetches nothing, but each request still ends as a failed transfer
// does: later, from the event loop, unless it is cancelled first.
TEST_F(HttpClientTest, WithoutItsModuleEveryRequestFailsFromTheEventLoop) {
  server.Serve("/a", "a");
  QTemporaryDir folder;
  QFile notAnObject(folder.filePath("tolvek-http.so"));
  ASSERT_TRUE(notAnObject.open(QIODevice::WriteOnly));
  notAnObject.write("not a shared object");
  notAnObject.close();
  for (const QString& module : {folder.filePath("missing.so"), notAnObject.fileName()}) {
    platform::OnDemandHttpClient unloaded(module.toStdString());
    EXPECT_EQ(unloaded.Get("file:///etc/passwd", [](const HttpResponse&) { ADD_FAILURE(); }), 0);
    std::optional<HttpResponse> failed;
    bool cancelledRan = false;
    unloaded.Cancel(unloaded.Get(server.Url("/a"), [&](const HttpResponse&) { cancelledRan = true; }));
    EXPECT_NE(unloaded.Get(server.Url("/a"), [&](const HttpResponse& r) { failed = r; }), 0);
    EXPECT_FALSE(failed) << "no answer inside the request";
    ASSERT_TRUE(RunEventsUntil([&] { return failed.has_value(); }, kWaitMs)) << module.toStdString();
    EXPECT_FALSE(failed->ok);
    EXPECT_EQ(failed->status, 0);
    EXPECT_FALSE(failed->error.isEmpty());
    EXPECT_FALSE(cancelledRan);
  }
}

}  // namespace
