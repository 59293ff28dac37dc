// The real tolvek-server on loopback, spoken to by a tiny raw client.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <span>

#include "protocol/hand_messages.h"
#include "protocol/login_messages.h"
#include "protocol/seat_messages.h"
#include "protocol/session_messages.h"
#include "protocol/table_messages.h"
#include "protocol/turn_messages.h"

namespace {

using protocol::CommandCode;
using protocol::CommandFrame;

constexpr int kWaitMs = 10000;

class RawClient {
 public:
  bool Connect(quint16 port) {
    socket_.connectToHost("127.0.0.1", port);
    return socket_.waitForConnected(kWaitMs);
  }

  void Send(const CommandFrame& frame) {
    socket_.write(reinterpret_cast<const char*>(frame.data().data()), protocol::kFrameSize);
    socket_.flush();
  }

  // The next frame from the server; nothing when none comes in time.
  std::optional<CommandFrame> Next() {
    QElapsedTimer timer;
    timer.start();
    while (buffer_.size() < static_cast<qsizetype>(protocol::kFrameSize)) {
      if (timer.elapsed() > kWaitMs || !socket_.waitForReadyRead(kWaitMs)) return std::nullopt;
      buffer_.append(socket_.readAll());
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(buffer_.constData());
    CommandFrame frame(std::span<const std::uint8_t, protocol::kFrameSize>(bytes, protocol::kFrameSize));
    buffer_.remove(0, protocol::kFrameSize);
    return frame;
  }

 private:
  QTcpSocket socket_;
  QByteArray buffer_;
};

// tolvek-server started with the options, on a free port, and a raw client logged in to it.
class ServerBinary : public ::testing::Test {
 protected:
  void StartAndLogIn(QStringList options) {
    server.start(TOLVEK_SERVER_PATH, options << "--turn-seconds" << "2" << "--think-ms" << "0");
    ASSERT_TRUE(server.waitForStarted(kWaitMs));
    ASSERT_TRUE(server.waitForReadyRead(kWaitMs));
    bool portOk = false;
    const quint16 port = static_cast<quint16>(server.readLine().trimmed().toUInt(&portOk));
    ASSERT_TRUE(portOk) << "the first line is the port";

    ASSERT_TRUE(client.Connect(port));
    CommandFrame login;
    ASSERT_TRUE(protocol::MakeLoginFrame(login, "tester", "secret"));
    client.Send(login);

    answer = client.Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->commandCode(), CommandCode::Login);
    EXPECT_TRUE(protocol::ReadLoginAnswer(*answer).accepted);
    EXPECT_EQ(protocol::ReadLoginAnswer(*answer).turnSeconds, 2);
    std::uint8_t seats = 0;
    for (int i = 0; i < 5; ++i) {
      const std::optional<CommandFrame> arrival = client.Next();
      ASSERT_TRUE(arrival);
      ASSERT_EQ(arrival->commandCode(), CommandCode::PlayerArrival);
      const protocol::PlayerArrival read = protocol::ReadPlayerArrival(*arrival);
      if (i == 0) ownBit = read.ownSeatBit;
      seats |= read.arrivingSeatBit;
    }
    EXPECT_EQ(seats, 31);
  }

  // Answers the show-hand question and a call of a card until the client's seat is to play.
  void AnswerUntilOwnTurn() {
    client.Send(protocol::MakeShowHandAnswerFrame({.seatBit = ownBit}));
    for (;;) {
      const std::optional<CommandFrame> frame = client.Next();
      ASSERT_TRUE(frame) << "the client's turn never came";
      if (frame->commandCode() == CommandCode::CallCard) {
        const protocol::CallCard call = protocol::ReadCallCard(*frame);
        if (call.form == protocol::CallCardForm::Request && call.seatBit == ownBit)
          client.Send(protocol::MakeCalledCardAnswerFrame({.seatBit = ownBit}));
      }
      if (frame->commandCode() != CommandCode::Turn) continue;
      const protocol::Turn turn = protocol::ReadTurn(*frame);
      if (turn.turnSeatBit == ownBit && turn.optcheck != 0) return;
    }
  }

  // Whether the server printed the line within the wait.
  bool Printed(const QByteArray& line) {
    QElapsedTimer timer;
    timer.start();
    while (!printed_.contains("\n" + line + "\n")) {
      if (timer.elapsed() > kWaitMs || !server.waitForReadyRead(kWaitMs)) return false;
      printed_ += server.readAll();
    }
    return true;
  }

