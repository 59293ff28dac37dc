#include "rewards/reward_controls.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include "resources/picture_loader.h"
#include "ui/design_colours.h"
#include "ui/row_drawing.h"
#include "ui/table_design_pictures.h"

namespace rewards {
namespace {

constexpr int kPanelClosePicture = 1107;
constexpr int kBankPicture = 450;
constexpr int kGoodsPicturesMs = 50;

// A dark panel with a gold frame and its title along the top, drawn at each paint of its box
// rather than held.
void ShowPanel(forms::PictureBox& box, int width, int height, const QString& title) {
  const auto shade = ui::RowsDrawing({width, height}, [height](QPainter& p) {
    QLinearGradient shade(0, 0, 0, height);
    shade.setColorAt(0, QColor(0x4a, 0x26, 0x10));
    shade.setColorAt(1, QColor(0x22, 0x10, 0x06));
    p.fillRect(QRect(0, 0, 1, height), shade);
  });
  box.SetPictureDrawn({width, height}, [width, height, title, shade](QPainter& p) {
    p.save();
    shade(p);
    const QRect all(0, 0, width, height);
    p.setPen(QPen(ui::kDesignGold, 2));
    p.drawRect(all.adjusted(1, 1, -2, -2));
    QFont font;
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 8, width, 30), Qt::AlignHCenter | Qt::AlignVCenter, title);
    p.restore();
  });
}

}  // namespace

RewardControls::RewardControls(forms::Container& tableSurface)
    : img_vipshow{tableSurface},
      img_buyvip{tableSurface},
      img_vipclose{tableSurface},
      ImgJadeExch{tableSurface},
      ImgJadeTask{tableSurface},
      Bank{tableSurface},
      Proponeself{tableSurface},
      LbProp{tableSurface},
      bt_prizesort{tableSurface},
      Pic_prizesort{tableSurface, forms::kPixelUnits},
      Pic_chipinfo{tableSurface},
      Pic_buy{tableSurface, forms::kPixelUnits},
      Pic_prize{tableSurface},
      Txt_chip{Pic_prize},
      Img_add_bt{Pic_prize},
      Img_reduce_bt{Pic_prize},
      Img_chip_bt{Pic_prize},
      Img_yan{Pic_prize},
      Img_buy_bt{Pic_prize},
      Lb_mysmoke{Pic_prize},
      Lb_prize{Pic_prize, 0, 11},
      lb_chipinfo{Pic_chipinfo},
      Txt_buy_num{Pic_buy},
      Lb_buy_all{Pic_buy},
      Lb_buy_my{Pic_buy},
      Img_buy_add_bt{Pic_buy},
      Img_buy_reduce_bt{Pic_buy},
      Img_buy_buy_bt{Pic_buy},
      Img_buy_close_bt{Pic_buy},
      img_chzhi{Pic_buy, 1, 2},
      pic_qmzo_back{tableSurface, forms::kPixelUnits},
      lbl_qmzo{pic_qmzo_back},
      TimerGoodsPictures{tableSurface} {
  TimerGoodsPictures.Interval = kGoodsPicturesMs;
  TimerGoodsPictures.Enabled = false;
  LbProp.SetFont(QStringLiteral("宋体"), 15, true);
  LbProp.Visible = false;
  ImgJadeExch.Stretch = true;
  ImgJadeExch.Width = 93;
  ImgJadeExch.Height = 29;
  ImgJadeTask.Stretch = true;
  ImgJadeTask.Width = 65;
  ImgJadeTask.Height = 37;
  Bank.Stretch = true;
  Bank.Picture = resources::DecodeResPicture(kBankPicture, "GIF");
  Bank.Width = 56;
  Bank.Height = 28;
  Bank.ToolTipText = QStringLiteral("单击打开您的道具仓库");
  Bank.Visible = false;
  bt_prizesort.Tag = QStringLiteral("0");
  bt_prizesort.Visible = false;
  for (forms::PictureBox* panel : {&Pic_prizesort, &Pic_chipinfo, &Pic_buy}) panel->Visible = false;
  DesignStakePanel();
  DesignPurchaseDialog();
  pic_qmzo_back.Move(312, 250, 400, 120);
  ShowPanel(pic_qmzo_back, 400, 120, QStringLiteral("参赛券"));
  lbl_qmzo.Move(30, 60, 340, 40);
  lbl_qmzo.ForeColor = forms::RGB(255, 255, 255);
  lbl_qmzo.Caption = QStringLiteral("您获得了比赛参赛券，可以报名参加比赛！");
  pic_qmzo_back.Visible = false;
}

// The design's places; the panel set-up moves some of them again.
void RewardControls::DesignStakePanel() {
  Pic_prize.SetPictureDrawn({526, 33}, ui::WoodBarDrawing({526, 33}));
  Img_yan.Move(60, 45);
  for (int i = 0; i <= 11; ++i) {
    forms::Label& digit = Lb_prize[i];
    digit.Move(350 + 150 * i, 100, 150, 300);
    digit.ForeColor = forms::RGB(0, 255, 0);
    digit.SetFont(QStringLiteral("MS Sans Serif"), 12, true);
    digit.Visible = false;
  }
  Img_reduce_bt.Move(3520, 100);
  Txt_chip.Move(3800, 90, 600, 225);
  Img_add_bt.Move(4420, 100);
  Img_chip_bt.Move(4680, 50, 705, 375);
  Lb_mysmoke.Move(5500, 100, 1000, 240);
  Lb_mysmoke.ForeColor = forms::RGB(255, 255, 255);
  Img_buy_bt.Move(6600, 50, 705, 375);
  ShowPanel(Pic_chipinfo, 520, 484, QStringLiteral("下注规则"));
  lb_chipinfo.ForeColor = forms::RGB(255, 255, 255);
}

void RewardControls::DesignPurchaseDialog() {
  ShowPanel(Pic_buy, 351, 295, QStringLiteral("购买香烟"));
  Txt_buy_num.Move(100, 80, 110, 24);
  Img_buy_reduce_bt.Move(72, 82);
  Img_buy_add_bt.Move(216, 82);
  for (forms::Label* label : {&Lb_buy_all, &Lb_buy_my}) {
    label->ForeColor = forms::RGB(255, 255, 255);
    label->FontSize = 10;
  }
  Lb_buy_all.Move(40, 130, 270, 22);
  Lb_buy_my.Move(40, 160, 270, 22);
  Img_buy_buy_bt.Move(140, 200);
  Img_buy_close_bt.Move(325, 8);
  Img_buy_close_bt.Picture = resources::DecodeResPicture(kPanelClosePicture, "GIF");
  img_chzhi[1].Move(40, 250);
  img_chzhi[2].Move(230, 250);
}

}  // namespace rewards
