#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "http/loopback_http_server.h"
#include "protocol/command_frame.h"
#include "protocol/login_messages.h"
#include "protocol/session_messages.h"
#include "protocol/text_fields.h"
#include "protocol/turn_messages.h"
#include "support/event_helpers.h"
#include "support/goods_catalog_folder.h"
#include "support/hand_frames.h"
#include "support/hostile_pages.h"
#include "support/hostile_pictures.h"
#include "support/runtime_folder.h"
#include "support/scene.h"
#include "support/scripted_server.h"

namespace {

// Starting two programs can take a while on a busy machine; the keep-alive comes after 5 s and the
// reconnect about 3 s after the drop.
constexpr int kProgramWaitMs = 60000;
constexpr protocol::SessionToken kToken = {0x12, 0x34};
// As many pictures as a page may fetch.
constexpr int kPagePictures = 32;

// tolvek-hall with its table, both on the offscreen platform with the test sound card, against the server.
class HallAndTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime_.Valid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TOLVEK_PASSWORD", "pw");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ALSA_CONFIG_PATH", TOLVEK_TEST_SOUND_CONFIG);
    hall_.setProcessEnvironment(environment);
    QObject::connect(&hall_, &QProcess::readyReadStandardOutput, [this] {
      while (hall_.canReadLine()) lines_.push_back(hall_.readLine().trimmed().toStdString());
    });
    // The table's standard error comes through the hall's.
    QObject::connect(&hall_, &QProcess::readyReadStandardError,
                     [this] { errors_ += hall_.readAllStandardError().toStdString(); });
    hall_.start(TOLVEK_HALL_PROGRAM, {"--user", "e2e", "--server-port", QString::number(server_.Port()), "--site",
                                      "2", "--base-folder", BaseFolder()});
  }

  // The hall's goods base folder: a catalogue whose pictures lie where nothing serves them.
  virtual QString BaseFolder() { return QString::fromStdString(GoodsCatalogFolder(2)); }

  bool SaidOnStandardError(const std::string& text) {
    return RunEventsUntil([&] { return errors_.find(text) != std::string::npos; }, kProgramWaitMs);
  }

  void TearDown() override {
    if (hall_.state() == QProcess::NotRunning) return;
    hall_.write("quit\n");
    if (!hall_.waitForFinished(kProgramWaitMs)) hall_.kill(), hall_.waitForFinished();
  }

  bool Printed(const std::string& line) {
    return RunEventsUntil([&] { return std::find(lines_.begin(), lines_.end(), line) != lines_.end(); },
                          kProgramWaitMs);
  }

  // The table's process id, as the hall reports it.
  pid_t TableProcess() const {
    constexpr std::string_view kStarted = "table started ";
    for (const std::string& line : lines_) {
      if (line.starts_with(kStarted)) return static_cast<pid_t>(std::stol(line.substr(kStarted.size())));
    }
    return 0;
  }

  // The next whole frame the table sent on the latest connection.
  protocol::CommandFrame NextFrame() {
    if (!RunEventsUntil([&] { return server_.ReceivedSize() >= protocol::kFrameSize; }, kProgramWaitMs)) {
      ADD_FAILURE() << "no frame reached the server";
      return {};
    }
    return FramesIn(server_.TakeReceived(protocol::kFrameSize)).at(0);
  }

  RuntimeFolder runtime_;
  ScriptedServer server_;
  QProcess hall_;
  std::vector<std::string> lines_;
  std::string errors_;
};

