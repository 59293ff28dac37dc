// The real tolvek-server on loopback, spoken to by a tiny raw client.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QUrl>
#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <set>
#include <span>
#include <string>

#include "protocol/chat_messages.h"
#include "protocol/departure_messages.h"
#include "protocol/goods_messages.h"
#include "protocol/hand_messages.h"
#include "protocol/login_messages.h"
#include "protocol/match_messages.h"
#include "protocol/seat_messages.h"
#include "protocol/session_messages.h"
#include "protocol/table_messages.h"
#include "protocol/turn_messages.h"

namespace {

using protocol::CommandCode;
using protocol::CommandFrame;

// One minute, the limit for a single wait. A loop that tests its timer before such a wait can take
// up to nearly twice as long.
constexpr int kWaitMs = 60000;

// A client that works with blocking waits and needs no event loop. Received bytes gather in
// buffer_, Next cuts one frame at a time from its front, and NextOf builds on Next. Frames are
// handed out in the order of arrival, and one that was passed over cannot be asked for again.
class RawClient {
 public:
  bool Connect(quint16 port) {
    socket_.connectToHost("127.0.0.1", port);
    return socket_.waitForConnected(kWaitMs);
  }

  void Send(const CommandFrame& frame) {
    // Writing just queues the bytes in the socket; the flush tries to push them out at once, since
    // no event loop runs here to do it.
    socket_.write(reinterpret_cast<const char*>(frame.data().data()), protocol::kFrameSize);
    socket_.flush();
  }

  // The first bytes of a frame of zeros, the rest never sent.
  void SendPart(qsizetype bytes) {
    socket_.write(QByteArray(bytes, '\0'));
    socket_.flush();
  }

  // Drops the connection at once and discards what is still unsent.
  void Abort() { socket_.abort(); }

  // The next frame from the server; nothing when none comes in time.
  std::optional<CommandFrame> Next() {
    QElapsedTimer timer;
    timer.start();
    // TCP keeps no frame borders: one read may bring part of a frame or several. The loop gathers
    // until a full frame is there, and what follows it stays in the buffer for the next call.
    while (buffer_.size() < static_cast<qsizetype>(protocol::kFrameSize)) {
      // The timer covers the whole gathering, because each waitForReadyRead starts its own limit
      // afresh and a slow trickle of bytes could otherwise stretch the wait without end.
      if (timer.elapsed() > kWaitMs || !socket_.waitForReadyRead(kWaitMs)) return std::nullopt;
      buffer_.append(socket_.readAll());
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(buffer_.constData());
    CommandFrame frame(std::span<const std::uint8_t, protocol::kFrameSize>(bytes, protocol::kFrameSize));
    // The span above points into buffer_, so its bytes may be removed only after the frame has
    // been built from them.
    buffer_.remove(0, protocol::kFrameSize);
    return frame;
  }

  // The next frame of this command, passing over the others.
  std::optional<CommandFrame> NextOf(CommandCode code) {
    // Frames passed over are lost to later calls. Tests must therefore ask for commands in the
    // order the server sends them, and two calls in a row also prove that order.
    for (std::optional<CommandFrame> frame = Next(); frame; frame = Next()) {
      if (frame->commandCode() == code) return frame;
    }
    return std::nullopt;
  }

  // Whether the server closed the connection within the wait.
  bool Closed() {
    // The state is asked first because waitForDisconnected returns false on a socket that is
    // already unconnected.
    return socket_.state() == QAbstractSocket::UnconnectedState || socket_.waitForDisconnected(kWaitMs);
  }

 private:
  QTcpSocket socket_;
  // Bytes received but not yet handed out as frames.
  QByteArray buffer_;
};

// tolvek-server started with the options, on a free port, and a raw client logged in to it.
class ServerBinary : public ::testing::Test {
 protected:
  // A failed ASSERT leaves just the function it stands in, so callers have to look at
  // HasFatalFailure before they go on. After success the client has read its whole login sequence,
  // and the next frame belongs to the test itself.
  void StartAndLogIn(QStringList options) {
    // A short turn and no think time for the robots keep the tests quick; the login answer is
    // later checked for the same 2 seconds.
    server.start(TOLVEK_SERVER_PATH, options << "--turn-seconds" << "2" << "--think-ms" << "0");
    ASSERT_TRUE(server.waitForStarted(kWaitMs));
    ASSERT_TRUE(server.waitForReadyRead(kWaitMs));
    bool portOk = false;
    // Takes just the first line. Whatever the server prints after it stays in the process's buffer
    // for Printed.
    port = static_cast<quint16>(server.readLine().trimmed().toUInt(&portOk));
    ASSERT_TRUE(portOk) << "the first line is the port";
    LogIn(client, "tester", ownBit);
  }

