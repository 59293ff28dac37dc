#include "table/display/seat_layout.h"

#include <array>

#include "table/seat_record.h"

namespace table {

namespace {

using forms::ControlArray;
using forms::Image;
using forms::Label;

}  // namespace

void PlaceSeatHeads(SeatControls& seats, const ui::TableBars& bars, ui::LayoutScale s) {
  ControlArray<Image>& Tou = seats.Tou;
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

void PlaceLotteryPictures(AnimationControls& animations, ui::LayoutScale s, TableState& table) {
  for (int i = 0; i <= 2; ++i) {
    Image& picture = animations.Picture_ani[i];
    picture.Move(s(458), s(370), s(111), s(133));
    picture.ZOrder(0);
    picture.Visible = false;
  }
  animations.Timer_ani.Enabled = false;
  table.lotteryAnimOn = false;
}

// Each badge sits on the lower right corner of its seat head, at offsets that do not scale.
void PlaceVipBadges(SeatControls& seats, TableState& table) {
  for (int i = 0; i < kSeatCount; ++i) {
    const Image& head = seats.Tou[i];
    Image& badge = seats.img_vip[i];
    badge.Top = ui::TopOf(head) + ui::HeightOf(head) - 17;
    badge.Left = ui::LeftOf(head) + ui::WidthOf(head) - (i >= 3 ? 27 : 19);
    badge.Visible = false;
    table.VipBadgeTicks[i] = 0;
    table.VipBadgeFrame[i] = 0;
  }
  table.vipBadgeAnimOn = false;
}

// The nine buttons: 0 alone at the bottom, 1..4 and 5..8 in two rows, each placed from the one
// before it. The start button's second picture pair (entries 6 and 7) is not shown here. All nine
// exist with the window, since the leave and the hall's messages reach the start button even on a
// table not laid out.
void PlaceTableButtons(PlayControls& play, ui::LayoutScale s, resources::PictureState& pictures,
                       TableState& table) {
  ControlArray<Image>& AnNiu = play.AnNiu;
  for (int i = 1; i <= 8; ++i) {
    AnNiu[i].Visible = true;
    AnNiu[i].ZOrder(0);
  }
  for (int i = 0; i <= 8; ++i) {
    play.AnNiuState[i] = 0;
    table.AnNiuHover[i] = false;
    AnNiu[i].Width = s(i == 0 ? 50 : 60);
    AnNiu[i].Height = s(30);
    const int entry = i <= 2 ? 2 * i : 2 * i + 2;
    resources::LoadResPicture(pictures, resources::PictureId(pictures.TableButtonPics[entry]), "GIF",
                              AnNiu[i]);
  }
  play.AnNiuState[2] = -1;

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

void CreateSeatLabels(SeatControls& seats, int seat, ui::LayoutScale s) {
  for (ControlArray<Label>* labels : {&seats.Nid, &seats.Cash, &seats.Level}) {
    labels->Load(seat);
    (*labels)[seat].Visible = true;
  }
  if (s.Small()) {
    seats.Cash[seat].FontSize = 8;
    seats.Level[seat].FontSize = 8;
    seats.Level[0].FontSize = 8;
  }
}

// The side seats' names are shown by name1 and name2, so their own labels hide.
void PlaceSeatLabels(SeatControls& seats, ui::LayoutScale s) {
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

void PlaceTableTitle(PlayControls& play, ui::LayoutScale s) {
  play.Location.Move(s(760), s(668));
  play.Location.ZOrder(0);
}

// Placed against the seat ornaments.
void PlaceReadyMarksAndHints(SeatControls& seats, const ui::TableBars& bars, ui::LayoutScale s) {
  for (int i = 1; i <= 4; ++i) seats.OK.Load(i);
  for (int i = 2; i <= 4; ++i) seats.tishi.Load(i);
  seats.tishi[1].Visible = false;

  const std::array<std::array<double, 2>, kSeatCount> readyMarks{
      {{464, 530}, {150, 320}, {240, 140}, {735, 140}, {810, 320}}};
  for (int i = 0; i < kSeatCount; ++i) seats.OK[i].Move(s(readyMarks[i][0]), s(readyMarks[i][1]));

  const Image& left = bars.ImageML;
  const Image& right = bars.ImageMR;
  seats.tishi[1].Move(ui::LeftOf(left), ui::TopOf(left) - s(40));
  seats.tishi[2].Move(ui::LeftOf(left), ui::TopOf(left) - s(165));
  seats.tishi[3].Move(ui::LeftOf(right) - s(250), ui::TopOf(right) - s(165));
  seats.tishi[4].Move(ui::LeftOf(right), ui::TopOf(left) - s(40));
}

void ResetMultiplierAndRoundMarks(PlayControls& play, TableState& table) {
  play.lblBeishu.Visible = false;
  play.imgBeishu.Visible = false;
  for (auto& marks : table.RoundMarks) marks.fill(0);
}

}  // namespace table
