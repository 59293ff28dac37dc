/*
 * Turns the goods, gold and prize commands into structs and back, each reader and its writer
 * sharing the offset constants at the top. Numbers wider than a byte are little-endian throughout.
 * The prize ranking is the involved part: its records vary in length, so both loops walk the frame
 * by what RecordBytes gives for the record just handled. Prize-chip texts carry their numbers in
 * decimal; the reader parses them by chip type and gives nothing when one will not parse, while
 * the writer sends the text as it gets it. No state is kept between calls.
 */
#include "protocol/goods_messages.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "protocol/gbk_bytes.h"
#include "protocol/text_fields.h"
#include "protocol/u16le.h"

namespace protocol {
namespace {

constexpr std::size_t kPayloadEnd = 256;  // texts end after byte 255

constexpr std::size_t kListCountAt = 16;
constexpr std::size_t kListEntriesAt = 17;
constexpr std::size_t kListEntryBytes = 6;

constexpr std::size_t kChangeIdAt = 16;
constexpr std::size_t kChangeCountAt = 18;

constexpr std::size_t kGoldSignAt = 16;
constexpr std::size_t kGoldAmountAt = 17;
constexpr std::size_t kGoldTextAt = 25;
constexpr std::size_t kGoldUserIdBytes = 17;

constexpr std::size_t kRankKindAt = 16;
constexpr std::size_t kRankMoreAt = 17;
constexpr std::uint8_t kRankMore = 255;
constexpr std::size_t kRankCountAt = 18;
constexpr std::size_t kRankRecordsAt = 19;
// Offsets inside one ranking record.
constexpr std::size_t kAwardAt = 4;
constexpr std::size_t kAwardBytes = 16;
constexpr std::size_t kTimeAt = 20;
constexpr std::size_t kNicknameAt = 24;
constexpr std::size_t kNicknameBytes = 24;
constexpr std::size_t kNicknameKeeps = 22;
constexpr std::size_t kCigarettesAt = 48;
constexpr std::size_t kGoldAt = 50;
constexpr std::size_t kItemCountAt = 54;
constexpr std::size_t kItemsAt = 55;
constexpr std::size_t kItemBytes = 6;
// The 55 bytes up to the items plus the kind byte, which comes after the items and so moves by six
// for each of them.
constexpr std::size_t kRecordBytesWithoutItems = 56;

constexpr std::size_t kChipTypeAt = 16;
constexpr std::size_t kChipTextAt = 18;
constexpr std::size_t kChipLateTextAt = 19;  // draw results and wealth multiples
constexpr std::size_t kChipRedAt = 9;
constexpr std::size_t kDrawFields = 4;
constexpr std::size_t kDrawAmountField = 1;
constexpr std::size_t kJadeCountField = 3;
constexpr std::string_view kMarqueeMark = "XX";

constexpr std::size_t kOrderKindAt = 16;
constexpr std::size_t kOrderGoodsIdAt = 17;
constexpr std::size_t kOrderCountAt = 21;
constexpr std::size_t kRankKeyAt = 16;

// Signed fields travel as unsigned words; a value above these two limits would turn negative in
// the cast.
constexpr std::uint32_t kMaxNumber32 = std::numeric_limits<std::int32_t>::max();
constexpr std::uint16_t kMaxNumber16 = std::numeric_limits<std::int16_t>::max();

// A lead byte in byte 255 takes byte 256 as its trail, so the result can be one byte longer than
// the field. `at` must not exceed 256, or the length would wrap.
std::string PayloadText(const CommandFrame& frame, std::size_t at) {
  return frame.gbkText(at, kPayloadEnd - at, CutCharacter::TakeTrailAfterField);
}

// A whole text that is a decimal number, blanks around it allowed.
std::optional<double> DecimalNumber(std::string_view text) {
  text = TrimBlanks(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text, so "12a" is refused. from_chars also accepts "inf" and
  // "nan", which isfinite turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The nickname keeps at most 22 bytes; a text that goes on is cut there with "...".
std::string Nickname(const CommandFrame& frame, std::size_t at) {
  const std::span<const std::uint8_t> field = frame.bytes(at, kNicknameBytes);
  std::string text;
  for (std::size_t i = 0; i < field.size() && field[i] != 0;) {
    const std::size_t length = gbk::IsLeadByte(field[i]) ? 2 : 1;
    // A two-byte character at offset 21 would end at 23, so the result is the 21 bytes before it
    // and the dots. A text of exactly 22 bytes with a zero behind it stays whole, since the loop
    // ends before this test.
    if (i + length > kNicknameKeeps) return text + "...";
    // A lead byte whose trail is zero is dropped and ends the text. The test above has already
    // kept this index at 21 or less.
    if (field[i + length - 1] == 0) break;
    text.append(reinterpret_cast<const char*>(&field[i]), length);
    i += length;
  }
  return text;
}

std::optional<PrizeRankRecord> ReadRankRecord(const CommandFrame& frame, std::size_t at) {
  if (at + kRecordBytesWithoutItems > kFrameSize) return std::nullopt;
  const std::size_t itemCount = frame.u8(at + kItemCountAt);
  // The item count could be read once the 56 fixed bytes were known to fit; now the full length is
  // checked. A record at 19 may hold 32 items (19 + 56 + 192 = 267) but not 33 (273).
  if (at + kRecordBytesWithoutItems + itemCount * kItemBytes > kFrameSize) return std::nullopt;
  bool inRange = true;
  // Notes an oversized number in inRange and reads on, so that one test at the end covers the
  // fixed fields and the items alike.
  const auto number32 = [&](std::size_t offset) {
    const std::uint32_t value = frame.u32le(at + offset);
    inRange = inRange && value <= kMaxNumber32;
    return static_cast<std::int32_t>(value);
  };
  PrizeRankRecord record{.key = number32(0),
                         .awardGbk = frame.gbkText(at + kAwardAt, kAwardBytes, CutCharacter::TakeTrailAfterField),
                         .time = number32(kTimeAt),
                         .nicknameGbk = Nickname(frame, at + kNicknameAt),
                         .cigarettes = static_cast<std::int16_t>(U16le(frame, at + kCigarettesAt)),
                         .gold = number32(kGoldAt)};
  inRange = inRange && U16le(frame, at + kCigarettesAt) <= kMaxNumber16;
  for (std::size_t j = 0; j < itemCount; ++j) {
    // Counted from the record's start, because number32 adds `at` itself; U16le needs it added.
    const std::size_t item = kItemsAt + j * kItemBytes;
    record.items.push_back({.id = U16le(frame, at + item), .count = number32(item + 2)});
  }
  // Offset 55 with no items, 67 with two.
  record.kind = frame.u8(at + kItemsAt + itemCount * kItemBytes);
  if (!inRange) return std::nullopt;
  return record;
}

std::size_t RecordBytes(const PrizeRankRecord& record) {
  return kRecordBytesWithoutItems + record.items.size() * kItemBytes;
}

// Checks no bounds itself: the caller must make sure that RecordBytes fits, or the frame would
// silently refuse the fields that stick out and leave half a record. That check also keeps the
// item count within its one byte.
void WriteRankRecord(CommandFrame& frame, std::size_t at, const PrizeRankRecord& record) {
  frame.setU32le(at, static_cast<std::uint32_t>(record.key));
  frame.setGbkText(at + kAwardAt, kAwardBytes, record.awardGbk);
  frame.setU32le(at + kTimeAt, static_cast<std::uint32_t>(record.time));
  frame.setGbkText(at + kNicknameAt, kNicknameBytes, record.nicknameGbk);
  SetU16le(frame, at + kCigarettesAt, static_cast<std::uint16_t>(record.cigarettes));
  frame.setU32le(at + kGoldAt, static_cast<std::uint32_t>(record.gold));
  frame.setU8(at + kItemCountAt, static_cast<std::uint8_t>(record.items.size()));
  for (std::size_t j = 0; j < record.items.size(); ++j) {
    const std::size_t item = at + kItemsAt + j * kItemBytes;
    SetU16le(frame, item, record.items[j].id);
    frame.setU32le(item + 2, static_cast<std::uint32_t>(record.items[j].count));
  }
  frame.setU8(at + kItemsAt + record.items.size() * kItemBytes, record.kind);
}

// A marquee "XX<number>XX<text>" shows only the text behind the second mark; nothing when the part
// between the marks is no number.
std::optional<std::string> MarqueeShown(std::string text) {
  const std::size_t first = gbk::Find(text, kMarqueeMark);
  if (first == std::string::npos) return text;
  // Searching from behind the first mark keeps the two from overlapping, so "XXX5" has one mark
  // and comes back whole. "XX500XXhi" has them at 0 and 5: "500" is tested and "hi" returned.
  const std::size_t second = gbk::Find(text, kMarqueeMark, first + kMarqueeMark.size());
  if (second == std::string::npos) return text;
  const std::size_t numberAt = first + kMarqueeMark.size();
  if (!DecimalNumber(std::string_view(text).substr(numberAt, second - numberAt))) return std::nullopt;
  return text.substr(second + kMarqueeMark.size());
}

// Fields count from zero, so "a;500;b;3" gives number 500 and jadeCount 3; further fields are
// ignored. The views point into chip.textGbk, which must stay unchanged until the last of them has
// been used.
std::optional<PrizeChip> ReadDrawResult(PrizeChip chip) {
  const std::vector<std::string_view> fields = SplitFields(chip.textGbk, ';');
  if (fields.size() < kDrawFields) return std::nullopt;
  const auto amount = DecimalNumber(fields[kDrawAmountField]);
  const auto jade = DecimalNumber(fields[kJadeCountField]);
  if (!amount || !jade) return std::nullopt;
  chip.number = *amount;
  chip.jadeCountText = std::string(fields[kJadeCountField]);
  chip.jadeCount = *jade;
  return chip;
}

// ReadPrizeChip and MakePrizeChipFrame both ask this, so a type added here moves its text to byte
// 19 on both sides at once.
bool UsesLateText(std::uint16_t type) {
  return type == static_cast<std::uint16_t>(PrizeChipType::DrawResult) ||
         type == static_cast<std::uint16_t>(PrizeChipType::WealthMultiple);
}

}  // namespace

OwnGoodsList ReadOwnGoodsList(const CommandFrame& frame) {
  OwnGoodsList list;
  // Entry 42 ends at 17 + 42 * 6 = 269, inside the 272 bytes; a 43rd would end at 275, so a larger
  // count is cut here.
  const std::size_t count = std::min<std::size_t>(frame.u8(kListCountAt), kMaxOwnedGoodsEntries);
  for (std::size_t j = 0; j < count; ++j) {
    const std::size_t at = kListEntriesAt + j * kListEntryBytes;
    list.entries.push_back({.id = U16le(frame, at), .count = frame.i32le(at + 2)});
  }
  return list;
}

CommandFrame MakeOwnGoodsListFrame(const OwnGoodsList& list) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::OwnGoodsList);
  // Entries past the 42nd are left out, and the caller is not told.
  const std::size_t count = std::min(list.entries.size(), kMaxOwnedGoodsEntries);
  frame.setU8(kListCountAt, static_cast<std::uint8_t>(count));
  for (std::size_t j = 0; j < count; ++j) {
    const std::size_t at = kListEntriesAt + j * kListEntryBytes;
    SetU16le(frame, at, list.entries[j].id);
    frame.setU32le(at + 2, static_cast<std::uint32_t>(list.entries[j].count));
  }
  return frame;
}

OwnedGoodsEntry ReadGoodsChange(const CommandFrame& frame) {
  return {.id = U16le(frame, kChangeIdAt), .count = frame.i32le(kChangeCountAt)};
}

CommandFrame MakeGoodsChangeFrame(const OwnedGoodsEntry& change) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::GoodsChange);
  SetU16le(frame, kChangeIdAt, change.id);
  frame.setU32le(kChangeCountAt, static_cast<std::uint32_t>(change.count));
  return frame;
}

