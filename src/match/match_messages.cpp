/*
 * Carries tournament commands and clock ticks into the match state and on to the controls. The
 * decoder and the clock step get the state, the current ticks and a snapshot of what the panels
 * show, and return a value describing the effects. The functions here then turn that value into
 * label changes and requests to the server.
 */
#include "match/match_messages.h"

#include "client/client.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "match/match_decoder.h"
#include "match/match_clock.h"
#include "match/match_effects.h"
#include "match/match_list.h"
#include "match/match_senders.h"
#include "match/clock_labels.h"
#include "table/table.h"
#include "platform/text/leading_number.h"
#include "protocol/match_messages.h"

namespace match {

void MatchMsgDecode(Client& c, const protocol::CommandFrame& frame) {
  const DecodeEffects effects = DecodeMatchCommand(c.match().state, frame, c.platform().clock.Ticks(),
                                                   c.table().state.Detail[0].username, ReadPanelView(c));
  ApplyDecodeEffects(c, effects);
}

void MsgDecode_47(Client& c, const protocol::CommandFrame& frame) {
  const auto scores = protocol::ReadMatchSeatScores(frame);
  // A frame that cannot be read leaves the seats, the label and the table as they were.
  if (!scores) return;
  MatchState& state = c.match().state;
  for (std::size_t k = 0; k < scores->seats.size(); ++k) {
    const protocol::MatchSeatScore& seat = scores->seats[k];
    state.MatchSeat[k] = {seat.usernameGbk, static_cast<std::int32_t>(seat.score),
                          static_cast<std::int32_t>(seat.place)};
  }
  c.match().controls().lbl_matchinfo[2].Caption = QString::number(scores->matchValue);
  c.table().state.seatEventCount = 0;
  for (int position = 0; position <= 3; ++position) c.table().state.Seats[position].SeatBit = 0;
}

void refreshLeftTime(Client& c) {
  MatchControls& controls = c.match().controls();
  MatchState& state = c.match().state;
  const int page = static_cast<int>(platform::text::LeadingNumber(controls.Pic_matchDetail.Tag));
  // The list shows rows when the first row of its page exists: page 2 starts at row 6, so
  // CurMatchShow needs at least six rows. The page test comes first because page 0 would give row
  // -4, which the unsigned cast turns into a huge number.
  const ClockView view{
      .loggedIn = c.LoggedIn(),
      .matchButtonEnabled = controls.ImgShowMatch.Enabled,
      .listPanelShowsRows = controls.Pic_matchDetail.Visible && page >= 1 &&
                            static_cast<std::size_t>(MatchListRow(page, 0)) <= state.CurMatchShow.size()};
  const ClockEffects effects = ClockStep(state, c.platform().clock.Ticks(), view);
  // Readiness matters only while the refresh button is on view and still disabled.
  if (effects.refreshReady && controls.Pic_sortDetail.Visible && controls.ImgRefresh.Visible &&
      !controls.ImgRefresh.Enabled) {
    ShowRefreshReady(c);
  }
  for (const std::int32_t id : effects.signUps) SendMatchSignUp(c, id);
  if (effects.askServerTime) SendServerTimeRequest(c);
  if (effects.tickerCaption) controls.ImgShowMatch.iCaption = QString::fromStdString(*effects.tickerCaption);
  if (effects.tableView) ShowTableView(controls, *effects.tableView);
  if (effects.stepped) ShowClockStep(c, effects);
}

}  // namespace match