  void TearDown() override {
    server.terminate();
    EXPECT_TRUE(server.waitForFinished(kWaitMs));
  }

  QProcess server;
  RawClient client;
  std::optional<CommandFrame> answer;
  std::uint8_t ownBit = 0;
  // What the server printed so far, as Printed read it, between newlines.
  const QByteArray& printed() const { return printed_; }

 private:
  QByteArray printed_ = "\n";
};

TEST_F(ServerBinary, LogsInDealsAndPlaysOnLoopback) {
  StartAndLogIn({"--seed", "7"});
  if (HasFatalFailure()) return;

  client.Send(protocol::MakeKeepAliveFrame(ownBit));
  client.Send(protocol::MakeReadyFrame(ownBit));
  const std::optional<CommandFrame> mark = client.Next();
  ASSERT_TRUE(mark);
  ASSERT_EQ(mark->commandCode(), CommandCode::ReadyMark) << "the keep-alive is not answered";
  EXPECT_EQ(protocol::ReadReadyMark(*mark).loginName, "tester");
  const std::optional<CommandFrame> deal = client.Next();
  ASSERT_TRUE(deal);
  ASSERT_EQ(deal->commandCode(), CommandCode::HandStart);
  EXPECT_EQ(protocol::ReadHandStart(*deal).cards.size(), 31u);
  EXPECT_EQ(deal->token(), answer->token());
  const std::optional<CommandFrame> question = client.Next();
  ASSERT_TRUE(question);
  EXPECT_EQ(protocol::ReadShowHand(*question).step, protocol::kShowHandQuestion);

  // The turns: the client answers what it is asked, and a robot acts after its think time.
  client.Send(protocol::MakeShowHandAnswerFrame({.seatBit = ownBit}));
  const std::vector<std::uint32_t> hand = protocol::ReadHandStart(*deal).cards;
  int turns = 0;
  bool robotActed = false;
  while (!robotActed) {
    const std::optional<CommandFrame> frame = client.Next();
    ASSERT_TRUE(frame) << "no robot acted";
    if (frame->commandCode() == CommandCode::CallCard) {
      const protocol::CallCard call = protocol::ReadCallCard(*frame);
      if (call.form == protocol::CallCardForm::Request && call.seatBit == ownBit) {
        client.Send(protocol::MakeCalledCardAnswerFrame({.seatBit = ownBit}));
      }
    }
    if (frame->commandCode() != CommandCode::Turn) continue;
    const protocol::Turn turn = protocol::ReadTurn(*frame);
    robotActed = turns++ > 0 && turn.actedSeatBit != ownBit;
    if (turn.turnSeatBit != ownBit || turn.optcheck == 0) continue;
    // The lowest card leads; a following turn passes.
    const bool leads = turn.trickState == protocol::kTrickLead;
    client.Send(
        protocol::MakePlayOrPassFrame({.seatBit = ownBit,
                                       .optcheck = turn.optcheck,
                                       .answer = leads ? protocol::kPlayAnswer : protocol::kPassAnswer,
                                       .playType = 1,
                                       .cardIds = {static_cast<std::uint8_t>(hand.back() >> 24)}}));
  }
}

TEST_F(ServerBinary, DealsAtTheLoginWhenAskedAndSaysWhenTheClientIsToPlay) {
  StartAndLogIn({"--deal-at-login", "--wait-for-client"});
  if (HasFatalFailure()) return;
  const std::optional<CommandFrame> deal = client.Next();
  ASSERT_TRUE(deal);
  ASSERT_EQ(deal->commandCode(), CommandCode::HandStart) << "no ready was sent";
  EXPECT_EQ(protocol::ReadHandStart(*deal).cards.size(), 31u);
  AnswerUntilOwnTurn();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Printed("client's turn"));
  EXPECT_LT(printed().indexOf("client frame 3"), printed().indexOf("client's turn"))
      << "the show-hand question is no turn";
}

TEST(ServerBinaryOptions, RefusesOptionValuesOutsideTheirRange) {
  const QStringList kBad[] = {
      {"--close-after", "-1"}, {"--robot-leaves-every", "x"}, {"--turn-seconds", "0"}};
  for (const QStringList& arguments : kBad) {
    QProcess server;
    server.start(TOLVEK_SERVER_PATH, arguments);
    ASSERT_TRUE(server.waitForFinished(kWaitMs)) << arguments.join(' ').toStdString();
    EXPECT_EQ(server.exitCode(), 2) << arguments.join(' ').toStdString();
  }
}

}  // namespace
