/*
 * Answers the two questions before play, by a click or when the time runs out: whether to show the
 * hand, and which card to call. An answer sends one command frame and then closes its question,
 * dropping the switch that keeps its countdown stepping. Both questions use the same clock
 * controls.
 */
#include "table/player/hand_answers.h"

#include "client/client.h"
#include "protocol/hand_messages.h"
#include "resources/picture_loader.h"
#include "table/player/called_card.h"
#include "table/player/card_selection.h"
#include "table/player/countdown_clock.h"
#include "table/display/partner_card.h"
#include "table/display/refused_play_notice.h"
#include "table/player/play_controls.h"
#include "table/table.h"

namespace table {
namespace {

constexpr int kPassButtonHoverPicture = 186;

// The question is over: its buttons and the clock go.
void CloseShowHand(Client& c) {
  PlayControls& play = c.table().play();
  c.table().state.showHandAsked = false;
  HideClock(play);
  for (int i = 0; i < 2; ++i) play.tanpai_Image[i].Visible = false;
  for (int i = 0; i < 2; ++i) play.tanpai_Image[i].Enabled = false;
}

void AnswerShowHand(Client& c, bool shown) {
  protocol::CommandFrame frame = protocol::MakeShowHandAnswerFrame({c.table().state.Seats[0].SeatBit, shown});
  c.SendCommand(frame);
  CloseShowHand(c);
}

// The call is made: the button and the clock go, the countdown stops.
void CloseCall(Client& c) {
  PlayControls& play = c.table().play();
  c.table().state.callCardCountdownOn = false;
  play.btnJiaofen.Visible = false;
  play.btnJiaofen.Enabled = false;
  c.table().state.secondTicks = 0;
  HideClock(play);
}

}  // namespace

void tanpai_Image_Click(Client& c, int Index) {
  if (!c.table().state.showHandAsked || Index < 0 || Index > 1) return;
  AnswerShowHand(c, Index == 0);
}

void tanpai_Image_MouseMove(Client& c, int Index) {
  PlayControls& play = c.table().play();
  // TanpaiHover marks that the hover picture is in place, so moving the mouse within the button
  // does not load it again until the entry is cleared.
  if (Index < 0 || Index > 1 || c.table().state.TanpaiHover[Index]) return;
  c.table().state.TanpaiHover[Index] = 1;
  const int picture =
      Index == 0 ? resources::PictureId(c.pictures.ShowHandButtonPics[2]) : kPassButtonHoverPicture;
  resources::LoadResPicture(c.pictures, picture, "GIF", play.tanpai_Image[Index]);
}

void btnJiaofen_Click(Client& c) {
  if (!c.LoggedIn()) return;
  OwnHandCards hand = OwnHandOf(c);
  // The cards must be read before LowerAll: the picture positions are the only record of the
  // selection, and after lowering none would count as raised. A refused call lowers them too, so
  // the player has to raise a card again.
  const CalledCard card = GetCalledCard(hand.Cards());
  hand.LowerAll();
  if (card.value == 0) {
    ShowRefusedPlayNotice(c, false);
    return;
  }
  HideRefusedPlayNotice(c);
  protocol::CalledCardAnswer answer;
  answer.seatBit = c.table().state.Seats[0].SeatBit;
  answer.fromButton = true;
  answer.copies = static_cast<std::uint8_t>(card.copies);
  answer.calledCard = static_cast<std::uint32_t>(card.value);
  protocol::CommandFrame frame = protocol::MakeCalledCardAnswerFrame(answer);
  c.SendCommand(frame);
  CloseCall(c);
}

void btnJiaofen_MouseMove(Client& c) {
  // This flag works the other way round from TanpaiHover: true means that the hover picture is
  // still to be loaded.
  if (!c.table().state.hoverCallButton) return;
  c.table().state.hoverCallButton = false;
  resources::LoadResPicture(c.pictures, resources::PictureId(c.pictures.CallButtonPics[1]), "GIF",
                            c.table().play().btnJiaofen);
}

void ShowHandTimedOut(Client& c) {
  AnswerShowHand(c, false);
  // CloseShowHand leaves secondTicks alone, unlike CloseCall, so the timeout clears it here.
  c.table().state.secondTicks = 0;
}

// Either question may already be closed; its switch and buttons are then just set to the same
// values again. The shared clock is hidden in any case, so a call during a play or ready countdown
// would hide that clock while the seconds run on.
void CloseHandQuestions(Client& c) {
  CloseShowHand(c);
  CloseCall(c);
}

void CallCardTimedOut(Client& c) {
  // The selection plays no part here: the command is built from the record of seat 0, and raised
  // cards stay raised.
  protocol::CommandFrame frame = BuildPartnerCardCommand(c.table().state.Seats[0]);
  c.SendCommand(frame);
  CloseCall(c);
}

}  // namespace table
