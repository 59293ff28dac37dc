/*
 * Checks the frames for goods orders, owned goods, gold changes, prize rankings and prize chips,
 * and the GBK search. Writers are pinned by raw offsets, then their frames go through the matching
 * reader. Many cases then overwrite single bytes of a good frame, to show where a reader cuts a
 * list, drops a record or refuses the message.
 */
#include "protocol/goods_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/gbk_bytes.h"
#include "protocol/u16le.h"

namespace protocol {
namespace {

// Every byte not named stays zero.
void ExpectOnlyBytes(const CommandFrame& frame, const std::vector<std::pair<std::size_t, int>>& named) {
  for (std::size_t at = 0; at < kFrameSize; ++at) {
    int expected = 0;
    // An offset missing from the list is expected to be zero, so an extra field in a request fails
    // here.
    for (const auto& [where, value] : named) {
      if (where == at) expected = value;
    }
    EXPECT_EQ(frame.u8(at), expected) << "byte " << at;
  }
}

// Kind is at 16, the goods id starts at 17 and the count at 21, least significant byte first. 300
// is 0x012C and goes out as 2C 01; 2147483647 fills all four bytes as FF FF FF 7F.
TEST(GoodsMessages, ClientOrdersAndRequestsCarryOnlyTheirFields) {
  ExpectOnlyBytes(MakeGoodsCommand({.kind = kGoodsPurchase, .goodsId = kCigarettes, .count = 15}),
                  {{3, 93}, {16, 2}, {17, 3}, {21, 15}});
  ExpectOnlyBytes(MakeGoodsCommand({.kind = kGoodsStake, .goodsId = kCigarettes, .count = 300}),
                  {{3, 93}, {16, 3}, {17, 3}, {21, 0x2C}, {22, 0x01}});
  ExpectOnlyBytes(MakeGoodsCommand({.kind = kGoodsStake, .goodsId = kCigarettes, .count = 2147483647}),
                  {{3, 93}, {16, 3}, {17, 3}, {21, 0xFF}, {22, 0xFF}, {23, 0xFF}, {24, 0x7F}});
  ExpectOnlyBytes(MakePrizeChipInfoRequest(), {{3, 95}});
  ExpectOnlyBytes(MakePrizeRankingRequest(0x01020304), {{3, 94}, {16, 4}, {17, 3}, {18, 2}, {19, 1}});

  const GoodsCommand order{.kind = kGoodsPurchase, .goodsId = kCigarettes, .count = 50};
  EXPECT_EQ(ReadGoodsCommand(MakeGoodsCommand(order)), order);
  EXPECT_EQ(ReadRequestedPrizeRankKey(MakePrizeRankingRequest(77)), 77u);
}

TEST(GoodsMessages, GoodsListsAndChangesReadBack) {
  // An entry takes 6 bytes, a 16-bit id and a 32-bit count, so the third starts at 17 + 12. The id
  // 65535 shows that ids are unsigned.
  const OwnGoodsList list{.entries = {{3, 20}, {4, 1}, {65535, 7}}};
  const CommandFrame frame = MakeOwnGoodsListFrame(list);
  EXPECT_EQ(frame.u8(16), 3);
  EXPECT_EQ(U16le(frame, 17 + 12), 65535);
  EXPECT_EQ(frame.u32le(17 + 12 + 2), 7u);
  EXPECT_EQ(ReadOwnGoodsList(frame).entries, list.entries);
  EXPECT_TRUE(ReadOwnGoodsList(MakeOwnGoodsListFrame({})).entries.empty());

  const CommandFrame change = MakeGoodsChangeFrame({.id = 3, .count = 0});
  EXPECT_EQ(change.u8(3), 86);
  EXPECT_EQ(ReadGoodsChange(MakeGoodsChangeFrame({.id = 40000, .count = 123456})),
            (OwnedGoodsEntry{.id = 40000, .count = 123456}));
}

TEST(GoodsMessages, AGoodsListCountPastTheFrameReadsOnlyWholeEntries) {
  // From byte 17 there are 255 bytes left, room for 42 entries of 6 bytes. They end before byte
  // 269, and a 43rd would run to 275, so any larger count is cut to 42.
  for (int count : {42, 43, 200, 255}) {
    CommandFrame frame;
    // With every byte 0x11, each entry that lies whole in the frame reads as 0x1111 and
    // 0x11111111.
    frame.setBytes(0, std::vector<std::uint8_t>(kFrameSize, 0x11));
    frame.setU8(16, static_cast<std::uint8_t>(count));
    const OwnGoodsList list = ReadOwnGoodsList(frame);
    EXPECT_EQ(list.entries.size(), kMaxOwnedGoodsEntries) << "count " << count;
    EXPECT_EQ(list.entries.back(), (OwnedGoodsEntry{.id = 0x1111, .count = 0x11111111}));
  }
}

// The sign travels apart from the amount: byte 16 is 0 for a gain, and the size follows as 64 bits
// from 17. The command decides which text goes along, a notice or a user id. The %d comes back as
// it was sent.
TEST(GoodsMessages, GoldChangesCarryTheSignAndTheirText) {
  const GoldChange own = ReadGoldChange(
      MakeGoldChangeFrame(CommandCode::OwnGoldChange, {.amount = -1500, .noticeGbk = "lost %d"}));
  EXPECT_EQ(own.amount, -1500);
  EXPECT_EQ(own.noticeGbk, "lost %d");

  const CommandFrame other =
      MakeGoldChangeFrame(CommandCode::OtherGoldChange, {.amount = 9007199254740992.0, .userIdGbk = "u1"});
  EXPECT_EQ(other.u8(16), 0);
  EXPECT_EQ(other.u64le(17), 9007199254740992u);
  const GoldChange read = ReadGoldChange(other);
  EXPECT_EQ(read.amount, 9007199254740992.0);
  EXPECT_EQ(read.userIdGbk, "u1");
  EXPECT_TRUE(read.noticeGbk.empty());

  CommandFrame anySign = other;
  anySign.setU8(16, 200);
  EXPECT_EQ(ReadGoldChange(anySign).amount, -9007199254740992.0) << "any sign byte but 0 is a loss";
  CommandFrame longId = other;
  // The 40 letters run on past the id, which covers only bytes 25 to 41, 17 in all.
  longId.setBytes(25, std::vector<std::uint8_t>(40, 'a'));
  EXPECT_EQ(ReadGoldChange(longId).userIdGbk, std::string(17, 'a')) << "the user id ends with its field";
}

PrizeRankRecord Record(std::int32_t key, std::size_t items) {
  PrizeRankRecord record{.key = key, .awardGbk = "award", .time = 1700000000, .nicknameGbk = "nick",
                         .cigarettes = 12, .gold = 5000, .kind = 3};
  for (std::size_t j = 0; j < items; ++j) {
    // Ids count from 1 and counts from 10, so swapped or misplaced items would show.
    record.items.push_back({.id = static_cast<std::uint16_t>(j + 1), .count = static_cast<std::int32_t>(j + 10)});
  }
  return record;
}

TEST(GoodsMessages, RankingRecordsReadBackAtTheirOffsets) {
  // A record is 56 bytes plus 6 for each item, and the kind comes after the items. The first
  // record, with two items, is 68 bytes long, so the second starts at 19 + 68 = 87.
  const PrizeRankingMessage message{.more = true, .records = {Record(50, 2), Record(40, 0), Record(30, 1)}};
  const CommandFrame frame = MakePrizeRankingFrame(message);
  EXPECT_EQ(frame.u8(16), 4);
  EXPECT_EQ(frame.u8(17), 255);
  EXPECT_EQ(frame.u8(18), 3);
  EXPECT_EQ(frame.u32le(19), 50u);
  EXPECT_EQ(frame.u8(19 + 54), 2) << "item count";
  EXPECT_EQ(frame.u8(19 + 55 + 12), 3) << "kind after the items";
  EXPECT_EQ(frame.u32le(19 + 56 + 12), 40u) << "the next record follows the items";
  const auto read = ReadPrizeRanking(frame);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->more);
  EXPECT_EQ(read->records, message.records);

