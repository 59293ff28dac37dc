// Random frames through every reader, and random bytes through the SOCKS5 reply reader: no frame
// may crash a reader, and what a reader gives stays inside its field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "protocol/chat_messages.h"
#include "protocol/command_frame.h"
#include "protocol/departure_messages.h"
#include "protocol/goods_messages.h"
#include "protocol/hand_messages.h"
#include "protocol/login_messages.h"
#include "protocol/match_messages.h"
#include "protocol/seat_cards.h"
#include "protocol/seat_messages.h"
#include "protocol/session_messages.h"
#include "protocol/settlement_messages.h"
#include "protocol/socks5.h"
#include "protocol/table_messages.h"
#include "protocol/turn_messages.h"

namespace {

// Ends the process in every build, where assert would vanish under NDEBUG. libFuzzer reports the
// abort as a crash and keeps the input that led to it.
void Check(bool holds) {
  if (!holds) std::abort();
}

// The tournament readers give numbers the client reads: 31 bits, or 15 for a 16-bit field.
bool Is31Bit(std::uint32_t value) {
  // The limit is cast to unsigned so both sides compare as unsigned: 0x7FFFFFFF passes, and
  // 0x80000000, which would turn negative as an int32, does not.
  return value <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
}
// Both sides are promoted to int, so 32767 passes and 32768 does not.
bool Is15Bit(std::uint16_t value) {
  return value <= std::numeric_limits<std::int16_t>::max();
}
// A tournament text from `at` ends with the payload after byte 255, or takes one byte beyond it to
// finish a character.
bool FitsPayloadFrom(const std::string& text, std::size_t at) {
  // From byte 31 the payload has 256 - 31 = 225 bytes left, so a text may hold 226. The
  // subtraction is unsigned: `at` has to stay within the payload, as the constant offsets below
  // do.
  return text.size() <= 256 - at + 1;
}
// How many entries of `bytes` each lie whole in the frame from `at`.
constexpr std::size_t WholeEntries(std::size_t at, std::size_t bytes) {
  // The division drops a partial entry at the end: 100 bytes left hold two entries of 36, not
  // three.
  return (protocol::kFrameSize - at) / bytes;
}

// Each reader gets the same frame, whatever command it carries. A reader that returns an optional
// may decline the frame, and then nothing is checked; whatever it does take must keep its bounds.
void ReadTournamentFrame(const protocol::CommandFrame& frame) {
  using namespace protocol;
  if (const auto m = ReadMatchSignUpAnswer(frame)) {
    Check(Is31Bit(m->matchId) && Is31Bit(m->startTime) && Is15Bit(m->signUpCount) && Is31Bit(m->prizeFactor) &&
          FitsPayloadFrom(m->noticeGbk, 31));
  }
  if (const auto m = ReadMatchSignUpCancel(frame)) Check(Is31Bit(m->matchId) && FitsPayloadFrom(m->noticeGbk, 25));
  if (const auto m = ReadMatchOwnSignUps(frame)) {
    Check(m->entries.size() <= WholeEntries(17, 9));
    for (const OwnSignUp& e : m->entries) Check(Is31Bit(e.matchId) && Is31Bit(e.startTime));
  }
  if (const auto m = ReadMatchStartOrEnd(frame)) {
    Check(Is31Bit(m->matchId) && Is31Bit(m->startTime) && FitsPayloadFrom(m->noticeGbk, 25));
  }
  if (const auto m = ReadMatchOwnPlace(frame)) {
    Check(Is31Bit(m->matchId) && Is31Bit(m->startTime) && Is31Bit(m->place) && Is31Bit(m->score));
  }
  if (const auto m = ReadMatchRanking(frame)) {
    // Lines of 36 bytes start at byte 28. A first place of 32760 with eight lines ends at 32767
    // and passes; a ninth line would not. Without lines the first place is left unchecked.
    Check(m->lines.size() <= WholeEntries(28, 36));
    // Places count from 1 and the last line's place is a 16-bit number too.
    Check(m->lines.empty() || (m->firstPlace >= 1 && m->firstPlace + m->lines.size() - 1 <= 32767));
    for (const RankingLine& line : m->lines) Check(line.nickGbk.size() <= 32 && Is31Bit(line.score));
  }
  // This reader returns a plain value, not an optional, so its bounds must hold even for a frame
  // of quite another command.
  const MatchConfigAnnounce announce = ReadMatchConfigAnnounce(frame);
  Check(announce.md5Gbk.size() <= 32 && FitsPayloadFrom(announce.addressGbk, 48));
  if (const auto seconds = ReadServerTime(frame)) Check(Is31Bit(*seconds));
  if (const auto m = ReadMatchCurrentList(frame)) {
    Check(m->entries.size() <= WholeEntries(17, 14));
    for (const CurrentMatch& e : m->entries) {
      // A start time may be absent, which passes; only one that is present has to fit 31 bits.
      Check(Is31Bit(e.matchId) && (!e.startTime || Is31Bit(*e.startTime)) && Is31Bit(e.duration) &&
            Is15Bit(e.jadeFactor));
    }
  }
  if (const auto m = ReadMatchNextStart(frame)) {
    Check(Is31Bit(m->matchId) && (!m->startTime || Is31Bit(*m->startTime)) && Is31Bit(m->duration));
  }
  if (const auto m = ReadMatchSignUpCount(frame)) {
    Check(Is31Bit(m->matchId) && Is31Bit(m->startTime) && Is15Bit(m->count) && Is31Bit(m->prizeFactor));
  }
  if (const auto m = ReadMatchPrizeBasis(frame)) Check(Is31Bit(m->matchId) && Is31Bit(m->prizeFactor));
  if (const auto m = ReadMatchChampion(frame)) {
    Check(Is31Bit(m->matchId) && m->nickGbk.size() <= 32 && FitsPayloadFrom(m->prizeGbk, 56));
  }
  if (const auto seconds = ReadAutoSignUpLead(frame)) Check(Is31Bit(*seconds));
  Check(FitsPayloadFrom(ReadMarqueeText(frame), 16));
  if (const auto m = ReadMatchSeatScores(frame)) {
    Check(Is15Bit(m->matchValue) && m->seats.size() <= kMaxMatchSeats);
    for (const MatchSeatScore& seat : m->seats) {
      Check(seat.usernameGbk.size() <= 16 && Is31Bit(seat.score) && Is31Bit(seat.place));
    }
  }
  // The result has no bound to check: the call is here so that a crash inside the reader shows.
  ReadRequestedMatchId(frame);
}

// Gives one frame to the readers of all commands, with no dispatch by command first, so each must
// cope with bytes meant for another. Calls whose result is dropped are run only to see that they
// return.
void ReadFrame(const protocol::CommandFrame& frame) {
  const protocol::LoginAnswer login = protocol::ReadLoginAnswer(frame);
  Check(login.welcomeGbk.size() <= 100);
  // A login answer may be neither accepted nor a failed start, but never both at once.
  Check(!(login.accepted && login.startFailed));
  protocol::ReadReconnectAnswer(frame);
  protocol::ReadLoginFrame(frame);
  Check(protocol::ReadHandStart(frame).cards.size() <= protocol::kMaxSeatCards);
  Check(protocol::ReadShowHand(frame).cards.size() <= protocol::kMaxSeatCards);
  protocol::ReadShowHandAnswer(frame);
  protocol::ReadCallCard(frame);
  protocol::ReadCalledCardAnswer(frame);
  Check(protocol::ReadTurn(frame).playedCards.size() <= protocol::kMaxSeatCards);
  Check(protocol::ReadPlayOrPass(frame).cardIds.size() <= protocol::kMaxSeatCards);
  const protocol::SettlementPart part = protocol::ReadSettlementPart(frame);
  Check(part.remainingCards.size() <= protocol::kMaxSeatCards && part.partTextGbk.size() <= 20);
  const protocol::PlayerArrival arrival = protocol::ReadPlayerArrival(frame);
  // Even a frame of noise must give a record with gold that is not negative and a code that is not
  // empty.
  Check(arrival.record.username.size() <= 32 && arrival.record.gold >= 0 && !arrival.record.code.empty());
  // Takes whatever notice the reader made of random bytes, so it has to return for each value that
  // can come out.
  protocol::ActionOf(protocol::ReadTableNotice(frame));
  protocol::ReadTableAnimation(frame);
  Check(protocol::ReadPlayerDeparture(frame).loginName.size() <= 16);
  Check(protocol::ReadTableClosed(frame).noticeGbk.size() <= 201);
  Check(protocol::ReadReadyMark(frame).loginName.size() <= 16);
  protocol::IsReadyFrame(frame);
  protocol::ReadPropMessageKind(frame);
  protocol::ReadCarriedToken(frame);
  protocol::IsLeaveFrame(frame);
  protocol::IsPluginChatFrame(frame);
  const protocol::ChatMessage chat = protocol::ReadChatMessage(frame);
  Check(chat.senderLoginName.size() <= 16 && chat.textGbk.size() <= 201);
  protocol::ChatLineCarriesName(frame);
  protocol::IsReconnectLogin(frame);
  // Cards from an offset and a count the frame itself gives, as the hand readers take them.
  const std::size_t cardsAt = frame.u8(16);
  // Offset and count are single bytes, so each runs from 0 to 255. Offset 250 with count 255 asks
  // for 1020 bytes, up to 1270; the reader has to cut such a request down to the seat's limit and
  // to the end of the frame.
  const std::vector<std::uint32_t> cards = protocol::ReadSeatCards(frame, cardsAt, frame.u8(17));
  Check(cards.size() <= protocol::kMaxSeatCards && cardsAt + 4 * cards.size() <= protocol::kFrameSize);
  Check(protocol::ReadOwnGoodsList(frame).entries.size() <= protocol::kMaxOwnedGoodsEntries);
  protocol::ReadGoodsChange(frame);
  protocol::ReadGoldChange(frame);
  if (const auto ranking = protocol::ReadPrizeRanking(frame)) {
    // Each record takes at least 56 bytes of the frame after byte 18.
    Check(ranking->records.size() <= (protocol::kFrameSize - 19) / 56);
    for (const protocol::PrizeRankRecord& record : ranking->records) {
      // The numbers are signed, so a field read with its top bit set would show here as a negative
      // value.
      Check(record.key >= 0 && record.gold >= 0 && record.cigarettes >= 0 && record.nicknameGbk.size() <= 25);
    }
  }
  if (const auto chip = protocol::ReadPrizeChip(frame)) Check(chip->textGbk.size() <= 239);
  protocol::ReadGoodsCommand(frame);
  protocol::ReadRequestedPrizeRankKey(frame);
  ReadTournamentFrame(frame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy, because the fuzzer's input is read-only and rarely as long as a frame.
  std::vector<std::uint8_t> bytes(data, data + size);
  // Cuts a long input and fills a short one with zeros. The span below has a fixed extent and
  // needs exactly this many bytes, so even an empty input makes a frame.
  bytes.resize(protocol::kFrameSize);
  ReadFrame(protocol::CommandFrame(
      std::span<const std::uint8_t, protocol::kFrameSize>(bytes.data(), bytes.size())));

  // The reply reader gets the input at its true length, not the padded copy, so replies that break
  // off early are tried too.
  const protocol::socks5::ConnectReply reply = protocol::socks5::ReadConnectReply({data, size});
  // The length counts only for a whole reply, and it may not reach past the bytes received.
  if (reply.state == protocol::socks5::ConnectReply::State::Whole) Check(reply.length <= size);
  // The input has no closing zero, so its size goes along with the pointer.
  protocol::socks5::ParseDottedIPv4({reinterpret_cast<const char*>(data), size});
  return 0;
}
