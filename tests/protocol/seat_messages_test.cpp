/*
 * Checks the frames that describe who sits at a table: the user record, the arrival of a player,
 * which carries such a record, and the table notice. The record is first decoded from bytes set by
 * hand, then from fields filled to their limits, and last through the arrival writer and reader.
 * Texts stay GBK bytes inside the structs, so the tests encode or decode wherever they compare
 * them with readable names.
 */
#include "protocol/seat_messages.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/text/gbk_codec.h"

namespace protocol {
namespace {

TEST(UserRecord, DecodesEveryFieldFromItsBytes) {
  const std::string name = platform::text::EncodeGbk("张三");
  CommandFrame frame;
  frame.setU8(3, 20);
  frame.setGbkText(16, 32, name);
  frame.setGbkText(48, 16, "w10");
  frame.setU8(64, 1);
  frame.setGbkText(72, 8, platform::text::EncodeGbk("北京"));
  // An eight-byte number, least significant byte first, so the 1 in front reads as 1. In the next
  // field the 1 is in the second byte and reads as 256.
  frame.setBytes(80, std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0, 0});
  frame.setBytes(88, std::vector<std::uint8_t>{0, 1, 0, 0, 0, 0, 0, 0});
  // The value needs more than 32 bits; cut to 32 it would read as 0x23456789.
  frame.setU64le(96, 0x123456789ull);
  frame.setGbkText(112, 16, platform::text::EncodeGbk("富翁"));
  frame.setU64le(144, 42);
  frame.setU32le(152, 7);
  // The reader takes these 32 bits as a signed number, so all ones become -1 and not 4294967295.
  frame.setU32le(156, 0xFFFFFFFF);
  frame.setU32le(160, 12);
  frame.setU32le(164, 13);
  frame.setGbkText(168, 16, "zhang3");
  frame.setGbkText(184, 24, platform::text::EncodeGbk("会员"));
  frame.setU8(209, 6);
  frame.setGbkText(210, 8, "27");
  frame.setGbkText(218, 8, "10");
  frame.setU8(226, 16);

