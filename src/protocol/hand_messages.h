#pragma once

#include <cstdint>
#include <vector>

#include "protocol/command_frame.h"

// The two questions before the play of a hand: show hand (command 3) and call card (command 4), the
// server's frames and the client's answers.
namespace protocol {

inline constexpr std::uint8_t kShowHandQuestion = 1;  // ShowHand::step: the client is asked
inline constexpr std::uint8_t kShowHandRelay = 2;     // ShowHand::step: one seat's answer relayed
inline constexpr std::uint8_t kHandShown = 2;         // ShowHand::answer
inline constexpr std::uint8_t kHandNotShown = 3;      // ShowHand::answer

// Command 3 from the server.
struct ShowHand {
  std::uint8_t step = 0;     // kShowHandQuestion, kShowHandRelay, or another value that means nothing
  std::uint8_t seatBit = 0;  // relay: the answering seat
  std::uint8_t answer = 0;   // relay: kHandShown or kHandNotShown
  std::vector<std::uint32_t> cards{};  // relay of a shown hand: its cards
};
ShowHand ReadShowHand(const CommandFrame& frame);
CommandFrame MakeShowHandFrame(const ShowHand& showHand);

// Command 3 from the client: its show-hand answer.
struct ShowHandAnswer {
  std::uint8_t seatBit = 0;
  bool shown = false;
};
ShowHandAnswer ReadShowHandAnswer(const CommandFrame& frame);
CommandFrame MakeShowHandAnswerFrame(const ShowHandAnswer& answer);

// Command 4 from the server: which form bytes 8 and 12 give it.
enum class CallCardForm {
  Request,       // the seat of seatBit is to call a card
  CardCovered,   // a card has been called and stays covered
  CardRevealed,  // calledCard is shown face up
  Other,         // any other pair: nothing
};
struct CallCard {
  CallCardForm form = CallCardForm::Other;
  std::uint8_t seatBit = 0;      // request: the calling seat
  std::uint32_t calledCard = 0;  // revealed: the called card
};
CallCard ReadCallCard(const CommandFrame& frame);
CommandFrame MakeCallCardFrame(const CallCard& callCard);

// Command 4 from the client: the called card, its card value most significant byte first.
struct CalledCardAnswer {
  std::uint8_t seatBit = 0;
  bool fromButton = false;       // the call button sent it, not the end of the countdown
  std::uint8_t copies = 0;       // own cards of the called card's rank and suit, itself included
  std::uint32_t calledCard = 0;  // 0: no card could be called
};
CalledCardAnswer ReadCalledCardAnswer(const CommandFrame& frame);
CommandFrame MakeCalledCardAnswerFrame(const CalledCardAnswer& answer);

}  // namespace protocol
