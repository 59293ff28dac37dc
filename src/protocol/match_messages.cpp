/*
 * Converts tournament frames to message structs and back, in pairs that share the offsets below. A
 * reader passes its range-limited numbers through one NumberReader, which only remembers a
 * violation; IfInRange then drops the whole message at the end. The makers write the same numbers
 * unchecked, so one above its limit gives a frame that the matching reader refuses. Tournament
 * lists are cut by WholeEntries on both sides, while the seat scores are bounded by
 * kMaxMatchSeats. The readers do not look at the command code, so the caller must choose the one
 * that fits the frame.
 */
#include "protocol/match_messages.h"

#include <algorithm>
#include <limits>

namespace protocol {
namespace {

// MatchFrame writes these two fields for the commands that name a tournament. Byte 16 is also
// where the server time, the sign-up lead and the marquee text begin.
constexpr std::size_t kMatchIdAt = 16;
constexpr std::size_t kStartTimeAt = 20;
constexpr std::size_t kPayloadEnd = 256;  // the tournament texts end after byte 255

// The limits are the largest signed values, 2147483647 and 32767, although the fields are read
// into unsigned types.
constexpr std::uint32_t kMaxNumber32 = std::numeric_limits<std::int32_t>::max();
constexpr std::uint16_t kMaxNumber16 = std::numeric_limits<std::int16_t>::max();

// The fields are packed without padding: result at 24, count at 25 and 26, factor at 27 to 30,
// notice from 31. A cancellation carries no count or factor, so its notice starts at 25 already.
constexpr std::size_t kSignUpResultAt = 24;
constexpr std::size_t kSignUpCountAt = 25;
constexpr std::size_t kSignUpFactorAt = 27;
constexpr std::size_t kSignUpNoticeAt = 31;
constexpr std::size_t kCancelNoticeAt = 25;

// One count byte, then entries back to back. An own sign-up takes 4 + 4 + 1 = 9 bytes, a current
// tournament 4 + 4 + 4 + 2 = 14, so the second entry starts at 26 or 31.
constexpr std::size_t kListCountAt = 16;
constexpr std::size_t kListEntriesAt = 17;
constexpr std::size_t kOwnSignUpBytes = 9;
constexpr std::size_t kCurrentMatchBytes = 14;

constexpr std::size_t kStateAt = 24;
constexpr std::size_t kStateNoticeAt = 25;

constexpr std::size_t kPlaceAt = 24;
constexpr std::size_t kScoreAt = 28;

// A ranking line is a 32-byte nick followed by a 4-byte score, so the first line starts at 28 and
// the second at 64.
constexpr std::size_t kFirstPlaceAt = 24;
constexpr std::size_t kLineCountAt = 26;
constexpr std::size_t kLinesAt = 28;
constexpr std::size_t kLineBytes = 36;
constexpr std::size_t kLineNickBytes = 32;

constexpr std::size_t kMd5At = 16;
constexpr std::size_t kMd5Bytes = 32;
constexpr std::size_t kAddressAt = 48;
constexpr std::size_t kRoomBaseAfterAddressEnd = 4;  // three setting bytes lie between

constexpr std::size_t kNextDurationAt = 24;
constexpr std::size_t kCountAt = 24;
constexpr std::size_t kCountFactorAt = 26;
constexpr std::size_t kBasisFactorAt = 24;
constexpr std::size_t kChampionNickAt = 24;
constexpr std::size_t kChampionNickBytes = 32;
constexpr std::size_t kChampionPrizeAt = 56;

// Within a seat record the name takes offsets 0 to 15, the score 20 to 23 and the place 24 to 27;
// offsets 16 to 19 are neither read nor written. The fourth and last record spans bytes 112 to
// 139.
constexpr std::size_t kSeatValueAt = 16;
constexpr std::size_t kSeatCountAt = 24;
constexpr std::size_t kSeatRecordsAt = 28;
constexpr std::size_t kSeatRecordBytes = 28;
constexpr std::size_t kSeatNameBytes = 16;
constexpr std::size_t kSeatScoreOffset = 20;
constexpr std::size_t kSeatPlaceOffset = 24;

// 16-bit numbers of the tournament commands are least significant byte first.
std::uint16_t U16le(const CommandFrame& frame, std::size_t at) {
  // The high byte is widened to int before the shift, so no bits are lost: bytes 0x34 0x12 give
  // 0x1234.
  return static_cast<std::uint16_t>(frame.u8(at) | frame.u8(at + 1) << 8);
}
void SetU16le(CommandFrame& frame, std::size_t at, std::uint16_t value) {
  frame.setU8(at, static_cast<std::uint8_t>(value & 0xFF));
  frame.setU8(at + 1, static_cast<std::uint8_t>(value >> 8));
}

// Reads the numbers of one frame and notes any that lies outside what the client reads.
class NumberReader {
 public:
  explicit NumberReader(const CommandFrame& frame) : frame_(frame) {}

