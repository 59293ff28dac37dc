#pragma once

#include <memory>

#include "chat/chat_state.h"
#include "platform/forms/window.h"

class Client;

namespace platform {
class HttpClient;
}
namespace ui {
struct ProgramWindows;
struct TableSurface;
}

namespace chat {

class BiaoqingForm;
struct ChatControls;
struct EmoticonPlayers;
class HuifuForm;
class SpeakBoxForm;
class TalkForm;

// The chat subsystem: its state and the chat history window, created on first use.
class Chat {
 public:
  explicit Chat(Client& c);
  ~Chat();
  Chat(const Chat&) = delete;
  Chat& operator=(const Chat&) = delete;

  forms::Window<TalkForm>& Talk() { return Talk_; }
  // The quick phrases, the emoticon picker and the fading speech box.
  forms::Window<HuifuForm>& huifu() { return huifu_; }
  forms::Window<BiaoqingForm>& frmBiaoqing() { return frmBiaoqing_; }
  forms::Window<SpeakBoxForm>& frmSpeakBox() { return frmSpeakBox_; }

  // Creates the ticker, the chat box and the chat icons on the table surface.
  void Attach(const ui::TableSurface& s);
  ChatControls& controls() { return *controls_; }

  // Creates the animated emoticons beside the seats on the table surface, the last controls on it.
  void AttachEmoticons(const ui::TableSurface& s, platform::HttpClient& http);
  EmoticonPlayers& emoticons() { return *emoticons_; }

  // Puts the chat's windows into the minimise, boss-key, caption-drag and shut-down lists.
  void AddProgramWindows(ui::ProgramWindows& w);

  ChatState state;

 private:
  forms::Window<TalkForm> Talk_;
  forms::Window<HuifuForm> huifu_;
  forms::Window<BiaoqingForm> frmBiaoqing_;
  forms::Window<SpeakBoxForm> frmSpeakBox_;
  std::unique_ptr<ChatControls> controls_;
  std::unique_ptr<EmoticonPlayers> emoticons_;
};

}  // namespace chat
