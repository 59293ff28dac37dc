#include <gtest/gtest.h>

#include <optional>

#include "platform/http/qt_http_client.h"
#include "support/event_helpers.h"
#include "support/loopback_http_server.h"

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
  platform::QtHttpClient client{{.maxBytes = 1000, .timeoutMs = 300, .maxRedirects = 2}};
};

TEST_F(HttpClientTest, FetchesTheBody) {
  server.Serve("/a.gif", "GIF89a body");
  const auto got = Fetch(server.Url("/a.gif"));
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->ok);
  EXPECT_EQ(got->body, "GIF89a body");
}

TEST_F(HttpClientTest, FailuresComeBackAsFailures) {
  server.Serve("/big", QByteArray(1001, 'x'));
  server.Serve("/gone", "no", 500);
  server.Stall("/slow");
  for (const char* path : {"/big", "/gone", "/missing", "/slow"}) {
    const auto got = Fetch(server.Url(path));
    ASSERT_TRUE(got) << path;
    EXPECT_FALSE(got->ok) << path;
    EXPECT_TRUE(got->body.isEmpty()) << path;
    EXPECT_FALSE(got->error.isEmpty()) << path;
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

}  // namespace
