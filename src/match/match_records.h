#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/match_config.h"

// The current tournaments the server announced, the rows the list shows and the module's flags and
// ticks. Texts are UTF-8.
namespace match {

// One line of a ranking.
struct SortEntry {
  std::string SNick;
  std::int32_t SScore = 0;
  bool operator==(const SortEntry&) const = default;
};

// One current tournament, or in CurMatchShow one display row.
struct CurMatchRec {
  std::int32_t CId = 0;
  std::int16_t JadeFactor = 0;  // the jade multiplier used when a prize factor of 0 is given
  bool CLastFlg = false;        // a previous result is kept; in CurMatchShow, the previous-result row
  std::string MyStratTime;      // start of the last run the player saw to its end
  PrizeTable LPrize;
  std::int32_t LSignNum = 0;
  std::string LStratTime;  // start whose champion was announced
  std::string LChampPrize;
  std::string LChampName;
  std::string StratTime;                 // the current start as "hh:mm:ss"; empty: none known
  std::optional<std::uint32_t> startAt;  // the same start in server seconds
  std::int32_t NextTime = 0;             // duration in seconds
  std::string NextTimeText;
  std::uint8_t SignUp = 0;
  std::int32_t SignNum = 0;
  PrizeTable Prize;
  std::string NStratTime;  // a further start waiting behind the current one
  std::optional<std::uint32_t> nextStartAt;
  std::int32_t NNextTime = 0;
  std::string NNextTimeText;
  std::int32_t NSignNum = 0;
  std::int16_t AllIndex = 0;  // index into AllMatch, 1-based; 0 not yet resolved
  std::uint8_t CState = 0;    // 0 waiting, 1 running
  std::int32_t LeftTime = 0;  // the list's countdown in seconds
  double CScore = 0;
  std::int16_t Place = 0;
  std::vector<SortEntry> SortList;  // element k is place k; element 0 stays empty
  std::uint32_t SignTick = 0;
  std::int16_t mtype = 0;

  // The highest place received, 0 for none.
  std::size_t SortCount() const { return SortList.empty() ? 0 : SortList.size() - 1; }
};

// A seat of the match-table view.
struct MatchSeatRec {
  std::string username;
  std::int32_t match_score = 0;
  std::int32_t match_sort = 0;
};

// Lists are 1-based in the lookups, as the commands and controls name them, and stored from 0.
struct MatchState {
  std::vector<MatchDef> AllMatch;
  std::vector<RoomChip> RoomChips;
  std::vector<CurMatchRec> CurMatch;
  std::vector<CurMatchRec> CurMatchShow;

  // The configuration announce.
  std::string MatchDownUrl;
  std::string MatchFileName;
  std::string Md5_Server;
  bool MatchEnabled = false;
  bool matchConfigLoaded = false;
  bool matchConfigReady = false;
  bool matchDownloading = false;
  std::int16_t matchEventState = 0;  // state of the last start or end that matched a record
  std::int32_t rankedMatchId = 0;
  double roomReserve = 0;  // the gold the purchase panel keeps back, from the announce    // the tournament whose ranking the ranking panel shows

  // The clock: server seconds and millisecond stamps of the millisecond clock.
  std::int32_t ServerTime = 0;
  std::uint32_t timeRequestTick = 0;
  std::uint32_t serverTimeTick = 0;
  std::uint32_t clockStepTick = 0;
  std::uint32_t clockCarryMs = 0;  // the part of a second the last step did not count
  bool clockStepDue = false;       // a server time arrived: the next call steps at once
  std::uint32_t sortRequestTick = 0;
  std::uint32_t tickerTick = 0;
  std::int32_t signUpLead = 0;
  std::string CurMatchName;
  std::vector<std::string> tickerTexts{std::string()};
  int tickerIndex = 0;  // the ticker text shown next

  // Re-entry guards of the match and ranking buttons.
  std::uint32_t ShowMatchGuard = 0;
  std::uint32_t ShowSortGuard = 0;
  // Where the last left press on either panel fell, in the panel's pixels: a dragged panel follows it.
  float panelPressX = 0;
  float panelPressY = 0;

  std::int16_t G_MatchType = 0;  // the table type; 1 is the normal table
  std::int32_t G_MatchID = 0;    // never assigned by this client
  std::array<MatchSeatRec, 4> MatchSeat{};

  const MatchDef* Definition(int allIndex) const;
  CurMatchRec* Current(int index);
};

// Puts the tournament state into its start values; the guards, the table type and the closing flag stay.
void initMatchData(MatchState& state);

// The 1-based index of the first definition or record with the id; 0 for the id 0 or none.
int GetAllMatchIndex(const MatchState& state, std::int32_t id);
int GetCurMatchIndex(const MatchState& state, std::int32_t id);
// The type of the first definition with the id, 1 when there is none.
std::int16_t GetMatchTypeById(const MatchState& state, std::int32_t id);

// Rebuilds CurMatchShow: a row per record with a start, then a row for a kept previous result.
void splitMatchInfo(MatchState& state);

// Copies the prize table of a record's definition into its Prize and states the jade in whole pieces
// scaled by the factor (0: the record's own). False when the id, start text or definition do not fit.
bool SetCurMatchPrize(MatchState& state, std::int32_t id, std::int32_t factor, const std::string& startText);

// The prize text of the first rank of the table that covers the place; empty when none does.
std::string PrizeForPlace(const PrizeTable& table, int place);

}  // namespace match
