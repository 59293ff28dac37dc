#pragma once

#include <QString>
#include <optional>

namespace chat {

// The line a chat writer sends, and whether it goes to the private target only.
struct OutgoingLine {
  QString text;
  bool isPrivate = false;
};

// Whether the next line is private: the prefix is set and stands somewhere in the chat box.
bool PrefixStandsIn(const QString& boxText, const QString& chatPrefix);

// The line for the chat box's text. Nothing is sent for an empty box or one that holds only the
// private prefix (blanks around it ignored). While the prefix stands anywhere in the box, the line
// is private: the prefix alone is taken out, wherever it stands, and every character the player
// typed stays; it reads own nickname, "对", target, "说 ：", text. Otherwise the line is public.
std::optional<OutgoingLine> ComposeChatLine(const QString& ownNickname, const QString& boxText,
                                            const QString& chatPrefix);

// The line of a quick phrase: private, nickname & "对" & target & "说 ：" & phrase, while the prefix
// stands in the chat box; otherwise public, nickname & "说道: " & phrase. What was typed in the box
// is not sent.
OutgoingLine ComposePhraseLine(const QString& ownNickname, const QString& boxText, const QString& chatPrefix,
                               const QString& phrase);

}  // namespace chat
