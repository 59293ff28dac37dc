#pragma once

#include "match/match_records.h"

namespace resources {
struct PictureState;
}

namespace match {

struct MatchControls;
struct MatchPanels;

// What the panel routines read and write: the tournament state and the panels' controls.
struct PanelContext {
  MatchState& state;
  MatchControls& m;
  MatchPanels& p;
  resources::PictureState& pictures;
};

// The tournament list's rows on one page, and the row of the list (from 1) a slot of a page shows
// (slot from 0, page from 1).
inline constexpr int kMatchListRowsPerPage = 5;
constexpr int MatchListRow(int page, int slot) { return (page - 1) * kMatchListRowsPerPage + 1 + slot; }

// The match button and the list title take the name of the last tournament linked.
void NameMatchButtons(const PanelContext& x);
// Fills one page of five rows of the list, linking the records to their definitions first when a
// new list came; the page is clamped to the rows and written back. False without rows, and at
// once, touching nothing, when a record has no definition.
bool InitCurMatchShow(const PanelContext& x, int& page);
// The detail side for a display row; a row outside the list, without a definition or of a
// finished run only clears it.
void ShowMatchDetail(const PanelContext& x, int row);
// The list and detail again on the page shown, keeping the detail on its match wherever the rebuilt
// list put its row.
void RefreshMatchList(const PanelContext& x);

}  // namespace match
