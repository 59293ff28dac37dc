/*
 * Translates turns and their answers between structs and fixed byte offsets of a CommandFrame.
 * Both commands share the offsets of the play type, the card count and the cards, but a turn's
 * cards go through ReadSeatCards and WriteSeatCards while an answer carries one byte per card.
 * Offset 15 holds the trick state in a turn and the answer in the reply.
 */
#include "protocol/turn_messages.h"

#include <algorithm>
#include <span>

#include "protocol/seat_cards.h"

namespace protocol {
namespace {

constexpr std::size_t kTurnSeatAt = 11;
constexpr std::size_t kTrickStateAt = 15;
constexpr std::size_t kPlayedCountAt = 17;
constexpr std::size_t kPlayTypeAt = 18;
constexpr std::size_t kPlayedCardsAt = 20;
constexpr std::size_t kTurnSecondsAt = 255;

constexpr std::size_t kAnswerAt = 15;

}  // namespace

Turn ReadTurn(const CommandFrame& frame) {
  Turn turn;
  turn.actedSeatBit = frame.seatBits();
  turn.optcheck = frame.optcheck();
  turn.turnSeatBit = frame.u8(kTurnSeatAt);
  turn.trickState = frame.u8(kTrickStateAt);
  turn.playType = frame.u8(kPlayTypeAt);
  turn.playedCards = ReadSeatCards(frame, kPlayedCardsAt, frame.u8(kPlayedCountAt));
  turn.turnSeconds = frame.u8(kTurnSecondsAt);
  return turn;
}

CommandFrame MakeTurnFrame(const Turn& turn) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::Turn);
  frame.setSeatBits(turn.actedSeatBit);
  frame.setOptcheck(turn.optcheck);
  frame.setU8(kTurnSeatAt, turn.turnSeatBit);
  frame.setU8(kTrickStateAt, turn.trickState);
  frame.setU8(kPlayTypeAt, turn.playType);
  // The count byte takes what WriteSeatCards returns, so the cards are written before their count.
  frame.setU8(kPlayedCountAt,
              static_cast<std::uint8_t>(WriteSeatCards(frame, kPlayedCardsAt, turn.playedCards)));
  frame.setU8(kTurnSecondsAt, turn.turnSeconds);
  return frame;
}

PlayOrPass ReadPlayOrPass(const CommandFrame& frame) {
  PlayOrPass answer;
  answer.seatBit = frame.seatBits();
  answer.optcheck = frame.optcheck();
  answer.answer = frame.u8(kAnswerAt);
  answer.playType = frame.u8(kPlayTypeAt);
  // The byte can say up to 255, so it is capped before that many ids are taken from the frame.
  const std::size_t count = std::min<std::size_t>(frame.u8(kPlayedCountAt), kMaxSeatCards);
  const auto ids = frame.bytes(kPlayedCardsAt, count);
  answer.cardIds.assign(ids.begin(), ids.end());
  return answer;
}

CommandFrame MakePlayOrPassFrame(const PlayOrPass& answer) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::PlayOrPass);
  frame.setSeatBits(answer.seatBit);
  frame.setOptcheck(answer.optcheck);
  frame.setU8(kAnswerAt, answer.answer);
  // Anything but a play ends here, leaving count, play type and cards as a new frame has them.
  if (answer.answer != kPlayAnswer) return frame;
  const std::size_t count = std::min(answer.cardIds.size(), kMaxSeatCards);
  frame.setU8(kPlayedCountAt, static_cast<std::uint8_t>(count));
  frame.setU8(kPlayTypeAt, answer.playType);
  // first(count) requires count to be within the vector, which the min above ensures.
  frame.setBytes(kPlayedCardsAt, std::span(answer.cardIds).first(count));
  return frame;
}

}  // namespace protocol