// The sign has a byte of its own, where any nonzero value means a loss, and the size is an
// unsigned 64-bit number. As a double it is exact up to 2^53 and may be rounded beyond.
GoldChange ReadGoldChange(const CommandFrame& frame) {
  const double magnitude = static_cast<double>(frame.u64le(kGoldAmountAt));
  GoldChange change{.amount = frame.u8(kGoldSignAt) == 0 ? magnitude : -magnitude};
  // The frame's own command decides which text sits at byte 25; the other member stays empty.
  if (frame.commandCode() == CommandCode::OtherGoldChange) {
    change.userIdGbk = frame.gbkText(kGoldTextAt, kGoldUserIdBytes);
  } else {
    change.noticeGbk = PayloadText(frame, kGoldTextAt);
  }
  return change;
}

CommandFrame MakeGoldChangeFrame(CommandCode code, const GoldChange& change) {
  CommandFrame frame;
  frame.setCommandCode(code);
  frame.setU8(kGoldSignAt, change.amount < 0 ? 1 : 0);
  // The cast drops any fraction: -12.7 goes out as sign 1 and amount 12.
  frame.setU64le(kGoldAmountAt, static_cast<std::uint64_t>(std::fabs(change.amount)));
  if (code == CommandCode::OtherGoldChange) {
    frame.setGbkText(kGoldTextAt, kGoldUserIdBytes, change.userIdGbk);
  } else {
    frame.setGbkText(kGoldTextAt, kPayloadEnd - kGoldTextAt, change.noticeGbk);
  }
  return frame;
}

