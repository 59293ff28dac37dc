#include "props/store_layout.h"

namespace props {

void LayoutPropsStore(PropControls& controls, PropState& state, ui::LayoutScale s) {
  state.Prop_ExitRequested = false;
  state.Prop_SettleState = 0;
  forms::Image& Bank = controls.Bank;
  // Beside the stake strip, which keeps its design place and width in the small layout too.
  Bank.Move(696, s(660));
  if (s.Small()) {
    Bank.Width = s(ui::WidthOf(Bank));
    Bank.Height = s(ui::HeightOf(Bank));
  }
  Bank.Visible = true;
  Bank.ZOrder(0);
}

}  // namespace props
