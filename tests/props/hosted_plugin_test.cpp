/*
 * Runs the client against the test plug-in loaded from a real file, so that loading, the encoded
 * calls and the timers all take part. A script picks the plug-in's answers, an arrival starts it,
 * and ticks then drive the request pump, the label timer and the settlement held back for the
 * plug-in. The tests read the outcome from PropState, the controls and the log of calls. Install
 * has to come before Arrive, because the first arrival loads the plug-in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/leave.h"
#include "chat/chat.h"
#include "chat/talk_window.h"
#include "platform/text/gbk_codec.h"
#include "props/prop_controls.h"
#include "props/prop_plugin_life.h"
#include "props/props.h"
#include "props/treasure_boxes.h"
#include "props_plugin_table.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "table/handlers/player_arrival.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace props {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

TEST(HostedPlugin, TheFileAndItsAnswersDecideWhetherThePluginRuns) {
  struct Case {
    const char* name;
    std::string script;
    fs::perms mode;
    bool installed;
    int state;
    bool ready;
  };
  const fs::perms kInstalled = fs::perms(0755);
  // A refusal is a proper answer and ends at state 0, while a failed call, undecodable bytes, a
  // missing file or one that group or others may write end at -1. A box description with bad
  // numbers costs only the boxes: the plug-in still runs, at state 1 instead of 2.
  const Case kCases[] = {
      {"plain", "", kInstalled, true, 1, true},
      {"with boxes", "boxes", kInstalled, true, 2, true},
      {"refused start", "refuse", kInstalled, true, 0, false},
      {"missing", "", kInstalled, false, -1, false},
      {"group-writable", "", fs::perms(0775), true, -1, false},
      {"other-writable", "", fs::perms(0757), true, -1, false},
      {"box positions one short", "boxes\nshortboxes", kInstalled, true, 1, true},
      {"effect interval 0", "boxes\neffect 0 10", kInstalled, true, 1, true},
      {"effect length 0", "boxes\neffect 50 0", kInstalled, true, 1, true},
      {"start fails", "fail Initdll", kInstalled, true, -1, false},
      {"box answer undecodable", "boxes\ngarble GetBaoInfo", kInstalled, true, -1, false},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    PropsPluginTable t;
    if (k.installed) t.Install(k.script, k.mode);
    t.Arrive();
    const PropState& s = t.c.props().state;
    EXPECT_EQ(s.Prop_State, k.state);
    EXPECT_EQ(s.Prop_Ready, k.ready);
    // Twenty-five boxes take the indexes 0 to 24; without boxes the upper bound is 0.
    EXPECT_EQ(t.c.props().controls().ImgProp.UBound(), k.state == 2 ? 24 : 0);
    // The game goes on: the table takes the next player whatever became of the plug-in.
    t.Tick(2);
    EXPECT_EQ(t.c.table().state.Seats[1].SeatBit, 8);
  }
}

TEST(HostedPlugin, TheStartPassesTheKeptLaunchFields) {
  PropsPluginTable t;
  t.Install("");
  t.c.props().state.Prop_UserName = platform::text::EncodeGbk("张三");  // kept as GBK
  t.c.props().state.Prop_InitParam = 12;
  t.Arrive();
  // The log holds a call's first argument as text, here the user name, which reaches the plug-in
  // as UTF-8 although the state keeps it as GBK.
  EXPECT_THAT(t.Calls("Initdll"), ElementsAre("张三"));
  EXPECT_THAT(t.Calls("GetBaoInfo"), ElementsAre(""));
  EXPECT_THAT(t.Calls("SetUserinfo"), ElementsAre(::testing::_));
}

// Each queued request is carried out by its kind; malformed ones are skipped.
TEST(HostedPlugin, ThePumpCarriesOutTheRequestsOfEveryKind) {
  PropsPluginTable t;
  // Positions run from 0 to 4, so the click on 2 and the hover over 0 are carried out, while the
  // two requests for position 5 must not reach the recorders below.
  t.Install(
      "request 0 道具系统消息\n"
      "request 0 \n"
      "request 3 2\n"
      "request 3 5\n"
      "request 4 113\n"
      "request 5 0\n"
      "request 5 5\n"
      "request 2 too short\n"
      "request 9 9\n"
      "label 道具 100 30 400 200 0 0 12 255 2\n");
  std::vector<int> clicked;
  std::vector<int> hovered;
  std::vector<int> keys;
  mainwindow::MainForm& form = t.c.mainForm();
  // Recorders take the place of the handlers, so the test sees which one a request reaches and
  // with what index.
  t.c.table().seats().Tou.Click = [&clicked](int i) { clicked.push_back(i); };
  t.c.table().seats().Tou.MouseMove = [&hovered](int i, int, int, double, double) { hovered.push_back(i); };
  form.Pic1.KeyDown = [&keys](int key, int) { keys.push_back(key); };
  t.Arrive();
  t.Tick();
  EXPECT_THAT(clicked, ElementsAre(2));
  EXPECT_THAT(hovered, ElementsAre(0));
  EXPECT_THAT(keys, ElementsAre(113));
  EXPECT_THAT(t.Sysmsg(0), ::testing::Contains(QStringLiteral("道具系统消息")));
  const forms::Label& label = t.c.rewards().controls().LbProp;
  EXPECT_TRUE(label.Visible);
  EXPECT_EQ(label.Caption.value(), QStringLiteral("道具"));
  EXPECT_EQ(label.ForeColor.value(), 255u);
  // The skipped requests are fetched as well: one tick empties the whole queue of ten.
  EXPECT_EQ(t.Calls("GetSendBuff").size(), 10u);
}

TEST(HostedPlugin, ATimedLabelGoesAtItsLimitAndOneWithoutALimitStays) {
  struct Case {
    const char* style;
    int ticksShown;  // TimerProp ticks the label stays; -1 for ever
  };
  for (const Case k : {Case{"100 3", 3}, Case{"0 3", -1}, Case{"100 0", -1}}) {
    SCOPED_TRACE(k.style);
    PropsPluginTable t;
    t.Install(std::string("label 限时 100 30 400 200 ") + k.style + " 12 255 0");
    t.Arrive();
    t.Tick();
    const forms::Label& label = t.c.rewards().controls().LbProp;
    ASSERT_TRUE(label.Visible);
    // A label that should stay is watched for 50 intervals, 5000 ms. The limited one is checked at
    // 299 ms and again at 300 ms, when its third interval of 100 ms ends.
    const int shown = k.ticksShown < 0 ? 50 : k.ticksShown;
    t.p.clock.Advance(100 * shown - 1);
    EXPECT_TRUE(label.Visible);
    t.p.clock.Advance(1);
    EXPECT_EQ(label.Visible, k.ticksShown < 0);
  }
}

// The hand is settled once, whatever becomes of the plug-in meanwhile; not at all after a leave.
TEST(HostedPlugin, TheHeldSettlementRunsExactlyOnceUnlessThePlayerLeft) {
  struct Case {
    const char* name;
    std::string script;
    std::function<void(PropsPluginTable&)> during;
    int settled;
  };
  const auto nothing = [](PropsPluginTable&) {};
  const Case kCases[] = {
      {"results without boxes", "result 1 20 他", nothing, 1},
      {"no results announced", "", nothing, 1},
      {"box stage", "boxes\nresult 0 20 我", nothing, 1},
      {"results never ready", "scores 0", nothing, 1},
      {"results out of shape", "result 1 20 他\nshortscores", nothing, 1},
      {"results undecodable", "garble GetScoreInfo", nothing, 1},
      {"opening effect fails", "boxes\nresult 0 20 我\nfail ShowGif", nothing, 1},
      {"props switched off mid-stage", "boxes\nresult 0 20 我",
       [](PropsPluginTable& t) {
         t.c.props().state.Prop_Enabled = 0;  // the next arrival makes the plug-in unavailable
         t.Arrive();
       },
       1},
      {"player refused mid-stage", "boxes\nresult 0 20 我\nrefuseuser 2", [](PropsPluginTable& t) { t.Arrive(16); }, 1},
      {"shut down mid-stage", "boxes\nresult 0 20 我", [](PropsPluginTable& t) { ExitPropPlugin(t.c, 0); }, 1},
      {"left mid-stage", "boxes\nresult 0 20 我", [](PropsPluginTable& t) { app::ResetTableOnLeave(t.c); }, 0},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    PropsPluginTable t;
    t.Install(k.script);
    t.Arrive();
    // The last settlement part waits only for a running plug-in, so the expected zero after
    // EndHand depends on this.
    ASSERT_GT(t.c.props().state.Prop_State, 0);
    t.EndHand();
    EXPECT_EQ(t.Settled(), 0);
    // With the empty script the plug-in never announces results, which leaves the time limit to
    // settle the hand.
    if (!k.script.empty()) t.SendPropScores();
    t.Tick(2);
    k.during(t);
    t.Tick(20 * 12);  // past the box stage and the time limit for the results
    EXPECT_EQ(t.Settled(), k.settled);
    EXPECT_FALSE(t.c.props().state.Prop_SettlementHeld);
  }
}

TEST(HostedPlugin, TheResultsWaitTenSecondsAtMost) {
  PropsPluginTable t;
  t.Install("scores 0");
  t.Arrive();
  t.EndHand();
  t.SendPropScores();
  // Twenty ticks make a second, so 200 ticks reach ten seconds with the hand still held, and the
  // next one releases it. GetScoreInfo keeps answering 0 here, so no result can end the wait
  // earlier.
  t.Tick(200);
  EXPECT_EQ(t.Settled(), 0);
  t.Tick();
  EXPECT_EQ(t.Settled(), 1);
}

}  // namespace
}  // namespace props