  std::uint32_t Number32(std::size_t at) {
    const std::uint32_t value = frame_.u32le(at);
    // The flag can only fall from true to false, so one bad number rejects the frame whatever is
    // read after it, and the order of the reads does not matter. The value is returned even when
    // it is out of range.
    inRange_ = inRange_ && value <= kMaxNumber32;
    return value;
  }
  std::uint16_t Number16(std::size_t at) {
    const std::uint16_t value = U16le(frame_, at);
    inRange_ = inRange_ && value <= kMaxNumber16;
    return value;
  }
  // A start field: a top byte above 127 means that there is no start.
  std::optional<std::uint32_t> Start(std::size_t at) const {
    // This leaves inRange_ alone, unlike Number32: a missing start is a valid message, not a
    // reason to drop the frame.
    const std::uint32_t value = frame_.u32le(at);
    if (value > kMaxNumber32) return std::nullopt;
    return value;
  }
  bool InRange() const { return inRange_; }

 private:
  // Held by reference, so the frame must outlive the reader.
  const CommandFrame& frame_;
  bool inRange_ = true;
};

template <typename Message>
std::optional<Message> IfInRange(const NumberReader& reader, Message message) {
  // Call this after the last Number32 or Number16 of the frame; a number read later would go
  // unchecked.
  if (!reader.InRange()) return std::nullopt;
  return message;
}

// A text that runs to the end of the payload.
std::string PayloadText(const CommandFrame& frame, std::size_t at) {
  // The length follows from the starting offset: a notice at 31 may take 225 bytes, a marquee text
  // at 16 may take 240. An offset above 256 would wrap the unsigned subtraction.
  return frame.gbkText(at, kPayloadEnd - at, CutCharacter::TakeTrailAfterField);
}
void SetPayloadText(CommandFrame& frame, std::size_t at, std::string_view gbk) {
  frame.setGbkText(at, kPayloadEnd - at, gbk);
}

// How many entries of a list lie whole between `at` and the end of the frame.
std::size_t WholeEntries(std::size_t count, std::size_t at, std::size_t entryBytes) {
  // The division drops an entry that would be cut by the end of the frame. The limit is
  // kFrameSize, not kPayloadEnd, and `at` must not exceed it or the subtraction wraps.
  return std::min(count, (kFrameSize - at) / entryBytes);
}

// The common head of the frames that name a tournament; the callers add their own fields from byte
// 24 on.
CommandFrame MatchFrame(CommandCode code, std::uint32_t matchId, std::uint32_t startTime) {
  CommandFrame frame;
  frame.setCommandCode(code);
  frame.setU32le(kMatchIdAt, matchId);
  frame.setU32le(kStartTimeAt, startTime);
  return frame;
}

void SetStart(CommandFrame& frame, std::size_t at, const std::optional<std::uint32_t>& start) {
  // All ones lies above kMaxNumber32, so NumberReader::Start reads it back as no start. Zero would
  // not do, since it reads back as a start of 0.
  frame.setU32le(at, start.value_or(0xFFFFFFFF));
}

}  // namespace

std::optional<MatchSignUpAnswer> ReadMatchSignUpAnswer(const CommandFrame& frame) {
  NumberReader read(frame);
  MatchSignUpAnswer answer{.matchId = read.Number32(kMatchIdAt),
                           .startTime = read.Number32(kStartTimeAt),
                           .result = frame.u8(kSignUpResultAt),
                           .signUpCount = read.Number16(kSignUpCountAt),
                           .prizeFactor = read.Number32(kSignUpFactorAt),
                           .noticeGbk = PayloadText(frame, kSignUpNoticeAt)};
  // The reader is consulted only here, after the initializer above has read all the numbers; the
  // move spares a copy of the notice.
  return IfInRange(read, std::move(answer));
}

CommandFrame MakeMatchSignUpAnswerFrame(const MatchSignUpAnswer& answer) {
  CommandFrame frame = MatchFrame(CommandCode::MatchSignUp, answer.matchId, answer.startTime);
  frame.setU8(kSignUpResultAt, answer.result);
  SetU16le(frame, kSignUpCountAt, answer.signUpCount);
  frame.setU32le(kSignUpFactorAt, answer.prizeFactor);
  SetPayloadText(frame, kSignUpNoticeAt, answer.noticeGbk);
  return frame;
}

std::optional<MatchSignUpCancel> ReadMatchSignUpCancel(const CommandFrame& frame) {
  NumberReader read(frame);
  // Only the id can reject a cancellation. The start is taken straight from the frame, so a value
  // with its top bit set does not drop the message.
  MatchSignUpCancel cancel{.matchId = read.Number32(kMatchIdAt),
                           .startTime = frame.u32le(kStartTimeAt),  // not used
                           .result = frame.u8(kSignUpResultAt),
                           .noticeGbk = PayloadText(frame, kCancelNoticeAt)};
  return IfInRange(read, std::move(cancel));
}

CommandFrame MakeMatchSignUpCancelFrame(const MatchSignUpCancel& cancel) {
  CommandFrame frame = MatchFrame(CommandCode::MatchSignUpCancelled, cancel.matchId, cancel.startTime);
  frame.setU8(kSignUpResultAt, cancel.result);
  SetPayloadText(frame, kCancelNoticeAt, cancel.noticeGbk);
  return frame;
}

std::optional<MatchOwnSignUps> ReadMatchOwnSignUps(const CommandFrame& frame) {
  NumberReader read(frame);
  MatchOwnSignUps signUps;
  // The count byte is a claim of the sender; cutting it to the whole entries keeps the loop inside
  // the frame. The entries that fit are still delivered.
  const std::size_t count = WholeEntries(frame.u8(kListCountAt), kListEntriesAt, kOwnSignUpBytes);
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t at = kListEntriesAt + k * kOwnSignUpBytes;
    signUps.entries.push_back(
        {.matchId = read.Number32(at), .startTime = read.Number32(at + 4), .state = frame.u8(at + 8)});
  }
  return IfInRange(read, std::move(signUps));
}

