#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/command_frame.h"
#include "protocol/login_messages.h"
#include "protocol/session_messages.h"
#include "support/goods_catalog_folder.h"
#include "support/event_helpers.h"
#include "support/runtime_folder.h"
#include "support/scene.h"
#include "support/scripted_server.h"

namespace {

// Starting two programs can take a while on a busy machine; the keep-alive comes after 5 s and the
// reconnect about 3 s after the drop.
constexpr int kProgramWaitMs = 20000;
constexpr protocol::SessionToken kToken = {0x12, 0x34};

// tolvek-hall with its table, both on the offscreen platform without sound, against the server.
class HallAndTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime_.Valid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TOLVEK_PASSWORD", "pw");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    hall_.setProcessEnvironment(environment);
    QObject::connect(&hall_, &QProcess::readyReadStandardOutput, [this] {
      while (hall_.canReadLine()) lines_.push_back(hall_.readLine().trimmed().toStdString());
    });
    hall_.start(TOLVEK_HALL_PROGRAM,
                {"--user", "e2e", "--server-port", QString::number(server_.Port()), "--site", "2", "--base-folder",
                 QString::fromStdString(GoodsCatalogFolder(2))});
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

}  // namespace
