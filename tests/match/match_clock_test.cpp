/*
 * Drives ClockStep tick by tick over a hand-built MatchState and checks both the effects a step
 * returns and what it leaves in the state. The fixture starts where a server-time answer would
 * leave the state, so a test mainly supplies millisecond ticks in rising order. Stamps kept in the
 * state, such as the last step, sign-up attempt or request, carry over between calls, so an
 * expectation depends on the calls before it. RowLeftTime is a plain function of a row and its
 * elapsed seconds and is checked without a clock.
 */
#include "match/match_clock.h"

#include <gtest/gtest.h>

#include <functional>

namespace match {
namespace {

constexpr std::int32_t kNoon = 12 * 3600;

// A ready configuration whose clock was set by a server-time answer at tick 1000.
struct Clock {
  MatchState state;
  ClockView view{.loggedIn = true, .matchButtonEnabled = false, .listPanelShowsRows = false};

  Clock() {
    state.matchConfigReady = true;
    state.ServerTime = kNoon;
    state.serverTimeTick = 1000;
    state.clockStepTick = 1000;
    // Lets the first call step although no time has passed since clockStepTick; that step adds
    // zero seconds.
    state.clockStepDue = true;
    state.CurMatchName = "日赛";
    state.AllMatch = {MatchDef{.MId = 5, .PrizeTable = {{"第1名", "100000金币", ""}}}};
  }
  ClockEffects Step(std::uint32_t now) { return ClockStep(state, now, view); }
  // The reference holds until the next Add.
  CurMatchRec& Add(std::int32_t id, std::uint32_t start, std::int32_t duration = 600) {
    CurMatchRec rec;
    rec.CId = id;
    rec.StratTime = "x";
    rec.startAt = start;
    rec.NextTime = duration;
    state.CurMatch.push_back(rec);
    return state.CurMatch.back();
  }
};

TEST(MatchClock, StepsOncePerSecondAndCarriesTheMilliseconds) {
  Clock k;
  EXPECT_TRUE(k.Step(1000).stepped) << "the first call after the answer steps at once";
  EXPECT_EQ(k.state.ServerTime, kNoon);
  EXPECT_FALSE(k.Step(1050).stepped);
  EXPECT_FALSE(k.Step(1999).stepped);
  // 2600 ms have passed since the step at 1000: two whole seconds go on the clock and 600 ms are
  // kept for the next step.
  const ClockEffects fx = k.Step(3600);
  EXPECT_TRUE(fx.stepped);
  EXPECT_EQ(k.state.ServerTime, kNoon + 2);
  EXPECT_EQ(fx.serverTimeText, "1970-01-01 12:00:02");
  k.Step(5000);
  EXPECT_EQ(k.state.ServerTime, kNoon + 4) << "1400 ms and the 600 ms left over make two seconds";
  // Sixty more calls, 1000 ms apart, must add exactly sixty seconds to the four already counted; a
  // remainder lost or counted twice would show here.
  for (std::uint32_t now = 6000; now <= 65000; now += 1000) k.Step(now);
  EXPECT_EQ(k.state.ServerTime, kNoon + 64) << "the clock keeps pace with the millisecond clock";
}

TEST(MatchClock, RunsOnlyWithAReadyListAKnownTimeAndALogin) {
  // Each entry breaks one precondition of an otherwise running clock.
  const std::vector<std::function<void(Clock&)>> stops = {
      [](Clock& k) { k.state.matchConfigReady = false; }, [](Clock& k) { k.state.ServerTime = 0; },
      [](Clock& k) { k.state.serverTimeTick = 0; }, [](Clock& k) { k.view.loggedIn = false; }};
  for (const auto& stop : stops) {
    Clock k;
    // At tick 30000 this request is 29999 ms old, well past the 15500 ms wait, so a clock that ran
    // would have cleared it to 0.
    k.state.sortRequestTick = 1;
    stop(k);
    EXPECT_FALSE(k.Step(30000).stepped);
    EXPECT_EQ(k.state.sortRequestTick, 1u) << "the refresh stamp stays";
  }
}

TEST(MatchClock, TheRefreshIsReadyAgain15500MsAfterTheRequest) {
  Clock k;
  k.state.sortRequestTick = 1000;
  EXPECT_FALSE(k.Step(16000).refreshReady) << "15 s after the request";
  EXPECT_TRUE(k.Step(17000).refreshReady);
  EXPECT_EQ(k.state.sortRequestTick, 0u);
}

TEST(MatchClock, AutomaticSignUpWithinTheLeadAcrossMidnight) {
  Clock k;
  // The first step leaves this time as it is, so the leads below count from 86370 s; the starts
  // are absolute seconds and simply run past 86400.
  k.state.ServerTime = 86400 - 30;  // 23:59:30
  k.state.signUpLead = 60;
  k.Add(5, 86400 + 30);  // 00:00:30 of the next day: 60 s to go
  k.Add(6, 86400 + 31);  // 61 s to go
  k.Add(7, 86400 - 30);  // starts now: not signed up
  // One second to go, well within the lead, but the row is already signed up and must not be asked
  // for again.
  k.Add(8, 86400 - 29).SignUp = 1;
  const ClockEffects fx = k.Step(1000);
  EXPECT_EQ(fx.signUps, std::vector<std::int32_t>{5});
  EXPECT_EQ(k.state.CurMatch[0].SignTick, 1000u);
  // One second later row 6 is exactly 60 s away, and the lead includes its limit. Row 5 is closer
  // still, but its SignTick holds it back.
  EXPECT_EQ(k.Step(2000).signUps, std::vector<std::int32_t>{6}) << "one attempt per start: 6 comes into the lead";
  k.state.signUpLead = 0;
  // Without a stamp, row 6 at 59 s to go would be due again, so the empty result comes from the
  // lead of 0.
  k.state.CurMatch[1].SignTick = 0;
  EXPECT_TRUE(k.Step(3000).signUps.empty());
}

TEST(MatchClock, RowCountdowns) {
  struct Case {
    std::uint8_t state;
    std::int64_t elapsed;
    std::int32_t left;
  };
  // Elapsed counts from the start and is negative before it. State 0 counts down to the start and
  // state 1 to the end (600 - 100 = 500); both fall back to 3 when the elapsed time does not fit
  // the state. State 2 gives a distance without a sign: 5 s before the start gives 5, and 650
  // gives 50 s past the end.
  const Case kCases[] = {{0, -90, 90}, {0, 5, 3}, {1, 100, 500}, {1, 700, 3}, {1, -1, 3},
                         {2, -5, 5},   {2, 100, 500}, {2, 650, 50}};
  for (const Case& c : kCases) {
    CurMatchRec rec;
    rec.CState = c.state;
    rec.NextTime = 600;
    EXPECT_EQ(RowLeftTime(rec, c.elapsed), c.left) << int(c.state) << " " << c.elapsed;
  }
}

// A row signed up for writes the match-table view: its time line shown while waiting or ended, the
// remaining time and the count while it runs.
TEST(MatchClock, SignedUpRowsWriteTheMatchTableView) {
  struct Case {
    const char* name;
    std::uint8_t state;
    std::uint8_t signUp;
    std::int64_t sinceStart;
    // Empty when the step must leave the view unwritten, which differs from writing empty texts.
    std::optional<TableViewLabels> want;
  };
  // The running row has 600 - 100 = 500 s left, shown as 00:08:20.
  const Case kCases[] = {
      {"waiting", 0, 1, -90, TableViewLabels{.timeLineShown = true, .info0 = "", .info1 = "7"}},
      {"running", 1, 1, 100, TableViewLabels{.timeLineShown = false, .info0 = "00:08:20", .info1 = "7"}},
      {"ended", 2, 1, 650, TableViewLabels{.timeLineShown = true, .info0 = "", .info1 = ""}},
      {"another state", 4, 1, 100, std::nullopt},
      {"not signed up", 1, 0, 100, std::nullopt},
  };
  for (const Case& c : kCases) {
    Clock k;
    CurMatchRec& rec = k.Add(5, static_cast<std::uint32_t>(kNoon - c.sinceStart));
    rec.CState = c.state;
    rec.SignUp = c.signUp;
    rec.SignNum = 7;
    splitMatchInfo(k.state);
    EXPECT_EQ(k.Step(1000).tableView, c.want) << c.name;
  }
}

TEST(MatchClock, TheTickerShowsTheNewSetAtOnceAndRotatesEvery14500Ms) {
  Clock k;
  k.view.matchButtonEnabled = true;
  EXPECT_EQ(k.Step(1000).tickerCaption, "Tolvek日赛");
  k.Step(2000);
  EXPECT_EQ(k.state.tickerTexts[1], "10000...") << "the first prize cut to five characters";
  // Tick 15000 is 14000 ms after the first caption, too early to rotate; 16000 is past the 14500
  // ms.
  EXPECT_FALSE(k.Step(15000).tickerCaption);
  EXPECT_EQ(k.Step(16000).tickerCaption, "10000...");
  // A running signed-up row replaces the prize texts with the player's own standing. At tick 17000
  // the clock reads 16 s past noon, so 584 s remain and are shown as 10 minutes, not cut down to
  // 9.
  CurMatchRec& running = k.Add(5, kNoon, 600);
  running.SignUp = 1;
  running.CState = 1;
  running.Place = 3;
  running.CScore = 42;
  EXPECT_EQ(k.Step(17000).tickerCaption, "Tolvek日赛") << "a change of set starts with text 0";
  EXPECT_EQ(k.state.tickerTexts,
            (std::vector<std::string>{"Tolvek日赛", "42积分", "第3名", "剩10分结束", "点击查看排名"}));
}

TEST(MatchClock, TheServerTimeIsAskedAgainAndAnUnansweredRequestDoesNotBlock) {
  Clock k;
  k.view.listPanelShowsRows = true;
  // Exactly 180 s after the answer at tick 1000 is still too early; 182 s is enough once the rows
  // are shown.
  EXPECT_FALSE(k.Step(181000).askServerTime);
  k.view.listPanelShowsRows = false;
  EXPECT_FALSE(k.Step(182000).askServerTime) << "only while the list shows rows";
  k.view.listPanelShowsRows = true;
  EXPECT_TRUE(k.Step(183000).askServerTime);
  k.state.timeRequestTick = 183000;  // as the request's sender stamps it
  EXPECT_FALSE(k.Step(300000).askServerTime) << "a request is pending";
  // No answer has moved serverTimeTick, so the pending request alone holds the question back: 117
  // s after it nothing is asked, 181 s after it the question goes out again.
  EXPECT_TRUE(k.Step(364000).askServerTime) << "an unanswered request is asked again";
}

}  // namespace
}  // namespace match
