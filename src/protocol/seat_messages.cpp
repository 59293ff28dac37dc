/*
 * Turns command 20 and command 16 frames into plain structs and back, with one set of byte
 * positions shared by readers and writers. PlayerArrival wraps a UserRecord: DecodeUserRecord and
 * EncodeUserRecord handle the record, and the arrival functions add the seat, ready, wealth and
 * props bytes. One byte belongs to both parts, which fixes the order of writing. A TableNotice is
 * read whole whatever its kind, and ActionOf then says what that kind asks for.
 */
#include "protocol/seat_messages.h"

#include <algorithm>
#include <limits>

namespace protocol {
namespace {

// A text field's first byte and its width in bytes. The widths keep neighbours apart: kUid covers
// 168 to 183 and kNameTag starts at 184.
struct TextField {
  std::size_t at;
  std::size_t bytes;
};
constexpr TextField kUsername{16, 32};
constexpr TextField kCode{48, 16};
constexpr TextField kLocation{72, 8};
constexpr TextField kLevelTitle{112, 16};
constexpr TextField kUid{168, 16};
constexpr TextField kNameTag{184, 24};
constexpr TextField kVoiceSet{210, 8};
constexpr TextField kVoiceVariant{218, 8};
constexpr std::size_t kSexAt = 64;
constexpr std::size_t kValue80At = 80;
constexpr std::size_t kLevelAt = 88;
constexpr std::size_t kGoldAt = 96;
constexpr std::size_t kValue104At = 104;
constexpr std::size_t kValue128At = 128;
constexpr std::size_t kValue136At = 136;
constexpr std::size_t kChipKeyAt = 144;
constexpr std::size_t kLoginCountAt = 152;
constexpr std::size_t kDropCountAt = 156;
constexpr std::size_t kWinsAt = 160;
constexpr std::size_t kLossesAt = 164;
constexpr std::size_t kReadyAt = 208;
constexpr std::size_t kVipAt = 209;
constexpr std::size_t kSeatValueAt = 226;
constexpr std::size_t kWealthMultipleAt = 234;
constexpr std::size_t kPropsSwitchAt = 255;
constexpr const char* kDefaultCode = "m1";

constexpr std::size_t kNoticeKindAt = 15;
// One byte with two readings: a yes/no flag in a table preparation, a set of seat bits in a
// removal.
constexpr std::size_t kNoticeBitsAt = 11;
constexpr std::size_t kShuffleAt = 13;
constexpr std::size_t kNoticeWealthAt = 16;

std::string Text(const CommandFrame& frame, TextField field) {
  return frame.gbkText(field.at, field.bytes);
}

void SetText(CommandFrame& frame, TextField field, const std::string& text) {
  frame.setGbkText(field.at, field.bytes, text);
}

// An eight-byte unsigned number, kept within the signed 64-bit range.
std::int64_t Number64(const CommandFrame& frame, std::size_t at) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::int64_t>::max();
  // The limit is applied before the cast, which would turn a value with its top bit set negative:
  // eight bytes of 0xFF read as 9223372036854775807.
  return static_cast<std::int64_t>(std::min(frame.u64le(at), kMax));
}

void SetNumber64(CommandFrame& frame, std::size_t at, std::int64_t value) {
  // Negative values are written as 0. Cast as it is, -5 would become a huge unsigned number that
  // Number64 reads back as the largest signed one.
  frame.setU64le(at, static_cast<std::uint64_t>(std::max<std::int64_t>(value, 0)));
}

}  // namespace

UserRecord DecodeUserRecord(const CommandFrame& frame) {
  UserRecord record;
  record.uid = Text(frame, kUid);
  record.username = Text(frame, kUsername);
  record.code = Text(frame, kCode);
  // Only reading fills in the default; EncodeUserRecord passes an empty code on as it is.
  if (record.code.empty()) record.code = kDefaultCode;
  record.sex = frame.u8(kSexAt);
  record.location = Text(frame, kLocation);
  record.value80 = Number64(frame, kValue80At);
  record.level = Number64(frame, kLevelAt);
  record.gold = Number64(frame, kGoldAt);
  record.value104 = Number64(frame, kValue104At);
  record.value128 = Number64(frame, kValue128At);
  record.value136 = Number64(frame, kValue136At);
  record.chipKey = Number64(frame, kChipKeyAt);
  record.levelTitle = Text(frame, kLevelTitle);
  record.loginCount = frame.i32le(kLoginCountAt);
  record.dropCount = frame.i32le(kDropCountAt);
  record.wins = frame.i32le(kWinsAt);
  record.losses = frame.i32le(kLossesAt);
  record.nameTag = Text(frame, kNameTag);
  record.voiceSet = Text(frame, kVoiceSet);
  record.voiceVariant = Text(frame, kVoiceVariant);
  record.seatValue = Number64(frame, kSeatValueAt);
  record.vip = frame.u8(kVipAt);
  return record;
}

