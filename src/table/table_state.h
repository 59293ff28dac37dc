#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "cards/card_value.h"
#include "cards/play_hints.h"
#include "protocol/user_record.h"
#include "table/seat_record.h"
#include "table/settlement/settlement_parts.h"

namespace table {

// The hands whose round marks are kept: 1..200.
inline constexpr int kMaxMarkedRounds = 200;

// The name and avatar number (decimal text, empty when not set) of a seated player for the Score
// window and the round record file.
struct ScoreSeat {
  std::string name;  // GBK bytes
  std::string PicIndex;
};

// The table-play state that the session reads, sets or clears: seats, turn and countdown switches,
// and the per-hand flags of the table display. The table subsystem owns its meaning.
struct TableState {
  std::array<SeatRecord, kSeatCount> Seats{};
  // The seated players by screen position, and the login names of positions 1..4 at hand start.
  std::array<protocol::UserRecord, kSeatCount> Detail{};
  std::array<std::string, kSeatCount> SeatNames{};

  bool inGame = false;        // a hand is running
  bool handDealt = false;     // a hand has started since the last login answer
  bool handStartReceived = false;  // read by the command-16 and command-21 handling
  bool tableResetDone = false;

  // The play to beat; formerType 0 means the local player leads.
  int formerType = 0;
  int formerCount = 0;

  // Turn flags.
  bool turnActive = false;
  bool canPlay = false;
  bool mustPlay = false;
  bool turnTimeoutArmed = false;
  std::uint8_t optcheck = 0;  // byte 7 of the last command 6 for the own seat

  // Countdowns: the switches and the one number they share.
  bool showHandAsked = false;
  bool callCardCountdownOn = false;
  bool playCountdownOn = false;
  bool readyCountdownOn = false;
  int countdownSecs = 0;
  int secondTicks = 0;  // main-loop ticks towards the show-hand and call-card countdowns' second
  // Monotonic ms of the last step of the play and the ready countdown.
  std::uint32_t playLastSecond = 0;
  std::uint32_t readyLastSecond = 0;
  int timeoutCount = 0;
  int timeoutLimit = 0;

  // Speech bubbles at positions 1..4.
  bool speakBubbleOn = false;
  int speakBubbleSeat = 0;
  int bubbleTicks = 0;  // main-loop ticks since the bubble step last ran

  // The stopwatch of the table display, reset by the leave paths.
  bool stopwatchOn = false;
  int stopwatchPhase = 0;
  double stopwatchStart = 0;
  double stopwatchSecs = 0;

  int playerCount = 0;
  int roundNum = 0;
  bool firstStart = true;
  bool hoverCallButton = false;
  bool lotteryAnimOn = false;
  bool seatChangePending = false;
  bool seatChangeAnnounced = false;
  bool shuffleShown = false;
  int shuffleStep = 0;

  std::array<std::int32_t, kSeatCount> SeatWealth{};  // each seat's gold as the table shows it
  std::array<double, kSeatCount> sunScore{};          // each seat's score summed over the hands here

  // VIP badges per screen position.
  bool vipBadgeAnimOn = false;
  std::array<int, kSeatCount> VipBadgeTicks{};
  std::array<int, kSeatCount> VipBadgeFrame{};

  // The hand on the table: landlord, play areas, the play to beat, the turn's hints, the seats.
  int landlordPos = 0;                            // screen position of the landlord
  std::array<int, kSeatCount> SeatImageBase{};    // 1..4: top image index of the seat's plays
  std::array<bool, kSeatCount> SeatShowsCards{};  // 1..4: the seat plays with its hand face up
  std::array<PlayArea, kSeatCount> PlayShown{};   // the play on show at each position
  std::array<PlayArea, kSeatCount> PlayPrev{};    // the play shown before it (previous trick)
  std::array<int, kSeatCount> PlayLayoutN{};      // cards each position has played in this hand
  // The cards of the play to beat as rank * 256 + suit; formerCount of them count.
  std::array<cards::CardValue, kMaxHandCards> FormerCards{};
  int turnPromptCount = 0;        // command-6 prompts of this hand
  bool prevTrickAllowed = false;  // the previous-trick view may open
  int cardBaseTop = 0;            // resting Top of the own card images; one above it is raised
  cards::PlayHints hints{};       // HintCount, hintIndex, hintsBuilt of the own turn
  int leadGroupIndex = 0;         // the lead choice of the hint button
  std::int32_t isWealthMutiple = 0;  // the table's wealth multiple; 0: not shown
  std::string strWealthMutiple;      // the wealth label's caption at hand start
  int seatEventCount = 0;            // arrivals since the seat records were last reset

  // The settlement: the hand's parts, the text of the last one and the players of the score sheet.
  SettlementParts settlementParts;
  QString settleText;
  std::array<ScoreSeat, kSeatCount> ScoreSeats{};

  // Hover flags of the table, play and show-hand buttons.
  std::array<bool, 9> AnNiuHover{};
  std::array<bool, 6> OperationHover{};
  std::array<int, 2> TanpaiHover{};
  // The marks of each screen position per hand of the round, for the settlement's round record.
  std::array<std::array<int, 201>, kSeatCount> RoundMarks{};
};

}  // namespace table
