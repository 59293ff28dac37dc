#include "chat/talk_window.h"

#include "app/client.h"
#include "chat/chat.h"
#include "chat/chat_state.h"

namespace chat {
namespace {

constexpr double kTopShare = 0.634;
constexpr double kLeftShare = 0.3;
constexpr double kWidthPixels = 317;
constexpr double kHeightPixels = 170;

}  // namespace

TalkForm::TalkForm(platform::Clock& clock) : Form(clock) {
  Caption = QStringLiteral("聊天");
  Width = kWidthPixels * forms::kTwipsPerPixel;
  Height = kHeightPixels * forms::kTwipsPerPixel;
  Label1.Caption = QStringLiteral("×");
}

std::unique_ptr<TalkForm> CreateTalkForm(Client& c) {
  auto form = std::make_unique<TalkForm>(c.platform().clock);
  form->Load = [&c] { Talk::Form_Load(c); };
  form->Label1.Click = [&c] { Talk::Label1_Click(c); };
  form->KeyDown = [&c](int KeyCode, int) {
    if (AltCKeyDown(c.chat().state, KeyCode)) c.chat().Talk().Get().Hide();
  };
  return form;
}

namespace Talk {

void Form_Load(Client& c) {
  TalkForm& f = c.chat().Talk().Get();
  const mainwindow::MainForm& table = c.mainForm();
  f.Top = table.Top + table.Pic1.Top + kTopShare * table.Pic1.Height;
  f.Left = kLeftShare * table.Width;
}

void Label1_Click(Client& c) {
  c.chat().Talk().Get().Visible = false;
}

}  // namespace Talk
}  // namespace chat