TEST_F(HallAndTable, LogsInKeepsAliveReconnectsAndLeavesOnTheHallsWord) {
  const protocol::CommandFrame login = NextFrame();
  std::vector<std::uint8_t> expected(protocol::kFrameSize, 0);
  expected[3] = 18;
  expected[14] = 1;
  for (std::size_t i = 0; i < 3; ++i) expected[16 + i] = static_cast<std::uint8_t>("e2e"[i]);
  expected[32] = 'p';
  expected[33] = 'w';
  EXPECT_EQ(BytesOf(login), expected);
  // The table restored the hall, then told it of the connection and the login.
  EXPECT_TRUE(Printed("received 0x112 0xf120 0x0"));
  EXPECT_TRUE(Printed("received 0x16 0x0 0x0"));
  EXPECT_TRUE(Printed("received 0x303 0x0 0x0"));

  protocol::CommandFrame answer = protocol::MakeLoginAnswerFrame({.accepted = true, .turnSeconds = 10});
  answer.setToken(kToken);
  server_.Send(BytesOf(answer));
  const protocol::CommandFrame keepAlive = NextFrame();
  protocol::CommandFrame expectedKeepAlive = protocol::MakeKeepAliveFrame(0);
  expectedKeepAlive.setToken(kToken);
  EXPECT_EQ(BytesOf(keepAlive), BytesOf(expectedKeepAlive));

  server_.Drop();
  ASSERT_TRUE(RunEventsUntil([&] { return server_.Connections() == 2; }, kProgramWaitMs));
  const protocol::LoginRequest again = protocol::ReadLoginFrame(NextFrame());
  EXPECT_TRUE(again.reconnect);
  EXPECT_EQ(again.nameGbk, "e2e");
  EXPECT_EQ(again.token, kToken);

  hall_.write("post 0x400\n");
  EXPECT_TRUE(Printed("posted 0x400"));
  EXPECT_TRUE(protocol::IsLeaveFrame(NextFrame()));
  EXPECT_TRUE(RunEventsUntil([&] { return !server_.Connected(); }, kProgramWaitMs));
}

// A server that sends far faster than the table reads fills its receive buffer: the table ends as a
// failure that says why, not as a normal end.
TEST_F(HallAndTable, AReceiveOverflowEndsTheTableAsAFailureThatSaysWhy) {
  NextFrame();  // the login
  server_.Send(std::vector<std::uint8_t>(1 << 20, 0xEE));
  EXPECT_TRUE(Printed("table ended 1"));
  // The hall's standard error is a pipe of its own, read apart from the line above.
  EXPECT_TRUE(SaidOnStandardError("tolvek-table: receive overflow: the game server sent more than"))
      << errors_;
}

// The goods pictures the table fetches at its start are refused where the catalogue names them.
TEST_F(HallAndTable, AFailedDownloadSaysWhatWhereAndWhy) {
  NextFrame();  // the login
  ASSERT_TRUE(SaidOnStandardError("tolvek-table: goods picture http://127.0.0.1/goods/")) << errors_;
  // The line comes in one write.
  EXPECT_THAT(errors_,
              ::testing::ContainsRegex("tolvek-table: goods picture http://127\\.0\\.0\\.1/goods/[^ \n]+ "
                                       "not fetched: [^\n]+\n"));
}

// A hall whose goods base folder is not there.
class HallWithoutBaseFolder : public HallAndTable {
 protected:
  QString BaseFolder() override { return missing_.path() + "/gone"; }
  QTemporaryDir missing_;
};

// The table cannot make its picture folder: it ends at its start as a failure that says why.
TEST_F(HallWithoutBaseFolder, TheTableEndsAsAFailureThatSaysWhy) {
  EXPECT_TRUE(Printed("table ended 1"));
  EXPECT_TRUE(SaidOnStandardError("tolvek-table: the goods picture folder " + BaseFolder().toStdString() +
                                  "/res cannot be made: No such file or directory"))
      << errors_;
}

// A welcome page from a hostile web server, and the picture it serves at each address the page names.
struct WelcomePage {
  const char* name;
  QByteArray body;
  QByteArray picture{};
};

void PrintTo(const WelcomePage& page, std::ostream* os) {
  *os << page.name;
}

// A table whose page overflowed its stack or held its one thread would send no keep-alive, let its
// turn run out unanswered, leave the hall unanswered and never act on SIGTERM.
class HostileWelcomePage : public HallAndTable, public ::testing::WithParamInterface<WelcomePage> {
 protected:
  static constexpr std::uint8_t kOwnSeat = 4;

  void Send(protocol::CommandFrame frame) {
    frame.setToken(kToken);
    server_.Send(BytesOf(frame));
  }

