#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "protocol/command_frame.h"
#include "protocol/match_messages.h"

namespace server {

struct TournamentOptions {
  int firstStartSeconds = 0;  // the first start lies this long after the first client sat down; 0: no tournament
  int lengthSeconds = 300;    // a start runs this long; the next lies firstStartSeconds after its end
  int signUpLeadSeconds = 0;  // the clients sign up by themselves this long before a start; 0: never
  // A start begins at its time only once cued, so a test that goes at its own pace misses none of it.
  bool cued = false;
};

// Where the configuration file is served, and its MD5 in hexadecimal digits.
struct TournamentFile {
  std::string address;
  std::string md5;
};

// A player at the table as the tournaments rank it: a client takes part in the starts it signed up
// for, and the robots join every start a client takes part in. The score is the player's gold.
struct Entrant {
  std::string player;  // a client's login name; a robot's nickname
  std::string nickGbk;
  std::uint32_t score = 0;
  bool robot = true;
};

// A frame for the client of one login name, or for every client when the name is empty.
struct TournamentFrame {
  std::string player;
  protocol::CommandFrame frame;
};

// The tournaments of the test server: fixed definitions that share one schedule of starts, the
// clients signed up for the coming start and those playing the running one, and the frames a real
// server sends through a whole start: the start with the next start behind it, the places while it
// runs, and at its end the final places, the end and the champion. Nothing here waits: the shell
// moves the clock, in seconds of the server's local time.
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

  // Moves the clock to now: the frames of the starts that begin or end, and the places of the
  // running start that changed.
  std::vector<TournamentFrame> Advance(std::uint32_t now, const std::vector<Entrant>& table);
  bool running() const { return running_; }

  // The cues of a test: the coming start may begin once its time has come (when the options ask for
  // cues), or the running start ends before its time. Each counts from the next Advance on.
  enum class Cue { Start, End };
  void Take(Cue cue) { (cue == Cue::Start ? startCued_ : endCued_) = true; }

  // What a client gets when it sits down and again once the file was fetched: the announcement (80),
  // the clock (81), the current list (82), its own sign-ups (74), the sign-up counts (87) and the
  // lead of the automatic sign-up (90). The first client's sitting down sets the schedule.
  std::vector<protocol::CommandFrame> Greeting(const std::string& player, const std::vector<Entrant>& table);
  // A sign-up (72 to the client, 87 to every client): taken for a known tournament, for the coming
  // start or, while one runs, for the start after it.
  std::vector<TournamentFrame> SignUp(const std::string& player, std::uint32_t matchId,
                                      const std::vector<Entrant>& table);
  // The answer to a ranking request (79): the entrants best score first, as many as a frame holds.
  protocol::CommandFrame Ranking(std::uint32_t matchId, const std::vector<Entrant>& table) const;
  protocol::CommandFrame ServerTime() const;

 private:
  using Players = std::set<std::string>;
  using Standing = std::pair<std::uint32_t, std::uint32_t>;  // place, score

  // The entrants of a tournament's start, best score first.
  static std::vector<Entrant> Ranked(const std::vector<Entrant>& table, const Players& clients);
  static std::uint16_t Count(const std::vector<Entrant>& table, const Players& clients);
  // The start clients sign up for now: the coming one, or while one runs, the one after it.
  std::uint32_t SignUpStart() const { return running_ ? NextStart() : *start_; }
  std::uint32_t NextStart() const { return *start_ + Length() + Wait(); }
  std::vector<TournamentFrame> Begin(const std::vector<Entrant>& table);
  std::vector<TournamentFrame> End(const std::vector<Entrant>& table);
  // The places of the running start's clients that changed since they were last told.
  std::vector<TournamentFrame> Places(protocol::CommandCode code, const std::vector<Entrant>& table);
  protocol::MatchOwnSignUps OwnSignUps(const std::string& player) const;
  // The options in the frames' seconds; both are positive while a tournament runs.
  std::uint32_t Wait() const { return static_cast<std::uint32_t>(options_.firstStartSeconds); }
  std::uint32_t Length() const { return static_cast<std::uint32_t>(options_.lengthSeconds); }

  TournamentOptions options_;
  std::optional<TournamentFile> file_;
  std::uint32_t now_ = 0;
  std::optional<std::uint32_t> start_;  // the coming or running start; none before the first client
  bool running_ = false;
  bool startCued_ = false;  // the coming start's cue came
  bool endCued_ = false;    // the running start's end cue came
  std::map<std::uint32_t, Players> signedUp_;  // by tournament, for SignUpStart()
  std::map<std::uint32_t, Players> playing_;   // by tournament, in the running start
  std::map<std::pair<std::uint32_t, std::string>, Standing> told_;  // the places last sent
};

}  // namespace server
