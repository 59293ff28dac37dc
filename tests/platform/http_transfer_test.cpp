#include <gtest/gtest.h>

#include <optional>

#include "http/loopback_http_server.h"
#include "net_event_wait.h"
#include "platform/http/bounded_transfer.h"
#include "platform/http/curl_event_loop.h"

namespace {

// libcurl connects only to the addresses its owner pinned, and looks no name up itself: a named host
// left unpinned fails its leg before anything goes out, though the system would find it.
TEST(BoundedTransferTest, LibcurlLooksNoHostUpOfItsOwn) {
  LoopbackHttpServer server;
  server.Serve("/a", "a");
  const struct {
    const char* name;
    bool pinned;
    bool reached;
  } kCases[] = {{"pinned", true, true}, {"left to libcurl", false, false}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.name);
    std::optional<CURLcode> ended;
    platform::CurlEventLoop loop([&](CURL*, CURLcode result) { ended = result; });
    platform::BoundedTransfer transfer(server.Url("/a").replace("127.0.0.1", "localhost"),
                                       {.maxBytes = 1000, .timeoutMs = kLongWaitMs, .totalMs = kLongWaitMs},
                                       [](const platform::HttpResponse&) {});
    if (k.pinned) transfer.Pin(*platform::NumericHostAddresses("127.0.0.1"));
    const auto before = server.Requested().size();
    ASSERT_TRUE(transfer.Ready());
    ASSERT_TRUE(loop.Add(transfer.Handle()));
    ASSERT_TRUE(WaitFor([&] { return ended.has_value(); }));
    loop.Remove(transfer.Handle());
    EXPECT_EQ(*ended == CURLE_OK, k.reached) << curl_easy_strerror(*ended);
    EXPECT_EQ(server.Requested().size() > before, k.reached);
  }
}

}  // namespace