  const UserRecord record = DecodeUserRecord(frame);
  EXPECT_EQ(record.username, name);
  EXPECT_EQ(record.code, "w10");
  EXPECT_EQ(record.sex, 1);
  EXPECT_EQ(platform::text::DecodeGbk(record.location), "北京");
  EXPECT_EQ(record.value80, 1);
  EXPECT_EQ(record.level, 256);
  EXPECT_EQ(record.gold, 0x123456789ll) << "gold is a 64-bit number";
  EXPECT_EQ(platform::text::DecodeGbk(record.levelTitle), "富翁");
  EXPECT_EQ(record.chipKey, 42);
  EXPECT_EQ(record.loginCount, 7);
  EXPECT_EQ(record.dropCount, -1);
  EXPECT_EQ(record.wins, 12);
  EXPECT_EQ(record.losses, 13);
  EXPECT_EQ(record.uid, "zhang3");
  EXPECT_EQ(platform::text::DecodeGbk(record.nameTag), "会员");
  EXPECT_EQ(record.vip, 6);
  EXPECT_EQ(record.voiceSet, "27");
  EXPECT_EQ(record.voiceVariant, "10");
  EXPECT_EQ(record.seatValue, 16);
  EXPECT_EQ(record.voiceNo, 0) << "not in the frame";
}

TEST(UserRecord, OutsideValuesStayInsideTheirFields) {
  CommandFrame frame;
  frame.setBytes(16, std::vector<std::uint8_t>(32, 'n'));
  frame.setBytes(48, std::vector<std::uint8_t>(16, 0));
  // A plain conversion to the signed type would turn this into -1, so the reader has to limit it
  // instead.
  frame.setU64le(96, std::numeric_limits<std::uint64_t>::max());
  // 31 letters and a GBK lead byte fill the 32-byte field. Taking the byte behind it as the second
  // half would give 33 bytes; unlike the match notices, this field does not reach past its end.
  std::vector<std::uint8_t> nameEndingOnLead(31, 'a');
  nameEndingOnLead.push_back(0xD5);
  const UserRecord record = DecodeUserRecord(frame);
  EXPECT_EQ(record.username, std::string(32, 'n')) << "a full field stops at its end";
  EXPECT_EQ(record.code, "m1") << "an empty avatar code";
  EXPECT_EQ(record.gold, std::numeric_limits<std::int64_t>::max()) << "kept within the signed range";

  frame.setBytes(16, nameEndingOnLead);
  EXPECT_EQ(DecodeUserRecord(frame).username.size(), 32u) << "a lead byte in the last place stays alone";
}

TEST(PlayerArrival, WriterAndReaderAgree) {
  PlayerArrival arrival{.ownSeatBit = 4, .arrivingSeatBit = 16, .ready = true, .wealthMultiple = 3};
  arrival.record.username = platform::text::EncodeGbk("机器人5");
  arrival.record.uid = "robot5";
  arrival.record.code = "m5";
  // Gold above 32 bits and a negative loss count check that the writer keeps both the full width
  // and the sign.
  arrival.record.gold = 5'000'000'000;
  arrival.record.losses = -2;
  // The same seat bit as arrivingSeatBit; the frame is checked for it once, at byte 226.
  arrival.record.seatValue = 16;
  const CommandFrame frame = MakePlayerArrivalFrame(arrival);
  EXPECT_EQ(frame.u8(3), 20);
  EXPECT_EQ(frame.u8(6), 4);
  EXPECT_EQ(frame.u8(208), 1);
  EXPECT_EQ(frame.u8(226), 16);
  EXPECT_EQ(frame.u32le(234), 3u);
  // The byte is a prohibition: propsAllowed is false by default and is written as 1.
  EXPECT_EQ(frame.u8(255), 1) << "no props plug-in";
  const PlayerArrival read = ReadPlayerArrival(frame);
  EXPECT_EQ(read.ownSeatBit, 4);
  EXPECT_EQ(read.arrivingSeatBit, 16);
  EXPECT_TRUE(read.ready);
  EXPECT_EQ(read.wealthMultiple, 3);
  EXPECT_FALSE(read.propsAllowed);
  EXPECT_EQ(read.record.username, arrival.record.username);
  EXPECT_EQ(read.record.uid, "robot5");
  EXPECT_EQ(read.record.code, "m5");
  EXPECT_EQ(read.record.gold, 5'000'000'000);
  EXPECT_EQ(read.record.losses, -2);
}

TEST(TableNotice, ReadsThePreparationAndTheRemoval) {
  CommandFrame preparation;
  // Command 16 also carries the ready and leave messages. Byte 15 is left at 0 here, which the
  // reader takes as kTablePreparation.
  preparation.setU8(3, 16);
  preparation.setU8(11, 1);
  preparation.setU8(13, 1);
  preparation.setBytes(16, std::vector<std::uint8_t>{0x7B, 0, 0, 0});
  const TableNotice prepared = ReadTableNotice(preparation);
  EXPECT_EQ(prepared.kind, kTablePreparation);
  EXPECT_TRUE(prepared.seatChangeAnnounced);
  EXPECT_TRUE(prepared.shuffleShown);
  EXPECT_EQ(prepared.wealthMultiple, 123);
  EXPECT_EQ(MakeTableNoticeFrame(prepared), preparation);

  CommandFrame removal;
  removal.setU8(3, 16);
  // 0x12 is 16 + 2, so byte 6 names two seats at once and must not be read as a single seat bit.
  removal.setU8(6, 0x12);
  // In a removal this byte holds seat bits, while in the preparation above it is set to 1 as part
  // of the flags, so the kind has to be known before it is read.
  removal.setU8(11, 2);
  removal.setU8(15, kSeatRemoval);
  const TableNotice removed = ReadTableNotice(removal);
  EXPECT_EQ(removed.removedSeatBits, 0x12);
  EXPECT_EQ(removed.noticeSeatBits, 2);
  EXPECT_EQ(MakeTableNoticeFrame(removed), removal);
}

}  // namespace
}  // namespace protocol
