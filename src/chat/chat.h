#pragma once

#include "chat/chat_state.h"
#include "platform/forms/window.h"

class Client;

namespace mainwindow {
struct ProgramWindows;
}

namespace chat {

class TalkForm;

// The chat subsystem: its state and the chat history window, created on first use.
class Chat {
 public:
  explicit Chat(Client& c);
  ~Chat();
  Chat(const Chat&) = delete;
  Chat& operator=(const Chat&) = delete;

  forms::Window<TalkForm>& Talk() { return Talk_; }

  // Puts the chat's windows into the minimise, boss-key, caption-drag and shut-down lists.
  void AddProgramWindows(mainwindow::ProgramWindows& w);

  ChatState state;

 private:
  forms::Window<TalkForm> Talk_;
};

}  // namespace chat