std::optional<PrizeRankingMessage> ReadPrizeRanking(const CommandFrame& frame) {
  if (frame.u8(kRankKindAt) != kPrizeRankRecords) return std::nullopt;
  PrizeRankingMessage message{.more = frame.u8(kRankMoreAt) == kRankMore};
  std::size_t at = kRankRecordsAt;
  // The count byte is an upper limit. A refused record ends the list, because the next one's start
  // depends on its length; the records read so far are kept.
  for (std::size_t n = frame.u8(kRankCountAt); n > 0; --n) {
    auto record = ReadRankRecord(frame, at);
    if (!record) break;
    // Must come before the move, which takes away the items that RecordBytes counts. Two items
    // make 68 bytes, so a record at 19 is followed by one at 87.
    at += RecordBytes(*record);
    message.records.push_back(std::move(*record));
  }
  return message;
}

CommandFrame MakePrizeRankingFrame(const PrizeRankingMessage& message) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::PrizeRanking);
  frame.setU8(kRankKindAt, kPrizeRankRecords);
  frame.setU8(kRankMoreAt, message.more ? kRankMore : 0);
  std::size_t at = kRankRecordsAt;
  std::uint8_t count = 0;
  for (const PrizeRankRecord& record : message.records) {
    // Stops at the first record that does not fit instead of trying shorter ones behind it, so
    // what goes out is an unbroken start of the list. Four records without items end at 243; a
    // fifth would need 299.
    if (at + RecordBytes(record) > kFrameSize || count == std::numeric_limits<std::uint8_t>::max()) break;
    WriteRankRecord(frame, at, record);
    at += RecordBytes(record);
    ++count;
  }
  // Written after the loop, so it counts the records that went in, not those handed over.
  frame.setU8(kRankCountAt, count);
  return frame;
}

