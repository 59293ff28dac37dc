/*
 * Sets up the chat in stages: the constructor stores a factory per window, and the two attach
 * calls create the controls. controls() and emoticons() dereference what those calls create, so
 * neither may be used earlier.
 */
#include "chat/chat.h"

#include "chat/chat_controls.h"
#include "chat/emoticon_picker.h"
#include "chat/emoticon_players.h"
#include "chat/quick_phrases.h"
#include "chat/speak_box.h"
#include "chat/talk_window.h"
#include "ui/program_windows.h"
#include "ui/table_surface.h"

namespace chat {

Chat::Chat(Client& c)
    : Talk_([&c] { return CreateTalkForm(c); }),
      huifu_([&c] { return CreateHuifuForm(c); }),
      frmBiaoqing_([&c] { return CreateBiaoqingForm(c); }),
      frmSpeakBox_([&c] { return CreateSpeakBoxForm(c); }) {}

Chat::~Chat() = default;

void Chat::Attach(const ui::TableSurface& s) {
  controls_ = std::make_unique<ChatControls>(s.surface);
}

void Chat::AttachEmoticons(const ui::TableSurface& s, platform::HttpClient& http) {
  emoticons_ = std::make_unique<EmoticonPlayers>(s.surface, http);
}

// Passes addresses of members, so this Chat must outlive every use of them through w.
void Chat::AddProgramWindows(ui::ProgramWindows& w) {
  w.Talk = &Talk_;
  w.huifu = &huifu_;
  w.frmBiaoqing = &frmBiaoqing_;
  w.frmSpeakBox = &frmSpeakBox_;
}

}  // namespace chat
