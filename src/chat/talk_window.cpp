#include "chat/talk_window.h"

namespace chat {
namespace {

constexpr double kWidth = 4800;
constexpr double kHeight = 3600;

}  // namespace

TalkForm::TalkForm(platform::Clock& clock) : Form(clock) {
  Caption = QStringLiteral("聊天");
  Width = kWidth;
  Height = kHeight;
}

std::unique_ptr<TalkForm> CreateTalkForm(platform::Clock& clock, ChatState& state) {
  auto form = std::make_unique<TalkForm>(clock);
  TalkForm& f = *form;
  f.KeyDown = [&f, &state](int KeyCode, int) {
    if (AltCKeyDown(state, KeyCode)) f.Hide();
  };
  return form;
}

}  // namespace chat
