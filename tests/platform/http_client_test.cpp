#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string_view>

#include "http/loopback_http_server.h"
#include "support/event_helpers.h"
#include "support/real_http_client.h"

namespace {

using platform::HttpResponse;

class HttpClientTest : public ::testing::Test {
 protected:
  // Runs a GET to its end.
  std::optional<HttpResponse> Fetch(const QString& url) {
    std::optional<HttpResponse> got;
    if (client.Get(url, [&](const HttpResponse& r) { got = r; }) == 0) return std::nullopt;
    EXPECT_TRUE(RunEventsUntil([&] { return got.has_value(); }));
    return got;
  }

  LoopbackHttpServer server;
  platform::OnDemandHttpClient client = RealHttpClient({.maxBytes = 1000, .timeoutMs = 300, .maxRedirects = 2});
};

TEST_F(HttpClientTest, FetchesTheBody) {
  server.Serve("/a.gif", "GIF89a body");
  const auto got = Fetch(server.Url("/a.gif"));
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->ok);
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, "GIF89a body");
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
    const auto got = Fetch(server.Url(c.path));
    ASSERT_TRUE(got) << c.path;
    EXPECT_FALSE(got->ok) << c.path;
    EXPECT_EQ(got->status, c.status) << c.path;
    EXPECT_TRUE(got->body.isEmpty()) << c.path;
    EXPECT_FALSE(got->error.isEmpty()) << c.path;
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
  ASSERT_TRUE(RunEventsUntil([&] { return roomy && capped && quick; }));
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
    ASSERT_TRUE(RunEventsUntil([&] { return got.has_value(); })) << path;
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
    const auto id = client.Get(server.Url(cancel ? "/stalled" : path), [&](const HttpResponse& r) {
      EXPECT_FALSE(r.ok) << path;
      fetchNext();
    });
    if (cancel) {
      ASSERT_TRUE(RunEventsUntil([&] { return server.Requested().size() > asked; }));
      RunEventsFor(20);  // the head and the first bytes arrive
      client.Cancel(id);
      fetchNext();
    }
    ASSERT_TRUE(RunEventsUntil([&] { return next.has_value(); })) << path;
    EXPECT_TRUE(next->ok) << path;
    ASSERT_EQ(server.Requested().back(), "/next");
    EXPECT_EQ(server.HeldOpenAtRequest().back(), 0) << path;
  }
}

// A body that keeps coming a byte at a time never trips the time-out without progress: its
// overall limit ends it, the client's own or the request's, and its connection goes with it.
TEST_F(HttpClientTest, ABodySentAByteAtATimeFailsAtItsOverallLimit) {
  server.Trickle("/trickle", QByteArray(900, 'x'), 50);  // 45 s in all
  server.Serve("/next", "next");
  platform::OnDemandHttpClient quick = RealHttpClient({.timeoutMs = 300, .totalMs = 600});
  platform::OnDemandHttpClient patient = RealHttpClient({.timeoutMs = 300, .totalMs = 60000});
  const struct {
    const char* name;
    platform::OnDemandHttpClient& client;
    platform::HttpLimits limits;
  } kCases[] = {
      {"the client's own limit", quick, quick.DefaultLimits()},
      {"the request's limit", patient, {.timeoutMs = 300, .totalMs = 600}},
  };
  for (const auto& k : kCases) {
    std::optional<HttpResponse> got, next;
    k.client.Get(server.Url("/trickle"), k.limits, [&](const HttpResponse& r) {
      got = r;
      k.client.Get(server.Url("/next"), [&](const HttpResponse& n) { next = n; });
    });
    ASSERT_TRUE(RunEventsUntil([&] { return next.has_value(); })) << k.name;
    EXPECT_FALSE(got->ok) << k.name;
    EXPECT_EQ(got->status, 0) << k.name;
    EXPECT_FALSE(got->error.isEmpty()) << k.name;
    EXPECT_TRUE(next->ok) << k.name;
    EXPECT_EQ(server.HeldOpenAtRequest().back(), 0) << k.name;
  }
}

TEST_F(HttpClientTest, FollowsAFewRedirectsToHttpAddressesOnly) {
  server.Serve("/end", "done");
  server.Redirect("/two", server.Url("/one"));
  server.Redirect("/one", server.Url("/end"));
  server.Redirect("/three", server.Url("/two"));
  server.Redirect("/file", "file:///etc/passwd");
  const auto two = Fetch(server.Url("/two"));
  EXPECT_TRUE(two->ok) << two->error.toStdString();
  EXPECT_FALSE(Fetch(server.Url("/three"))->ok);
  EXPECT_FALSE(Fetch(server.Url("/file"))->ok);
}

TEST_F(HttpClientTest, RefusesOtherAddressesAtOnce) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "127.0.0.1/x", "http://", ""}) {
    EXPECT_EQ(client.Get(url, [](const HttpResponse&) { ADD_FAILURE(); }), 0) << url;
  }
}

TEST_F(HttpClientTest, ACancelledRequestNeverReports) {
  server.Serve("/a", "a");
  server.Serve("/b", "b");
  bool cancelledRan = false;
  std::optional<HttpResponse> other;
  client.Cancel(client.Get(server.Url("/a"), [&](const HttpResponse&) { cancelledRan = true; }));
  client.Get(server.Url("/b"), [&](const HttpResponse& r) { other = r; });
  ASSERT_TRUE(RunEventsUntil([&] { return other.has_value(); }));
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
    ASSERT_TRUE(RunEventsUntil([&] { return failed.has_value(); })) << module.toStdString();
    EXPECT_FALSE(failed->ok);
    EXPECT_EQ(failed->status, 0);
    EXPECT_FALSE(failed->error.isEmpty());
    EXPECT_FALSE(cancelledRan);
  }
}

}  // namespace
