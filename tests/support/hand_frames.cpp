/*
 * Builds the frames a server sends during a hand by filling a message struct and passing it to the
 * protocol writer. Fields not set here keep the struct's defaults.
 */
#include "support/hand_frames.h"

#include "protocol/seat_messages.h"
#include "protocol/session_messages.h"

// The ids count up from 1, so no two cards share one: 13 ranks in two suits take 1 to 26, the
// three cards of suit 8 take 27 to 29, and ranks 16 and 17 take 30 and 31.
std::vector<std::uint32_t> DealtCards() {
  std::vector<std::uint32_t> cards;
  int id = 1;
  for (int rank = 3; rank <= 15; ++rank) {
    for (const int suit : {1, 4})
      cards.push_back(static_cast<std::uint32_t>(cards::MakeCard(id++, rank, suit)));
  }
  for (const int rank : {5, 9, 12})
    cards.push_back(static_cast<std::uint32_t>(cards::MakeCard(id++, rank, 8)));
  cards.push_back(static_cast<std::uint32_t>(cards::MakeCard(id++, 16, 1)));
  cards.push_back(static_cast<std::uint32_t>(cards::MakeCard(id++, 17, 1)));
  return cards;
}

protocol::CommandFrame DealFrame(std::uint8_t seatBit, std::uint8_t landlordSeatBit,
                                 const std::vector<std::uint32_t>& cards) {
  protocol::HandStart start;
  start.sessionNumber = 7;
  // The count is fixed and not taken from the list, so a caller who passes other cards should pass
  // 31 of them to keep the two in step.
  start.cardCount = 31;
  start.seatBit = seatBit;
  start.landlordSeatBit = landlordSeatBit;
  start.cards = cards;
  return protocol::MakeHandStartFrame(start);
}

protocol::CommandFrame ExtraCardsFrame(std::uint8_t seatBit, const std::vector<std::uint32_t>& cards) {
  protocol::HandStart start;
  // Fixed as in DealFrame, here for a list of seven.
  start.cardCount = 7;
  start.seatBit = seatBit;
  start.cards = cards;
  return protocol::MakeHandStartFrame(start);
}

protocol::CommandFrame ArrivalFrame(std::uint8_t ownSeatBit, std::uint8_t arrivingSeatBit,
                                    const std::string& uid) {
  protocol::PlayerArrival arrival;
  arrival.ownSeatBit = ownSeatBit;
  arrival.arrivingSeatBit = arrivingSeatBit;
  arrival.record.uid = uid;
  arrival.record.username = uid;
  arrival.record.code = "m2";
  arrival.record.gold = 1000;
  arrival.record.sex = 1;
  return protocol::MakePlayerArrivalFrame(arrival);
}

std::vector<std::uint32_t> Values(std::initializer_list<cards::CardValue> cards) {
  std::vector<std::uint32_t> values;
  for (const cards::CardValue v : cards) values.push_back(static_cast<std::uint32_t>(v));
  return values;
}
