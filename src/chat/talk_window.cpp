/*
 * Shows the chat history in a window that is hidden rather than destroyed, so its lines survive
 * closing. The table's button toggles it through Lbchat_Click, while the close label and the Alt
 * then C keys only hide it. Form_Load gives a first place, and each opening by the button computes
 * the place again from the table window.
 */
#include "chat/talk_window.h"

#include "client/client.h"
#include "chat/chat.h"
#include "chat/chat_state.h"
#include "ui/window_backgrounds.h"

namespace chat {
namespace {

constexpr double kTopShare = 0.634;
constexpr double kLeftShare = 0.3;
constexpr int kWidthPixels = 317;
constexpr int kHeightPixels = 170;
constexpr int kTitlePixels = 26;
constexpr int kMargin = 8;
constexpr double kLbchatTopShare = 0.632;
constexpr double kSmallLbchatLeftShare = 0.22;

}  // namespace

TalkForm::TalkForm(platform::Clock& clock) : Form(clock, forms::kPixelUnits) {
  Caption = QStringLiteral("聊天");
  Width = kWidthPixels * forms::kTwipsPerPixel;
  Height = kHeightPixels * forms::kTwipsPerPixel;
  // The drawing includes the caption, which therefore has to be set first.
  SetPictureDrawn({kWidthPixels, kHeightPixels}, ui::PanelDrawing(kWidthPixels, kHeightPixels, kTitlePixels, Caption));
  Label1.Caption = QStringLiteral("×");
  Label1.Move(kWidthPixels - kTitlePixels, 0, kTitlePixels, kTitlePixels);
  Text1.Move(kMargin, kTitlePixels + kMargin / 2, kWidthPixels - 2 * kMargin,
             kHeightPixels - kTitlePixels - kMargin);
}

std::unique_ptr<TalkForm> CreateTalkForm(Client& c) {
  auto form = std::make_unique<TalkForm>(c.platform().clock);
  form->Load = [&c] { Talk::Form_Load(c); };
  form->Label1.Click = [&c] { Talk::Label1_Click(c); };
  // The key sequence spans two events, so its progress is kept in the chat state, not here.
  form->KeyDown = [&c](int KeyCode, int) {
    if (AltCKeyDown(c.chat().state, KeyCode)) c.chat().Talk().Get().Hide();
  };
  return form;
}

namespace Talk {

void Form_Load(Client& c) {
  TalkForm& f = c.chat().Talk().Get();
  const forms::Form& table = c.tableWindow();
  const forms::PictureBox& surface = c.tableSurface();
  f.Top = table.Top + surface.Top + kTopShare * surface.Height;
  f.Left = kLeftShare * table.Width;
}

void Lbchat_Click(Client& c) {
  TalkForm& talk = c.chat().Talk().Get();
  if (talk.Visible) {
    talk.Hide();
    return;
  }
  talk.Show();
  talk.MakeTopmost();
  const forms::Form& table = c.tableWindow();
  const forms::PictureBox& surface = c.tableSurface();
  // Computed on each opening, so the window follows a table that has moved since the last one.
  talk.Top = table.Top + surface.Top + kLbchatTopShare * surface.Height;
  // The share is of the table window's width: at 10000 twips the offset is 3000, or 2200 when
  // ScaleY is below 1.
  talk.Left = table.Left + (c.window.ScaleY < 1 ? kSmallLbchatLeftShare : kLeftShare) * table.Width;
}

void Label1_Click(Client& c) {
  c.chat().Talk().Get().Visible = false;
}

}  // namespace Talk
}  // namespace chat