  // Seats the table with four others, deals it a hand and opens its turn: a lead of two seconds,
  // which the table plays itself when they run out.
  void OpenOwnTurn() {
    for (const std::uint8_t seat : {kOwnSeat, std::uint8_t{8}, std::uint8_t{16}, std::uint8_t{1}, std::uint8_t{2}}) {
      Send(ArrivalFrame(kOwnSeat, seat, seat == kOwnSeat ? "e2e" : protocol::NumberedName("p", seat)));
    }
    Send(DealFrame(kOwnSeat, 1));
    Send(protocol::MakeTurnFrame({.actedSeatBit = 1,
                                  .optcheck = 9,
                                  .turnSeatBit = kOwnSeat,
                                  .trickState = protocol::kTrickLead,
                                  .turnSeconds = 2}));
  }

  // The next play or pass the table sends, past its keep-alives.
  std::optional<protocol::PlayOrPass> NextPlayOrPass() {
    while (RunEventsUntil([&] { return server_.ReceivedSize() >= protocol::kFrameSize; }, kProgramWaitMs)) {
      const protocol::CommandFrame frame = FramesIn(server_.TakeReceived(protocol::kFrameSize)).at(0);
      if (frame.commandCode() == protocol::CommandCode::PlayOrPass) return protocol::ReadPlayOrPass(frame);
    }
    return std::nullopt;
  }
};

TEST_P(HostileWelcomePage, LeavesTheTableAnsweringItsTimerItsTurnTheHallAndSigterm) {
  LoopbackHttpServer web;
  web.Serve("/welcome", GetParam().body);
  if (!GetParam().picture.isEmpty()) {
    for (int i = 0; i < kPagePictures; ++i) web.Serve(QStringLiteral("/picture%1").arg(i), GetParam().picture);
  }
  int served = 0;
  web.OnAnswered([&served](const QString&) { ++served; });
  NextFrame();  // the login
  protocol::CommandFrame answer = protocol::MakeLoginAnswerFrame(
      {.accepted = true, .turnSeconds = 10, .welcomeGbk = web.Url("/welcome").toStdString()});
  answer.setToken(kToken);
  server_.Send(BytesOf(answer));
  const int asked = GetParam().picture.isEmpty() ? 1 : 1 + kPagePictures;
  ASSERT_TRUE(RunEventsUntil([&] { return served == asked; }, kProgramWaitMs))
      << "the table asks for its welcome page and the pictures it names";

  protocol::CommandFrame expectedKeepAlive = protocol::MakeKeepAliveFrame(0);
  expectedKeepAlive.setToken(kToken);
  EXPECT_EQ(BytesOf(NextFrame()), BytesOf(expectedKeepAlive)) << "the keep-alive timer fires";
  OpenOwnTurn();
  const std::optional<protocol::PlayOrPass> play = NextPlayOrPass();
  ASSERT_TRUE(play) << "the table plays its turn when its clock runs out";
  EXPECT_EQ(play->answer, protocol::kPlayAnswer);
  EXPECT_EQ(play->cardIds.size(), 1u);
  hall_.write("post 0x465\n");
  EXPECT_TRUE(Printed("received 0x465 0x0 0x0")) << "the hall's question is answered: a hand is under way";
  const pid_t table = TableProcess();
  ASSERT_GT(table, 0);
  ASSERT_EQ(::kill(table, SIGTERM), 0);
  EXPECT_TRUE(Printed("table ended 0")) << "SIGTERM ends the table through its shut-down";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, HostileWelcomePage,
    ::testing::Values(WelcomePage{"NestedTables3000", QByteArray("<table><tr><td>").repeated(3000) +
                                                          QByteArray("</td></tr></table>").repeated(3000)},
                      WelcomePage{"NestedTablesLeftOpen400", QByteArray("<table><tr><td>x").repeated(400)},
                      WelcomePage{"ListOf4MB", "<ul>" + QByteArray("<li>x").repeated(800000)},
                      WelcomePage{"UniversalRules20766", UniversalRulesPage()},
                      WelcomePage{"IconsOf5600Squared", PicturesPage(kPagePictures),
                                  IconHolding(BlackPng(5600), IconKind::Icon)}),
    [](const ::testing::TestParamInfo<WelcomePage>& info) { return std::string(info.param.name); });

}  // namespace
