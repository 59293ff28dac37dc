/*
 * Checks the plug-in's life within the client with a mock object in place of a loaded file: its
 * start at the first arrival, the clean-up at a new hand and the dropping of a held settlement on
 * a leave. Each test prepares PropState, feeds the table a handler call and compares the state
 * afterwards, while the mock checks which calls were made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/leave.h"
#include "props/props.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "support/hand_frames.h"
#include "support/mock_props_plugin.h"
#include "support/scene.h"
#include "table/handlers/hand_start.h"
#include "table/handlers/player_arrival.h"

namespace props {
namespace {

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

// A fresh client whose first command 20 allows props: the plug-in installed as an object starts.
TEST(PluginLife, TheFirstArrivalStartsAnInstalledPluginAndMarksItReady) {
  struct Case {
    const char* name;
    bool started;
    std::optional<bool> boxes;
    int state;
    bool ready;
  };
  // An empty boxes value stands for an answer that could not be read. It ends at -1 even though
  // Initdll succeeded, whereas a plain false only means a plug-in without boxes, state 1.
  const Case kCases[] = {
      {"plain", true, false, 1, true},
      {"with boxes", true, true, 2, true},
      {"refused", false, std::nullopt, 0, false},
      {"boxes unreadable", true, std::nullopt, -1, false},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    Scene s;
    Scene::SeatBesideHall(s.c, s.p.hallLink, "me");
    s.c.data.loggedIn = true;
    s.c.props().state.Prop_Enabled = 1;
    s.c.props().state.Prop_UserName = "me";
    s.c.props().state.Prop_Password = "pw";
    s.c.props().state.Prop_InitParam = 7;
    auto plugin = std::make_unique<NiceMock<MockPropsPlugin>>();
    EXPECT_CALL(*plugin, Initdll("me", "pw", 1, 7)).WillOnce(Return(k.started));
    // The boxes are asked for only after an accepted start; a refused plug-in must get no further
    // question.
    EXPECT_CALL(*plugin, GetBaoInfo(_)).Times(k.started ? 1 : 0).WillOnce([&k](TreasureBoxLayout& layout) {
      layout.effectTiming = {50, 20};
      return k.boxes;
    });
    ON_CALL(*plugin, SetUserinfo).WillByDefault(Return(true));
    // The client owns the mock from here on, so its expectations have to be set before the move.
    s.c.setPropsPlugin(std::move(plugin));
    protocol::PlayerArrival a;
    a.ownSeatBit = Scene::kOwnSeatBit;
    a.arrivingSeatBit = 8;
    a.propsAllowed = true;
    a.record.gold = 10;
    table::HandlePlayerArrival(s.c, protocol::ReadPlayerArrival(protocol::MakePlayerArrivalFrame(a)));
    EXPECT_EQ(s.c.props().state.Prop_State, k.state);
    EXPECT_EQ(s.c.props().state.Prop_Ready, k.ready);
  }
}

TEST(PluginLife, ANewHandClearsWhatThePluginShowed) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  MockPropsPlugin& plugin = LoadMockPropsPlugin(s.c);
  // The mock checks this when it is destroyed: the hand start must tell the plug-in, besides
  // clearing the client's own label and result lists.
  EXPECT_CALL(plugin, initshownext(true));
  PropState& st = s.c.props().state;
  st.Prop_ScoreLines = {"a", "b"};
  st.Prop_ScoreInfo2 = {3, 4};
  forms::Label& label = s.c.rewards().controls().LbProp;
  label.Caption = QStringLiteral("还在");
  label.Visible = true;
  table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(Scene::kOwnSeatBit, 1)));
  EXPECT_FALSE(label.Visible);
  EXPECT_TRUE(label.Caption.value().isEmpty());
  EXPECT_TRUE(st.Prop_ScoreLines.empty());
  EXPECT_TRUE(st.Prop_ScoreInfo2.empty());
}

// Leaving while the settlement waits for the plug-in drops it: nothing of that hand reaches the next.
TEST(PluginLife, LeavingDropsTheHeldSettlement) {
  Scene s;
  s.SitAtRunningTable();
  auto owned = std::make_unique<NiceMock<MockPropsPlugin>>();
  // This reference stays usable after the move because the client keeps the same object alive.
  auto& plugin = *owned;
  s.c.setPropsPlugin(std::move(owned));
  PropState& st = s.c.props().state;
  // These four fields put the client by hand where a finished hand waits for a running plug-in's
  // results.
  st.Prop_State = 1;
  st.Prop_Ready = true;
  st.Prop_RoundEnd = true;
  st.Prop_SettleState = 1;
  EXPECT_CALL(plugin, GetScoreInfo).Times(0);
  EXPECT_CALL(plugin, initshownext(false)).Times(0);
  app::ResetTableOnLeave(s.c);
  EXPECT_FALSE(st.Prop_RoundEnd);
  EXPECT_NE(st.Prop_SettleState, 1);
  // The ticks give a settlement left behind the chance to ask for scores, which the expectations
  // above would report.
  s.Tick(3);
}

}  // namespace
}  // namespace props