  // Byte 16 must be 4 or the whole message is refused, while byte 17 only sets the flag: 254 still
  // gives a readable message, with more false.
  CommandFrame otherKind = frame;
  otherKind.setU8(16, 3);
  EXPECT_FALSE(ReadPrizeRanking(otherKind));
  CommandFrame noStatement = frame;
  noStatement.setU8(17, 254);
  EXPECT_FALSE(ReadPrizeRanking(noStatement)->more);
}

TEST(GoodsMessages, RankingRecordsEndAtTheFirstThatLeavesTheFrameOrItsFields) {
  const CommandFrame three = MakePrizeRankingFrame({.records = {Record(50, 0), Record(40, 0), Record(30, 0)}});
  // A record without items is 56 bytes long, so the second starts at 75.
  const std::size_t second = 19 + 56;
  struct Case {
    const char* name;
    std::size_t at;
    std::vector<std::uint8_t> bytes;
    std::size_t recordsRead;
  };
  // A bad record ends the reading, but those before it are kept. With a count of 200 the three
  // real records end at byte 187, a record of zeros fits up to 243, and a fifth would run to 299,
  // so four are read. Offset 23 in a record is the top byte of its time.
  const Case kCases[] = {
      {"count past the records: zero records while they fit", 18, {200}, 4},
      {"items past the frame", second + 54, {255}, 1},
      {"key with its top bit set", second + 3, {0x80}, 1},
      {"gold with its top bit set", second + 53, {0x80}, 1},
      {"cigarettes above 32767", second + 49, {0x80}, 1},
      {"first record bad", 19 + 23, {0x80}, 0},
  };
  for (const Case& k : kCases) {
    CommandFrame frame = three;
    frame.setBytes(k.at, k.bytes);
    const auto read = ReadPrizeRanking(frame);
    ASSERT_TRUE(read) << k.name;
    EXPECT_EQ(read->records.size(), k.recordsRead) << k.name;
  }

  // Four records of 36 items (272 bytes each) cannot lie in one frame: none of them does.
  CommandFrame full;
  full.setCommandCode(CommandCode::PrizeRanking);
  full.setU8(16, 4);
  full.setU8(18, 4);
  // 56 + 36 * 6 = 272 bytes, and the first record starts at 19, so even that one runs past the
  // end.
  full.setU8(19 + 54, 36);
  EXPECT_TRUE(ReadPrizeRanking(full)->records.empty());
}

TEST(GoodsMessages, NicknamesKeepTwentyTwoBytesAndAwardsTheirField) {
  const std::string lead = "\xC4\xE3";  // one double-byte character
  struct Case {
    std::string nickname;
    std::string read;
  };
  // A name is cut at 22 bytes and between characters, and only a cut name gets the dots. 21
  // letters and a two-byte character make 23 bytes, so the character goes and 21 letters plus
  // "..." remain.
  const Case kCases[] = {
      {std::string(24, 'a'), std::string(22, 'a') + "..."},
      {std::string(22, 'a'), std::string(22, 'a')},
      {std::string(20, 'a') + lead, std::string(20, 'a') + lead},
      {std::string(21, 'a') + lead, std::string(21, 'a') + "..."},
      {lead + "b", lead + "b"},
  };
  for (const Case& k : kCases) {
    CommandFrame frame = MakePrizeRankingFrame({.records = {Record(1, 0)}});
    // The name is laid straight into its 24-byte field. Without clearing it first, the 'k' of
    // "nick" would follow the three bytes of the last case.
    frame.setBytes(19 + 24, std::vector<std::uint8_t>(24, 0));
    frame.setBytes(19 + 24, std::vector<std::uint8_t>(k.nickname.begin(), k.nickname.end()));
    EXPECT_EQ(ReadPrizeRanking(frame)->records.at(0).nicknameGbk, k.read) << k.nickname;
  }

  CommandFrame frame = MakePrizeRankingFrame({.records = {Record(1, 0)}});
  const std::string award = std::string(15, 'w') + "\xC4";
  frame.setBytes(19 + 4, std::vector<std::uint8_t>(award.begin(), award.end()));
  // The award fills offsets 4 to 19 of the record, so offset 20 is the lowest byte of the time;
  // changing it leaves the time in range and the record readable.
  frame.setU8(19 + 20, 0xE3);
  EXPECT_EQ(ReadPrizeRanking(frame)->records.at(0).awardGbk, award + "\xE3")
      << "a lead byte at the award's end takes its trail from the time field";
}

TEST(GoodsMessages, PrizeChipTextsByType) {
  struct Case {
    std::uint16_t type;
    std::string text;
    bool read;
    double number;
    std::string shown;
    std::string jade;
  };
  const std::string gbkX = "\xD0X";  // a double-byte character whose trail byte is "X"
  // Type 1 must be a number, with spaces allowed around it. Type 6 may start with a number between
  // two XX marks, which is checked and then removed from the shown text; with fewer than two marks
  // the text stays whole. Type 7 needs at least four parts split by semicolons: the second gives
  // the number, the fourth the jade count, and both must be numeric. Types 5, 8 and 9 pass their
  // text through with number 0.
  const Case kCases[] = {
      {1, "52300", true, 52300, "52300", ""},
      {1, " 12 ", true, 12, " 12 ", ""},
      {1, "12a", false, 0, "", ""},
      {1, "", false, 0, "", ""},
      {5, "notice", true, 0, "notice", ""},
      {6, "plain", true, 0, "plain", ""},
      {6, "XX12XXshown", true, 0, "shown", ""},
      {6, "only XX one", true, 0, "only XX one", ""},
      {6, "XXabXXshown", false, 0, "", ""},
      {6, gbkX + "X3XXshown", true, 0, gbkX + "X3XXshown", ""},
      {7, "1;12000;x;3", true, 12000, "1;12000;x;3", "3"},
      {7, "1;999;x;0;extra", true, 999, "1;999;x;0;extra", "0"},
      {7, "1;12000;x", false, 0, "", ""},
      {7, "1;lots;x;3", false, 0, "", ""},
      {7, "1;5;x;three", false, 0, "", ""},
      {8, "x3", true, 0, "x3", ""},
      {9, "other", true, 0, "other", ""},
  };
  for (const Case& k : kCases) {
    const auto chip = ReadPrizeChip(MakePrizeChipFrame(k.type, k.text));
    ASSERT_EQ(chip.has_value(), k.read) << k.type << " " << k.text;
    // The assertion above has already matched this against the case, so a refused chip is expected
    // here and has no fields to compare.
    if (!chip) continue;
    EXPECT_EQ(chip->type, k.type);
    EXPECT_EQ(chip->number, k.number) << k.text;
    EXPECT_EQ(chip->textGbk, k.shown) << k.text;
    EXPECT_EQ(chip->jadeCountText, k.jade) << k.text;
  }
}

TEST(GoodsMessages, PrizeChipLayout) {
  const CommandFrame draw = MakePrizeChipFrame(7, "1;2000;x;5");
  EXPECT_EQ(draw.u8(18), 0) << "draw results start one byte later";
  EXPECT_EQ(draw.u8(19), '1');
  EXPECT_EQ(MakePrizeChipFrame(5, "n").u8(18), 'n');

  // The three colour bytes differ, so a reader and writer that disagree on their order would show.
  const auto marquee = ReadPrizeChip(MakePrizeChipFrame(6, "m", 0x00332211));
  ASSERT_TRUE(marquee);
  EXPECT_EQ(marquee->colour, 0x332211u) << "red byte 9 in the low byte";

  CommandFrame highType = MakePrizeChipFrame(5, "n");
  // Byte 17 is the high half of the type, which becomes 0x8005 = 32773.
  highType.setU8(17, 0x80);
  EXPECT_FALSE(ReadPrizeChip(highType)) << "a type above 32767";

  CommandFrame longText;
  longText.setCommandCode(CommandCode::PrizeChip);
  longText.setU8(16, 5);
  // The letters run up to byte 271, but only the 238 from 18 to 255 belong to the text.
  longText.setBytes(18, std::vector<std::uint8_t>(kFrameSize - 18, 'z'));
  EXPECT_EQ(ReadPrizeChip(longText)->textGbk, std::string(256 - 18, 'z')) << "the text ends after byte 255";
}

// The search steps over whole characters: in D0 X X b the first X belongs to D0 and a single X is
// left, while one more X gives a match at 2. The third argument is the byte offset to start from,
// and results still count from the start of the text.
TEST(GbkBytes, FindStartsOnlyAtCharacterBoundaries) {
  EXPECT_EQ(gbk::Find("aXXb", "XX"), 1u);
  EXPECT_EQ(gbk::Find("\xD0XXb", "XX"), std::string::npos) << "the first X is a trail byte";
  EXPECT_EQ(gbk::Find("\xD0XXXb", "XX"), 2u);
  EXPECT_EQ(gbk::Find("XXaXX", "XX", 2), 3u);
  EXPECT_EQ(gbk::Find("XX", "XX", 1), std::string::npos);
}

}  // namespace
}  // namespace protocol
