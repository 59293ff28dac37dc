#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/match_records.h"
#include "protocol/command_frame.h"

// The tournament commands as changes of the records and flags, and what the table window is to show
// for them. The caller applies the effects to its controls.
namespace match {

// What the window shows of the panels, as the decoder reads it.
struct PanelView {
  bool listPanelShown = false;    // Pic_matchDetail
  bool rankingPanelShown = false;  // Pic_sortDetail
  bool rankingButtonShown = false;  // ImgShowSort
};

// How the table window's tournament controls change.
struct DecodeEffects {
  std::vector<std::string> notices;      // system lines of the chat, UTF-8
  std::vector<std::string> tickerLines;  // lines of the tournament ticker
  bool switchOff = false;                // the match, ranking and list-opener buttons hidden and disabled
  bool showMatchButton = false;          // the list is ready: match button and list opener shown
  bool showRankingButton = false;
  bool hideRankingButton = false;
  bool hideRankingPanel = false;
  // A start began while the ranking was shown: its start text for the ranking's clock; the refresh
  // made ready, the drawn ranking wiped and the panel closed.
  std::optional<std::string> rankingRestarted;
  bool hideRefreshButton = false;
  bool hideRankingCountdown = false;  // LblSortInfo(3)
  int ownResultOf = 0;                // the record (1-based) whose own place and score to show
  int rankingFirstPlace = 0;          // a ranking page arrived from this place for the shown match
  bool listChanged = false;           // the open list panel is to be refilled
  bool listLinked = false;            // a new list was linked: the match button and list title take its name
  bool finalResult = false;           // the previous-result prize label falls back to "无"
};

// Decodes one command of 72 to 99 that the client reads; others change nothing. `now` is the
// millisecond clock, `ownNickGbk` the player's nickname.
DecodeEffects DecodeMatchCommand(MatchState& state, const protocol::CommandFrame& frame, std::uint32_t now,
                                 const std::string& ownNickGbk, const PanelView& view);

// Whether the records are a new list, not yet linked to their definitions.
bool NeedsLinking(const MatchState& state);
// Links every record to its definition (the first time after a new list) and rebuilds the rows; false
// when a record has no definition or no row is left to show.
bool LinkCurMatch(MatchState& state);

// S1: tournaments off; the records stay.
void SwitchMatchOff(MatchState& state, DecodeEffects& effects);

}  // namespace match
