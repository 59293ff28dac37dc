/*
 * Runs the app's tick in a test scene with a mocked props plug-in and checks what the ticks leave
 * behind. The fixture loads the plug-in, marks it ready, connects, starts the loop and swaps three
 * control handlers for recorders. A test then sets the mock's answers and the state flags before
 * it calls Tick, and afterwards reads the recorders, the sent frames, the messages or the state.
 * The treasure box test builds a separate scene for each case, so no countdown carries over.
 */
#include "app/tick_hooks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "chat/chat.h"
#include "props/plugin_pump.h"
#include "props/prop_plugin_life.h"
#include "props/props.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "support/mock_props_plugin.h"
#include "support/scene.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace app {
namespace {

using ::testing::_;
using ::testing::Return;

// One plug-in request as GetSendBuff hands it out.
struct Request {
  std::int16_t kind = -1;
  QString text;
  std::vector<std::uint8_t> frame{};
};

class TickHooks : public ::testing::Test, public Scene {
 protected:
  // Scene is a base class, so c already exists when this member reference is bound to the mock.
  TickHooks() : plugin(LoadMockPropsPlugin(c)) {
    c.props().state.Prop_Ready = true;
    c.data.loggedIn = true;
    Connect();
    StartLoop();
    // The recorders capture this, so they must not be called after the fixture is gone.
    c.table().seats().Tou.Click = [this](int index) { clickedHeads.push_back(index); };
    c.table().seats().Tou.MouseMove = [this](int index, int, int, double, double) {
      hoveredHeads.push_back(index);
    };
    c.mainForm().Pic1.KeyDown = [this](int key, int) { keys.push_back(key); };
  }

  // The plug-in reports these requests in the next tick and hands out the first `fetched` of them.
  void Queue(std::vector<Request> requests, int fetched = -1) {
    // The count is taken here because the list is moved away two lines below.
    const int queued = static_cast<int>(requests.size());
    // One call reports the whole batch and later calls report nothing, so a further tick finds an
    // empty queue.
    EXPECT_CALL(plugin, CheckSendBuff()).WillOnce(Return(queued)).WillRepeatedly(Return(0));
    // The mock action runs long after Queue has returned, so it shares ownership of the list
    // instead of referring to a local.
    auto next = std::make_shared<std::vector<Request>>(std::move(requests));
    // The call count is exact: fetching one request too many or too few fails the test. A negative
    // `fetched` stands for the whole batch.
    EXPECT_CALL(plugin, GetSendBuff(_, _, _, _, _, _))
        .Times(fetched < 0 ? queued : fetched)
        .WillRepeatedly([next](std::vector<std::uint8_t>&, QString& text, std::vector<std::uint8_t>& frame, std::int16_t& kind,
                               std::vector<std::int32_t>&, std::vector<std::int32_t>&) {
          // Copied, not referenced, because the erase on the next line destroys the front element.
          const Request r = next->front();
          next->erase(next->begin());
          text = r.text;
          frame = r.frame;
          kind = r.kind;
        });
  }

