#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "protocol/command_frame.h"
#include "protocol/match_messages.h"

namespace server {

struct TournamentOptions {
  int firstStartSeconds = 0;  // the first start lies this long after the first clock step; 0: no tournament
  int lengthSeconds = 300;    // a start runs this long; the next lies firstStartSeconds after its end
};

// Where the configuration file is served, and its MD5 in hexadecimal digits.
struct TournamentFile {
  std::string address;
  std::string md5;
};

// The tournaments of the test server: fixed definitions that share one schedule of starts, the
// players signed up for the coming or running start, and the frames the client reads. Nothing here
// waits: the shell moves the clock, in seconds of the server's local time.
class Tournament {
 public:
  explicit Tournament(TournamentOptions options) : options_(options) {}

  // The configuration file the address serves, as UTF-8 XML.
  static std::string ConfigFile();
  // The ids of the tournaments the file defines.
  static std::vector<std::uint32_t> Ids();

  // Tournaments are announced once the file is served.
  void Publish(TournamentFile file) { file_ = std::move(file); }
  bool on() const { return options_.firstStartSeconds > 0 && file_.has_value(); }

  // Moves the clock to now; the frames for every player of the starts that begun or ended (75, and
  // 83 for the next start after an end).
  std::vector<protocol::CommandFrame> Advance(std::uint32_t now);
  bool running() const { return running_; }

  // What a player gets when it sits down and again once the file was fetched: the announcement (80),
  // the clock (81), the current list (82) and its own sign-ups (74).
  std::vector<protocol::CommandFrame> Greeting(const std::string& player) const;
  // The answer to a sign-up (72): taken for a known tournament before its start begins.
  protocol::CommandFrame SignUp(const std::string& player, std::uint32_t matchId);
  // The answer to a ranking request (79): the lines best score first, as many as a frame holds.
  protocol::CommandFrame Ranking(std::uint32_t matchId, std::vector<protocol::RankingLine> lines) const;
  protocol::CommandFrame ServerTime() const;

 private:
  protocol::MatchOwnSignUps OwnSignUps(const std::string& player) const;
  // The options in the frames' seconds; both are positive while a tournament runs.
  std::uint32_t Wait() const { return static_cast<std::uint32_t>(options_.firstStartSeconds); }
  std::uint32_t Length() const { return static_cast<std::uint32_t>(options_.lengthSeconds); }

  TournamentOptions options_;
  std::optional<TournamentFile> file_;
  std::uint32_t now_ = 0;
  std::optional<std::uint32_t> start_;  // the coming or running start
  bool running_ = false;
  std::map<std::uint32_t, std::set<std::string>> signedUp_;  // by tournament, for the start in start_
};

}  // namespace server
