#include "chat/chat.h"

#include "chat/talk_window.h"
#include "mainwindow/window_state.h"

namespace chat {

Chat::Chat(Client& c) : Talk_([&c] { return CreateTalkForm(c); }) {}

Chat::~Chat() = default;

void Chat::AddProgramWindows(mainwindow::ProgramWindows& w) {
  w.Talk = &Talk_;
}

}  // namespace chat
