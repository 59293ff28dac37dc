#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net_event_wait.h"
#include "platform/net/tcp_socket.h"

namespace {

using platform::ConnectResult;

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// A TcpSocket aimed at a loopback server, with every event written into a log.
class TcpSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    socket.RemoteHost = "127.0.0.1";
    socket.RemotePort = server.serverPort();
    socket.onConnectResult = [this](ConnectResult result) {
      log.push_back(result == ConnectResult::Connected ? "connected"
                    : result == ConnectResult::Refused ? "refused"
                                                       : "failed");
    };
    socket.onDataArrival = [this](int bytesTotal) { log.push_back("data " + std::to_string(bytesTotal)); };
    socket.onClose = [this] { log.push_back("close"); };
  }

  // Connects and returns the server's end of the connection.
  QTcpSocket* ConnectToServer() {
    socket.Connect();
    EXPECT_TRUE(WaitFor([&] { return !log.empty() && server.hasPendingConnections(); }));
    EXPECT_EQ(log, std::vector<std::string>{"connected"});
    log.clear();
    return server.nextPendingConnection();
  }

  // Connects with arrivals taken on request; the peer's bytes wait at the connection.
  QTcpSocket* ConnectHoldingArrivals(const char* bytes) {
    socket.SetArrivalsTakenOnRequest(true);
    QTcpSocket* peer = ConnectToServer();
    peer->write(bytes);
    peer->flush();
    EXPECT_FALSE(WaitFor([&] { return !log.empty(); }, 200)) << log.front();
    return peer;
  }

  QTcpServer server;
  platform::TcpSocket socket;
  std::vector<std::string> log;
};

TEST_F(TcpSocketTest, ConnectsAndCarriesBytesBothWays) {
  socket.Connect();
  EXPECT_TRUE(socket.State() == platform::kSocketResolvingHost ||
              socket.State() == platform::kSocketConnecting);
  EXPECT_TRUE(log.empty()) << "no event inside Connect()";
  ASSERT_TRUE(WaitFor([&] { return !log.empty(); }));
  EXPECT_EQ(log, std::vector<std::string>{"connected"});
  EXPECT_EQ(socket.State(), platform::kSocketConnected);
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
  EXPECT_TRUE(socket.GetData().empty());
}

TEST_F(TcpSocketTest, BytesWrittenInPiecesArriveWholeAndInOrder) {
  QTcpSocket* peer = ConnectToServer();
  QByteArray sent;
  for (int piece = 0; piece < 20; ++piece) {
    const QByteArray bytes = QByteArray::number(piece) + ";";
    peer->write(bytes);
    if (piece % 3 == 0) peer->flush();
    sent += bytes;
  }
  std::vector<uint8_t> received;
  ASSERT_TRUE(WaitFor([&] {
    const std::vector<uint8_t> bytes = socket.GetData();
    received.insert(received.end(), bytes.begin(), bytes.end());
    return received.size() >= static_cast<size_t>(sent.size());
  }));
  EXPECT_EQ(received, Bytes(sent.toStdString()));
}

TEST_F(TcpSocketTest, BytesSentAtOnceFollowTheConnectResult) {
  socket.Connect();
  ASSERT_TRUE(server.waitForNewConnection(5000));
  QTcpSocket* peer = server.nextPendingConnection();
  peer->write("first");
  ASSERT_TRUE(peer->waitForBytesWritten(5000));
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
    if (std::exchange(looped, true)) return;
    peer->write("second");
    peer->flush();
    // A box shown from the handler runs the event loop inside it.
    WaitFor([] { return false; }, 300);
  };
  peer->write("first");
  ASSERT_TRUE(WaitFor([&] { return log.size() == 4; }));
  EXPECT_EQ(log, (std::vector<std::string>{"data 5", "first", "data 6", "second"}));
}

TEST_F(TcpSocketTest, BytesTakenOnRequestWaitForItButABurstAndTheEndComeByThemselves) {
  QTcpSocket* peer = ConnectHoldingArrivals("first");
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

  log.clear();
  peer->write("bye");
  peer->disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return log.size() == 2; }));
  EXPECT_EQ(log, (std::vector<std::string>{"data 3", "close"}));
  EXPECT_EQ(socket.GetData(), Bytes("bye"));
}

TEST_F(TcpSocketTest, BytesHeldForTheRequestComeByThemselvesOnceNoLongerTakenOnRequest) {
  ConnectHoldingArrivals("held");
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
  const Case kCases[] = {{"nobody listens", 0, "refused"}, {"port out of range", 70000, "failed"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    log.clear();
    if (c.port == 0) {
      QTcpServer gone;
      ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
      socket.RemotePort = gone.serverPort();
    } else {
      socket.RemotePort = c.port;
    }
    socket.Connect();
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(WaitFor([&] { return !log.empty(); }));
    EXPECT_EQ(log, std::vector<std::string>{c.event});
    EXPECT_EQ(socket.State(), platform::kSocketError);
    EXPECT_FALSE(socket.SendData(Bytes("x")));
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
  EXPECT_EQ(socket.GetData(), Bytes("bye"));
  EXPECT_FALSE(socket.SendData(Bytes("x")));
  socket.Close();
  EXPECT_EQ(socket.State(), platform::kSocketClosed);
}

TEST_F(TcpSocketTest, CloseStillDeliversWhatWasSent) {
  QTcpSocket* peer = ConnectToServer();
  ASSERT_TRUE(socket.SendData(Bytes("last words")));
  socket.Close();
  EXPECT_EQ(socket.State(), platform::kSocketClosed);

  QByteArray received;
  ASSERT_TRUE(WaitFor([&] {
    received += peer->readAll();
    return peer->state() == QAbstractSocket::UnconnectedState;
  }));
  EXPECT_EQ(received, "last words");
  EXPECT_TRUE(log.empty());
}

TEST_F(TcpSocketTest, CloseInsideAnEventDropsTheEventsQueuedBehindIt) {
  QTcpSocket* peer = ConnectToServer();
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
  socket.Close();
  EXPECT_FALSE(WaitFor([&] { return !log.empty(); }, 300)) << log.front();
  EXPECT_EQ(socket.State(), platform::kSocketClosed);
}

TEST_F(TcpSocketTest, ConnectAgainDropsTheOldConnection) {
  QTcpSocket* first = ConnectToServer();
  QTcpSocket* second = ConnectToServer();
  ASSERT_TRUE(WaitFor([&] { return first->state() == QAbstractSocket::UnconnectedState; }));
  second->write("new");
  ASSERT_TRUE(WaitFor([&] { return !log.empty(); }));
  EXPECT_EQ(socket.GetData(), Bytes("new"));
}

}  // namespace
