#include "table/display/play_area_layout.h"

#include <array>

namespace table {

namespace {

using forms::ControlArray;
using forms::Image;

constexpr int kCardsPerSeat = 38;
// The resource of the pass button's picture, which the second show-hand answer shows.
constexpr int kPassButtonPicture = 184;

void LoadGif(resources::PictureState& pictures, const std::string& entry, forms::PictureTarget& target) {
  resources::LoadResPicture(pictures, resources::PictureId(entry), "GIF", target);
}

}  // namespace

// Play, hint and pass stand in a row leftwards from the play button, 0.3 of a button apart; the
// three small buttons stack upwards from the chat bar against the right edge of the table surface.
void PlacePlayButtons(PlayControls& play, const ui::TableBars& bars, float surfaceWidth, ui::LayoutScale s,
                      resources::PictureState& pictures, TableState& table) {
  ControlArray<Image>& Operation = play.Operation;
  Operation[0].Move(s(556), s(470));
  LoadGif(pictures, pictures.PlayButtonPics[0], Operation[0]);
  for (int i = 1; i <= 5; ++i) Operation.Load(i);
  for (int i = 0; i <= 5; ++i) {
    Image& button = Operation[i];
    table.OperationHover[i] = false;
    button.Width = s(i <= 2 ? 60 : 62);
    button.Height = s(i <= 2 ? 40 : 25);
    if (i == 1 || i == 2) {
      LoadGif(pictures, pictures.PlayButtonPics[3 * i], button);
      button.Top = ui::TopOf(Operation[0]);
      button.Left = static_cast<float>(ui::LeftOf(Operation[i - 1]) - 1.3 * ui::WidthOf(Operation[0]));
    } else if (i >= 3) {
      LoadGif(pictures, pictures.PlayButtonPics[2 * i + 3], button);
      button.Top = ui::TopOf(bars.imgLocation) - (i - 2) * ui::HeightOf(button);
      button.Left = surfaceWidth - ui::WidthOf(button) - 10;
    }
    button.Enabled = false;
    button.Visible = false;
  }
}

// The two answers lie on the spots of the pass and hint buttons.
void PlaceShowHandButtons(PlayControls& play, ui::LayoutScale s, resources::PictureState& pictures,
                          TableState& table) {
  ControlArray<Image>& answers = play.tanpai_Image;
  for (int i = 0; i <= 1; ++i) {
    table.TanpaiHover[i] = 0;
    answers[i].Width = s(60);
    answers[i].Height = s(40);
    answers[i].Enabled = false;
    answers[i].Visible = false;
  }
  LoadGif(pictures, pictures.ShowHandButtonPics[0], answers[0]);
  answers[0].Move(ui::LeftOf(play.Operation[2]), ui::TopOf(play.Operation[2]));
  resources::LoadResPicture(pictures, kPassButtonPicture, "GIF", answers[1]);
  answers[1].Top = ui::TopOf(answers[0]);
  answers[1].Left = static_cast<float>(ui::LeftOf(answers[0]) + 1.3 * ui::WidthOf(answers[0]));
}

// One image per card a seat can hold; the own hand's size is set when a hand starts.
void CreateCardImages(CardControls& cards, ui::LayoutScale s) {
  for (int i = 1; i < kCardsPerSeat; ++i) {
    for (int position = 0; position <= 4; ++position) cards.cardImage(position).Load(i);
  }
  for (int i = 0; i < kCardsPerSeat; ++i) {
    for (int position = 1; position <= 4; ++position) {
      Image& card = cards.cardImage(position)[i];
      card.Width = s(46);
      card.Height = s(61);
      card.Visible = false;
    }
  }
}

// In the small layout the effects shrink further than the table and stretch their pictures.
void PlaceSeatEffects(SeatControls& seats, ui::LayoutScale s) {
  const std::array<std::array<double, 2>, 4> places{{{100, 320}, {100, 120}, {700, 120}, {700, 320}}};
  for (int k = 1; k <= 4; ++k) {
    Image& effect = seats.shanImage[k];
    effect.Move(s(places[k - 1][0]), s(places[k - 1][1]), s(200), s(200));
    effect.Visible = false;
    effect.Stretch = s.Small();
    if (s.Small()) {
      effect.Width = s(150);
      effect.Height = s(150);
    }
  }
}

void PlaceCallButton(PlayControls& play, ui::LayoutScale s) {
  Image& callButton = play.btnJiaofen;
  callButton.Move(s(455), s(470), s(60), s(40));
  callButton.Enabled = false;
  callButton.Visible = false;
  callButton.Stretch = true;
}

// The bubbles of the side seats keep a fixed 60 pixels from their seat.
void PlaceSpeechBubbles(SeatControls& seats, ui::LayoutScale s) {
  for (int k = 1; k <= 4; ++k) seats.tishi[k].Visible = false;
  seats.Speak[1].Move(s(140) + 60, s(320));
  seats.Speak[2].Move(s(120), s(160));
  seats.Speak[3].Move(s(736), s(140));
  seats.Speak[4].Move(s(810) - 60, s(320));
  for (int k = 1; k <= 4; ++k) seats.Speak[k].Visible = false;
}

// The multiplier sits a fixed distance above the bottom bar at the left edge.
void PlaceMultiplier(PlayControls& play, const ui::TableBars& bars) {
  play.imgBeishu.Top = ui::TopOf(bars.imgDilan) - 40;
  play.imgBeishu.Left = 5;
  play.lblBeishu.Top = ui::TopOf(play.imgBeishu) + 5;
  play.lblBeishu.Left = ui::LeftOf(play.imgBeishu) + 45;
  play.lblBeishu.ZOrder(0);
  play.lblBeishu.Caption = QStringLiteral("1");
}

// The small layout gives the called card a larger design size before scaling it.
void SizeCalledCard(PlayControls& play, ui::LayoutScale s) {
  forms::Image& card = play.jiaopaoImage;
  card.Width = s.Small() ? s(55) : 45;
  card.Height = s.Small() ? s(70) : 60;
}

void PlaceWealthDisplayAndHints(PlayControls& play, ui::LayoutScale s, TableState& table) {
  play.Imgwealth.Left = s(938);
  play.Imgwealth.Top = s.Small() ? s(220) : 230;
  play.Imgwealth.ZOrder(0);
  play.Imgwealth.Visible = false;
  play.lbwealth.Left = s(990);
  play.lbwealth.FontSize = 18;
  play.lbwealth.Top = ui::TopOf(play.Imgwealth);
  play.lbwealth.ZOrder(0);
  play.lbwealth.Visible = false;
  for (int i = 0; i <= 2; ++i) {
    forms::Label& hint = play.lbfont[i];
    hint.Visible = false;
    hint.Top = s(280 + 32 * i);
    hint.Left = s.Small() ? s(424) - 10 : 424;
  }
  table.SeatWealth.fill(0);
}

}  // namespace table
