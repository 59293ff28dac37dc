/*
 * Checks how the text of the chat box becomes the line to send. The prefix set by a head click
 * decides the form: if it is found in the box, the line is private and names the receiver,
 * otherwise it is public.
 */
#include "chat/chat_line.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace chat {
namespace {

// The prefix is searched for anywhere in the box and one copy is cut out. Blanks alone give no
// line if no prefix is set or if they surround one; with a prefix set but absent from the box,
// they still go out as a public line.
TEST(ChatLine, APrivateLineLosesOnlyItsPrefixWhereverItStands) {
  const QString prefix = QStringLiteral("你对小李说 ：");
  struct Case {
    const char* name;
    QString box;
    QString prefix;
    std::optional<OutgoingLine> want;
  };
  const Case kCases[] = {
      {"public line", "hello", "", OutgoingLine{"老王说道： hello", false}},
      {"prefix set but gone from the box", "hello", prefix, OutgoingLine{"老王说道： hello", false}},
      {"prefix in front", prefix + "hello", prefix, OutgoingLine{"老王对小李说 ：hello", true}},
      {"words typed before the prefix", "hi " + prefix + "there", prefix,
       OutgoingLine{"老王对小李说 ：hi there", true}},
      {"prefix at the end", "hello" + prefix, prefix, OutgoingLine{"老王对小李说 ：hello", true}},
      {"a doubled prefix loses one copy", prefix + prefix, prefix,
       OutgoingLine{"老王对小李说 ：" + prefix, true}},
      {"blanks beside a prefix", "  " + prefix + " ", prefix, std::nullopt},
      {"only blanks while a prefix is set", "   ", prefix, OutgoingLine{"老王说道：    ", false}},
      {"only blanks and no prefix", "   ", "", std::nullopt},
      {"empty box", "", prefix, std::nullopt},
  };
  for (const Case& k : kCases) {
    const std::optional<OutgoingLine> line = ComposeChatLine("老王", k.box, k.prefix);
    ASSERT_EQ(line.has_value(), k.want.has_value()) << k.name;
    // No line was wanted and none came, so there is nothing to dereference.
    if (!line) continue;
    EXPECT_EQ(line->text, k.want->text) << k.name;
    EXPECT_EQ(line->isPrivate, k.want->isPrivate) << k.name;
  }
}

}  // namespace
}  // namespace chat