CommandFrame MakeMatchOwnSignUpsFrame(const MatchOwnSignUps& signUps) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::MatchOwnSignUps);
  // Surplus sign-ups are left out silently. The count byte holds the cut number, so it matches the
  // entries that follow.
  const std::size_t count = WholeEntries(signUps.entries.size(), kListEntriesAt, kOwnSignUpBytes);
  frame.setU8(kListCountAt, static_cast<std::uint8_t>(count));
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t at = kListEntriesAt + k * kOwnSignUpBytes;
    frame.setU32le(at, signUps.entries[k].matchId);
    frame.setU32le(at + 4, signUps.entries[k].startTime);
    frame.setU8(at + 8, signUps.entries[k].state);
  }
  return frame;
}

std::optional<MatchStartOrEnd> ReadMatchStartOrEnd(const CommandFrame& frame) {
  NumberReader read(frame);
  // The state is passed on as it stands, also when it is none of the three named values; the
  // caller has to deal with others.
  MatchStartOrEnd event{.matchId = read.Number32(kMatchIdAt),
                        .startTime = read.Number32(kStartTimeAt),
                        .state = frame.u8(kStateAt),
                        .noticeGbk = PayloadText(frame, kStateNoticeAt)};
  return IfInRange(read, std::move(event));
}

