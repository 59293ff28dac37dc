/*
 * Puts hovered buttons back to their normal pictures and closes popups when the table background
 * is clicked. The MouseMove handlers of the bars combine the small reset functions, each of which
 * checks a hover flag or a Tag, clears it and only then loads a picture. The two click handlers
 * share HidePopups and HideMembershipOffer and differ in which further panels they close.
 */
#include "app/hover_resets.h"

#include <array>

#include "app/exit_form.h"
#include "app/other_exit_form.h"
#include "app/program.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/talk_window.h"
#include "mainwindow/rules_window.h"
#include "mainwindow/settings_window.h"
#include "platform/text/leading_number.h"
#include "props/props.h"
#include "props/seat_video_preview.h"
#include "resources/picture_loader.h"
#include "rewards/exchange_window.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "table/display/player_card.h"
#include "table/player/play_controls.h"
#include "table/player/table_button_pictures.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "ui/program_windows.h"

namespace app {
namespace {

constexpr int kBankPicture = 450;
constexpr int kEmoticonPicture = 992;
constexpr int kPhrasePicture = 996;
constexpr int kTurnButtons = 3;

// Every hovered button of a row loses its flag and shows its normal picture.
template <std::size_t N, class ShowNormal>
void ResetHoverFlags(std::array<bool, N>& hover, ShowNormal showNormal) {
  for (int i = 0; i < static_cast<int>(N); ++i) {
    if (!hover[i]) continue;
    // The flag is cleared before the callback runs, so the button counts as reset even when
    // showNormal returns without loading anything.
    hover[i] = false;
    showNormal(i);
  }
}

// An emoticon or phrase button whose Tag says it is hovered gets its normal picture back.
void ResetChatIcon(Client& c, forms::Image& icon, int picture) {
  // The chat icons keep their hover mark in the Tag, as a number in text, instead of in a flag
  // array; any value but 1 means there is nothing to undo.
  if (platform::text::LeadingNumber(icon.Tag) != 1) return;
  icon.Tag = QStringLiteral("0");
  resources::LoadResPicture(c.pictures, picture, "GIF", icon);
}

template <class T>
void HideCreating(forms::Window<T>& window) {
  // Get creates a window that is not loaded yet, so its load code may run just to hide it. Use
  // this only for windows where that is acceptable.
  window.Get().Visible = false;
}

// What a click on either table background closes.
void HidePopups(Program& c) {
  HideCreating(c.chat().Talk());
  HideCreating(c.table().Score());
  HideCreating(c.table().Hero());
  HideCreating(c.VosSet());
  HideCreating(c.frmExit());
  HideCreating(c.frmOtherExit());
  HideCreating(c.table().Information());
  HideCreating(c.rule());
  // These two are not created for it: a click on the table would otherwise load the phrase file
  // and the picker's eight animations.
  const ui::ProgramWindows w = c.programWindows();
  for (forms::AnyWindow* popup : {w.huifu, w.frmBiaoqing}) {
    // Either pointer may be null, and a window that is present but not loaded stays unloaded.
    if (popup) popup->HideIfLoaded();
  }
}

void HideMembershipOffer(Client& c) {
  rewards::RewardControls& rewards = c.rewards().controls();
  rewards.img_vipshow.Visible = false;
  rewards.img_buyvip.Visible = false;
  rewards.img_vipclose.Visible = false;
}

}  // namespace

void ResetTableButtons(Client& c) {
  ResetHoverFlags(c.table().state.AnNiuHover, [&c](int i) { table::LoadTableButtonPicture(c, i, false); });
}

void ResetPlayButtons(Client& c) {
  forms::ControlArray<forms::Image>& buttons = c.table().play().Operation;
  ResetHoverFlags(c.table().state.OperationHover, [&c, &buttons](int i) {
    // The first three buttons lie three entries apart in PlayButtonPics, the later ones two apart:
    // buttons 0, 1 and 2 use entries 0, 3 and 6, buttons 3 and 4 use 9 and 11. Both formulas give
    // 9 for button 3, so the rows join without a gap.
    const int element = i < kTurnButtons ? 3 * i : 2 * i + 3;
    // The control array may lack an element for a flag; indexing it is left until this check has
    // passed.
    if (!buttons.Exists(i)) return;
    resources::LoadResPicture(c.pictures, resources::PictureId(c.pictures.PlayButtonPics[element]), "GIF",
                              buttons[i]);
  });
}

void ResetGoodsButton(Client& c) {
  if (!c.rewards().state.bankHover) return;
  c.rewards().state.bankHover = false;
  resources::LoadResPicture(c.pictures, kBankPicture, "GIF", c.rewards().controls().Bank);
}

void CloseSeatPreview(Client& c) {
  props::CloseSeatVideoPreview(c.props());
}

// The bottom bar does the widest reset, since the pointer can come to it from the table buttons,
// the play buttons, a player card, the goods button or a seat preview.
void imgDilan_MouseMove(Client& c) {
  ResetTableButtons(c);
  ResetPlayButtons(c);
  table::HidePlayerCard(c);
  ResetGoodsButton(c);
  CloseSeatPreview(c);
}

void imgDinglan_MouseMove(Client& c) {
  table::HidePlayerCard(c);
}

void img_LDinglan_MouseMove(Client& c) {
  CloseSeatPreview(c);
}

// Only this strip resets the two chat icons; the other bars leave their Tags alone.
void imgLocation_MouseMove(Client& c) {
  ResetGoodsButton(c);
  chat::ChatControls& chat = c.chat().controls();
  ResetChatIcon(c, chat.imgword1, kEmoticonPicture);
  ResetChatIcon(c, chat.imgword2, kPhrasePicture);
}

void Pic1_Click(Program& c) {
  HidePopups(c);
  rewards::HideExchangeWindow(c);
  HideMembershipOffer(c);
  rewards::RewardControls& rewards = c.rewards().controls();
  if (rewards.Pic_prizesort.Visible) rewards.Pic_prizesort.Visible = false;
  if (rewards.Pic_chipinfo.Visible) rewards.Pic_chipinfo.Visible = false;
}

// The exchange window, Pic_prizesort and Pic_chipinfo are not touched here, unlike in Pic1_Click.
void Pic2_Click(Program& c) {
  HidePopups(c);
  HideMembershipOffer(c);
}

}  // namespace app
