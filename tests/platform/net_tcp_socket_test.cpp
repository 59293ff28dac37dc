/*
 * Drives a TcpSocket against a QTcpServer on loopback, both on one thread's event loop, and
 * compares the events the socket reports with an expected list. The fixture turns the socket's
 * callbacks into short texts in a log, and WaitFor runs the loop until the log or the peer shows
 * what a test waits for. Because everything shares that loop, a test can check that a call such as
 * Connect() or SendData() raised no event before it returned. The later tests put a scripted name
 * server behind the lookups, to reach host names and late answers.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net_event_wait.h"
#include "platform/net/tcp_socket.h"
#include "support/holding_name_server.h"
#include "support/loopback_ports.h"
#include "support/scoped_lookup_sources.h"

namespace {

using platform::ConnectResult;
using platform::IPv4Address;

// Turns text into the byte vector that SendData() takes and GetData() is compared with.
std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// A TcpSocket aimed at a loopback server, with every event written into a log.
class TcpSocketTest : public ::testing::Test {
 protected:
  // Listening comes first because the system picks the port, and LogEvents() copies that number
  // into the socket.
  void SetUp() override {
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    socket.RemoteHost = "127.0.0.1";
    LogEvents(socket);
  }

  // Aims s at the server and writes its events into the log.
  void LogEvents(platform::TcpSocket& s) {
    s.RemotePort = server.serverPort();
    // Any result other than Connected or Refused is logged as "failed".
    s.onConnectResult = [this](ConnectResult result) {
      log.push_back(result == ConnectResult::Connected ? "connected"
                    : result == ConnectResult::Refused ? "refused"
                                                       : "failed");
    };
    // Only the count is logged; the bytes are left for the test to fetch with GetData().
    s.onDataArrival = [this](int bytesTotal) { log.push_back("data " + std::to_string(bytesTotal)); };
    s.onClose = [this] { log.push_back("close"); };
  }

  // Connects and returns the server's end of the connection.
  QTcpSocket* ConnectToServer() {
    // The connect result and the server's pending connection may show up in either order, so both
    // are awaited. The log is emptied afterwards, so that a test sees only what follows; the
    // returned peer belongs to the server.
    socket.Connect();
    EXPECT_TRUE(WaitFor([&] { return !log.empty() && server.hasPendingConnections(); }));
    EXPECT_EQ(log, std::vector<std::string>{"connected"});
    log.clear();
    return server.nextPendingConnection();
  }

  // Connects with arrivals taken on request; the peer's bytes wait at the connection.
  QTcpSocket* ConnectHoldingArrivals(const char* bytes) {
    // The mode is set before connecting, so no arrival can be reported by itself first.
    socket.SetArrivalsTakenOnRequest(true);
    QTcpSocket* peer = ConnectToServer();
    peer->write(bytes);
    peer->flush();
    // A quiet 200 ms shows that the bytes are held back. The message is built only on failure,
    // when the log has a first entry.
    EXPECT_FALSE(WaitFor([&] { return !log.empty(); }, 200)) << log.front();
    return peer;
  }

  QTcpServer server;
  platform::TcpSocket socket;
  std::vector<std::string> log;
};

TEST_F(TcpSocketTest, ConnectsAndCarriesBytesBothWays) {
  socket.Connect();
  // Either state is accepted right after Connect(), even though the host is a numeric address.
  EXPECT_TRUE(socket.State() == platform::kSocketResolvingHost ||
              socket.State() == platform::kSocketConnecting);
  EXPECT_TRUE(log.empty()) << "no event inside Connect()";
  ASSERT_TRUE(WaitFor([&] { return !log.empty(); }));
  EXPECT_EQ(log, std::vector<std::string>{"connected"});
  EXPECT_EQ(socket.State(), platform::kSocketConnected);
  // The client can be connected before the server's side has been taken up by the loop, so this
  // needs a wait of its own.
  ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections(); }));
  QTcpSocket* peer = server.nextPendingConnection();
  log.clear();

  EXPECT_TRUE(socket.SendData(Bytes("hello")));
  EXPECT_TRUE(log.empty()) << "no event inside SendData()";
  ASSERT_TRUE(WaitFor([&] { return peer->bytesAvailable() >= 5; }));
  EXPECT_EQ(peer->readAll(), "hello");

  peer->write("server");
  ASSERT_TRUE(WaitFor([&] { return !log.empty(); }));
  EXPECT_EQ(log, std::vector<std::string>{"data 6"});
  EXPECT_EQ(socket.GetData(), Bytes("server"));
  // The first GetData() took all six bytes, so a second one finds nothing.
  EXPECT_TRUE(socket.GetData().empty());
}

TEST_F(TcpSocketTest, BytesWrittenInPiecesArriveWholeAndInOrder) {
  QTcpSocket* peer = ConnectToServer();
  QByteArray sent;
  for (int piece = 0; piece < 20; ++piece) {
    const QByteArray bytes = QByteArray::number(piece) + ";";
    peer->write(bytes);
    // Every third piece, from 0 to 18, is pushed out at once and the others wait in Qt's buffer,
    // which varies how the bytes are grouped on the way.
    if (piece % 3 == 0) peer->flush();
    sent += bytes;
  }
  std::vector<uint8_t> received;
  // TCP may join or split the pieces, so the bytes are gathered until the total is reached, and no
  // number of arrival events is expected.
  ASSERT_TRUE(WaitFor([&] {
    const std::vector<uint8_t> bytes = socket.GetData();
    received.insert(received.end(), bytes.begin(), bytes.end());
    return received.size() >= static_cast<size_t>(sent.size());
  }));
  EXPECT_EQ(received, Bytes(sent.toStdString()));
}

TEST_F(TcpSocketTest, BytesSentAtOnceFollowTheConnectResult) {
  socket.Connect();
  // The blocking waits here do not run the thread's event loop. The accepted connection and the
  // five bytes are both there before the socket can report anything, and "connected" must still
  // come first.
  ASSERT_TRUE(server.waitForNewConnection(kLongWaitMs));
  QTcpSocket* peer = server.nextPendingConnection();
  peer->write("first");
  ASSERT_TRUE(peer->waitForBytesWritten(kLongWaitMs));
  ASSERT_TRUE(WaitFor([&] { return log.size() == 2; }));
  EXPECT_EQ(log, (std::vector<std::string>{"connected", "data 5"}));
}

TEST_F(TcpSocketTest, BytesThatCameWhileAnArrivalsHandlerRanALoopFollowIt) {
  QTcpSocket* peer = ConnectToServer();
  bool looped = false;
  socket.onDataArrival = [&](int bytesTotal) {
    log.push_back("data " + std::to_string(bytesTotal));
    const std::vector<uint8_t> bytes = socket.GetData();
    log.push_back(std::string(bytes.begin(), bytes.end()));
    // The first call gets false from the exchange and goes on to the nested loop; the second call
    // gets true and stops here, so the handler sends "second" only once.
    if (std::exchange(looped, true)) return;
    peer->write("second");
    peer->flush();
    // A box shown from the handler runs the event loop inside it.
    WaitFor([] { return false; }, 300);
  };
  peer->write("first");
  // Four entries need a second arrival event. If the notice for bytes that came during the nested
  // loop were lost, the log would stay at two and the wait would run out.
  ASSERT_TRUE(WaitFor([&] { return log.size() == 4; }));
  EXPECT_EQ(log, (std::vector<std::string>{"data 5", "first", "data 6", "second"}));
}

TEST_F(TcpSocketTest, BytesTakenOnRequestWaitForItButABurstAndTheEndComeByThemselves) {
  QTcpSocket* peer = ConnectHoldingArrivals("first");
  // TakeArrivals() raises the event inside the call, so the log is checked without running the
  // loop.
  socket.TakeArrivals();
  EXPECT_EQ(log, std::vector<std::string>{"data 5"});
  EXPECT_EQ(socket.GetData(), Bytes("first"));
  log.clear();
  socket.TakeArrivals();
  EXPECT_TRUE(log.empty()) << "nothing waited";

  const QByteArray burst(256 * 1024, 'b');
  peer->write(burst);
  std::vector<uint8_t> received;
  const auto take = [&] {
    const std::vector<uint8_t> bytes = socket.GetData();
    received.insert(received.end(), bytes.begin(), bytes.end());
  };
  // At least half of the 262144 bytes, 131072, must come through without a TakeArrivals() call;
  // the loop after this one requests the rest.
  ASSERT_TRUE(WaitFor([&] {
    take();
    return received.size() >= static_cast<size_t>(burst.size()) / 2;
  }));
  ASSERT_TRUE(WaitFor([&] {
    socket.TakeArrivals();
    take();
    return received.size() >= static_cast<size_t>(burst.size());
  }));
  EXPECT_EQ(received, Bytes(burst.toStdString()));

  // The burst may have raised any number of data events, so the log starts afresh before the end
  // is checked.
  log.clear();
  peer->write("bye");
  peer->disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return log.size() == 2; }));
  // The mode is still on and nothing is requested, yet the last three bytes and the close are both
  // reported.
  EXPECT_EQ(log, (std::vector<std::string>{"data 3", "close"}));
  EXPECT_EQ(socket.GetData(), Bytes("bye"));
}

TEST_F(TcpSocketTest, BytesHeldForTheRequestComeByThemselvesOnceNoLongerTakenOnRequest) {
  ConnectHoldingArrivals("held");
  // The peer sends nothing more, so switching the mode off must itself bring out the four bytes
  // already waiting.
  socket.SetArrivalsTakenOnRequest(false);
  ASSERT_TRUE(WaitFor([&] { return !log.empty(); }));
  EXPECT_EQ(log, std::vector<std::string>{"data 4"});
  EXPECT_EQ(socket.GetData(), Bytes("held"));
}

TEST_F(TcpSocketTest, FailedConnectsEndInTheErrorState) {
  struct Case {
    const char* name;
    int port;  // 0: a port where nobody listens
    const char* event;
  };
  // Port 70000 is above 65535, the highest a TCP port can be. It must end in an event from the
  // loop like any other failure, not inside Connect().
  const Case kCases[] = {{"nobody listens", 0, "refused"}, {"port out of range", 70000, "failed"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    log.clear();
    const RefusedLoopbackPort refused;
    socket.RemotePort = c.port == 0 ? refused.Port() : c.port;
    socket.Connect();
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(WaitFor([&] { return !log.empty(); }));
    EXPECT_EQ(log, std::vector<std::string>{c.event});
    EXPECT_EQ(socket.State(), platform::kSocketError);
    EXPECT_FALSE(socket.SendData(Bytes("x")));
    // The error state lasts until Close(), which also lets the next case start from a closed
    // socket.
    socket.Close();
    EXPECT_EQ(socket.State(), platform::kSocketClosed);
  }
}

TEST_F(TcpSocketTest, PeerCloseGivesTheLastBytesThenCloseAndStateClosing) {
  QTcpSocket* peer = ConnectToServer();
  peer->write("bye");
  peer->disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return log.size() == 2; }));
  EXPECT_EQ(log, (std::vector<std::string>{"data 3", "close"}));
  EXPECT_EQ(socket.State(), platform::kSocketClosing);
  // The bytes can still be fetched after the close event, while sending is already refused; the
  // socket's own Close() then takes the state from closing to closed.
  EXPECT_EQ(socket.GetData(), Bytes("bye"));
  EXPECT_FALSE(socket.SendData(Bytes("x")));
  socket.Close();
  EXPECT_EQ(socket.State(), platform::kSocketClosed);
}

TEST_F(TcpSocketTest, CloseStillDeliversWhatWasSent) {
  QTcpSocket* peer = ConnectToServer();
  ASSERT_TRUE(socket.SendData(Bytes("last words")));
  socket.Close();
  // The state is closed at once, while the bytes may still be on their way to the peer.
  EXPECT_EQ(socket.State(), platform::kSocketClosed);

  QByteArray received;
  ASSERT_TRUE(WaitFor([&] {
    received += peer->readAll();
    return peer->state() == QAbstractSocket::UnconnectedState;
  }));
  EXPECT_EQ(received, "last words");
  // A close made by this side raises no close event.
  EXPECT_TRUE(log.empty());
}

TEST_F(TcpSocketTest, CloseInsideAnEventDropsTheEventsQueuedBehindIt) {
  QTcpSocket* peer = ConnectToServer();
  // Closing from inside the data event must hold back the close event that the peer's disconnect
  // would otherwise bring; the 200 ms wait below gives it time to appear.
  socket.onDataArrival = [this](int bytesTotal) {
    log.push_back("data " + std::to_string(bytesTotal));
    socket.Close();
  };
  peer->write("bye");
  peer->disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return !log.empty(); }));
  EXPECT_FALSE(WaitFor([&] { return log.size() > 1; }, 200)) << log.back();
  EXPECT_EQ(socket.State(), platform::kSocketClosed);
}

TEST_F(TcpSocketTest, NoEventOfAConnectionAfterItsClose) {
  socket.Connect();
  // The loop does not run between the two calls, so the connect result has not been reported yet
  // and must be dropped.
  socket.Close();
  EXPECT_FALSE(WaitFor([&] { return !log.empty(); }, 300)) << log.front();
  EXPECT_EQ(socket.State(), platform::kSocketClosed);
}

TEST_F(TcpSocketTest, ConnectAgainDropsTheOldConnection) {
  QTcpSocket* first = ConnectToServer();
  // There is no Close() in between. The helper expects exactly "connected" in the log, so dropping
  // the first connection must not log a "close".
  QTcpSocket* second = ConnectToServer();
  ASSERT_TRUE(WaitFor([&] { return first->state() == QAbstractSocket::UnconnectedState; }));
  second->write("new");
  ASSERT_TRUE(WaitFor([&] { return !log.empty(); }));
  EXPECT_EQ(socket.GetData(), Bytes("new"));
}

TEST_F(TcpSocketTest, ASendFarLargerThanTheKernelTakesReachesThePeerWholeThoughCloseFollowsAtOnce) {
  // The peer reads on this same event loop, which a busy machine may starve for seconds: the close
  // gets as long as the wait for its bytes, so only a lost byte fails the test.
  socket.SetFlushLimitMs(kLongWaitMs);
  QTcpSocket* peer = ConnectToServer();
  std::vector<uint8_t> sent(32 * 1024 * 1024);
  // The i * 7 part repeats every 256 bytes, and i / 4096 shifts each 4096-byte block by one: byte
  // 0 is 0 and byte 4096 is 1. Neighbouring blocks that changed places would therefore be noticed.
  for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<uint8_t>(i * 7 + i / 4096);
  ASSERT_TRUE(socket.SendData(sent));
  socket.Close();
  EXPECT_EQ(socket.State(), platform::kSocketClosed);

  QByteArray received;
  ASSERT_TRUE(WaitFor([&] {
    received += peer->readAll();
    return peer->state() == QAbstractSocket::UnconnectedState;
  }));
  received += peer->readAll();
  // The sizes must match before the comparison below, which reads as many bytes from received as
  // sent holds.
  ASSERT_EQ(static_cast<size_t>(received.size()), sent.size());
  EXPECT_TRUE(std::equal(sent.begin(), sent.end(), reinterpret_cast<const uint8_t*>(received.constData())));
  EXPECT_TRUE(log.empty());
}

TEST_F(TcpSocketTest, AHostNameConnectsThroughTheFirstOfItsAddressesThatTakesTheConnection) {
  struct Case {
    const char* name;
    std::optional<std::vector<IPv4Address>> answer;  // none: the system's lookup of localhost
    const char* event;
  };
  // Nobody listens on 127.0.0.2 at the server's port.
  const Case kCases[] = {
      {"the system's lookup of localhost", std::nullopt, "connected"},
      {"a refused address before the server's", std::vector<IPv4Address>{{127, 0, 0, 2}, {127, 0, 0, 1}},
       "connected"},
      {"only refused addresses", std::vector<IPv4Address>{{127, 0, 0, 2}}, "refused"},
      {"no address", std::vector<IPv4Address>{}, "failed"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    log.clear();
    HoldingNameServer names;
    if (c.answer) names.Answer("server.test", *c.answer);
    const ScopedLookupSources sources(c.answer ? names.Address() : "");
    platform::TcpSocket named;
    LogEvents(named);
    named.RemoteHost = c.answer ? "server.test" : "localhost";
    named.Connect();
    // A host name always starts with a lookup here, even localhost, so only one state is accepted,
    // unlike with a numeric address.
    EXPECT_EQ(named.State(), platform::kSocketResolvingHost);
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(WaitFor([&] { return !log.empty(); }));
    EXPECT_EQ(log, std::vector<std::string>{c.event});
    // The refused and failed cases end here; the others send two bytes to show that the connection
    // reported really leads to the server.
    if (std::string(c.event) != "connected") continue;
    ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections(); }));
    // Taking the connection off the server's queue also keeps the next case from mistaking it for
    // its own.
    QTcpSocket* peer = server.nextPendingConnection();
    EXPECT_TRUE(named.SendData(Bytes("hi")));
    ASSERT_TRUE(WaitFor([&] { return peer->bytesAvailable() >= 2; }));
    EXPECT_EQ(peer->readAll(), "hi");
  }
}

// A lookup still asking when the socket moves on or goes is cancelled: the answer its name server
// sends afterwards reaches nothing, and the socket neither waits for it nor connects by it.
TEST_F(TcpSocketTest, ALookupStillAskingNeitherHoldsTheSocketNorAnswersItLate) {
  struct Case {
    const char* name;
    // Takes the owning pointer by reference, so that a case can destroy the socket as well as call
    // it.
    std::function<void(std::unique_ptr<platform::TcpSocket>&)> moveOn;
    std::vector<std::string> events;
  };
  const Case kCases[] = {
      {"closed", [](auto& s) { s->Close(); }, {}},
      {"connected again to an address",
       [](auto& s) {
         // The socket connects again without a Close(), so Connect() itself has to drop the lookup
         // under way.
         s->RemoteHost = "127.0.0.1";
         s->Connect();
       },
       {"connected"}},
      {"destroyed", [](auto& s) { s.reset(); }, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    log.clear();
    HoldingNameServer names;
    const ScopedLookupSources sources(names.Address());
    auto named = std::make_unique<platform::TcpSocket>();
    LogEvents(*named);
    named->RemoteHost = "stalls.test";
    named->Connect();
    // The query must have reached the name server before the socket moves on; otherwise there
    // would be no late answer to ignore.
    ASSERT_TRUE(WaitFor([&] { return names.TimesAsked("stalls.test") > 0; }));
    c.moveOn(named);
    names.Answer("stalls.test", {{127, 0, 0, 1}});
    // Only the case that connects again expects an event, and with it one connection at the
    // server.
    const int connections = c.events.empty() ? 0 : 1;
    if (connections) ASSERT_TRUE(WaitFor([&] { return !log.empty() && server.hasPendingConnections(); }));
    // Nothing more comes.
    EXPECT_FALSE(WaitFor([&] { return log.size() > c.events.size(); }, 300));
    EXPECT_EQ(log, c.events);
    int accepted = 0;
    while (server.hasPendingConnections()) {
      server.nextPendingConnection();
      ++accepted;
    }
    EXPECT_EQ(accepted, connections);
    // The pointer is null in the case that destroyed the socket, which leaves no state to check.
    if (named) EXPECT_EQ(named->State(), connections ? platform::kSocketConnected : platform::kSocketClosed);
  }
}

}  // namespace