CommandFrame MakeMatchStartOrEndFrame(const MatchStartOrEnd& event) {
  CommandFrame frame = MatchFrame(CommandCode::MatchStartOrEnd, event.matchId, event.startTime);
  frame.setU8(kStateAt, event.state);
  SetPayloadText(frame, kStateNoticeAt, event.noticeGbk);
  return frame;
}

std::optional<MatchOwnPlace> ReadMatchOwnPlace(const CommandFrame& frame) {
  NumberReader read(frame);
  MatchOwnPlace place{.matchId = read.Number32(kMatchIdAt),
                      .startTime = read.Number32(kStartTimeAt),
                      .place = read.Number32(kPlaceAt),
                      .score = read.Number32(kScoreAt)};
  return IfInRange(read, place);
}

// The code comes from the caller because commands 77 and 78 share this layout; ReadMatchOwnPlace
// likewise does not tell which of the two it was given.
CommandFrame MakeMatchOwnPlaceFrame(CommandCode code, const MatchOwnPlace& place) {
  CommandFrame frame = MatchFrame(code, place.matchId, place.startTime);
  frame.setU32le(kPlaceAt, place.place);
  frame.setU32le(kScoreAt, place.score);
  return frame;
}

std::optional<MatchRanking> ReadMatchRanking(const CommandFrame& frame) {
  NumberReader read(frame);
  MatchRanking ranking{.matchId = read.Number32(kMatchIdAt),
                       .startTime = read.Number32(kStartTimeAt),
                       .firstPlace = read.Number16(kFirstPlaceAt)};
  // A count above 32767 marks the frame as bad through the reader, even though WholeEntries would
  // cut it to what fits.
  const std::size_t count = WholeEntries(read.Number16(kLineCountAt), kLinesAt, kLineBytes);
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t at = kLinesAt + k * kLineBytes;
    ranking.lines.push_back(
        {.nickGbk = frame.gbkText(at, kLineNickBytes), .score = read.Number32(at + kLineNickBytes)});
  }
  // Places count from 1, and the last line's place is a 16-bit number too.
  if (!ranking.lines.empty() &&
      (ranking.firstPlace < 1 || ranking.firstPlace + ranking.lines.size() - 1 > kMaxNumber16)) {
    // Lines numbered from 32760 may be 8 at most: 32760 + 8 - 1 = 32767 passes, a ninth gives
    // 32768 and drops the message. A ranking without lines passes with any first place up to
    // 32767, even 0.
    return std::nullopt;
  }
  return IfInRange(read, std::move(ranking));
}

CommandFrame MakeMatchRankingFrame(const MatchRanking& ranking) {
  CommandFrame frame = MatchFrame(CommandCode::MatchRanking, ranking.matchId, ranking.startTime);
  SetU16le(frame, kFirstPlaceAt, ranking.firstPlace);
  // Lines that do not fit are dropped from the end, so firstPlace still belongs to the first line
  // written.
  const std::size_t count = WholeEntries(ranking.lines.size(), kLinesAt, kLineBytes);
  SetU16le(frame, kLineCountAt, static_cast<std::uint16_t>(count));
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t at = kLinesAt + k * kLineBytes;
    frame.setGbkText(at, kLineNickBytes, ranking.lines[k].nickGbk);
    frame.setU32le(at + kLineNickBytes, ranking.lines[k].score);
  }
  return frame;
}

