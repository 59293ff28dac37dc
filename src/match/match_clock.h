#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/match_records.h"

// The tournament clock: one step a second at most, while a configuration is ready, the server's time
// is known and the player is logged in.
namespace match {

struct ClockView {
  bool loggedIn = false;
  bool matchButtonEnabled = false;   // the ticker rotates only then
  bool listPanelShowsRows = false;   // the list panel is open on a page with rows
};

// The match-table view's time line and its two information labels.
struct TableViewLabels {
  bool timeLineShown = false;  // lbl_matchtime shown as it is, or emptied and hidden
  std::string info0;           // lbl_matchinfo(0)
  std::string info1;           // lbl_matchinfo(1)
  bool operator==(const TableViewLabels&) const = default;
};

struct ClockEffects {
  bool stepped = false;
  std::string serverTimeText;              // LblServerTime
  bool refreshReady = false;               // the ranking refresh may be enabled again
  std::vector<std::int32_t> signUps;       // automatic sign-ups to send
  bool askServerTime = false;              // send the server-time request
  std::optional<std::string> tickerCaption;  // the match button's next caption
  std::optional<TableViewLabels> tableView;  // as the last row signed up for sets it
};

ClockEffects ClockStep(MatchState& state, std::uint32_t now, const ClockView& view);

// The seconds from a record's start to now, by the server clock; nothing without a start.
std::optional<std::int64_t> SecondsSinceStart(const MatchState& state, const CurMatchRec& rec);
// The list countdown of a row from the seconds since its start.
std::int32_t RowLeftTime(const CurMatchRec& rec, std::int64_t elapsed);

}  // namespace match