void EncodeUserRecord(CommandFrame& frame, const UserRecord& record) {
  SetText(frame, kUsername, record.username);
  SetText(frame, kCode, record.code);
  frame.setU8(kSexAt, static_cast<std::uint8_t>(record.sex));
  SetText(frame, kLocation, record.location);
  SetNumber64(frame, kValue80At, record.value80);
  SetNumber64(frame, kLevelAt, record.level);
  SetNumber64(frame, kGoldAt, record.gold);
  SetNumber64(frame, kValue104At, record.value104);
  SetText(frame, kLevelTitle, record.levelTitle);
  SetNumber64(frame, kValue128At, record.value128);
  SetNumber64(frame, kValue136At, record.value136);
  SetNumber64(frame, kChipKeyAt, record.chipKey);
  // These four counters are not clamped as in SetNumber64: the cast keeps the bits, so -1 travels
  // as 0xFFFFFFFF and reads back as -1.
  frame.setU32le(kLoginCountAt, static_cast<std::uint32_t>(record.loginCount));
  frame.setU32le(kDropCountAt, static_cast<std::uint32_t>(record.dropCount));
  frame.setU32le(kWinsAt, static_cast<std::uint32_t>(record.wins));
  frame.setU32le(kLossesAt, static_cast<std::uint32_t>(record.losses));
  SetText(frame, kUid, record.uid);
  SetText(frame, kNameTag, record.nameTag);
  frame.setU8(kVipAt, static_cast<std::uint8_t>(record.vip));
  SetText(frame, kVoiceSet, record.voiceSet);
  SetText(frame, kVoiceVariant, record.voiceVariant);
  SetNumber64(frame, kSeatValueAt, record.seatValue);
}

PlayerArrival ReadPlayerArrival(const CommandFrame& frame) {
  PlayerArrival arrival;
  arrival.ownSeatBit = frame.seatBits();
  // The mask keeps the five seat bits 1, 2, 4, 8 and 16: a byte of 0x24 gives seat bit 4.
  arrival.arrivingSeatBit = frame.u8(kSeatValueAt) & 31;
  arrival.ready = frame.u8(kReadyAt) == 1;
  arrival.wealthMultiple = frame.i32le(kWealthMultipleAt);
  // The switch is inverted: 0 allows the props and any other value forbids them.
  arrival.propsAllowed = frame.u8(kPropsSwitchAt) == 0;
  arrival.record = DecodeUserRecord(frame);
  return arrival;
}

CommandFrame MakePlayerArrivalFrame(const PlayerArrival& arrival) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::PlayerArrival);
  frame.setSeatBits(arrival.ownSeatBit);
  EncodeUserRecord(frame, arrival.record);
  // Must follow EncodeUserRecord, which fills this byte with the low byte of seatValue. A
  // seatValue of 256 sent with seat bit 4 is therefore read back as 260.
  frame.setU8(kSeatValueAt, arrival.arrivingSeatBit);
  frame.setU8(kReadyAt, arrival.ready ? 1 : 0);
  frame.setU32le(kWealthMultipleAt, static_cast<std::uint32_t>(arrival.wealthMultiple));
  frame.setU8(kPropsSwitchAt, arrival.propsAllowed ? 0 : 1);
  return frame;
}

TableNotice ReadTableNotice(const CommandFrame& frame) {
  TableNotice notice;
  notice.kind = frame.u8(kNoticeKindAt);
  notice.removedSeatBits = frame.seatBits();
  // Byte 11 feeds both this flag and noticeSeatBits, since the kind is not consulted here: a
  // removal with notice bits 1 also sets the flag. Look at the kind before using either.
  notice.seatChangeAnnounced = frame.u8(kNoticeBitsAt) == 1;
  notice.shuffleShown = frame.u8(kShuffleAt) == 1;
  notice.noticeSeatBits = frame.u8(kNoticeBitsAt);
  notice.wealthMultiple = frame.i32le(kNoticeWealthAt);
  return notice;
}

CommandFrame MakeTableNoticeFrame(const TableNotice& notice) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::ReadyOrLeave);
  frame.setU8(kNoticeKindAt, notice.kind);
  // The two layouts share byte 11, so just the fields of the chosen layout are written; kinds 1
  // and 2 take the removal layout too.
  if (notice.kind == kTablePreparation) {
    frame.setU8(kNoticeBitsAt, notice.seatChangeAnnounced ? 1 : 0);
    frame.setU8(kShuffleAt, notice.shuffleShown ? 1 : 0);
    frame.setU32le(kNoticeWealthAt, static_cast<std::uint32_t>(notice.wealthMultiple));
  } else {
    frame.setSeatBits(notice.removedSeatBits);
    frame.setU8(kNoticeBitsAt, notice.noticeSeatBits);
  }
  return frame;
}

TableNoticeAction ActionOf(const TableNotice& notice) {
  switch (notice.kind) {
    case kTablePreparation:
      return TableNoticeAction::PrepareTable;
    case 1:
    case 2:
      return TableNoticeAction::Nothing;
    // kSeatRemoval (3) lands here, as does an unlisted kind such as 200.
    default:
      return TableNoticeAction::RemoveSeats;
  }
}

}  // namespace protocol