// Gives a message for any frame, as no number here goes through NumberReader; the room base is
// taken with its full 32 bits.
MatchConfigAnnounce ReadMatchConfigAnnounce(const CommandFrame& frame) {
  MatchConfigAnnounce announce{.md5Gbk = frame.gbkText(kMd5At, kMd5Bytes),
                               .addressGbk = PayloadText(frame, kAddressAt)};
  // The end of the address is sought in the raw bytes, since the room base has no fixed place and
  // follows the terminating zero. Without a zero before byte 256 the room base stays absent.
  const auto payload = frame.bytes(kAddressAt, kPayloadEnd - kAddressAt);
  const auto zero = std::find(payload.begin(), payload.end(), std::uint8_t{0});
  if (zero != payload.end()) {
    // An address of 20 bytes has its zero at 68 and the settings at 69 to 71, so the room base is
    // at 48 + 20 + 4 = 72.
    const std::size_t roomBaseAt =
        kAddressAt + static_cast<std::size_t>(zero - payload.begin()) + kRoomBaseAfterAddressEnd;
    // All four bytes must lie before byte 256, which allows an address of at most 200 bytes: 48 +
    // 200 + 4 + 4 = 256.
    if (roomBaseAt + 4 <= kPayloadEnd) announce.roomBase = frame.u32le(roomBaseAt);
  }
  return announce;
}

CommandFrame MakeMatchConfigAnnounceFrame(const MatchConfigAnnounce& announce) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::MatchConfig);
  frame.setGbkText(kMd5At, kMd5Bytes, announce.md5Gbk);
  // The return value of setGbkText serves as the length of the address in the frame, so the room
  // base lands where the reader will look for it.
  const std::size_t written = frame.setGbkText(kAddressAt, kPayloadEnd - kAddressAt, announce.addressGbk);
  const std::size_t roomBaseAt = kAddressAt + written + kRoomBaseAfterAddressEnd;
  // A room base that does not fit behind the address is left out without any sign to the caller.
  if (announce.roomBase && roomBaseAt + 4 <= kPayloadEnd) frame.setU32le(roomBaseAt, *announce.roomBase);
  return frame;
}

std::optional<std::uint32_t> ReadServerTime(const CommandFrame& frame) {
  NumberReader read(frame);
  // The seconds take the place that holds the id in other commands.
  const std::uint32_t seconds = read.Number32(kMatchIdAt);
  return IfInRange(read, seconds);
}

CommandFrame MakeServerTimeFrame(std::uint32_t seconds) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::ServerTime);
  frame.setU32le(kMatchIdAt, seconds);
  return frame;
}

std::optional<MatchCurrentList> ReadMatchCurrentList(const CommandFrame& frame) {
  NumberReader read(frame);
  MatchCurrentList list;
  const std::size_t count = WholeEntries(frame.u8(kListCountAt), kListEntriesAt, kCurrentMatchBytes);
  for (std::size_t k = 0; k < count; ++k) {
    // Inside an entry the id is at offset 0, the start at 4, the duration at 8 and the factor at
    // 12. A missing start keeps the entry, but a bad number in any entry read drops the whole
    // list.
    const std::size_t at = kListEntriesAt + k * kCurrentMatchBytes;
    list.entries.push_back({.matchId = read.Number32(at),
                            .startTime = read.Start(at + 4),
                            .duration = read.Number32(at + 8),
                            .jadeFactor = read.Number16(at + 12)});
  }
  return IfInRange(read, std::move(list));
}