  MockPropsPlugin& plugin;
  std::vector<int> clickedHeads;
  std::vector<int> hoveredHeads;
  std::vector<int> keys;
};

TEST_F(TickHooks, ThePumpCarriesOutEveryQueuedRequestOfItsKind) {
  protocol::CommandFrame chat;
  chat.setCommandCode(protocol::CommandCode::Chat);
  chat.setU8(238, 1);
  // The sub-code has its high byte first: 1 * 256 + 0x10 = 272.
  chat.setU8(239, 0x10);  // ChatSubCode 272: the plug-in's own frame
  chat.setU8(20, 0x77);
  const auto bytes = chat.data();
  std::vector<std::uint8_t> whole(bytes.begin(), bytes.end());
  // The same frame without its last byte. Both are queued below, yet exactly one frame may be
  // sent.
  std::vector<std::uint8_t> shortFrame(whole.begin(), whole.end() - 1);
  // Kind 3 clicks a head, 4 presses a key, 5 hovers over a head, 2 sends a frame and 0 shows a
  // message. Kinds 7 and -1 must leave no trace in the results checked below, and must not stop
  // the pump either.
  Queue({{3, "2"},
         {3, "0"},
         {3, "6"},
         {3, "5"},
         {4, "112"},
         {5, "0"},
         {5, "5"},
         {2, "", whole},
         {2, "", shortFrame},
         {0, QStringLiteral("道具消息")},
         {7, "1"},
         {-1, "1"}});
  Tick();
  // A second tick shows that nothing is replayed: the recorders must still hold one entry each.
  Tick();
  EXPECT_THAT(clickedHeads, ::testing::ElementsAre(2)) << "a seat outside 1..4 is no head to click";
  EXPECT_THAT(keys, ::testing::ElementsAre(112));
  // Hovering accepts 0, which clicking refuses, while 5 is out of range for both.
  EXPECT_THAT(hoveredHeads, ::testing::ElementsAre(0));
  const std::vector<protocol::CommandFrame> sent = SentFrames();
  // Fatal on a mismatch, since the lines below index sent[0].
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].commandCode(), protocol::CommandCode::Chat);
  EXPECT_EQ(sent[0].u8(20), 0x77) << "the plug-in's payload stays";
  EXPECT_THAT(Sysmsg(0), ::testing::Contains(QStringLiteral("道具消息")));
}

TEST_F(TickHooks, APlugInUnloadedMidPumpSkipsTheRestOfTheTick) {
  // Replaces the fixture's recorder, so the plug-in is unloaded from inside the handler that the
  // pump itself is calling.
  c.mainForm().Pic1.KeyDown = [this](int, int) { props::ExitPropPlugin(c, 0); };
  EXPECT_CALL(plugin, InitExit(0));
  // Two requests are reported but one may be fetched: after the unload the pump must not call
  // GetSendBuff again.
  Queue({{4, "112"}, {4, "112"}}, 1);
  c.chat().state.DBQS_flag = true;
  // Well past the sixty ticks an emoticon stays, so the emoticon step would clear the flag if this
  // tick reached it.
  c.chat().state.DBQS_Num = 100;
  Tick();
  EXPECT_TRUE(c.chat().state.DBQS_flag) << "the emoticon step did not run";
  // Just this tick is cut short; the timer stays on for later ones.
  EXPECT_TRUE(c.mainForm().TimerBong.Enabled);
}

// Leading blanks and trailing text are ignored, and a half goes to the even neighbour: 2.5 gives 2
// but 3.5 gives 4. Text without a number gives 0, while 40000 gives no value at all, so callers
// must tell the two apart.
TEST(RequestNumber, ReadsTheLeadingNumberRoundedHalvesToEven) {
  EXPECT_EQ(props::RequestNumber("112"), 112);
  EXPECT_EQ(props::RequestNumber(" 2.5x"), 2);
  EXPECT_EQ(props::RequestNumber("3.5"), 4);
  EXPECT_EQ(props::RequestNumber("-1"), -1);
  EXPECT_EQ(props::RequestNumber("abc"), 0);
  EXPECT_EQ(props::RequestNumber("40000"), std::nullopt);
}

TEST_F(TickHooks, TheDeferredSettlementRunsInTheFirstTickTheScoresAreReady) {
  EXPECT_CALL(plugin, CheckSendBuff()).WillRepeatedly(Return(0));
  c.props().state.Prop_SettlementHeld = true;
  c.props().state.Prop_RoundEnd = true;
  c.props().state.Prop_HasRecvPropScore = true;
  // The first tick gets 0 and has to retry, the second gets 1 and settles. A third call would
  // exceed the two expected, so the third tick must not ask again.
  EXPECT_CALL(plugin, GetScoreInfo(_, _, _)).WillOnce(Return(0)).WillOnce(Return(1));
  EXPECT_CALL(plugin, initshownext(false)).Times(1);
  Tick(3);
  EXPECT_FALSE(c.props().state.Prop_RoundEnd);
  EXPECT_FALSE(c.props().state.Prop_HasRecvPropScore);
}

