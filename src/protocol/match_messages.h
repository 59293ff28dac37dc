#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/command_frame.h"

// The tournament commands 72 to 93 and the match-table seat scores (47). A reader gives nothing for a
// frame outside what the client reads: a 32-bit number with its top bit set, a 16-bit number above
// 32767 or a count beyond its table. A counted list keeps only the entries that lie whole in the frame.
// Texts stay GBK bytes.
namespace protocol {

// Command 72 from the server: the answer to a sign-up.
struct MatchSignUpAnswer {
  std::uint32_t matchId = 0;
  std::uint32_t startTime = 0;  // seconds since 1970-01-01 00:00:00, server local time
  std::uint8_t result = 0;      // 1: signed up
  std::uint16_t signUpCount = 0;
  std::uint32_t prizeFactor = 0;
  std::string noticeGbk{};
};
std::optional<MatchSignUpAnswer> ReadMatchSignUpAnswer(const CommandFrame& frame);
CommandFrame MakeMatchSignUpAnswerFrame(const MatchSignUpAnswer& answer);

// Command 73: a sign-up cancelled.
struct MatchSignUpCancel {
  std::uint32_t matchId = 0;
  std::uint32_t startTime = 0;
  std::uint8_t result = 0;  // 1: the sign-up is cancelled
  std::string noticeGbk{};
};
std::optional<MatchSignUpCancel> ReadMatchSignUpCancel(const CommandFrame& frame);
CommandFrame MakeMatchSignUpCancelFrame(const MatchSignUpCancel& cancel);

// Command 74: the player's own sign-ups.
inline constexpr std::uint8_t kOwnSignUpRunning = 2;  // OwnSignUp::state
struct OwnSignUp {
  std::uint32_t matchId = 0;
  std::uint32_t startTime = 0;
  std::uint8_t state = 0;
};
struct MatchOwnSignUps {
  std::vector<OwnSignUp> entries{};
};
std::optional<MatchOwnSignUps> ReadMatchOwnSignUps(const CommandFrame& frame);
CommandFrame MakeMatchOwnSignUpsFrame(const MatchOwnSignUps& signUps);

// Command 75: a start begins or ends.
inline constexpr std::uint8_t kMatchStarts = 1;          // MatchStartOrEnd::state
inline constexpr std::uint8_t kMatchEnds = 2;            // MatchStartOrEnd::state
inline constexpr std::uint8_t kMatchEndsNoResult = 3;    // MatchStartOrEnd::state
struct MatchStartOrEnd {
  std::uint32_t matchId = 0;
  std::uint32_t startTime = 0;
  std::uint8_t state = 0;
  std::string noticeGbk{};
};
std::optional<MatchStartOrEnd> ReadMatchStartOrEnd(const CommandFrame& frame);
CommandFrame MakeMatchStartOrEndFrame(const MatchStartOrEnd& event);

// Commands 77 (during a start) and 78 (final): the player's own place and score.
struct MatchOwnPlace {
  std::uint32_t matchId = 0;
  std::uint32_t startTime = 0;
  std::uint32_t place = 0;
  std::uint32_t score = 0;
};
std::optional<MatchOwnPlace> ReadMatchOwnPlace(const CommandFrame& frame);
CommandFrame MakeMatchOwnPlaceFrame(CommandCode code, const MatchOwnPlace& place);

// Command 79 from the server: lines of a ranking.
struct RankingLine {
  std::string nickGbk{};
  std::uint32_t score = 0;
};
struct MatchRanking {
  std::uint32_t matchId = 0;
  std::uint32_t startTime = 0;
  std::uint16_t firstPlace = 1;  // 1..32767 when lines are given
  std::vector<RankingLine> lines{};
};
std::optional<MatchRanking> ReadMatchRanking(const CommandFrame& frame);
CommandFrame MakeMatchRankingFrame(const MatchRanking& ranking);

// Command 80: where the configuration file lies and its MD5.
struct MatchConfigAnnounce {
  std::string md5Gbk{};
  std::string addressGbk{};
  // The room base; absent when the address leaves it no room inside the payload.
  std::optional<std::uint32_t> roomBase{};
};
MatchConfigAnnounce ReadMatchConfigAnnounce(const CommandFrame& frame);
CommandFrame MakeMatchConfigAnnounceFrame(const MatchConfigAnnounce& announce);

// Command 81 from the server: its clock.
std::optional<std::uint32_t> ReadServerTime(const CommandFrame& frame);
CommandFrame MakeServerTimeFrame(std::uint32_t seconds);

// Command 82: the current tournaments.
struct CurrentMatch {
  std::uint32_t matchId = 0;
  std::optional<std::uint32_t> startTime{};  // none: no start known
  std::uint32_t duration = 0;                // seconds
  std::uint16_t jadeFactor = 0;
};
struct MatchCurrentList {
  std::vector<CurrentMatch> entries{};
};
std::optional<MatchCurrentList> ReadMatchCurrentList(const CommandFrame& frame);
CommandFrame MakeMatchCurrentListFrame(const MatchCurrentList& list);

// Command 83: the next start of a tournament.
struct MatchNextStart {
  std::uint32_t matchId = 0;
  std::optional<std::uint32_t> startTime{};
  std::uint32_t duration = 0;
};
std::optional<MatchNextStart> ReadMatchNextStart(const CommandFrame& frame);
CommandFrame MakeMatchNextStartFrame(const MatchNextStart& next);

// Command 87: the sign-up count of a start.
struct MatchSignUpCount {
  std::uint32_t matchId = 0;
  std::uint32_t startTime = 0;
  std::uint16_t count = 0;
  std::uint32_t prizeFactor = 0;
};
std::optional<MatchSignUpCount> ReadMatchSignUpCount(const CommandFrame& frame);
CommandFrame MakeMatchSignUpCountFrame(const MatchSignUpCount& count);

// Command 88: the prize basis of a start.
struct MatchPrizeBasis {
  std::uint32_t matchId = 0;
  std::uint32_t startTime = 0;
  std::uint32_t prizeFactor = 0;
};
std::optional<MatchPrizeBasis> ReadMatchPrizeBasis(const CommandFrame& frame);
CommandFrame MakeMatchPrizeBasisFrame(const MatchPrizeBasis& basis);

// Command 89: the champion of a start.
struct MatchChampion {
  std::uint32_t matchId = 0;
  std::uint32_t startTime = 0;
  std::string nickGbk{};
  std::string prizeGbk{};
};
std::optional<MatchChampion> ReadMatchChampion(const CommandFrame& frame);
CommandFrame MakeMatchChampionFrame(const MatchChampion& champion);

// Command 90: the lead in seconds of the automatic sign-up.
std::optional<std::uint32_t> ReadAutoSignUpLead(const CommandFrame& frame);
CommandFrame MakeAutoSignUpLeadFrame(std::uint32_t seconds);

// Command 93 from the server: a marquee text.
std::string ReadMarqueeText(const CommandFrame& frame);
CommandFrame MakeMarqueeFrame(std::string_view textGbk);

// Command 47: the seats of the match-table view.
inline constexpr std::size_t kMaxMatchSeats = 4;
struct MatchSeatScore {
  std::string usernameGbk{};
  std::uint32_t score = 0;
  std::uint32_t place = 0;
};
struct MatchSeatScores {
  std::uint16_t matchValue = 0;
  std::vector<MatchSeatScore> seats{};  // at most kMaxMatchSeats
};
std::optional<MatchSeatScores> ReadMatchSeatScores(const CommandFrame& frame);
CommandFrame MakeMatchSeatScoresFrame(const MatchSeatScores& scores);

// The client's tournament requests: sign-up (72) and ranking (79) name a tournament; the server-time
// request (81) names nothing. The session token is written when the frame is queued.
CommandFrame MakeMatchSignUpRequest(std::uint32_t matchId);
CommandFrame MakeMatchRankingRequest(std::uint32_t matchId);
CommandFrame MakeServerTimeRequest();
// The id a sign-up or ranking request names.
std::uint32_t ReadRequestedMatchId(const CommandFrame& frame);

}  // namespace protocol