CommandFrame MakeMatchCurrentListFrame(const MatchCurrentList& list) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::MatchCurrentList);
  // The list is cut before the count byte is written, as in MakeMatchOwnSignUpsFrame, so the byte
  // never promises entries that were left out.
  const std::size_t count = WholeEntries(list.entries.size(), kListEntriesAt, kCurrentMatchBytes);
  frame.setU8(kListCountAt, static_cast<std::uint8_t>(count));
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t at = kListEntriesAt + k * kCurrentMatchBytes;
    const CurrentMatch& entry = list.entries[k];
    frame.setU32le(at, entry.matchId);
    SetStart(frame, at + 4, entry.startTime);
    frame.setU32le(at + 8, entry.duration);
    SetU16le(frame, at + 12, entry.jadeFactor);
  }
  return frame;
}

std::optional<MatchNextStart> ReadMatchNextStart(const CommandFrame& frame) {
  NumberReader read(frame);
  // The start may be absent here, while an id or duration out of range still drops the message.
  MatchNextStart next{.matchId = read.Number32(kMatchIdAt),
                      .startTime = read.Start(kStartTimeAt),
                      .duration = read.Number32(kNextDurationAt)};
  return IfInRange(read, next);
}

CommandFrame MakeMatchNextStartFrame(const MatchNextStart& next) {
  // The 0 is only a filler: SetStart overwrites the same four bytes with the real start or the
  // mark for none.
  CommandFrame frame = MatchFrame(CommandCode::MatchNextStart, next.matchId, 0);
  SetStart(frame, kStartTimeAt, next.startTime);
  frame.setU32le(kNextDurationAt, next.duration);
  return frame;
}

std::optional<MatchSignUpCount> ReadMatchSignUpCount(const CommandFrame& frame) {
  NumberReader read(frame);
  // The count takes two bytes at 24, so the factor follows at 26 and not on a multiple of four.
  MatchSignUpCount count{.matchId = read.Number32(kMatchIdAt),
                         .startTime = read.Number32(kStartTimeAt),
                         .count = read.Number16(kCountAt),
                         .prizeFactor = read.Number32(kCountFactorAt)};
  return IfInRange(read, count);
}

CommandFrame MakeMatchSignUpCountFrame(const MatchSignUpCount& count) {
  CommandFrame frame = MatchFrame(CommandCode::MatchSignUpCount, count.matchId, count.startTime);
  SetU16le(frame, kCountAt, count.count);
  frame.setU32le(kCountFactorAt, count.prizeFactor);
  return frame;
}

std::optional<MatchPrizeBasis> ReadMatchPrizeBasis(const CommandFrame& frame) {
  NumberReader read(frame);
  // The factor is at 24 here, as this command has no count before it.
  MatchPrizeBasis basis{.matchId = read.Number32(kMatchIdAt),
                        .startTime = read.Number32(kStartTimeAt),
                        .prizeFactor = read.Number32(kBasisFactorAt)};
  return IfInRange(read, basis);
}

CommandFrame MakeMatchPrizeBasisFrame(const MatchPrizeBasis& basis) {
  CommandFrame frame = MatchFrame(CommandCode::MatchPrizeBasis, basis.matchId, basis.startTime);
  frame.setU32le(kBasisFactorAt, basis.prizeFactor);
  return frame;
}

std::optional<MatchChampion> ReadMatchChampion(const CommandFrame& frame) {
  NumberReader read(frame);
  // The nick fills its fixed 32 bytes from 24 to 55, and the prize text has the remaining 200
  // bytes up to 256.
  MatchChampion champion{.matchId = read.Number32(kMatchIdAt),
                         .startTime = read.Number32(kStartTimeAt),
                         .nickGbk = frame.gbkText(kChampionNickAt, kChampionNickBytes),
                         .prizeGbk = PayloadText(frame, kChampionPrizeAt)};
  return IfInRange(read, std::move(champion));
}

CommandFrame MakeMatchChampionFrame(const MatchChampion& champion) {
  CommandFrame frame = MatchFrame(CommandCode::MatchChampion, champion.matchId, champion.startTime);
  frame.setGbkText(kChampionNickAt, kChampionNickBytes, champion.nickGbk);
  SetPayloadText(frame, kChampionPrizeAt, champion.prizeGbk);
  return frame;
}