  // Connects the client and logs it in under the name; its own seat bit comes back in ownSeatBit.
  void LogIn(RawClient& raw, const char* name, std::uint8_t& ownSeatBit) {
    // Checks the fixed sequence each login here begins with: the answer, five arrivals, then the
    // goods list. It uses Next throughout, so a frame in between would fail the test.
    ASSERT_TRUE(raw.Connect(port));
    CommandFrame login;
    ASSERT_TRUE(protocol::MakeLoginFrame(login, name, "secret"));
    raw.Send(login);

    // Kept in the fixture so that a test can compare later frames with it; another login
    // overwrites it.
    answer = raw.Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->commandCode(), CommandCode::Login);
    EXPECT_TRUE(protocol::ReadLoginAnswer(*answer).accepted);
    EXPECT_EQ(protocol::ReadLoginAnswer(*answer).turnSeconds, 2);
    std::uint8_t seats = 0;
    for (int i = 0; i < 5; ++i) {
      const std::optional<CommandFrame> arrival = raw.Next();
      ASSERT_TRUE(arrival);
      ASSERT_EQ(arrival->commandCode(), CommandCode::PlayerArrival);
      const protocol::PlayerArrival read = protocol::ReadPlayerArrival(*arrival);
      // The client's own seat is taken from the first arrival; the other four add to the set of
      // seats.
      if (i == 0) ownSeatBit = read.ownSeatBit;
      seats |= read.arrivingSeatBit;
    }
    // Five seats have the bits 1, 2, 4, 8 and 16, which together make 31. Since there are exactly
    // five arrivals, a seat named twice would leave a bit unset and the sum short.
    EXPECT_EQ(seats, 31);
    const std::optional<CommandFrame> goods = raw.Next();
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->commandCode(), CommandCode::OwnGoodsList) << "its goods after the arrivals";
  }

  // Answers the show-hand question and a call of a card until the client's seat is to play.
  void AnswerUntilOwnTurn() {
    // The answer is sent without waiting for the question; the loop then reads past the question
    // like any other frame.
    client.Send(protocol::MakeShowHandAnswerFrame({.seatBit = ownBit}));
    for (;;) {
      const std::optional<CommandFrame> frame = client.Next();
      ASSERT_TRUE(frame) << "the client's turn never came";
      if (frame->commandCode() == CommandCode::CallCard) {
        const protocol::CallCard call = protocol::ReadCallCard(*frame);
        // Calls in another form or for another seat are not the client's to answer.
        if (call.form == protocol::CallCardForm::Request && call.seatBit == ownBit)
          client.Send(protocol::MakeCalledCardAnswerFrame({.seatBit = ownBit}));
      }
      if (frame->commandCode() != CommandCode::Turn) continue;
      const protocol::Turn turn = protocol::ReadTurn(*frame);
      // A turn frame may name the client's seat and still ask for nothing; a nonzero optcheck
      // marks one that wants an answer.
      if (turn.turnSeatBit == ownBit && turn.optcheck != 0) return;
    }
  }

  // Whether the server printed the line within the wait.
  bool Printed(const QByteArray& line) {
    // Searches everything read so far and never shortens it, so a line printed before the call
    // counts and calls may come in any order. The newlines on both sides demand a whole line:
    // "client frame 9" does not match "client frame 93".
    QElapsedTimer timer;
    timer.start();
    while (!printed_.contains("\n" + line + "\n")) {
      if (timer.elapsed() > kWaitMs || !server.waitForReadyRead(kWaitMs)) return false;
      printed_ += server.readAll();
    }
    return true;
  }

