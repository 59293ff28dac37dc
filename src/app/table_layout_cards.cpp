#include <algorithm>
#include <array>

#include "app/table_layout.h"
#include "app/table_layout_steps.h"
#include "chat/system_ticker.h"
#include "table/display/turn_clock.h"
#include "table/table_state.h"
#include "ui/layout_scale.h"
#include "video/local_camera.h"
#include "video/video_state.h"

namespace app {

namespace {

using forms::ControlArray;
using forms::Image;

constexpr int kCardsPerSeat = 38;
// The resource of the pass button's picture, which the second show-hand answer shows.
constexpr int kPassButtonPicture = 184;

void LoadGif(resources::PictureState& pictures, const std::string& entry, forms::PictureTarget& target) {
  resources::LoadResPicture(pictures, resources::PictureId(entry), "GIF", target);
}

// Play, hint and pass stand in a row leftwards from the play button, 0.3 of a button apart; the
// three small buttons stack upwards from the chat bar against the right edge of the table surface.
void PlacePlayButtons(const TableControls& f, ui::LayoutScale s, resources::PictureState& pictures,
                      table::TableState& table) {
  ControlArray<Image>& Operation = f.play.Operation;
  Operation[0].Move(s(556), s(470));
  LoadGif(pictures, pictures.PlayButtonPics[0], Operation[0]);
  for (int i = 1; i <= 5; ++i) Operation.Load(i);
  const float surfaceWidth = static_cast<float>(f.Pic1.Width.value() / forms::kTwipsPerPixel);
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
      button.Top = ui::TopOf(f.bars.imgLocation) - (i - 2) * ui::HeightOf(button);
      button.Left = surfaceWidth - ui::WidthOf(button) - 10;
    }
    button.Enabled = false;
    button.Visible = false;
  }
}

// The two answers lie on the spots of the pass and hint buttons.
void PlaceShowHandButtons(const TableControls& f, ui::LayoutScale s, resources::PictureState& pictures,
                          table::TableState& table) {
  ControlArray<Image>& answers = f.play.tanpai_Image;
  for (int i = 0; i <= 1; ++i) {
    table.TanpaiHover[i] = 0;
    answers[i].Width = s(60);
    answers[i].Height = s(40);
    answers[i].Enabled = false;
    answers[i].Visible = false;
  }
  LoadGif(pictures, pictures.ShowHandButtonPics[0], answers[0]);
  answers[0].Move(ui::LeftOf(f.play.Operation[2]), ui::TopOf(f.play.Operation[2]));
  resources::LoadResPicture(pictures, kPassButtonPicture, "GIF", answers[1]);
  answers[1].Top = ui::TopOf(answers[0]);
  answers[1].Left = static_cast<float>(ui::LeftOf(answers[0]) + 1.3 * ui::WidthOf(answers[0]));
}

