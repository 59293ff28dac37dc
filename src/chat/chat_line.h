#pragma once

#include <QString>
#include <optional>

namespace chat {

// The line a chat writer sends, and whether it goes to the private target only.
struct OutgoingLine {
  QString text;
  bool isPrivate = false;
};

// The line for the chat box's text. Nothing is sent for an empty box or one that holds only the
// private prefix (blanks around it ignored). While the prefix stands anywhere in the box, the line
// is private: the prefix alone is taken out, wherever it stands, and every character the player
// typed stays; it reads own nickname, "对", target, "说 ：", text. Otherwise the line is public.
std::optional<OutgoingLine> ComposeChatLine(const QString& ownNickname, const QString& boxText,
                                            const QString& chatPrefix);

}  // namespace chat