  void TearDown() override {
    // Asks the server to end and expects it to obey within the wait, so a server that ignores the
    // request fails the test.
    server.terminate();
    EXPECT_TRUE(server.waitForFinished(kWaitMs));
  }

  QProcess server;
  quint16 port = 0;
  RawClient client;
  // The answer to the latest login through LogIn.
  std::optional<CommandFrame> answer;
  // The client's seat as a single set bit, the form that frames use; it is 0 until a login has
  // gone through.
  std::uint8_t ownBit = 0;
  // What the server printed so far, as Printed read it, between newlines.
  const QByteArray& printed() const { return printed_; }

 private:
  // Starts with a newline so that the very first line read is also enclosed by two.
  QByteArray printed_ = "\n";
};

TEST_F(ServerBinary, LogsInDealsAndPlaysOnLoopback) {
  StartAndLogIn({"--seed", "7"});
  if (HasFatalFailure()) return;

  // Both frames go out before anything is read. If the keep-alive had an answer, that would come
  // before the ready mark and fail the check below.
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
  // The deal has to carry the token that the login answer brought.
  EXPECT_EQ(deal->token(), answer->token());
  const std::optional<CommandFrame> question = client.Next();
  ASSERT_TRUE(question);
  EXPECT_EQ(protocol::ReadShowHand(*question).step, protocol::kShowHandQuestion);

  // The turns: the client answers what it is asked, and a robot acts after its think time.
  client.Send(protocol::MakeShowHandAnswerFrame({.seatBit = ownBit}));
  // The cards as dealt; the client plays from this list and does not remove what it has played.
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
    // The first turn frame is not counted, whoever it names as having acted. From the second on, a
    // seat other than the client's means that a robot has moved.
    robotActed = turns++ > 0 && turn.actedSeatBit != ownBit;
    // Also skips a turn of the client that asks for nothing; answering needs the optcheck value,
    // which is sent back below.
    if (turn.turnSeatBit != ownBit || turn.optcheck == 0) continue;
    // The lowest card leads; a following turn passes.
    const bool leads = turn.trickState == protocol::kTrickLead;
    // The card id sits in the top byte of a card's 32 bits: a value of 0x2A000000 would give 0x2A,
    // which is 42. The last card of the deal is used as the lowest, and it is filled in for a pass
    // as well.
    client.Send(
        protocol::MakePlayOrPassFrame({.seatBit = ownBit,
                                       .optcheck = turn.optcheck,
                                       .answer = leads ? protocol::kPlayAnswer : protocol::kPassAnswer,
                                       .playType = 1,
                                       .cardIds = {static_cast<std::uint8_t>(hand.back() >> 24)}}));
  }
}