// One image per card a seat can hold; the own hand's size is set when a hand starts.
void CreateCardImages(table::CardControls& cards, ui::LayoutScale s) {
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
void PlaceSeatEffects(table::SeatControls& seats, ui::LayoutScale s) {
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

// The bubbles of the side seats keep a fixed 60 pixels from their seat.
void PlaceSpeechBubbles(table::SeatControls& seats, ui::LayoutScale s) {
  seats.Speak[1].Move(s(140) + 60, s(320));
  seats.Speak[2].Move(s(120), s(160));
  seats.Speak[3].Move(s(736), s(140));
  seats.Speak[4].Move(s(810) - 60, s(320));
  for (int k = 1; k <= 4; ++k) seats.Speak[k].Visible = false;
}

// In the large layout the ticker and the chat history opener keep their design places unscaled. A
// line is never lower than its font needs, so descenders are not cut.
void PlaceTicker(chat::ChatControls& chat, ui::LayoutScale s) {
  forms::ListBox& upper = chat.Sysmsg[0];
  forms::ListBox& lower = chat.Sysmsg[1];
  const double designHeight = s.Small() ? (26 * s.factor + 4) / 2 : 26.0f / 2;
  upper.Height = std::max(designHeight, upper.LineHeight());
  lower.Height = upper.Height.value();
  if (s.Small()) {
    upper.Top = 696 * s.factor - 2;
    chat.Lbchat.Move(s(594), s(695), s(25), s(33));
  } else {
    upper.Top = 696;
    chat.Lbchat.Move(594, 695, 25, 33);
  }
  lower.Top = ui::TopOf(upper) + ui::HeightOf(upper);
  upper.Width = s(281);
  upper.Left = s(312);
  lower.Width = upper.Width.value();
  lower.Left = upper.Left.value();
  upper.Visible = true;
  lower.Visible = true;
}

// The first web frame lies over the bird picture but for a 2-pixel margin at its top and left.
void PlaceAdverts(mainwindow::AdvertFrames& ads, ui::LayoutScale s) {
  ads.Bird.Move(s(936), s(680), s(82), s(80));
  ads.Bird.Visible = true;
  ads.Bird.ZOrder(0);
  ads.WebBrowser1.Top = ui::TopOf(ads.Bird) + 2;
  ads.WebBrowser1.Left = ui::LeftOf(ads.Bird) + 2;
  ads.WebBrowser1.Width = s(82);
  ads.WebBrowser1.Height = s(80);
  ads.imgAd2.Move(s(360), s(8), s(300), s(75));
  ads.imgAd2.ZOrder(0);
}

// The multiplier sits a fixed distance above the bottom bar at the left edge.
void PlaceMultiplier(const TableControls& f) {
  table::PlayControls& p = f.play;
  p.imgBeishu.Top = ui::TopOf(f.bars.imgDilan) - 40;
  p.imgBeishu.Left = 5;
  p.lblBeishu.Top = ui::TopOf(p.imgBeishu) + 5;
  p.lblBeishu.Left = ui::LeftOf(p.imgBeishu) + 45;
  p.lblBeishu.ZOrder(0);
  p.lblBeishu.Caption = QStringLiteral("1");
}

// The small layout gives the called card a larger design size before scaling it.
void SizeCalledCard(forms::Image& card, ui::LayoutScale s) {
  card.Width = s.Small() ? s(55) : 45;
  card.Height = s.Small() ? s(70) : 60;
}

void PlaceWealthDisplay(table::PlayControls& p, ui::LayoutScale s) {
  p.Imgwealth.Left = s(938);
  p.Imgwealth.Top = s.Small() ? s(220) : 230;
  p.Imgwealth.ZOrder(0);
  p.Imgwealth.Visible = false;
  p.lbwealth.Left = s(990);
  p.lbwealth.FontSize = 18;
  p.lbwealth.Top = ui::TopOf(p.Imgwealth);
  p.lbwealth.ZOrder(0);
  p.lbwealth.Visible = false;
}

void PlaceHintLabels(table::PlayControls& p, ui::LayoutScale s) {
  for (int i = 0; i <= 2; ++i) {
    forms::Label& hint = p.lbfont[i];
    hint.Visible = false;
    hint.Top = s(280 + 32 * i);
    hint.Left = s.Small() ? s(424) - 10 : 424;
  }
}

}  // namespace

void LayoutTableCards(const TableControls& f, float scale, resources::PictureState& pictures, table::TableState& table,
                      video::VideoState& video) {
  const ui::LayoutScale s{scale};
  // The clock stands at a fixed spot until a countdown moves it to its seat.
  table::PlaceClock(f.play, 488, 400, s.factor, s.factor);
  PlacePlayButtons(f, s, pictures, table);
  PlaceShowHandButtons(f, s, pictures, table);
  CreateCardImages(f.cards, s);
  PlaceSeatEffects(f.seats, s);

  Image& callButton = f.play.btnJiaofen;
  callButton.Move(s(455), s(470), s(60), s(40));
  callButton.Enabled = false;
  callButton.Visible = false;
  callButton.Stretch = true;

  for (int k = 1; k <= 4; ++k) f.seats.tishi[k].Visible = false;
  PlaceSpeechBubbles(f.seats, s);
  PlaceTicker(f.chat, s);
  f.chat.Chat.Visible = true;
  f.chat.Chat.Move(s(312), s(732), s(250), s(33));
  PlaceAdverts(f.ads, s);
  PlaceMultiplier(f);
  SizeCalledCard(f.play.jiaopaoImage, s);
  video::OpenLocalCamera(f.video, f.seats, f.rewards, s.factor, video);
  if (!video.videoDevice) chat::AddTickerLine(f.chat, QString::fromUtf16(video::kNoCameraNotice));
  PlaceWealthDisplay(f.play, s);
  PlaceHintLabels(f.play, s);
  table.SeatWealth.fill(0);
}

}  // namespace app
