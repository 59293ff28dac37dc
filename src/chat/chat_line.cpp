/*
 * Builds the text of an outgoing chat line and settles whether it is private. Both composers ask
 * PrefixStandsIn, so typed lines and quick phrases follow one rule; neither changes the box or the
 * prefix.
 */
#include "chat/chat_line.h"

namespace chat {
namespace {

const QString kPublicSays = QStringLiteral("说道： ");
const QString kPublicPhraseSays = QStringLiteral("说道: ");

}  // namespace

bool PrefixStandsIn(const QString& boxText, const QString& chatPrefix) {
  return !chatPrefix.isEmpty() && boxText.contains(chatPrefix, Qt::CaseSensitive);
}

std::optional<OutgoingLine> ComposeChatLine(const QString& ownNickname, const QString& boxText,
                                            const QString& chatPrefix) {
  // With no prefix set, a box holding just blanks trims to the empty prefix and is not sent
  // either.
  if (boxText.isEmpty() || boxText.trimmed() == chatPrefix) return std::nullopt;
  if (!PrefixStandsIn(boxText, chatPrefix)) return OutgoingLine{ownNickname + kPublicSays + boxText, false};
  QString words = boxText;
  // One occurrence is taken out, the first; a second copy stays as typed words.
  words.remove(boxText.indexOf(chatPrefix, 0, Qt::CaseSensitive), chatPrefix.size());
  // mid(1) drops the leading "你": nickname A with the prefix "你对B说 ：" gives "A对B说 ：" before the
  // words.
  return OutgoingLine{ownNickname + chatPrefix.mid(1) + words, true};
}

OutgoingLine ComposePhraseLine(const QString& ownNickname, const QString& boxText, const QString& chatPrefix,
                               const QString& phrase) {
  if (!PrefixStandsIn(boxText, chatPrefix)) return {ownNickname + kPublicPhraseSays + phrase, false};
  return {ownNickname + chatPrefix.mid(1) + phrase, true};
}

}  // namespace chat
