#include "server/tournament.h"

#include <algorithm>
#include <utility>

namespace server {
namespace {

// The room base the announcement carries: gold the purchase panel keeps back.
constexpr std::uint32_t kRoomBase = 1000;
// "报名成功！" and "这场比赛现在不接受报名。" in GBK.
constexpr const char* kSignedUpGbk = "\xb1\xa8\xc3\xfb\xb3\xc9\xb9\xa6\xa3\xa1";
constexpr const char* kNoSignUpGbk =
    "\xd5\xe2\xb3\xa1\xb1\xc8\xc8\xfc\xcf\xd6\xd4\xda\xb2\xbb\xbd\xd3\xca\xdc\xb1\xa8\xc3\xfb\xa1\xa3";

struct Definition {
  std::uint32_t id;
  const char* attributes;  // every attribute but the id
};

constexpr Definition kDefinitions[] = {
    {1001,
     R"(na="欢乐赛" rm="每场五分钟" mtype="1" ex="g:100" ut="100" utl="2" des="五人同桌，三副牌。" )"
     R"(rl="每局按输赢计分，积分最高者获胜。" pz="1;g:5000|2;g:2000|3-5;g:500")"},
    {1002,
     R"(na="翡翠赛" rm="每场五分钟" mtype="1" ex="g:500" ut="50" utl="5" des="赢取翡翠。" )"
     R"(rl="积分最高的三位玩家获得翡翠。" pz="1;1:3;g:10000|2-3;1:1")"},
};

}  // namespace

std::string Tournament::ConfigFile() {
  std::string file = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                     "\n<tournaments>\n"
                     R"(<room_chip n="1"><roomchipnum1 id="other" num="100000"/></room_chip>)"
                     "\n<matchinfo n=\"" +
                     std::to_string(std::size(kDefinitions)) + "\">\n";
  for (std::size_t i = 0; i < std::size(kDefinitions); ++i) {
    file += "<m" + std::to_string(i + 1) + " id=\"" + std::to_string(kDefinitions[i].id) + "\" " +
            kDefinitions[i].attributes + "/>\n";
  }
  return file + "</matchinfo>\n</tournaments>\n";
}

std::vector<std::uint32_t> Tournament::Ids() {
  std::vector<std::uint32_t> ids;
  for (const Definition& definition : kDefinitions) ids.push_back(definition.id);
  return ids;
}

std::vector<protocol::CommandFrame> Tournament::Advance(std::uint32_t now) {
  now_ = now;
  if (options_.firstStartSeconds <= 0) return {};
  if (!start_) start_ = now + Wait();
  std::vector<protocol::CommandFrame> out;
  if (!running_ && now >= *start_) {
    running_ = true;
    for (std::uint32_t id : Ids()) {
      out.push_back(protocol::MakeMatchStartOrEndFrame({.matchId = id, .startTime = *start_, .state = protocol::kMatchStarts}));
    }
  } else if (running_ && now >= *start_ + Length()) {
    running_ = false;
    const std::uint32_t ended = *start_;
    start_ = now + Wait();
    signedUp_.clear();
    for (std::uint32_t id : Ids()) {
      out.push_back(protocol::MakeMatchStartOrEndFrame({.matchId = id, .startTime = ended, .state = protocol::kMatchEnds}));
      out.push_back(protocol::MakeMatchNextStartFrame(
          {.matchId = id, .startTime = *start_, .duration = Length()}));
    }
  }
  return out;
}

std::vector<protocol::CommandFrame> Tournament::Greeting(const std::string& player) const {
  if (!on() || !start_) return {};
  protocol::MatchCurrentList list;
  for (std::uint32_t id : Ids()) {
    list.entries.push_back(
        {.matchId = id, .startTime = *start_, .duration = Length()});
  }
  return {protocol::MakeMatchConfigAnnounceFrame({.md5Gbk = file_->md5, .addressGbk = file_->address, .roomBase = kRoomBase}),
          ServerTime(), protocol::MakeMatchCurrentListFrame(list),
          protocol::MakeMatchOwnSignUpsFrame(OwnSignUps(player))};
}

protocol::MatchOwnSignUps Tournament::OwnSignUps(const std::string& player) const {
  protocol::MatchOwnSignUps own;
  for (const auto& [id, players] : signedUp_) {
    if (!players.contains(player)) continue;
    own.entries.push_back(
        {.matchId = id, .startTime = *start_, .state = running_ ? protocol::kOwnSignUpRunning : std::uint8_t{0}});
  }
  return own;
}

protocol::CommandFrame Tournament::SignUp(const std::string& player, std::uint32_t matchId) {
  const std::vector<std::uint32_t> ids = Ids();
  protocol::MatchSignUpAnswer answer{.matchId = matchId, .startTime = start_.value_or(0)};
  if (!on() || !start_ || running_ || std::find(ids.begin(), ids.end(), matchId) == ids.end()) {
    answer.noticeGbk = kNoSignUpGbk;
    return protocol::MakeMatchSignUpAnswerFrame(answer);
  }
  std::set<std::string>& players = signedUp_[matchId];
  players.insert(player);
  answer.result = 1;
  answer.signUpCount = static_cast<std::uint16_t>(std::min<std::size_t>(players.size(), 32767));
  answer.noticeGbk = kSignedUpGbk;
  return protocol::MakeMatchSignUpAnswerFrame(answer);
}

protocol::CommandFrame Tournament::Ranking(std::uint32_t matchId, std::vector<protocol::RankingLine> lines) const {
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  return protocol::MakeMatchRankingFrame(
      {.matchId = matchId, .startTime = start_.value_or(0), .firstPlace = 1, .lines = std::move(lines)});
}

protocol::CommandFrame Tournament::ServerTime() const {
  return protocol::MakeServerTimeFrame(now_);
}

}  // namespace server