TEST_F(ServerBinary, DealsAtTheLoginWhenAskedAndSaysWhenTheClientIsToPlay) {
  // With these options the client sends no ready, so the deal must be the first frame after the
  // login sequence.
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

// A client that never answers still sees hand after hand: the table acts for it after the wait,
// its ready between hands included.
TEST_F(ServerBinary, ActsForASilentClientAfterTheGivenWaitFromHandToHand) {
  StartAndLogIn({"--deal-at-login", "--act-for-client-ms", "20"});
  if (HasFatalFailure()) return;
  int deals = 0;
  int settlementParts = 0;
  // Counts just those hand starts that bring 31 cards, and reads until the second one. The client
  // sends nothing in this loop, so each step made for its seat comes from the server.
  while (deals < 2) {
    const std::optional<CommandFrame> frame = client.Next();
    ASSERT_TRUE(frame) << "after " << deals << " deals and " << settlementParts << " settlement parts";
    if (frame->commandCode() == CommandCode::Settlement) ++settlementParts;
    if (frame->commandCode() == CommandCode::HandStart && protocol::ReadHandStart(*frame).cards.size() == 31u)
      ++deals;
  }
  // Reading stops at the second deal, so parts of a later settlement cannot enter the count.
  EXPECT_EQ(settlementParts, 5) << "the first hand was played out before the second deal";
  EXPECT_FALSE(printed().contains("illegal frame"));
}

TEST(ServerBinaryOptions, RefusesOptionValuesOutsideTheirRange) {
  // Several values lie just past a round figure: 86401 is one second more than a day, 3600001 one
  // millisecond more than an hour and 600001 one more than ten minutes. The others are zero,
  // negative, over a hundred percent or no number.
  const QStringList kBad[] = {
      {"--close-after", "-1"},
      {"--robot-leaves-every", "x"},
      {"--turn-seconds", "0"},
      {"--tournament-start-seconds", "86401"},
      {"--tournament-length-seconds", "0"},
      {"--draw-percent", "101"},
      {"--robot-chat-ms", "3600001"},
      {"--act-for-client-ms", "-1"},
      {"--act-for-client-ms", "600001"}};
  for (const QStringList& arguments : kBad) {
    QProcess server;
    // The server is not told to stop here. It has to end by itself with code 2, and one that
    // accepted the value and kept running would fail the wait.
    server.start(TOLVEK_SERVER_PATH, arguments);
    ASSERT_TRUE(server.waitForFinished(kWaitMs)) << arguments.join(' ').toStdString();
    EXPECT_EQ(server.exitCode(), 2) << arguments.join(' ').toStdString();
  }
}

// The body of a plain GET of the address; empty when no whole answer comes.
QByteArray Fetch(const QUrl& address) {
  // Reads until the server closes the connection or nothing comes for the length of a wait,
  // instead of going by a content length. The local socket is closed when the function returns.
  QTcpSocket http;
  http.connectToHost(address.host(), static_cast<quint16>(address.port()));
  if (!http.waitForConnected(kWaitMs)) return {};
  http.write("GET " + address.path().toUtf8() + " HTTP/1.1\r\nHost: " + address.host().toUtf8() + "\r\n\r\n");
  QByteArray answer;
  while (http.waitForReadyRead(kWaitMs)) answer += http.readAll();
  // The blank line after the headers is four bytes long, so the body begins 4 past its position. A
  // status other than 200 or a missing blank line gives an empty result.
  const qsizetype body = answer.indexOf("\r\n\r\n");
  return answer.startsWith("HTTP/1.1 200") && body >= 0 ? answer.mid(body + 4) : QByteArray();
}

TEST_F(ServerBinary, ServesTheAnnouncedTournamentFileAndAnnouncesItAgainOnceFetched) {
  StartAndLogIn({"--tournament-start-seconds", "600"});
  if (HasFatalFailure()) return;
  const std::optional<CommandFrame> announced = client.NextOf(CommandCode::MatchConfig);
  ASSERT_TRUE(announced);
  const protocol::MatchConfigAnnounce announce = protocol::ReadMatchConfigAnnounce(*announced);
  const QUrl address(QString::fromStdString(announce.addressGbk));
  EXPECT_EQ(address.host(), "127.0.0.1");

  const QByteArray file = Fetch(address);
  ASSERT_FALSE(file.isEmpty());
  // The announced checksum is the lower-case hexadecimal MD5 of exactly the bytes served, so a
  // single changed byte would break it.
  EXPECT_EQ(QCryptographicHash::hash(file, QCryptographicHash::Md5).toHex().toStdString(), announce.md5Gbk);
  EXPECT_TRUE(Printed("tournament file fetched"));
  // The first announcement was already consumed above, so this can be met by a further one alone.
  EXPECT_TRUE(client.NextOf(CommandCode::MatchConfig));
}

// Two clients at the table: the second sits down at once between hands, and what it sends reaches
// the server's report and, for a chat line, both clients.
class TwoClients : public ServerBinary {
 protected:
  // Both logins go to the same server. The second overwrites answer, and the frames its arrival
  // causes wait unread in the first client's stream, where the tests look for them.
  void SetUp() override {
    StartAndLogIn({"--seed", "3"});
    if (HasFatalFailure()) return;
    LogIn(second, "second", secondBit);
  }

  RawClient second;
  std::uint8_t secondBit = 0;
};

TEST_F(TwoClients, TheSecondTakesARobotsSeatAndTheFirstSeesIt) {
  ASSERT_NE(secondBit, 0);
  EXPECT_NE(secondBit, ownBit);
  // The robot has to leave before the newcomer arrives: had the arrival come first, this call
  // would have passed over it and the next one would not find it.
  const std::optional<CommandFrame> departure = client.NextOf(CommandCode::PlayerDeparture);
  ASSERT_TRUE(departure);
  EXPECT_THAT(protocol::ReadPlayerDeparture(*departure).loginName, ::testing::StartsWith("robot"));
  const std::optional<CommandFrame> arrival = client.NextOf(CommandCode::PlayerArrival);
  ASSERT_TRUE(arrival);
  EXPECT_EQ(protocol::ReadPlayerArrival(*arrival).arrivingSeatBit, secondBit);
  EXPECT_EQ(protocol::ReadPlayerArrival(*arrival).record.uid, "second");

  // Both ready: each is dealt.
  client.Send(protocol::MakeReadyFrame(ownBit));
  // Both readies are sent before either client waits for its deal, since the hand needs each of
  // them.
  second.Send(protocol::MakeReadyFrame(secondBit));
  for (RawClient* raw : {&client, &second}) {
    const std::optional<CommandFrame> deal = raw->NextOf(CommandCode::HandStart);
    ASSERT_TRUE(deal);
    EXPECT_EQ(protocol::ReadHandStart(*deal).cards.size(), 31u);
  }
}

TEST_F(TwoClients, ReportsTheEightCommandsAndRelaysAChatLineToBoth) {
  // Apart from the goods order, these commands are sent as otherwise untouched frames with just
  // the code set. The server has to report each of them without calling it illegal.
  const int codes[] = {19, 45, 72, 79, 81, 93, 94, 95};
  for (const int code : codes) {
    CommandFrame frame;
    frame.setCommandCode(static_cast<CommandCode>(code));
    // A goods order names its goods.
    if (code == 93) frame = protocol::MakeGoodsCommand({protocol::kGoodsStake, protocol::kCigarettes, 2});
    second.Send(frame);
  }
  for (const int code : codes) {
    // Order does not matter here, because Printed searches all the output gathered so far.
    EXPECT_TRUE(Printed("client frame " + QByteArray::number(code))) << code;
  }
  EXPECT_EQ(printed().count("illegal frame"), 0);
  // The report gives the seat as an index, the frames as a bit. Counting the zeros below the bit
  // converts it: bit 8 is seat 3.
  EXPECT_TRUE(Printed("stake set: seat " + QByteArray::number(std::countr_zero(secondBit)) + " count 2"));

  // The emoticon names a target, yet it is expected at both clients, the sender included.
  client.Send(protocol::MakeChatMessageFrame(
      {.seatBit = ownBit, .kind = protocol::kChatEmoticon, .privateTarget = secondBit, .number = 7}));
  const int own = std::countr_zero(ownBit);
  const int other = std::countr_zero(secondBit);
  // The report lists the seats in rising order. With own bit 4 and the other bit 2 the indexes are
  // 2 and 1, and the text is "1 2".
  const QByteArray seats = QByteArray::number(std::min(own, other)) + " " + QByteArray::number(std::max(own, other));
  EXPECT_TRUE(Printed("chat relayed: seat " + QByteArray::number(own) + " kind 3 target " +
                      QByteArray::number(secondBit) + " number 7 to seats " + seats));
  // Both got the second's empty line first, then the emoticon.
  for (RawClient* raw : {&client, &second}) {
    // Code 19 in the list above is a chat command, so the second client's bare frame was relayed
    // as a line without text. It must be read first to reach the emoticon.
    const std::optional<CommandFrame> empty = raw->NextOf(CommandCode::Chat);
    ASSERT_TRUE(empty);
    EXPECT_EQ(protocol::ReadChatMessage(*empty).seatBit, secondBit);
    const std::optional<CommandFrame> line = raw->NextOf(CommandCode::Chat);
    ASSERT_TRUE(line);
    const protocol::ChatMessage read = protocol::ReadChatMessage(*line);
    EXPECT_EQ(read.seatBit, ownBit);
    EXPECT_EQ(read.kind, protocol::kChatEmoticon);
    EXPECT_EQ(read.privateTarget, secondBit);
    EXPECT_EQ(read.number, 7);
  }
}

TEST_F(TwoClients, AChatKindOutsideTheFourIsIllegalAndGoesNowhere) {
  client.Send(protocol::MakeChatMessageFrame({.seatBit = ownBit, .kind = 9, .textGbk = "x"}));
  EXPECT_TRUE(Printed("illegal frame 19: a chat kind outside 0..3"));
  // A valid line follows on the same connection, so the test need not wait for something not to
  // happen. If the first line had been relayed, it would arrive before this one.
  client.Send(protocol::MakeChatMessageFrame({.seatBit = ownBit, .kind = 0, .textGbk = "y"}));
  const std::optional<CommandFrame> line = second.NextOf(CommandCode::Chat);
  ASSERT_TRUE(line);
  EXPECT_EQ(protocol::ReadChatMessage(*line).textGbk, "y") << "the kind 9 line was not passed on";
}

TEST_F(TwoClients, ALoginUnderASeatedNameReplacesItsConnection) {
  RawClient again;
  std::uint8_t againBit = 0;
  // The old connection is still open at this point. The new one gets the full login sequence
  // again, and it must be given the same seat.
  LogIn(again, "second", againBit);
  EXPECT_EQ(againBit, secondBit);
  EXPECT_TRUE(second.Closed()) << "the old connection is closed";
  // Sent by the other client, so that its relay shows which connection the seat now belongs to.
  client.Send(protocol::MakeChatMessageFrame({.seatBit = ownBit, .textGbk = "z"}));
  EXPECT_TRUE(again.NextOf(CommandCode::Chat)) << "the seat's frames go to the new connection";
}

TEST_F(TwoClients, NoFrameBringsTheServerDown) {
  // Every command code with arbitrary bytes, from a seated client and from one without a seat.
  RawClient stranger;
  // Connected but not logged in, so the server must cope with its frames without having a seat for
  // them.
  ASSERT_TRUE(stranger.Connect(port));
  // The fixed seed makes the bytes the same on each run, so a failure can be repeated.
  std::mt19937 random(5);
  for (int code = 0; code < 256; ++code) {
    for (RawClient* raw : {&second, &stranger}) {
      std::array<std::uint8_t, protocol::kFrameSize> bytes{};
      for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
      CommandFrame frame{std::span<const std::uint8_t, protocol::kFrameSize>(bytes)};
      // Set after the random fill, which would otherwise decide the code. That way each value from
      // 0 to 255 is tried on both connections.
      frame.setCommandCode(static_cast<CommandCode>(code));
      // A leave would end the connection before the rest is sent.
      if (protocol::IsLeaveFrame(frame)) continue;
      raw->Send(frame);
    }
  }
  // Half a frame, then the connection gone.
  stranger.SendPart(100);
  // The server is left with an incomplete frame whose remainder will not come.
  stranger.Abort();
  client.Send(protocol::MakeChatMessageFrame({.seatBit = ownBit, .textGbk = "still here"}));
  std::optional<CommandFrame> line;
  // Random frames from the second client may have been relayed as chat lines too, so the loop
  // passes over other texts until its own comes back. When nothing more arrives in time, the empty
  // result ends it.
  do {
    line = client.NextOf(CommandCode::Chat);
  } while (line && protocol::ReadChatMessage(*line).textGbk != "still here");
  EXPECT_TRUE(line) << "the server still answers";
  EXPECT_EQ(server.state(), QProcess::Running);
}

// tolvek-server started with the options and the client logged in to it: the client's own arrival,
// nothing when a step fails.
std::optional<CommandFrame> StartWithClient(QProcess& server, const QStringList& options, RawClient& client) {
  // The test's options follow the seed. Unlike the fixture, this does not stop the server, so each
  // test that uses it has to terminate the process itself.
  server.start(TOLVEK_SERVER_PATH, QStringList{"--seed", "2"} + options);
  if (!server.waitForStarted(kWaitMs) || !server.waitForReadyRead(kWaitMs)) return std::nullopt;
  // A first line that is no number gives port 0, and the connection then fails and leads to the
  // empty result.
  const quint16 port = static_cast<quint16>(server.readLine().trimmed().toUInt());
  CommandFrame login;
  if (!client.Connect(port) || !protocol::MakeLoginFrame(login, "tester", "secret")) return std::nullopt;
  client.Send(login);
  // Returns the first arrival, which tells the client's seat. The rest of the login sequence stays
  // unread, and later NextOf calls pass over it.
  return client.NextOf(CommandCode::PlayerArrival);
}

// With a number of lines, the robots type that many and then nothing: the player's own line, sent
// after the server says the chat has ended, is the next line the player gets.
TEST(ServerBinaryRobotChat, TheRobotsStopAfterTheirNumberOfLines) {
  QProcess server;
  RawClient client;
  const std::optional<CommandFrame> arrival =
      StartWithClient(server, {"--robot-chat-ms", "10", "--robot-chat-lines", "3"}, client);
  ASSERT_TRUE(arrival);
  // Takes exactly the promised three lines from the stream, so that a fourth would be the next one
  // found below.
  for (int line = 0; line < 3; ++line) ASSERT_TRUE(client.NextOf(CommandCode::Chat)) << line;
  QByteArray reports;
  QElapsedTimer waited;
  waited.start();
  // The text may arrive in pieces, so the output is gathered and searched as a whole. The report
  // is looked for before each wait, so the loop does not block once it is there.
  while (!reports.contains("robot chat ends after 3 lines") && waited.elapsed() < kWaitMs &&
         server.waitForReadyRead(kWaitMs)) {
    reports += server.readAll();
  }
  ASSERT_TRUE(reports.contains("robot chat ends after 3 lines")) << reports.toStdString();
  const std::uint8_t ownBit = protocol::ReadPlayerArrival(*arrival).ownSeatBit;
  client.Send(protocol::MakeChatMessageFrame({.seatBit = ownBit, .textGbk = "still here"}));
  const std::optional<CommandFrame> next = client.NextOf(CommandCode::Chat);
  ASSERT_TRUE(next);
  // A robot's line typed in spite of the limit would have come first and would fail this
  // comparison.
  EXPECT_EQ(protocol::ReadChatMessage(*next).textGbk, "still here");
  server.terminate();
  EXPECT_TRUE(server.waitForFinished(kWaitMs));
}

TEST(ServerBinaryRobotChat, ARobotTypesAPublicLineNowAndThenOrAsAFlood) {
  // Each entry starts a server of its own: one with an interval in seconds, one in milliseconds,
  // and one that also numbers its lines.
  const QStringList kChatOptions[] = {
      {"--robot-chat-seconds", "1"}, {"--robot-chat-ms", "10"}, {"--robot-chat-ms", "10", "--robot-chat-numbered"}};
  for (const QStringList& chatOption : kChatOptions) {
    SCOPED_TRACE(chatOption.join(' ').toStdString());
    QProcess server;
    RawClient client;
    const std::optional<CommandFrame> arrival = StartWithClient(server, chatOption, client);
    ASSERT_TRUE(arrival);
    const std::optional<CommandFrame> line = client.NextOf(CommandCode::Chat);
    ASSERT_TRUE(line);
    const protocol::ChatMessage read = protocol::ReadChatMessage(*line);
    EXPECT_EQ(read.kind, 0);
    // No target is named, so the line is public.
    EXPECT_EQ(read.privateTarget, 0);
    EXPECT_FALSE(read.textGbk.empty());
    EXPECT_NE(read.seatBit, protocol::ReadPlayerArrival(*arrival).ownSeatBit) << "a robot's seat";
    if (chatOption.contains("--robot-chat-numbered")) {
      // Five phrases, numbered: never two lines alike.
      std::set<std::string> texts{read.textGbk};
      // Six more lines make seven with the first. Five phrases alone would have to repeat within
      // seven lines, so it takes the numbers to keep them apart; insert reports false for a text
      // already in the set.
      for (int i = 0; i < 6; ++i) {
        const std::optional<CommandFrame> next = client.NextOf(CommandCode::Chat);
        ASSERT_TRUE(next);
        EXPECT_TRUE(texts.insert(protocol::ReadChatMessage(*next).textGbk).second);
      }
    }
    // The next round starts a new process, so this one is ended and waited for before its QProcess
    // goes out of scope.
    server.terminate();
    EXPECT_TRUE(server.waitForFinished(kWaitMs));
  }
}

}  // namespace
