/*
 * Packs and unpacks two exchanges, showing a hand and calling a card. In each, message and answer
 * share a command code and reuse the same bytes, so the caller must pick the reader that fits the
 * frame. No reader here checks the command code or reports an error.
 */
#include "protocol/hand_messages.h"

#include "protocol/seat_cards.h"

namespace protocol {
namespace {

constexpr std::size_t kShownCountAt = 9;
constexpr std::size_t kAnswerAt = 11;
constexpr std::size_t kStepAt = 12;
constexpr std::size_t kShownCardsAt = 16;

constexpr std::size_t kCallPhaseAt = 8;
constexpr std::size_t kCallDetailAt = 12;
constexpr std::size_t kCalledCardAt = 20;
constexpr std::uint8_t kAskOrCovered = 1;
constexpr std::uint8_t kRevealed = 2;
constexpr std::uint8_t kCoveredDetail = 1;
constexpr std::uint8_t kLowestRevealedDetail = 2;
constexpr std::uint8_t kFromButton = 1;

}  // namespace

ShowHand ReadShowHand(const CommandFrame& frame) {
  ShowHand showHand;
  showHand.step = frame.u8(kStepAt);
  showHand.seatBit = frame.seatBits();
  showHand.answer = frame.u8(kAnswerAt);
  showHand.cards = ReadSeatCards(frame, kShownCardsAt, frame.u8(kShownCountAt));
  return showHand;
}

CommandFrame MakeShowHandFrame(const ShowHand& showHand) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::ShowHand);
  frame.setSeatBits(showHand.seatBit);
  frame.setU8(kAnswerAt, showHand.answer);
  frame.setU8(kStepAt, showHand.step);
  // The count comes from WriteSeatCards' result, so the cards are written before their count byte.
  frame.setU8(kShownCountAt, static_cast<std::uint8_t>(WriteSeatCards(frame, kShownCardsAt, showHand.cards)));
  return frame;
}

ShowHandAnswer ReadShowHandAnswer(const CommandFrame& frame) {
  // Any value other than kHandShown reads as not shown.
  return {frame.seatBits(), frame.u8(kAnswerAt) == kHandShown};
}

CommandFrame MakeShowHandAnswerFrame(const ShowHandAnswer& answer) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::ShowHand);
  frame.setSeatBits(answer.seatBit);
  frame.setU8(kAnswerAt, answer.shown ? kHandShown : kHandNotShown);
  frame.setU8(kStepAt, kShowHandRelay);
  return frame;
}

CallCard ReadCallCard(const CommandFrame& frame) {
  CallCard callCard;
  const std::uint8_t phase = frame.u8(kCallPhaseAt);
  const std::uint8_t detail = frame.u8(kCallDetailAt);
  // Phase and detail together give the form: 1 and 0 ask, 1 and 1 is a covered card, 2 with 2 or
  // more a revealed one. Any other pair, such as 2 and 1, leaves the form at its default.
  if (phase == kAskOrCovered && detail == 0) {
    callCard.form = CallCardForm::Request;
  } else if (phase == kAskOrCovered && detail == kCoveredDetail) {
    callCard.form = CallCardForm::CardCovered;
  } else if (phase == kRevealed && detail >= kLowestRevealedDetail) {
    callCard.form = CallCardForm::CardRevealed;
  }
  callCard.seatBit = frame.seatBits();
  // Read whatever the form is; MakeCallCardFrame fills it for a revealed card and otherwise leaves
  // zero, so a covered card's value is not given away.
  callCard.calledCard = frame.u32le(kCalledCardAt);
  return callCard;
}

CommandFrame MakeCallCardFrame(const CallCard& callCard) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::CallCard);
  frame.setSeatBits(callCard.seatBit);
  switch (callCard.form) {
    case CallCardForm::Request:
      frame.setU8(kCallPhaseAt, kAskOrCovered);
      break;
    case CallCardForm::CardCovered:
      frame.setU8(kCallPhaseAt, kAskOrCovered);
      frame.setU8(kCallDetailAt, kCoveredDetail);
      break;
    case CallCardForm::CardRevealed:
      frame.setU8(kCallPhaseAt, kRevealed);
      frame.setU8(kCallDetailAt, kLowestRevealedDetail);
      frame.setU32le(kCalledCardAt, callCard.calledCard);
      break;
    case CallCardForm::Other:
      break;
  }
  return frame;
}

// Byte 8 now tells whether the answer came from the button, and byte 12 holds the copies. The card
// is most significant byte first here but least first in CallCard: 1 is 00 00 00 01 in an answer
// and 01 00 00 00 in a call, so the two readers cannot share that step.
CalledCardAnswer ReadCalledCardAnswer(const CommandFrame& frame) {
  return {frame.seatBits(), frame.u8(kCallPhaseAt) == kFromButton, frame.u8(kCallDetailAt),
          frame.u32be(kCalledCardAt)};
}

CommandFrame MakeCalledCardAnswerFrame(const CalledCardAnswer& answer) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::CallCard);
  frame.setSeatBits(answer.seatBit);
  frame.setU8(kCallPhaseAt, answer.fromButton ? kFromButton : 0);
  frame.setU8(kCallDetailAt, answer.copies);
  frame.setU32be(kCalledCardAt, answer.calledCard);
  return frame;
}

}  // namespace protocol
