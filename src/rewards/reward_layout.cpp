#include "rewards/reward_layout.h"

namespace rewards {

void PlaceVipPanelAndJadeButtons(RewardControls& r, ui::LayoutScale s, resources::PictureState& pictures) {
  r.img_vipshow.Move(s(360), s(140), s(308), s(292));
  r.img_buyvip.Move(s(400), s(390), s(223), s(32));
  r.img_vipclose.Move(s(635), s(150), s(25), s(25));
  r.img_vipshow.Visible = false;
  r.img_buyvip.Visible = false;
  r.img_vipclose.Visible = false;

  // It shrinks with the table: at its design size it lay under the prize ranking button above it and
  // the own hand beside it on the small table.
  r.ImgJadeExch.Move(s(3), s(624), s(ui::WidthOf(r.ImgJadeExch)), s(ui::HeightOf(r.ImgJadeExch)));
  r.ImgJadeExch.Tag = QStringLiteral("0");
  r.ImgJadeExch.Visible = true;
  resources::LoadResPicture(pictures, 948, "GIF", r.ImgJadeExch);
  r.ImgJadeTask.Left = s(3);
  r.ImgJadeTask.Top = s(450);
  r.ImgJadeTask.Tag = QStringLiteral("0");
  r.ImgJadeTask.Visible = false;
  r.ImgJadeTask.ZOrder(0);
}

}  // namespace rewards
