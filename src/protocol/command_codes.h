#pragma once

#include <cstdint>

namespace protocol {

// The command of a frame (byte 3). "both" codes mean one thing from the server and another from the
// client; the comment names the two.
enum class CommandCode : std::uint8_t {
  HandStart = 1,         // deal, landlord seat, SessionNumber
  ShowHand = 3,          // question or a shown hand / own show-hand answer
  CallCard = 4,          // prompt and the called card / own called card
  Turn = 6,              // seat to act, cards just played, optcheck, seconds of the turn
  PlayOrPass = 7,        // own play or pass
  Settlement = 9,        // one seat's settlement part, five per hand
  TableAnimation = 13,   // selected by byte 9
  ReadyOrLeave = 16,     // shuffle, stake screen, seat removal / ready or leave
  Login = 18,            // login answer / LoginFrame
  Chat = 19,             // chat line, or a props plug-in frame by its ChatSubCode
  PlayerArrival = 20,    // a player sits down
  PlayerDeparture = 21,  // a player leaves
  TableClosed = 22,
  ReadyMark = 23,        // a seat is ready
  KeepAlive = 24,        // KeepAliveFrame
  ReconnectLogin = 28,   // LoginFrame turned into the reconnect login
  ReconnectAnswer = 29,  // answer to the reconnect login
  PropFromServer = 44,   // props plug-in message
  PropMessage = 45,      // props plug-in message, both ways
  PropScores = 46,       // props plug-in message with the prop scores of a hand
  MatchSeatScores = 47,  // seat scores of the match-table mode
  MatchSignUp = 72,      // sign-up answer / sign-up
  MatchSignUpCancelled = 73,
  MatchOwnSignUps = 74,
  MatchStartOrEnd = 75,
  MatchReserved76 = 76,   // accepted by the tournament decoder and ignored
  MatchOwnPlace = 77,     // own place and score during a start
  MatchFinalResult = 78,  // own final place and score, with the prize notice
  MatchRanking = 79,      // ranking list / ranking request
  MatchConfig = 80,       // configuration announcement
  ServerTime = 81,        // server clock / server-time request
  MatchCurrentList = 82,
  MatchNextStart = 83,
  MatchReserved84 = 84,  // accepted by the tournament decoder and ignored
  OwnGoodsList = 85,
  GoodsChange = 86,
  MatchSignUpCount = 87,
  MatchPrizeBasis = 88,
  MatchChampion = 89,
  MatchAutoSignUpLead = 90,
  OwnGoldChange = 91,
  OtherGoldChange = 92,
  GoodsOrMarquee = 93,   // marquee text / GoodsCommand (purchase and stake orders)
  PrizeRanking = 94,     // prize ranking list / its request
  PrizeChip = 95,        // prize pool and prize messages / prize-chip information request
  MatchReserved96 = 96,  // 96 to 99: accepted by the tournament decoder and ignored
  MatchReserved97 = 97,
  MatchReserved98 = 98,
  MatchReserved99 = 99,
};

}  // namespace protocol