TEST_F(TickHooks, WithTreasureBoxesTheOwnResultChoosesABoxAndTheOthersWait) {
  struct Case {
    int ownAmount;
    std::vector<QString> shown;
  };
  for (const Case& k : {Case{10, {"4", "3", "2", "1", "0"}}, Case{0, {"4", "3", "2"}}}) {
    Scene s;
    MockPropsPlugin& boxes = LoadMockPropsPlugin(s.c);
    s.c.props().state.Prop_Ready = true;
    s.c.props().state.Prop_State = 2;
    s.StartLoop();
    EXPECT_CALL(boxes, CheckSendBuff()).WillRepeatedly(Return(0));
    s.c.props().state.Prop_SettlementHeld = true;
    s.c.props().state.Prop_RoundEnd = true;
    s.c.props().state.Prop_HasRecvPropScore = true;
    EXPECT_CALL(boxes, GetScoreInfo(_, _, _))
        .WillOnce(
            [k](std::vector<QString>&, std::vector<double>& amounts, props::ResultTexts& texts) {
              // Index 0 holds the own result and index 1 another player's. The other amount is 5
              // in both cases, so the own amount alone decides between choosing and waiting.
              amounts = {static_cast<double>(k.ownAmount), 5};
              if (k.ownAmount > 0) texts[0][0] = "me";
              texts[0][1] = "other";
              return 1;
            });
    s.Tick();
    forms::Label& label = s.c.rewards().controls().LbProp;
    // The caption ends with a prompt to choose a box when the own amount is positive, and
    // otherwise with one to wait for the other players.
    EXPECT_TRUE(label.Caption.value().endsWith(k.ownAmount > 0 ? QStringLiteral("请选择一个宝箱打开")
                                                               : QStringLiteral("请等待其他玩家打开宝箱")));
    std::vector<QString> shown;
    // The limit of six passes keeps a countdown that fails to stop from hanging the test; it would
    // show up as extra entries in `shown`.
    for (int second = 0; second < 6 && s.c.props().state.Prop_BoxCountdownOn; ++second) {
      // Twenty ticks are one countdown step. The caption is read after them, so the step that ends
      // the countdown is recorded too: 4 down to 0 when choosing, 4 down to 2 when waiting.
      s.Tick(20);
      shown.push_back(label.Caption.value().section(QStringLiteral("\r\n"), 0, 0));
    }
    // The opening that follows, its count-up and the settlement: tests/props/treasure_boxes_test.cpp.
    EXPECT_EQ(shown, k.shown);
  }
}

TEST_F(TickHooks, AnEmoticonStaysSixtyTicksAndVipBadgesAlternateTwoFrames) {
  EXPECT_CALL(plugin, CheckSendBuff()).WillRepeatedly(Return(0));
  c.chat().state.DBQS_flag = true;
  c.chat().state.DBQS_Num = 0;
  // One tick short of the limit, so that the single tick below pins the exact moment the flag
  // drops.
  Tick(59);
  EXPECT_TRUE(c.chat().state.DBQS_flag);
  Tick();
  EXPECT_FALSE(c.chat().state.DBQS_flag);

  resources::InitPictureTables(c.pictures, 1.0f);
  c.table().state.vipBadgeAnimOn = true;
  c.table().state.Detail[2].vip = 3;
  c.table().state.VipBadgeFrame[2] = 1;
  c.table().seats().img_vip[2].Visible = true;
  // Ten ticks make one badge change: from frame 1 the picture becomes 1047, and ten ticks later
  // 1045.
  Tick(10);
  EXPECT_TRUE(ShowsPicture(c.table().seats().img_vip[2], 1047));
  Tick(10);
  EXPECT_TRUE(ShowsPicture(c.table().seats().img_vip[2], 1045));
}

}  // namespace
}  // namespace app
