#include "app/table_layout.h"

#include <array>

#include "app/table_layout_steps.h"
#include "props/prop_state.h"
#include "table/table_state.h"
#include "ui/layout_scale.h"
#include "video/strip_buttons.h"

namespace app {

namespace {

using forms::ControlArray;
using forms::Image;
using forms::Label;

constexpr int kSeats = 5;

// The pictures of the layout are all of the resource type "GIF"; a picture that does not load
// leaves its control as it was.
void LoadGif(resources::PictureState& pictures, int id, forms::PictureTarget& target) {
  resources::LoadResPicture(pictures, id, "GIF", target);
}

void PlaceSeatHeads(const TableControls& f, ui::LayoutScale s) {
  ControlArray<Image>& Tou = f.seats.Tou;
  const ui::TableBars& bars = f.bars;
  Tou[0].Move(s(10), s(668), s(85), s(90));
  Tou[0].ZOrder(0);
  for (int i = 1; i <= 4; ++i) {
    Tou.Load(i);
    Tou[i].Width = s(70);
    Tou[i].Height = s(62);
    Tou[i].Visible = true;
    Tou[i].ZOrder(0);
  }
  Tou[1].Move(ui::LeftOf(bars.ImageML) + s(8), ui::TopOf(bars.ImageML) + s(13));
  Tou[2].Move(s(7), s(15));
  Tou[3].Move(s(946), s(15));
  Tou[4].Move(ui::LeftOf(bars.ImageMR) + s(8), ui::TopOf(bars.ImageMR) + s(13));
}

void PlaceLotteryPictures(const TableControls& f, ui::LayoutScale s, table::TableState& table) {
  for (int i = 0; i <= 2; ++i) {
    Image& picture = f.animations.Picture_ani[i];
    picture.Move(s(458), s(370), s(111), s(133));
    picture.ZOrder(0);
    picture.Visible = false;
  }
  f.animations.Timer_ani.Enabled = false;
  table.lotteryAnimOn = false;
}

// Each badge sits on the lower right corner of its seat head, at offsets that do not scale.
void PlaceVipBadges(const TableControls& f, table::TableState& table) {
  for (int i = 0; i < kSeats; ++i) {
    const Image& head = f.seats.Tou[i];
    Image& badge = f.seats.img_vip[i];
    badge.Top = ui::TopOf(head) + ui::HeightOf(head) - 17;
    badge.Left = ui::LeftOf(head) + ui::WidthOf(head) - (i >= 3 ? 27 : 19);
    badge.Visible = false;
    table.VipBadgeTicks[i] = 0;
    table.VipBadgeFrame[i] = 0;
  }
  table.vipBadgeAnimOn = false;
}

void PlaceVipPanelAndJadeButtons(const TableControls& f, ui::LayoutScale s, resources::PictureState& pictures) {
  rewards::RewardControls& r = f.rewards;
  r.img_vipshow.Move(s(360), s(140), s(308), s(292));
  r.img_buyvip.Move(s(400), s(390), s(223), s(32));
  r.img_vipclose.Move(s(635), s(150), s(25), s(25));
  r.img_vipshow.Visible = false;
  r.img_buyvip.Visible = false;
  r.img_vipclose.Visible = false;

  r.ImgJadeExch.Left = s(3);
  r.ImgJadeExch.Top = s(624);
  r.ImgJadeExch.Tag = QStringLiteral("0");
  r.ImgJadeExch.Visible = true;
  LoadGif(pictures, 948, r.ImgJadeExch);
  r.ImgJadeTask.Left = s(3);
  r.ImgJadeTask.Top = s(450);
  r.ImgJadeTask.Tag = QStringLiteral("0");
  r.ImgJadeTask.Visible = false;
  r.ImgJadeTask.ZOrder(0);
}

// The nine buttons: 0 alone at the bottom, 1..4 and 5..8 in two rows, each placed from the one
// before it. The start button's second picture pair (entries 6 and 7) is not shown here. All nine
// exist with the window, since the leave and the hall's messages reach the start button even on a
// table not laid out.
void PlaceTableButtons(const TableControls& f, ui::LayoutScale s, resources::PictureState& pictures,
                       table::TableState& table) {
  table::PlayControls& p = f.play;
  ControlArray<Image>& AnNiu = p.AnNiu;
  for (int i = 1; i <= 8; ++i) {
    AnNiu[i].Visible = true;
    AnNiu[i].ZOrder(0);
  }
  for (int i = 0; i <= 8; ++i) {
    p.AnNiuState[i] = 0;
    table.AnNiuHover[i] = false;
    AnNiu[i].Width = s(i == 0 ? 50 : 60);
    AnNiu[i].Height = s(30);
    const int entry = i <= 2 ? 2 * i : 2 * i + 2;
    LoadGif(pictures, resources::PictureId(pictures.TableButtonPics[entry]), AnNiu[i]);
  }
  p.AnNiuState[2] = -1;

  AnNiu[0].Move(s(573), s(730));
  AnNiu[1].Move(s(648), s(699));
  for (int i = 2; i <= 8; ++i) {
    if (i == 5) {
      AnNiu[5].Move(ui::LeftOf(AnNiu[1]), ui::TopOf(AnNiu[1]) + s(32));
    } else {
      AnNiu[i].Move(ui::LeftOf(AnNiu[i - 1]) + s(70), ui::TopOf(AnNiu[i - 1]));
    }
  }
}

// Every seat gets its name, gold, level, score and rank labels; the score and rank labels all stay
// on their template's spot.
void CreateSeatLabels(const TableControls& f, ui::LayoutScale s) {
  table::SeatControls& seats = f.seats;
  match::MatchControls& m = f.match;
  const std::array<ControlArray<Label>*, 5> perSeat{&seats.Nid, &seats.Cash, &seats.Level, &m.lbl_score,
                                                    &m.lbl_sort};
  for (int i = 1; i <= 4; ++i) {
    for (ControlArray<Label>* labels : perSeat) {
      labels->Load(i);
      (*labels)[i].Visible = true;
    }
    if (s.Small()) {
      for (ControlArray<Label>* labels : {&seats.Cash, &seats.Level, &m.lbl_score, &m.lbl_sort}) {
        (*labels)[i].FontSize = 8;
      }
      seats.Level[0].FontSize = 8;
    }
  }
  for (int i = 0; i <= 2; ++i) m.lbl_matchinfo[i].Caption = QString();
}

// The side seats' names are shown by name1 and name2, so their own labels hide.
void PlaceSeatLabels(const TableControls& f, ui::LayoutScale s) {
  table::SeatControls& seats = f.seats;
  for (int i : {1, 4}) {
    seats.Nid[i].Visible = false;
    seats.Cash[i].Visible = false;
    seats.Level[i].Visible = false;
  }
  struct Place {
    int position;
    double x;
    double nameY;
    double cashY;
    double levelY;
  };
  for (const Place& p :
       {Place{0, 181, 700, 724, 744}, Place{2, 165, 15, 40, 64}, Place{3, 702, 15, 40, 64}}) {
    seats.Nid[p.position].Move(s(p.x), s(p.nameY));
    seats.Cash[p.position].Move(s(p.x), s(p.cashY));
    seats.Level[p.position].Move(s(p.x), s(p.levelY));
  }
}

void PlaceTitleAndChatIcons(const TableControls& f, ui::LayoutScale s, resources::PictureState& pictures) {
  f.play.Location.Move(s(760), s(668));
  f.play.Location.ZOrder(0);
  chat::ChatControls& chat = f.chat;
  chat.imgword1.Move(s(638), s(662));
  chat.imgword1.Tag = QStringLiteral("0");
  LoadGif(pictures, 992, chat.imgword1);
  chat.imgword2.Move(s(663), s(662));
  chat.imgword2.Tag = QStringLiteral("0");
  LoadGif(pictures, 996, chat.imgword2);
  f.bars.imgLocation.Stretch = true;
  f.bars.imgLocation.Move(s(632), s(654), s(394), s(39));
}

// The ready marks of all five seats and the cards-left hints of positions 1..4, placed against the
// seat ornaments.
void PlaceReadyMarksAndHints(const TableControls& f, ui::LayoutScale s) {
  table::SeatControls& seats = f.seats;
  for (int i = 1; i <= 4; ++i) seats.OK.Load(i);
  for (int i = 2; i <= 4; ++i) seats.tishi.Load(i);
  seats.tishi[1].Visible = false;

  const std::array<std::array<double, 2>, kSeats> readyMarks{
      {{464, 530}, {150, 320}, {240, 140}, {735, 140}, {810, 320}}};
  for (int i = 0; i < kSeats; ++i) seats.OK[i].Move(s(readyMarks[i][0]), s(readyMarks[i][1]));

  const Image& left = f.bars.ImageML;
  const Image& right = f.bars.ImageMR;
  seats.tishi[1].Move(ui::LeftOf(left), ui::TopOf(left) - s(40));
  seats.tishi[2].Move(ui::LeftOf(left), ui::TopOf(left) - s(165));
  seats.tishi[3].Move(ui::LeftOf(right) - s(250), ui::TopOf(right) - s(165));
  seats.tishi[4].Move(ui::LeftOf(right), ui::TopOf(left) - s(40));
}

void PlacePropsStore(const TableControls& f, ui::LayoutScale s) {
  Image& Bank = f.rewards.Bank;
  Bank.Move(s(696), s(660));
  if (s.Small()) {
    Bank.Width = s(ui::WidthOf(Bank));
    Bank.Height = s(ui::HeightOf(Bank));
  }
  Bank.Visible = true;
  Bank.ZOrder(0);
}

}  // namespace

void LayoutTable(const TableControls& f, float scale, resources::PictureState& pictures, table::TableState& table,
                 props::PropState& props) {
  const ui::LayoutScale s{scale};
  PlaceSeatHeads(f, s);
  PlaceLotteryPictures(f, s, table);
  PlaceVipBadges(f, table);
  PlaceVipPanelAndJadeButtons(f, s, pictures);
  PlaceTableButtons(f, s, pictures, table);
  CreateSeatLabels(f, s);
  PlaceSeatLabels(f, s);
  PlaceTitleAndChatIcons(f, s, pictures);
  PlaceReadyMarksAndHints(f, s);

  f.play.lblBeishu.Visible = false;
  f.play.imgBeishu.Visible = false;
  for (auto& marks : table.RoundMarks) marks.fill(0);

  video::LoadStripPictures(f.video, pictures);
  LayoutSeatVideo(f.video, f.bars, f.seats, s);

  props.Prop_ExitRequested = false;
  props.Prop_SettleState = 0;
  PlacePropsStore(f, s);
  f.chat.imgword1.ZOrder(0);
  f.chat.imgword2.ZOrder(0);
}

}  // namespace app
