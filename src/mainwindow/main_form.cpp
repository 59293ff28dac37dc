#include "mainwindow/main_form.h"

#include "ui/table_design_pictures.h"

namespace mainwindow {

namespace {

// The pictures stored with the window design, at their design sizes in pixels.
void GiveDesignPictures(MainForm& f) {
  // The felts of Pic1 and Pic2 and the two full-size backgrounds the settings window chooses
  // between (pic3, pic4) are painted when first shown (table_felts.h); the boxes keep their sizes.
  f.Pic2.Move(0, 0, 800 * forms::kTwipsPerPixel, 600 * forms::kTwipsPerPixel);
  f.pic3.Move(0, 0, 1024 * forms::kTwipsPerPixel, 768 * forms::kTwipsPerPixel);
  f.pic4.Move(0, 0, 1024 * forms::kTwipsPerPixel, 768 * forms::kTwipsPerPixel);
  ui::TableBars& bars = f.bars;
  const auto giveBar = [](forms::Image& bar, QSize size) {
    bar.SetPictureDrawn(size, ui::WoodBarDrawing(size));
  };
  giveBar(bars.imgDinglan, {1024, 96});
  giveBar(bars.img_LDinglan, {342, 96});
  giveBar(bars.img_MDinglan, {342, 92});
  giveBar(bars.img_RDinglan, {340, 96});
  giveBar(bars.imgDilan, {1024, 117});
  const QPixmap ornament = ui::SeatOrnament(85, 86);
  bars.ImageML.Picture = ornament;
  bars.ImageMR.Picture = ornament;
  giveBar(bars.imgLocation, {394, 39});
  f.Icon = ui::WindowIcon(32);
  // The title bar's buttons keep their three pictures in the hidden elements 1..3.
  const int side = static_cast<int>(f.title.ImgClose[0].Width.value() / forms::kTwipsPerPixel);
  const ui::ButtonState states[] = {ui::ButtonState::Normal, ui::ButtonState::Hover,
                                    ui::ButtonState::Pressed};
  for (int element = kTitleNormal; element <= kTitlePressed; ++element) {
    const ui::ButtonState state = states[element - kTitleNormal];
    f.title.ImgClose[element].SetPictureWhenNeeded(
        {side, side}, [state, side] { return ui::TitleButtonFace(ui::TitleGlyph::Close, state, side); });
    f.title.ImgMin[element].SetPictureWhenNeeded(
        {side, side}, [state, side] { return ui::TitleButtonFace(ui::TitleGlyph::Minimise, state, side); });
  }
}

}  // namespace

MainForm::MainForm(platform::Clock& clock, platform::HttpClient& http) : Form(clock), ads(Pic1, http) {
  Caption = QStringLiteral("Pelsa逮Tolvek");
  // Designed at the table's own size; start-up fits it to the screen.
  Width = 15360;
  Height = 11520;
  TimerBong.Enabled = false;
  TimerBong.Interval = 50;
  TimerKeepAlive.Enabled = false;
  TimerKeepAlive.Interval = 5000;
  Pic2.Visible = false;
  GiveDesignPictures(*this);
  pic3.Visible = false;
  pic4.Visible = false;
}

}  // namespace mainwindow
