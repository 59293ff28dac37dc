/*
 * Builds and reads table messages: the animation start, the closing notice, the ready mark and the
 * table notice. The animation and ready mark writers are compared whole with frames set byte by
 * byte, so a stray write anywhere in the frame fails too. Readers also get hand-made frames that
 * fix where a text field ends when no zero byte ends it.
 */
#include "protocol/table_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/gbk_codec.h"
#include "protocol/seat_messages.h"

namespace protocol {
namespace {

TEST(TableAnimation, OnlySelectorTwoStartsIt) {
  const CommandFrame frame = MakeTableAnimationFrame({.selector = kLotteryAnimation});
  CommandFrame golden;
  golden.setU8(3, 13);
  golden.setU8(9, 2);
  EXPECT_EQ(frame, golden);
  EXPECT_TRUE(ReadTableAnimation(frame).starts());
  for (std::uint8_t selector : {0, 1, 3, 255}) {
    EXPECT_FALSE(ReadTableAnimation(MakeTableAnimationFrame({selector})).starts()) << int(selector);
  }
}

TEST(TableClosed, ReadsTheNoticeToItsFieldEnd) {
  const std::string notice = platform::text::EncodeGbk("本桌已关闭");
  const CommandFrame frame = MakeTableClosedFrame({notice});
  EXPECT_EQ(frame.u8(3), 22);
  EXPECT_EQ(frame.gbkText(16, 200), notice);
  EXPECT_EQ(ReadTableClosed(frame).noticeGbk, notice);
  EXPECT_EQ(ReadTableClosed(CommandFrame()).noticeGbk, "") << "an empty notice";

  // The field is 200 bytes, 16 to 215. The 199 letters fill it up to 214, which puts a two-byte
  // character across its end; the x at 217 shows whether reading runs on.
  CommandFrame cut;
  cut.setBytes(16, std::vector<std::uint8_t>(199, 'a'));
  cut.setU8(215, 0xD6);
  cut.setU8(216, 0xD0);
  cut.setU8(217, 'x');
  EXPECT_EQ(ReadTableClosed(cut).noticeGbk, std::string(199, 'a') + "\xD6\xD0")
      << "a lead byte at 215 takes 216 as its trail and reads no further";
}

TEST(ReadyMark, GoldenFrameAndRoundTrip) {
  const CommandFrame frame = MakeReadyMarkFrame({.ready = true, .loginName = "robot3"});
  CommandFrame golden;
  golden.setU8(3, 23);
  golden.setU8(15, 1);
  golden.setBytes(16, std::vector<std::uint8_t>{'r', 'o', 'b', 'o', 't', '3'});
  EXPECT_EQ(frame, golden);
  const ReadyMark read = ReadReadyMark(frame);
  EXPECT_TRUE(read.ready);
  EXPECT_EQ(read.loginName, "robot3");

  // With no zero byte anywhere, only the field's width can end the name: 16 bytes, 16 to 31.
  CommandFrame hostile;
  hostile.setBytes(0, std::vector<std::uint8_t>(kFrameSize, 'z'));
  hostile.setU8(15, 2);
  const ReadyMark full = ReadReadyMark(hostile);
  EXPECT_FALSE(full.ready) << "only 1 means ready";
  EXPECT_EQ(full.loginName, std::string(16, 'z')) << "a name without a zero ends with its field";
}

TEST(TableNotice, EachKindAsksItsAction) {
  struct Case {
    std::uint8_t kind;
    TableNoticeAction want;
  };
  // Kind 200 stands beside 3 to show that a much larger kind removes the seats as well.
  const Case kCases[] = {{0, TableNoticeAction::PrepareTable}, {1, TableNoticeAction::Nothing},
                         {2, TableNoticeAction::Nothing},      {3, TableNoticeAction::RemoveSeats},
                         {200, TableNoticeAction::RemoveSeats}};
  for (const Case& k : kCases) {
    CommandFrame frame;
    frame.setU8(15, k.kind);
    EXPECT_EQ(ActionOf(ReadTableNotice(frame)), k.want) << int(k.kind);
  }
}

}  // namespace
}  // namespace protocol
