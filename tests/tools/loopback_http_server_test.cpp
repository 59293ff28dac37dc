// The tests' HTTP server on loopback, spoken to by a raw client: what a client sends cannot make it
// grow, and a whole answer counts once the client has closed its connection.
#include "http/loopback_http_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QByteArray>
#include <QTcpSocket>
#include <QUrl>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/unique_fd.h"
#include "support/event_helpers.h"

namespace {

constexpr qsizetype kHeadBound = 64 * 1024;

// A request head of exactly `bytes` bytes for the path, padded by one header; without its blank
// line when `ends` is false, so that it never ends.
QByteArray RequestHead(const QByteArray& path, qsizetype bytes, bool ends = true) {
  const QByteArray start = "GET " + path + " HTTP/1.1\r\nX-Pad: ";
  const QByteArray end = ends ? "\r\n\r\n" : "";
  return start + QByteArray(bytes - start.size() - end.size(), 'a') + end;
}

// Everything the server sends until it ends its side.
QByteArray Exchange(const LoopbackHttpServer& server, const QByteArray& request) {
  const QUrl address(server.Url("/"));
  QTcpSocket client;
  client.connectToHost(address.host(), static_cast<quint16>(address.port()));
  client.write(request);
  QByteArray answer;
  RunEventsUntil([&] {
    answer += client.readAll();
    return client.state() == QAbstractSocket::UnconnectedState;
  });
  return answer + client.readAll();
}

TEST(LoopbackHttpServerTest, AHeadPastItsBoundIsRefusedAndNotKept) {
  const struct {
    const char* name;
    QByteArray request;
    QByteArray status;
  } kCases[] = {
      {"a head of the bound", RequestHead("/a", kHeadBound), "HTTP/1.1 200"},
      {"one byte more", RequestHead("/a", kHeadBound + 1), "HTTP/1.1 431"},
      {"a head that never ends", RequestHead("/a", 16 * kHeadBound, false), "HTTP/1.1 431"},
  };
  for (const auto& k : kCases) {
    LoopbackHttpServer server;
    server.Serve("/a", "body");
    EXPECT_TRUE(Exchange(server, k.request).startsWith(k.status)) << k.name;
    const bool answered = k.status.endsWith("200");
    EXPECT_EQ(server.Requested().size(), answered ? 1u : 0u) << k.name;
    EXPECT_EQ(server.RequestHeads().size(), answered ? 1u : 0u) << k.name;
  }
}

// The test server announces a fetched file only once its client has it: the answer counts when the
// client, which has read it to the server's end, closes its own side.
TEST(LoopbackHttpServerTest, AnAnswerCountsOnceTheClientHasClosedItsConnection) {
  LoopbackHttpServer server;
  server.Serve("/a", "body");
  std::vector<QString> answered;
  server.OnAnswered([&](const QString& path) { answered.push_back(path); });
  platform::UniqueFd client(socket(AF_INET, SOCK_STREAM, 0));
  ASSERT_GE(client.get(), 0);
  sockaddr_in address{.sin_family = AF_INET,
                      .sin_port = htons(static_cast<std::uint16_t>(QUrl(server.Url("/")).port()))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(client.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const std::string request = "GET /a HTTP/1.1\r\n\r\n";
  ASSERT_EQ(send(client.get(), request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));

  QByteArray answer;
  ASSERT_TRUE(RunEventsUntil([&] {
    char bytes[4096];
    const ssize_t got = recv(client.get(), bytes, sizeof bytes, MSG_DONTWAIT);
    if (got > 0) answer.append(bytes, got);
    return got == 0;
  })) << "the server ends its side after the answer";
  EXPECT_TRUE(answer.endsWith("body"));
  EXPECT_TRUE(answered.empty()) << "the client still holds its connection";
  client = platform::UniqueFd();
  EXPECT_TRUE(RunEventsUntil([&] { return !answered.empty(); }));
  EXPECT_EQ(answered, std::vector<QString>{"/a"});
}

}  // namespace
