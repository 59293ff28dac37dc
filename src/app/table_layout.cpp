/*
 * Runs the owners' placement steps over the table surface in two passes, LayoutTable and then
 * LayoutTableCards, both called by Form_Load before the window shows. Each pass wraps the scale in
 * one LayoutScale for its steps. No step's result is used here, so later steps depend on earlier
 * ones only through the controls and state those leave behind.
 */
#include "app/table_layout.h"

#include "chat/chat_layout.h"
#include "chat/system_ticker.h"
#include "mainwindow/surface_layout.h"
#include "match/seat_score_labels.h"
#include "props/store_layout.h"
#include "rewards/reward_layout.h"
#include "table/display/play_area_layout.h"
#include "table/display/seat_layout.h"
#include "table/display/turn_clock.h"
#include "ui/layout_scale.h"
#include "video/local_camera.h"
#include "video/seat_video_layout.h"
#include "video/strip_buttons.h"

namespace app {

// The owners place their own controls; the order of the steps is the stacking of the surface.
void LayoutTable(const TableControls& f, float scale, resources::PictureState& pictures, table::TableState& table,
                 props::PropState& props) {
  const ui::LayoutScale s{scale};
  table::PlaceSeatHeads(f.seats, f.bars, s);
  table::PlaceLotteryPictures(f.animations, s, table);
  table::PlaceVipBadges(f.seats, table);
  rewards::PlaceVipPanelAndJadeButtons(f.rewards, s, pictures);
  table::PlaceTableButtons(f.play, s, pictures, table);
  // The table's and the tournaments' seat labels are created seat by seat, so they interleave.
  for (int seat = 1; seat <= 4; ++seat) {
    // Splitting this into two loops would change the stacking: seat 1's score labels must be
    // created before seat 2's table labels.
    table::CreateSeatLabels(f.seats, seat, s);
    match::CreateSeatScoreLabels(f.match, seat, s);
  }
  match::ClearMatchInfo(f.match);
  table::PlaceSeatLabels(f.seats, s);
  table::PlaceTableTitle(f.play, s);
  chat::PlaceChatIcons(f.chat, s, pictures);
  mainwindow::PlaceChatIconBar(f.bars, s);
  table::PlaceReadyMarksAndHints(f.seats, f.bars, s);
  table::ResetMultiplierAndRoundMarks(f.play, table);
  video::LoadStripPictures(f.video, pictures);
  video::LayoutSeatVideo(f.video, f.bars, f.seats, s);
  props::LayoutPropsStore(f.props, props, s);
  // Comes last so that the chat icons, placed several steps earlier, end up above the video and
  // store controls laid out since.
  chat::BringChatIconsToFront(f.chat);
}

void LayoutTableCards(const TableControls& f, float scale, resources::PictureState& pictures, table::TableState& table,
                      video::VideoState& video) {
  const ui::LayoutScale s{scale};
  // The clock stands at a fixed spot until a countdown moves it to its seat.
  table::PlaceClock(f.play, 488, 400, s.factor, s.factor);
  // The surface width is kept in twips, while the button placement takes pixels.
  const float surfaceWidth = static_cast<float>(f.Pic1.Width.value() / forms::kTwipsPerPixel);
  table::PlacePlayButtons(f.play, f.bars, surfaceWidth, s, pictures, table);
  table::PlaceShowHandButtons(f.play, s, pictures, table);
  table::CreateCardImages(f.cards, s);
  table::PlaceSeatEffects(f.seats, s);
  table::PlaceCallButton(f.play, s);
  table::PlaceSpeechBubbles(f.seats, s);
  chat::PlaceTickerAndChatLine(f.chat, s);
  mainwindow::PlaceAdverts(f.ads, s);
  table::PlaceMultiplier(f.play, f.bars);
  table::SizeCalledCard(f.play, s);
  video::OpenLocalCamera(f.video, f.seats, f.rewards, s.factor, video);
  // Tested only after OpenLocalCamera, which receives this state by reference. The notice needs
  // the ticker placed above, and the unload step reads the same flag before it stops the capture
  // and closes the device.
  if (!video.videoDevice) chat::AddTickerLine(f.chat, QString::fromUtf16(video::kNoCameraNotice));
  table::PlaceWealthDisplayAndHints(f.play, s, table);
}

}  // namespace app
