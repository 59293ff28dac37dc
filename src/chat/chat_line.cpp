#include "chat/chat_line.h"

namespace chat {
namespace {

const QString kPublicSays = QStringLiteral("说道： ");

}  // namespace

std::optional<OutgoingLine> ComposeChatLine(const QString& ownNickname, const QString& boxText,
                                            const QString& chatPrefix) {
  if (boxText.isEmpty() || boxText.trimmed() == chatPrefix) return std::nullopt;
  const qsizetype at = chatPrefix.isEmpty() ? -1 : boxText.indexOf(chatPrefix, 0, Qt::CaseSensitive);
  if (at < 0) return OutgoingLine{ownNickname + kPublicSays + boxText, false};
  QString words = boxText;
  words.remove(at, chatPrefix.size());
  return OutgoingLine{ownNickname + chatPrefix.mid(1) + words, true};
}

}  // namespace chat
