#pragma once

#include <memory>

#include "chat/chat_state.h"
#include "platform/clock.h"
#include "platform/forms/form.h"

namespace chat {

// Talk, the chat history window. Alt then C in it hides it again. Twips inside.
class TalkForm : public forms::Form {
 public:
  explicit TalkForm(platform::Clock& clock);
};

// The window with its key event wired; state outlasts it.
std::unique_ptr<TalkForm> CreateTalkForm(platform::Clock& clock, ChatState& state);

}  // namespace chat
