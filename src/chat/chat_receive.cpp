/*
 * Turns a received chat message into what the player sees and hears: text in the history and
 * ticker, a phrase voice or a seat animation. The caller has already told the own seat from the
 * others and passes a screen position that indexes the seat details and the animation players.
 * Text of other seats is filtered; the own line is shown as it came.
 */
#include "chat/chat_receive.h"

#include <array>

#include "client/client.h"
#include "chat/chat.h"
#include "chat/emoticon_players.h"
#include "chat/emoticons.h"
#include "chat/notices.h"
#include "platform/text/gbk_text.h"
#include "resources/sound_paths.h"
#include "resources/sound_player.h"
#include "table/handlers/seat_positions.h"
#include "table/table.h"

namespace chat {
namespace {

// Left and top by screen position, before scaling. Entry 0 is a placeholder, since the loop that
// reads the table starts at position 1.
constexpr std::array<std::array<double, 2>, 5> kEmoticonAt{
    {{0, 0}, {104, 312}, {8, 104}, {688, 104}, {840, 312}}};
const QString kOwnEmoticonNotice = QStringLiteral("您使用动态表情，消耗50金币!");

// The phrase letter comes from the frame: only a letter or digit names a file; a voiced phrase
// of this client carries 0 there and so plays nothing.
void PlayPhraseVoice(Client& c, const protocol::UserRecord& sender, const protocol::ChatMessage& line) {
  const std::string letter(1, static_cast<char>(line.phraseLetter));
  if (!resources::LettersAndDigits(letter)) return;
  // Letter "a" with number 3 gives "a3.wav".
  const std::string suffix = letter + std::to_string(line.number) + ".wav";
  resources::StopWave(c.sound);
  resources::PlayWave(c.sound, resources::SeatVoiceFile(c.sound.RegionSoundDir, sender, suffix), false);
  resources::SetWaveVolume(c.sound, resources::kFullWaveVolume);
}

}  // namespace

QString FilterChatText(QString text) {
  // Order matters: "婊子养的" stands before "婊子", otherwise removing the shorter word first would
  // leave "养的" behind.
  static const QStringList kWords = {
      QStringLiteral("法轮功"), QStringLiteral("他妈的"),   QStringLiteral("她妈的"),
      QStringLiteral("它妈的"), QStringLiteral("婊子养的"), QStringLiteral("婊子"),
      QStringLiteral("淫"),     QStringLiteral("色情"),     QStringLiteral("黄色"),
      QStringLiteral("shit"),   QStringLiteral("fuck")};
  for (const QString& word : kWords) text.remove(word, Qt::CaseSensitive);
  return text;
}

void ShowOwnLine(Client& c, const protocol::ChatMessage& line) {
  if (line.kind == protocol::kChatEmoticon && c.table().state.Seats[0].SeatBit != 0) {
    QString notice = kOwnEmoticonNotice;
    ShowSysMsg(c, notice);
  }
  QString text = platform::text::GbkText(line.textGbk);
  ShowNoticeLines(c, text);
}

void ShowOtherLine(Client& c, int position, const protocol::ChatMessage& line) {
  const protocol::UserRecord& sender = c.table().state.Detail[position];
  if (line.kind == protocol::kChatVoicedPhrase) PlayPhraseVoice(c, sender, line);
  QString text = platform::text::GbkText(line.textGbk);
  const std::uint8_t ownSeatBit = c.table().state.Seats[0].SeatBit;
  // Position 0 is the own seat, so this holds for a private line aimed at this client.
  if (line.privateTarget != 0 && table::SeatPosition(line.privateTarget, ownSeatBit) == 0) {
    const QString ownNickname = platform::text::GbkText(c.table().state.Detail[0].username);
    // The check is needed because QString::replace with an empty search text would insert "你"
    // around every character.
    if (!ownNickname.isEmpty()) text.replace(ownNickname, QStringLiteral("你"), Qt::CaseSensitive);
  }
  // Filtering follows the nickname swap: a nickname containing a filter word would no longer match
  // once that word was gone.
  text = FilterChatText(text);
  ShowNoticeLines(c, text);
}

bool ShowOtherEmoticon(Client& c, int position, const protocol::ChatMessage& line) {
  auto& players = c.chat().emoticons().ucAni_BBQS;
  for (int p = 1; p < table::kSeatCount; ++p) {
    controls::ucAniGIF& player = *players[p];
    // Both sides use ScaleX, so the player stays square when the two scales differ. Every player
    // is moved before the id is checked.
    player.Move(kEmoticonAt[p][0] * c.window.ScaleX, kEmoticonAt[p][1] * c.window.ScaleY,
                kEmoticonSide * c.window.ScaleX, kEmoticonSide * c.window.ScaleY);
  }
  if (!IsEmoticonId(line.number)) return false;
  PlayEmoticon(*players[position], line.number);
  return true;
}

}  // namespace chat
