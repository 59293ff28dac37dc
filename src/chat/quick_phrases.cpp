/*
 * Offers ready-made phrases from an INI file in a small window and sends the one double-clicked.
 * Loading the window fills its two lists through ReadQuickPhrases. A double-click goes through
 * SendPhrase, which composes the line, empties the chat box and sends the frame; when it reports
 * success, the handler hides the window and returns the focus to the box. Both lists share one
 * rectangle, so their Visible flags choose which is seen.
 */
#include "chat/quick_phrases.h"

#include <algorithm>
#include <string>

#include "client/client.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/chat_line.h"
#include "chat/chat_send.h"
#include "chat/talk_window.h"
#include "platform/text/gbk_text.h"
#include "platform/text/leading_number.h"
#include "protocol/chat_messages.h"
#include "resources/ini_file.h"
#include "resources/picture_loader.h"
#include "resources/sound_paths.h"
#include "resources/sound_player.h"
#include "table/table.h"
#include "ui/window_backgrounds.h"

namespace chat {
namespace {

constexpr int kPhrasesWidthPixels = 317;
constexpr int kPhrasesHeightPixels = 170;
constexpr int kPhrasesTitlePixels = 26;
constexpr int kPhrasesMargin = 8;
constexpr double kPhrasesTopShare = 0.632;
constexpr double kPhrasesLeftShare = 0.3;
constexpr double kSmallLeftShare = 0.22;
constexpr int kMostPhrases = 255;
// Two lists of the most phrases, each of the longest value a read gives, take about 512 KiB.
constexpr std::int64_t kMostFileBytes = 1024 * 1024;
constexpr int kPhraseButtonHover = 997;

// Builds the key names from the count and reads them in one call, so a phrase's place in the
// result is its key number less one.
std::vector<QString> ReadSection(const resources::classIniFile& ini, const char* section) {
  const double num = platform::text::LeadingNumber(platform::text::GbkText(ini.GetIniKey(section, "num")));
  // The clamp comes before the cast because converting a double beyond the int range is undefined.
  // A num of 300 gives 255, -2 gives 0 and 2.7 gives 2.
  const int count = static_cast<int>(std::clamp(num, 0.0, static_cast<double>(kMostPhrases)));
  std::vector<std::string> keys;
  for (int i = 1; i <= count; ++i) keys.push_back(std::to_string(i));
  std::vector<QString> phrases;
  for (const std::string& value : ini.GetIniKeys(section, keys)) phrases.push_back(platform::text::GbkText(value));
  return phrases;
}

void Fill(forms::ListBox& list, const std::vector<QString>& phrases) {
  list.Clear();
  for (const QString& phrase : phrases) list.AddItem(phrase);
}

// The selected phrase of the list goes out as a chat line of its kind; false when nothing went.
bool SendPhrase(Client& c, forms::ListBox& list, std::uint8_t kind) {
  const int index = list.ListIndex;
  // ListIndex is -1 while nothing is selected. Returning here leaves the chat box untouched.
  if (!c.LoggedIn() || index < 0 || index >= list.ListCount()) return false;
  forms::TextBox& box = c.chat().controls().Chat;
  // Composing reads the box's text, so the box may be emptied only after this.
  const OutgoingLine line = ComposePhraseLine(OwnNickname(c), box.Text, c.chat().state.chatPrefix, list.List(index));
  // The frame numbers phrases from one: index 0 goes out as 1 and index 254, the last possible, as
  // 255, which still fits the byte.
  protocol::CommandFrame frame = protocol::MakePhraseFrame(kind, c.table().state.Seats[0].SeatBit,
                                                           TargetOf(c.chat().state, line),
                                                           static_cast<std::uint8_t>(index + 1));
  box.Text = QString();
  SendChatLine(c, frame, line);
  return true;
}

void CloseAndFocusBox(Client& c) {
  c.chat().huifu().Get().Hide();
  c.chat().controls().Chat.SetFocus();
}

}  // namespace

QuickPhraseLists ReadQuickPhrases(const std::filesystem::path& iniFile) {
  resources::classIniFile ini(kMostFileBytes);
  ini.INIFileName(iniFile);
  return {ReadSection(ini, "Phrase1"), ReadSection(ini, "Phrase2")};
}

// The form's own size is in twips, while the controls inside it are placed in pixels.
HuifuForm::HuifuForm(platform::Clock& clock) : Form(clock, forms::kPixelUnits) {
  Width = kPhrasesWidthPixels * forms::kTwipsPerPixel;
  Height = kPhrasesHeightPixels * forms::kTwipsPerPixel;
  Caption = QStringLiteral("快捷语");
  // The background takes the caption as an argument, so Caption must be set before this.
  Picture = ui::PanelBackground(kPhrasesWidthPixels, kPhrasesHeightPixels, kPhrasesTitlePixels, Caption);
  Label1.Caption = QStringLiteral("×");
  Label1.Move(kPhrasesWidthPixels - kPhrasesTitlePixels, 0, kPhrasesTitlePixels, kPhrasesTitlePixels);
  for (forms::ListBox* list : {&List1, &List2}) {
    // Each list is 301 pixels wide and 136 high, starting at 30 and ending 4 pixels above the
    // lower edge.
    list->Move(kPhrasesMargin, kPhrasesTitlePixels + kPhrasesMargin / 2, kPhrasesWidthPixels - 2 * kPhrasesMargin, kPhrasesHeightPixels - kPhrasesTitlePixels - kPhrasesMargin);
  }
  List1.Visible = false;
  List2.ToolTipText = QStringLiteral("双击后发送你想说的话");
  Picture1.Visible = Picture2.Visible = false;
}

// The handlers capture the client by reference, so it must outlive the window.
std::unique_ptr<HuifuForm> CreateHuifuForm(Client& c) {
  auto form = std::make_unique<HuifuForm>(c.platform().clock);
  form->Load = [&c] { huifu::Form_Load(c); };
  form->List1.DblClick = [&c] { huifu::List1_DblClick(c); };
  form->List2.DblClick = [&c] { huifu::List2_DblClick(c); };
  form->Label1.Click = [&c] { huifu::Label1_Click(c); };
  return form;
}

namespace huifu {

void Form_Load(Client& c) {
  HuifuForm& f = c.chat().huifu().Get();
  const QuickPhraseLists phrases = ReadQuickPhrases(std::filesystem::path(c.programFolder) / "chat.ini");
  Fill(f.List1, phrases.voiced);
  Fill(f.List2, phrases.plain);
}

void List1_DblClick(Client& c) {
  forms::ListBox& list = c.chat().huifu().Get().List1;
  // Phrases count from one here, as in the frame, and the number is taken before the send.
  const int position = list.ListIndex + 1;
  if (!SendPhrase(c, list, protocol::kChatVoicedPhrase)) return;
  std::string number = std::to_string(position);
  // Pads to at least two digits: phrase 7 plays "00207.wav", phrase 12 "00212.wav" and phrase 120
  // "002120.wav".
  if (number.size() < 2) number.insert(0, 1, '0');
  resources::SoundState& sound = c.sound;
  resources::StopWave(sound);
  resources::PlayWave(sound, resources::SeatVoiceFile(sound.PkSoundDir, c.table().state.Detail[0], "002" + number + ".wav"), false);
  resources::SetWaveVolume(sound, resources::kFullWaveVolume);
  CloseAndFocusBox(c);
}

void List2_DblClick(Client& c) {
  if (SendPhrase(c, c.chat().huifu().Get().List2, protocol::kChatPlainPhrase)) CloseAndFocusBox(c);
}

void Label1_Click(Client& c) {
  c.chat().huifu().Get().Hide();
}

}  // namespace huifu

void imgword2_Click(Client& c) {
  // The history window has the same size and opens at nearly the same place, so it gives way.
  // IfLoaded avoids creating it merely to hide it.
  if (TalkForm* talk = c.chat().Talk().IfLoaded(); talk && talk->Visible) talk->Hide();
  HuifuForm& f = c.chat().huifu().Get();
  if (f.Visible) {
    // A click while the voiced list is showing switches to the plain one and keeps the window
    // open.
    if (f.List2.Visible) {
      f.Hide();
    } else {
      f.List2.Visible = true;
      f.List1.Visible = false;
    }
    return;
  }
  f.MakeTopmost();
  const forms::Form& table = c.tableWindow();
  const forms::PictureBox& surface = c.tableSurface();
  f.Top = table.Top + surface.Top + kPhrasesTopShare * surface.Height;
  // On a table scaled below 1 the window starts further left, at 22% of the surface width instead
  // of 30%.
  f.Left = table.Left + surface.Left + (c.window.ScaleX < 1 ? kSmallLeftShare : kPhrasesLeftShare) * surface.Width;
  f.List1.Visible = false;
  f.List2.Visible = true;
  f.Show();
}

void imgword2_MouseMove(Client& c) {
  forms::Image& button = c.chat().controls().imgword2;
  // A nonzero Tag marks the hover picture as loaded, so further mouse moves do not load it again.
  if (!button.Enabled || platform::text::LeadingNumber(button.Tag) != 0) return;
  resources::LoadResPicture(c.pictures, kPhraseButtonHover, "GIF", button);
  button.Tag = QStringLiteral("1");
}

}  // namespace chat
