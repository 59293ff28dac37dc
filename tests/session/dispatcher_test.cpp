#include "session/dispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/command_frame.h"
#include "session/session.h"
#include "support/fake_platform.h"
#include "support/recorded_events.h"

namespace session {
namespace {

using ::testing::ElementsAre;

// The dispatcher of a session alone: no Client and no window.
class Dispatcher : public ::testing::Test {
 protected:
  // A frame with the code, byte 15 and a token of its own, so the SessionToken shows which frame the
  // dispatcher took last.
  static protocol::CommandFrame Frame(std::uint8_t code, std::uint8_t token = 0, std::uint8_t byte15 = 0) {
    protocol::CommandFrame frame;
    frame.setU8(3, code);
    frame.setU8(15, byte15);
    frame.setToken({token, static_cast<std::uint8_t>(~token)});
    return frame;
  }

  FakePlatform p;
  RecordedEvents events;
  Session s{p.platform, events};
};

TEST_F(Dispatcher, KeepsTheTokenOfEveryCodeButChatReconnectAndTheMatchRange) {
  struct Case {
    int code;
    bool keeps;
  };
  const Case kCases[] = {{2, true},   {19, false}, {29, false}, {70, true}, {71, false},
                         {85, false}, {99, false}, {100, true}, {255, true}};
  for (const Case& k : kCases) {
    s.data.SessionToken = {0, 0};
    protocol::CommandFrame frame = Frame(static_cast<std::uint8_t>(k.code), 0x42, 1);  // 29: accepted
    frame.setU32be(236, 260);  // a plug-in frame, not a chat line
    DispatchServerMessage(s, frame);
    EXPECT_EQ(s.data.SessionToken[0], k.keeps ? 0x42 : 0) << "code " << k.code;
  }
}

TEST_F(Dispatcher, AnswersBothLoginsItselfAndHandsEveryOtherCodeToTheProgram) {
  for (std::uint8_t code : {18, 6, 29, 1, 19}) DispatchServerMessage(s, Frame(code, 0, 1));
  EXPECT_THAT(events.frames,
              ElementsAre(protocol::CommandCode{6}, protocol::CommandCode{1}, protocol::CommandCode{19}));
  EXPECT_THAT(events.loginAnswers, ElementsAre(true));
  EXPECT_THAT(events.reconnectAnswers, ElementsAre(true));
  EXPECT_TRUE(s.data.loggedIn);
  EXPECT_TRUE(s.data.reconnectAllowed);
  EXPECT_THAT(events.lines[0], ElementsAre(QStringLiteral("正在重连服务器，请等待...！")));
}

}  // namespace
}  // namespace session