std::optional<PrizeChip> ReadPrizeChip(const CommandFrame& frame) {
  const std::uint16_t type = U16le(frame, kChipTypeAt);
  if (type > kMaxNumber16) return std::nullopt;
  PrizeChip chip{.type = type, .textGbk = PayloadText(frame, UsesLateText(type) ? kChipLateTextAt : kChipTextAt)};
  switch (static_cast<PrizeChipType>(type)) {
    case PrizeChipType::Pool: {
      const auto pool = DecimalNumber(chip.textGbk);
      if (!pool) return std::nullopt;
      chip.number = *pool;
      return chip;
    }
    case PrizeChipType::Marquee: {
      // The text is moved out and replaced on success. On failure the whole chip is dropped, so
      // the emptied member goes unseen.
      auto shown = MarqueeShown(std::move(chip.textGbk));
      if (!shown) return std::nullopt;
      chip.textGbk = std::move(*shown);
      // Bytes 9, 10 and 11 go in from low to high: 255, 128, 0 give 255 + 128 * 256 = 33023.
      chip.colour = frame.u8(kChipRedAt) | frame.u8(kChipRedAt + 1) << 8 | frame.u8(kChipRedAt + 2) << 16;
      return chip;
    }
    case PrizeChipType::DrawResult:
      return ReadDrawResult(std::move(chip));
    // Notices, wealth multiples and unlisted types pass with their text unparsed and number left
    // at 0.
    default:
      return chip;
  }
}

CommandFrame MakePrizeChipFrame(std::uint16_t type, std::string_view textGbk, std::uint32_t colour) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::PrizeChip);
  SetU16le(frame, kChipTypeAt, type);
  // Undoes the reader's packing; the top byte of `colour` is not sent. The bytes are written
  // whatever the type, though ReadPrizeChip takes them up for a marquee alone.
  for (std::size_t k = 0; k < 3; ++k) frame.setU8(kChipRedAt + k, static_cast<std::uint8_t>(colour >> (8 * k)));
  const std::size_t at = UsesLateText(type) ? kChipLateTextAt : kChipTextAt;
  frame.setGbkText(at, kPayloadEnd - at, textGbk);
  return frame;
}

CommandFrame MakeGoodsCommand(const GoodsCommand& command) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::GoodsOrMarquee);
  frame.setU8(kOrderKindAt, command.kind);
  // The cast keeps the bits of a negative value, which ReadGoodsCommand gets back through i32le.
  frame.setU32le(kOrderGoodsIdAt, static_cast<std::uint32_t>(command.goodsId));
  frame.setU32le(kOrderCountAt, static_cast<std::uint32_t>(command.count));
  return frame;
}

GoodsCommand ReadGoodsCommand(const CommandFrame& frame) {
  return {.kind = frame.u8(kOrderKindAt),
          .goodsId = frame.i32le(kOrderGoodsIdAt),
          .count = frame.i32le(kOrderCountAt)};
}

CommandFrame MakePrizeRankingRequest(std::uint32_t key) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::PrizeRanking);
  // The key lies where the server's ranking has its kind byte, under the same command code, so the
  // receiver must know the direction: a request with key 4 would pass ReadPrizeRanking's kind
  // test.
  frame.setU32le(kRankKeyAt, key);
  return frame;
}

std::uint32_t ReadRequestedPrizeRankKey(const CommandFrame& frame) { return frame.u32le(kRankKeyAt); }

CommandFrame MakePrizeChipInfoRequest() {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::PrizeChip);
  return frame;
}

}  // namespace protocol
