#include "match/match_records.h"

#include <gtest/gtest.h>

namespace match {
namespace {

CurMatchRec Record(std::int32_t id, std::string start = "10:00:00") {
  CurMatchRec rec;
  rec.CId = id;
  rec.StratTime = std::move(start);
  return rec;
}

TEST(MatchRecords, LookupsFindTheFirstEntryAndNeverTheIdZero) {
  MatchState state;
  EXPECT_EQ(GetAllMatchIndex(state, 5), 0) << "an empty list";
  EXPECT_EQ(GetCurMatchIndex(state, 5), 0);
  state.AllMatch = {MatchDef{.MId = 0}, MatchDef{.MId = 5, .mtype = 3}, MatchDef{.MId = 5}};
  state.CurMatch = {Record(0), Record(5), Record(5)};
  EXPECT_EQ(GetAllMatchIndex(state, 0), 0);
  EXPECT_EQ(GetCurMatchIndex(state, 0), 0);
  EXPECT_EQ(GetAllMatchIndex(state, 5), 2);
  EXPECT_EQ(GetCurMatchIndex(state, 5), 2);
  EXPECT_EQ(GetCurMatchIndex(state, 6), 0);
  EXPECT_EQ(GetMatchTypeById(state, 5), 3);
  EXPECT_EQ(GetMatchTypeById(state, 6), 1);
  EXPECT_EQ(GetMatchTypeById(MatchState{}, 0), 1) << "no definitions: the normal table";
}

TEST(MatchRecords, StartValuesKeepTheGuardsAndTheTableType) {
  MatchState state;
  state.CurMatch = {Record(1)};
  state.MatchEnabled = true;
  state.ServerTime = 5;
  state.tickerTexts = {"a", "b"};
  state.ShowSortGuard = 7;
  state.G_MatchType = 1;
  initMatchData(state);
  EXPECT_TRUE(state.CurMatch.empty());
  EXPECT_FALSE(state.MatchEnabled);
  EXPECT_EQ(state.ServerTime, 0);
  EXPECT_EQ(state.tickerTexts, std::vector<std::string>{""});
  EXPECT_EQ(state.ShowSortGuard, 7u);
  EXPECT_EQ(state.G_MatchType, 1);
}

TEST(MatchRecords, SplitGivesACurrentRowAndThenAPreviousResultRow) {
  MatchState state;
  CurMatchRec both = Record(1);
  both.CLastFlg = true;
  both.LStratTime = "08:00:00";
  both.SignUp = 1;
  both.SignNum = 9;
  both.CState = 1;
  CurMatchRec resultOnly = Record(2, "");
  resultOnly.CLastFlg = true;
  resultOnly.LStratTime = "07:00:00";
  CurMatchRec unmarked = Record(3, "");
  unmarked.LStratTime = "06:00:00";  // a champion text without the mark shows nothing
  state.CurMatch = {both, resultOnly, unmarked};
  splitMatchInfo(state);
  ASSERT_EQ(state.CurMatchShow.size(), 3u);
  EXPECT_EQ(state.CurMatchShow[0].CId, 1);
  EXPECT_FALSE(state.CurMatchShow[0].CLastFlg);
  EXPECT_EQ(state.CurMatchShow[0].SignNum, 9);
  EXPECT_EQ(state.CurMatchShow[1].CId, 1);
  EXPECT_TRUE(state.CurMatchShow[1].CLastFlg);
  EXPECT_EQ(state.CurMatchShow[1].StratTime, "08:00:00");
  EXPECT_EQ(state.CurMatchShow[1].SignUp, 0);
  EXPECT_EQ(state.CurMatchShow[1].SignNum, 0);
  EXPECT_EQ(state.CurMatchShow[1].CState, 0);
  EXPECT_EQ(state.CurMatchShow[2].CId, 2);
}

TEST(MatchRecords, PrizeCopiesStateJadeInWholePieces) {
  MatchState state;
  state.AllMatch = {MatchDef{.MId = 4, .PrizeTable = {{"第1名", "100金币+翡翠奖励×2", "2"}, {"第2名", "x", ""}}}};
  CurMatchRec rec = Record(4);
  rec.AllIndex = 1;
  rec.JadeFactor = 7;
  state.CurMatch = {rec};
  struct Case {
    std::int32_t factor;
    const char* start;
    bool prepared;
    const char* prize;
  };
  const Case kCases[] = {
      {30, "", true, "100金币+60个翡翠"},
      {0, "", true, "100金币+14个翡翠"},
      {3, "10:00:00", true, "100金币+6个翡翠"},
      {3, "11:00:00", false, "100金币+6个翡翠"},  // another start: nothing changes
  };
  for (const Case& k : kCases) {
    EXPECT_EQ(SetCurMatchPrize(state, 4, k.factor, k.start), k.prepared) << k.factor;
    EXPECT_EQ(state.CurMatch[0].Prize[0].prize, k.prize) << k.factor;
    EXPECT_EQ(state.CurMatch[0].Prize[1].prize, "x");
  }
  EXPECT_FALSE(SetCurMatchPrize(state, 0, 1, ""));
  EXPECT_FALSE(SetCurMatchPrize(state, 5, 1, ""));
  state.CurMatch[0].AllIndex = 2;
  EXPECT_FALSE(SetCurMatchPrize(state, 4, 1, "")) << "a definition index out of range";
  state.CurMatch[0].AllIndex = 1;
  state.CurMatch[0].JadeFactor = 0;
  ASSERT_TRUE(SetCurMatchPrize(state, 4, 0, ""));
  EXPECT_EQ(state.CurMatch[0].Prize[0].prize, "100金币+0个翡翠");
}

TEST(MatchRecords, PrizeForAPlaceFindsTheFirstCoveringRank) {
  const PrizeTable table = {{"第1名", "a", ""}, {"名", "short", ""}, {"第2-5名", "b", ""},
                            {"第3名", "c", ""}, {"第6-7-8名", "d", ""}, {"第x名", "e", ""}};
  const std::pair<int, const char*> kCases[] = {{1, "a"}, {2, "b"}, {3, "b"}, {5, "b"}, {7, ""}, {0, "e"}, {9, ""}};
  for (const auto& [place, prize] : kCases) EXPECT_EQ(PrizeForPlace(table, place), prize) << place;
}

}  // namespace
}  // namespace match
