/*
 * Passes command frames one by one to DecodeMatchCommand over a shared MatchState, much as a
 * session would receive them. Lasting changes are checked in the state, mainly in the CurMatch
 * rows, and one-time results such as notices and button changes in the returned effects. A frame
 * is matched to a row by tournament id and start time, so its meaning depends on what earlier
 * frames put there. The fixture stops just before the list becomes usable; the player's own
 * sign-ups complete it.
 */
#include "match/match_decoder.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/text/gbk_codec.h"
#include "protocol/match_messages.h"

namespace match {
namespace {

using namespace protocol;
using platform::text::EncodeGbk;

constexpr std::uint32_t kTen = 10 * 3600;     // 10:00:00 of day 0
constexpr std::uint32_t kEleven = 11 * 3600;  // 11:00:00

// Tournaments announced and read, the list of two current tournaments (ids 5 and 6) received.
struct Decoder {
  MatchState state;
  PanelView view;
  // The tick handed over with each command; a test raises it to recognise the stamp a command
  // leaves.
  std::uint32_t now = 1000;

  Decoder() {
    state.MatchDownUrl = "http://h/m.xml";
    state.Md5_Server = "abc";
    state.MatchEnabled = true;
    state.matchConfigLoaded = true;
    // The prize of tournament 5 keeps its count, 2, in the third column, so scaling by a factor
    // can be seen in the row's own prize text.
    state.AllMatch = {MatchDef{.MId = 5, .MName = "甲", .PrizeTable = {{"第1名", "翡翠奖励×2", "2"}}},
                      MatchDef{.MId = 6, .MName = "乙", .mtype = 1}};
    Run(MakeMatchCurrentListFrame({.entries = {{.matchId = 5, .startTime = kTen, .duration = 600, .jadeFactor = 3},
                                               {.matchId = 6, .startTime = kEleven, .duration = 60}}}));
  }
  // The player's nickname is passed in GBK, the encoding of the names in the frames, so that
  // ranking lines can be compared with it.
  DecodeEffects Run(const CommandFrame& frame) { return DecodeMatchCommand(state, frame, now, EncodeGbk("我"), view); }
  // Counts rows from 1, in the order of the received list: row 1 is tournament 5 and row 2 is
  // tournament 6.
  CurMatchRec& Rec(int index) { return state.CurMatch[static_cast<std::size_t>(index - 1)]; }
  // An empty list of own sign-ups is enough to make the list ready. A failed ASSERT leaves this
  // method alone, so the calling test would still go on.
  void MakeReady() {
    Run(MakeMatchOwnSignUpsFrame({}));
    ASSERT_TRUE(state.matchConfigReady);
  }
};

TEST(MatchDecoder, TheListBecomesReadyWhenTheOwnSignUpsFollowTheConfiguration) {
  Decoder d;
  ASSERT_EQ(d.state.CurMatch.size(), 2u);
  EXPECT_EQ(d.Rec(1).StratTime, "10:00:00");
  EXPECT_EQ(d.Rec(1).NextTimeText, "10分");
  EXPECT_TRUE(d.state.CurMatchShow.empty()) << "the rows wait for the own sign-ups";
  // The sign-up entry says 2 for a tournament in progress, while the row keeps 1 for it; the two
  // numberings must not be mixed.
  const DecodeEffects fx = d.Run(MakeMatchOwnSignUpsFrame({.entries = {{.matchId = 6, .startTime = kEleven, .state = 2}}}));
  EXPECT_TRUE(d.state.matchConfigReady);
  EXPECT_TRUE(fx.showMatchButton);
  EXPECT_TRUE(fx.showRankingButton) << "a running sign-up shows the ranking button";
  EXPECT_EQ(d.state.rankedMatchId, 6);
  EXPECT_EQ(d.Rec(2).SignUp, 1);
  EXPECT_EQ(d.Rec(2).CState, 1);
  EXPECT_EQ(d.Rec(1).AllIndex, 1);
  EXPECT_EQ(d.state.CurMatchName, "乙");
  // The definition's count of 2 times the factor of 3 from the list gives 6.
  EXPECT_EQ(d.Rec(1).Prize[0].prize, "6个翡翠") << "the prize is scaled by the list's jade factor";
  EXPECT_EQ(d.state.CurMatchShow.size(), 2u);
}

TEST(MatchDecoder, GatesDropCommandsWhileTournamentsAreOff) {
  Decoder d;
  // The configuration stays loaded, so this flag alone is what makes the sign-up answer ask for a
  // switch-off.
  d.state.MatchEnabled = false;
  const DecodeEffects signUp = d.Run(MakeMatchSignUpAnswerFrame({.matchId = 5, .startTime = kTen, .result = 1}));
  EXPECT_TRUE(signUp.switchOff);
  EXPECT_TRUE(signUp.notices.empty());
  d.Run(MakeServerTimeFrame(123));
  EXPECT_EQ(d.state.ServerTime, 0) << "nothing announced: the clock is not set";
  // A running download counts as announced: the server time is now accepted although tournaments
  // are still disabled.
  d.state.matchDownloading = true;
  d.Run(MakeServerTimeFrame(123));
  EXPECT_EQ(d.state.ServerTime, 123);
  // The sign-up is still recorded in its row, so it is not lost while the file is on its way.
  d.Run(MakeMatchOwnSignUpsFrame({.entries = {{.matchId = 5, .startTime = kTen}}}));
  EXPECT_FALSE(d.state.matchConfigReady) << "the list is not made usable while the file downloads";
  EXPECT_EQ(d.Rec(1).SignUp, 1);
  // With the download over and tournaments disabled, the gate closes again and the next start must
  // not reach the row.
  d.state.matchDownloading = false;
  const DecodeEffects next = d.Run(MakeMatchNextStartFrame({.matchId = 5, .startTime = kEleven, .duration = 5}));
  EXPECT_TRUE(next.switchOff);
  EXPECT_EQ(d.Rec(1).NStratTime, "");
}

TEST(MatchDecoder, SignUpAnswers) {
  Decoder d;
  d.MakeReady();
  const DecodeEffects unknown = d.Run(MakeMatchSignUpAnswerFrame({.matchId = 9, .startTime = kTen, .result = 1}));
  EXPECT_TRUE(unknown.notices.empty()) << "an unknown id shows no notice";
  // A refusal shows the server's text behind the start time and leaves the row not signed up.
  const DecodeEffects refused = d.Run(MakeMatchSignUpAnswerFrame(
      {.matchId = 5, .startTime = kTen, .result = 0, .noticeGbk = EncodeGbk("人满")}));
  EXPECT_EQ(refused.notices, std::vector<std::string>{"报名(10:00:00)：人满"});
  EXPECT_EQ(d.Rec(1).SignUp, 0);
  d.now = 5000;
  // The factor in the answer replaces the one from the list: 2 times 30 gives 60, not 2 times 3
  // times 30.
  d.Run(MakeMatchSignUpAnswerFrame({.matchId = 5, .startTime = kTen, .result = 1, .signUpCount = 12, .prizeFactor = 30}));
  EXPECT_EQ(d.Rec(1).SignUp, 1);
  EXPECT_EQ(d.Rec(1).SignNum, 12);
  EXPECT_EQ(d.Rec(1).SignTick, 5000u);
  EXPECT_EQ(d.Rec(1).Prize[0].prize, "60个翡翠");
  // This is 10:00 on day 1, 23 hours after the row's 11:00 on day 0. Starts have to be compared as
  // full times, since the time of day alone would make it look earlier.
  d.Run(MakeMatchSignUpAnswerFrame({.matchId = 6, .startTime = kEleven + 86400 - 3600, .result = 1}));
  EXPECT_EQ(d.Rec(2).StratTime, "10:00:00") << "a later start on the next day replaces the current one";
  d.Run(MakeMatchSignUpAnswerFrame({.matchId = 6, .startTime = 3600, .result = 1}));
  EXPECT_EQ(d.Rec(2).StratTime, "10:00:00") << "an earlier start changes nothing";
}

TEST(MatchDecoder, OwnSignUpOfAnEarlierStartPushesTheCurrentOneBack) {
  Decoder d;
  // An own sign-up proves that the 10:00 start exists, so it becomes current and 11:00 moves to
  // the next-start fields with its duration of 60. A sign-up answer for an earlier start, by
  // contrast, changes nothing.
  d.Run(MakeMatchOwnSignUpsFrame({.entries = {{.matchId = 6, .startTime = kTen}}}));
  EXPECT_EQ(d.Rec(2).StratTime, "10:00:00");
  EXPECT_EQ(d.Rec(2).NStratTime, "11:00:00");
  EXPECT_EQ(d.Rec(2).NNextTime, 60);
}

TEST(MatchDecoder, AStartAndItsEnd) {
  Decoder d;
  d.view.rankingPanelShown = true;
  d.Run(MakeMatchOwnSignUpsFrame({.entries = {{.matchId = 5, .startTime = kTen}}}));
  d.Rec(1).Place = 2;
  // A refresh request is left open on purpose: the start makes the old ranking obsolete and has to
  // clear the request.
  d.state.sortRequestTick = 77;
  const DecodeEffects start = d.Run(MakeMatchStartOrEndFrame({.matchId = 5, .startTime = kTen, .state = 1}));
  // Sent after the start, so the row is running and 11:00 can only be kept as the next start.
  d.Run(MakeMatchNextStartFrame({.matchId = 5, .startTime = kEleven, .duration = 300}));
  EXPECT_EQ(start.notices.front(), "10:00:00比赛开始了！");
  EXPECT_TRUE(start.rankingRestarted);
  EXPECT_EQ(d.state.sortRequestTick, 0u);
  EXPECT_EQ(d.Rec(1).CState, 1);
  EXPECT_EQ(d.Rec(1).NStratTime, "11:00:00") << "a next start waits while one runs";
  d.Run(MakeMatchSignUpCountFrame({.matchId = 5, .startTime = kTen, .count = 40}));
  // The end first has to save the finished start and its count of 40 and then promote 11:00; in
  // the reverse order the finished values would be overwritten. The new start begins without a
  // sign-up.
  const DecodeEffects end = d.Run(MakeMatchStartOrEndFrame({.matchId = 5, .startTime = kTen, .state = 2}));
  EXPECT_EQ(end.notices.front(), "10:00:00比赛结束了！");
  EXPECT_TRUE(end.hideRefreshButton);
  EXPECT_EQ(d.Rec(1).MyStratTime, "10:00:00");
  EXPECT_EQ(d.Rec(1).LSignNum, 40);
  EXPECT_EQ(d.Rec(1).StratTime, "11:00:00") << "the next start is promoted";
  EXPECT_EQ(d.Rec(1).NextTime, 300);
  EXPECT_EQ(d.Rec(1).SignUp, 0);

  // The champion belongs to the 10:00 start, which is no longer current by now, so the frame has
  // to be matched with the saved previous start.
  const DecodeEffects champion = d.Run(MakeMatchChampionFrame(
      {.matchId = 5, .startTime = kTen, .nickGbk = EncodeGbk("王"), .prizeGbk = EncodeGbk("100金币")}));
  EXPECT_EQ(champion.notices.front(), "冠军(10:00:00)：王");
  ASSERT_EQ(champion.tickerLines.size(), 2u) << "the player took part: the next start is advertised";
  // Tournament 5 takes two rows, its next start and its finished one, and tournament 6 takes one.
  EXPECT_EQ(d.state.CurMatchShow.size(), 3u) << "a current row and a previous-result row, then the other match";
  EXPECT_TRUE(d.state.CurMatchShow[1].CLastFlg);
}

TEST(MatchDecoder, AStartTheyAreNotSignedUpForLeavesNothingToEnd) {
  Decoder d;
  // Without a sign-up a start does not make the row run; the start is removed from it. The end
  // frame that follows then finds no matching start, so no line about the end is made up.
  d.Run(MakeMatchStartOrEndFrame({.matchId = 5, .startTime = kTen, .state = 1}));
  EXPECT_EQ(d.Rec(1).StratTime, "");
  const DecodeEffects end = d.Run(
      MakeMatchStartOrEndFrame({.matchId = 5, .startTime = kTen, .state = 2, .noticeGbk = EncodeGbk("完")}));
  EXPECT_EQ(end.notices, std::vector<std::string>{"完"}) << "only the notice text";
}

TEST(MatchDecoder, RankingFramesGrowOrCutTheList) {
  // Lines of one frame share a name and a score, so a test can change the single line it cares
  // about.
  const auto lines = [](int count, int score) {
    std::vector<RankingLine> result(static_cast<std::size_t>(count), RankingLine{"x", static_cast<std::uint32_t>(score)});
    return result;
  };
  Decoder d;
  d.Run(MakeMatchRankingFrame({.matchId = 5, .startTime = kTen, .firstPlace = 1, .lines = lines(6, 9)}));
  // Places 7 to 12 follow directly on the six already held, so the list grows to 12.
  d.Run(MakeMatchRankingFrame({.matchId = 5, .startTime = kTen, .firstPlace = 7, .lines = lines(6, 8)}));
  EXPECT_EQ(d.Rec(1).SortCount(), 12u);
  // A frame that begins at place 1 again replaces the list from there on, and the old places 7 to
  // 12 go.
  d.Run(MakeMatchRankingFrame({.matchId = 5, .startTime = kTen, .firstPlace = 1, .lines = lines(6, 7)}));
  EXPECT_EQ(d.Rec(1).SortCount(), 6u) << "a lower first place shortens the list";
  std::vector<RankingLine> mine = lines(2, 5);
  mine[1].nickGbk = EncodeGbk("我");
  d.view.rankingPanelShown = true;
  // Places 1 and 2 stay and the two new lines become 3 and 4. The player's name is in the second
  // line, which gives place 4 and that line's score.
  const DecodeEffects fx = d.Run(MakeMatchRankingFrame({.matchId = 5, .startTime = kTen, .firstPlace = 3, .lines = mine}));
  EXPECT_EQ(d.Rec(1).Place, 4);
  EXPECT_EQ(d.Rec(1).CScore, 5);
  EXPECT_EQ(fx.rankingFirstPlace, 3);
  // Tournament 5 starts at 10:00, so a ranking for 11:00 is dropped and the four lines remain.
  d.Run(MakeMatchRankingFrame({.matchId = 5, .startTime = kEleven, .firstPlace = 1, .lines = lines(6, 1)}));
  EXPECT_EQ(d.Rec(1).SortCount(), 4u) << "another start's ranking is not taken";
}

TEST(MatchDecoder, AFinalResultNamesThePrizeOfThePlace) {
  Decoder d;
  d.MakeReady();
  d.state.sortRequestTick = 9;
  // The place selects the prize row, and the count in it is already scaled: 2 times the factor 3
  // gives 6.
  const DecodeEffects fx = d.Run(MakeMatchOwnPlaceFrame(CommandCode::MatchFinalResult,
                                                         {.matchId = 5, .startTime = kTen, .place = 1, .score = 50}));
  EXPECT_EQ(fx.notices, (std::vector<std::string>{"恭喜您在10:00:00开始的比赛中取得第1名!", "获得6个翡翠!"}));
  EXPECT_EQ(d.state.sortRequestTick, 0u);
  // 40000 is above 32767, the largest signed 16-bit value. The place of 1 from the final result
  // shows that the frame was dropped whole, not cut to fit.
  CommandFrame huge = MakeMatchOwnPlaceFrame(CommandCode::MatchOwnPlace, {.matchId = 5, .startTime = kTen, .place = 40000});
  EXPECT_TRUE(d.Run(huge).notices.empty());
  EXPECT_EQ(d.Rec(1).Place, 1) << "a place beyond 16 bits drops the frame";
}

TEST(MatchDecoder, IgnoredAndMalformedCommandsChangeNothing) {
  Decoder d;
  d.MakeReady();
  // Two reserved codes, then three otherwise valid frames with the top bit set in one byte. Their
  // ids and starts fit the fixture's rows, or would replace the list, so taking one in would leave
  // a visible trace.
  const std::vector<std::function<CommandFrame()>> frames = {
      [] { CommandFrame f; f.setCommandCode(CommandCode::MatchReserved76); f.setU32le(16, 5); return f; },
      [] { CommandFrame f; f.setCommandCode(CommandCode::MatchReserved99); return f; },
      [] { CommandFrame f = MakeMatchStartOrEndFrame({.matchId = 5, .startTime = kTen, .state = 2}); f.setU8(19, 0x80); return f; },
      [] { CommandFrame f = MakeMatchCurrentListFrame({.entries = {{.matchId = 5}}}); f.setU8(17 + 11, 0x80); return f; },
      [] { CommandFrame f = MakeMatchSignUpCountFrame({.matchId = 5, .startTime = kTen}); f.setU8(25, 0x80); return f; },
  };
  // A copy, not a reference, so that it keeps the rows as they were before the frames ran.
  const std::vector<CurMatchRec> before = d.state.CurMatch;
  for (const auto& make : frames) {
    const DecodeEffects fx = d.Run(make());
    EXPECT_TRUE(fx.notices.empty());
    EXPECT_FALSE(fx.switchOff);
    EXPECT_FALSE(fx.listChanged);
  }
  // An accepted list frame with its single entry would have cut the two rows to one. The size is
  // asserted first because the next check reads row 1.
  ASSERT_EQ(d.state.CurMatch.size(), before.size());
  EXPECT_EQ(d.Rec(1).StratTime, before[0].StratTime);
}

}  // namespace
}  // namespace match