std::optional<std::uint32_t> ReadAutoSignUpLead(const CommandFrame& frame) {
  NumberReader read(frame);
  // A lead above 2147483647 gives nothing, which the caller can tell from a lead of 0.
  const std::uint32_t seconds = read.Number32(kMatchIdAt);
  return IfInRange(read, seconds);
}

CommandFrame MakeAutoSignUpLeadFrame(std::uint32_t seconds) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::MatchAutoSignUpLead);
  frame.setU32le(kMatchIdAt, seconds);
  return frame;
}

// With no numbers to check, this always gives a string, unlike the readers that return an
// optional.
std::string ReadMarqueeText(const CommandFrame& frame) { return PayloadText(frame, kMatchIdAt); }

CommandFrame MakeMarqueeFrame(std::string_view textGbk) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::GoodsOrMarquee);
  SetPayloadText(frame, kMatchIdAt, textGbk);
  return frame;
}

std::optional<MatchSeatScores> ReadMatchSeatScores(const CommandFrame& frame) {
  NumberReader read(frame);
  // Only the low half of the 32-bit field is read here; the check below makes sure that nothing
  // was lost in the high half.
  MatchSeatScores scores{.matchValue = read.Number16(kSeatValueAt)};
  const std::uint16_t count = read.Number16(kSeatCountAt);
  // The high halves of both 32-bit fields are zero, and no more seats come than a table has.
  if (U16le(frame, kSeatValueAt + 2) != 0 || U16le(frame, kSeatCountAt + 2) != 0 || count > kMaxMatchSeats) {
    // A count of 5 rejects the frame instead of being cut to 4, unlike the counted lists above.
    // Returning before the loop also keeps the record reads within four records.
    return std::nullopt;
  }
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t at = kSeatRecordsAt + k * kSeatRecordBytes;
    scores.seats.push_back({.usernameGbk = frame.gbkText(at, kSeatNameBytes),
                            .score = read.Number32(at + kSeatScoreOffset),
                            .place = read.Number32(at + kSeatPlaceOffset)});
  }
  return IfInRange(read, std::move(scores));
}

CommandFrame MakeMatchSeatScoresFrame(const MatchSeatScores& scores) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::MatchSeatScores);
  SetU16le(frame, kSeatValueAt, scores.matchValue);
  // The maker cuts surplus seats where the reader would refuse them. It does not write the high
  // halves at 18 and 26, so the reader's zero check relies on what a new CommandFrame holds there.
  const std::size_t count = std::min(scores.seats.size(), kMaxMatchSeats);
  SetU16le(frame, kSeatCountAt, static_cast<std::uint16_t>(count));
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t at = kSeatRecordsAt + k * kSeatRecordBytes;
    frame.setGbkText(at, kSeatNameBytes, scores.seats[k].usernameGbk);
    frame.setU32le(at + kSeatScoreOffset, scores.seats[k].score);
    frame.setU32le(at + kSeatPlaceOffset, scores.seats[k].place);
  }
  return frame;
}

CommandFrame MakeMatchSignUpRequest(std::uint32_t matchId) {
  // A request names no particular start, so the start field is 0.
  return MatchFrame(CommandCode::MatchSignUp, matchId, 0);
}

CommandFrame MakeMatchRankingRequest(std::uint32_t matchId) {
  return MatchFrame(CommandCode::MatchRanking, matchId, 0);
}

// The request is a server-time frame with 0 seconds; both directions use the same command code.
CommandFrame MakeServerTimeRequest() { return MakeServerTimeFrame(0); }

// The id is returned without a range check, so the caller must expect any 32-bit value, including
// 0.
std::uint32_t ReadRequestedMatchId(const CommandFrame& frame) { return frame.u32le(kMatchIdAt); }

}  // namespace protocol
