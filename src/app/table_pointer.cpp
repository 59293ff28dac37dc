/*
 * Returns the table's buttons to their normal look when the pointer reaches the bare surface, and
 * opens the card and the preview when it is over a seat's video. Hover is remembered in a button's
 * Tag or in a flag of the table state; the helpers test that mark, reset it and load the picture
 * once, so a run of moves costs little. Code that loads a hover picture must also set the mark, or
 * the button keeps that picture.
 */
#include "app/table_pointer.h"

#include "app/hover_resets.h"
#include "client/client.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "props/props.h"
#include "props/seat_video_preview.h"
#include "resources/picture_loader.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "table/display/player_card.h"
#include "table/player/play_controls.h"
#include "table/table.h"
#include "video/video.h"
#include "video/video_controls.h"

namespace app {
namespace {

constexpr int kMatchListPicture = 950;
constexpr int kMatchListWithButtonPicture = 952;
constexpr int kJadeExchangePicture = 948;
constexpr int kCloseListPicture = 918;
constexpr int kListPageUpPicture = 934;
constexpr int kListPageDownPicture = 937;
constexpr int kRankingPageUpPicture = 928;
constexpr int kRankingPageDownPicture = 931;
constexpr int kRefreshPicture = 945;
constexpr int kPrizeRankingPicture = 964;
constexpr int kSecondShowHandPicture = 184;

using LoadPicture = int16_t (*)(resources::PictureState&, int, std::string_view, forms::PictureTarget&);

// A button whose Tag is not "0" goes back to Tag "0" and its normal picture.
void TagReset(Client& c, forms::Image& button, int picture, LoadPicture load = resources::LoadResPicture) {
  if (button.Tag.value() == u"0") return;
  button.Tag = QStringLiteral("0");
  load(c.pictures, picture, "GIF", button);
}

// The page buttons of a tournament panel, only while the panel shows; a hidden or disabled button
// is left as it is.
void ResetPageButtons(Client& c, int panel, int upPicture, int downPicture) {
  // The panel number picks the same element of both button arrays: 0 goes with the match list, 1
  // with the ranking.
  match::MatchControls& m = c.match().controls();
  for (auto [button, picture] :
       {std::pair{&m.ImgUppage[panel], upPicture}, {&m.ImgDownpage[panel], downPicture}}) {
    if (button->Enabled && button->Visible) TagReset(c, *button, picture);
  }
}

void ResetShowHandButtons(Client& c) {
  table::PlayControls& play = c.table().play();
  // The first picture follows the current picture state, the second is fixed; flags, pictures and
  // images share one index.
  const int pictures[] = {resources::PictureId(c.pictures.ShowHandButtonPics[0]), kSecondShowHandPicture};
  for (int i = 0; i <= 1; ++i) {
    if (c.table().state.TanpaiHover[i] == 0) continue;
    c.table().state.TanpaiHover[i] = 0;
    resources::LoadResPicture(c.pictures, pictures[i], "GIF", play.tanpai_Image[i]);
  }
}

void ResetCallButton(Client& c) {
  // This flag works the other way round from TanpaiHover: true means the normal picture is already
  // in place, false that it has to be loaded.
  if (c.table().state.hoverCallButton) return;
  c.table().state.hoverCallButton = true;
  resources::LoadResPicture(c.pictures, resources::PictureId(c.pictures.CallButtonPics[0]), "GIF",
                            c.table().play().btnJiaofen);
}

}  // namespace

void Pic1_MouseMove(Client& c) {
  match::MatchControls& m = c.match().controls();
  // The normal picture depends on the neighbour: 952 while ImgShowMatch is visible, 950 otherwise.
  // With the Tag already "0", a change of that visibility loads nothing here.
  TagReset(c, m.ImgOpenMatchBtn, m.ImgShowMatch.Visible ? kMatchListWithButtonPicture : kMatchListPicture);
  TagReset(c, c.rewards().controls().ImgJadeExch, kJadeExchangePicture);
  m.ImgShowMatch.MouseOut();
  m.ImgShowSort.MouseOut();
  for (int i = 0; i <= 1; ++i) TagReset(c, m.ImgCloseList[i], kCloseListPicture);
  if (m.Pic_matchDetail.Visible) ResetPageButtons(c, 0, kListPageUpPicture, kListPageDownPicture);
  if (m.Pic_sortDetail.Visible) {
    ResetPageButtons(c, 1, kRankingPageUpPicture, kRankingPageDownPicture);
    if (m.ImgRefresh.Visible && m.ImgRefresh.Enabled) TagReset(c, m.ImgRefresh, kRefreshPicture);
  }
  TagReset(c, c.rewards().controls().bt_prizesort, kPrizeRankingPicture, resources::LoadResPicture2);
  ResetTableButtons(c);
  ResetPlayButtons(c);
  ResetShowHandButtons(c);
  table::HidePlayerCard(c);
  ResetCallButton(c);
  ResetGoodsButton(c);
  CloseSeatPreview(c);
}

void vshow1_MouseMove(Client& c, int Index, double X, double Y) {
  if (!table::OpenCardBesideVideo(c, Index)) return;
  forms::ControlArray<forms::VideoView>& views = c.video().controls().vshow1;
  // The position may have no view in the array, so this is asked before indexing.
  if (!views.Exists(Index)) return;
  const forms::VideoView& view = views[Index];
  // The edges do not count: in a view 100 wide, an X of 1 or 99 can open the preview, 0 or 100
  // cannot.
  if (X > 0 && Y > 0 && X < view.Width && Y < view.Height) {
    props::OpenSeatVideoPreview(c.props().state, c.propsPlugin(), Index);
  }
}

}  // namespace app
