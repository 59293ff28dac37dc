/*
 * Builds the table that the plug-in tests share and plays the server's side of a hand. Arrivals
 * and settlement parts are packed into protocol frames and given to the table's handlers, so they
 * take the decoding path too. Install and Calls connect the table with the plug-in through the
 * program folder: one places the file and its script, the other reads back the log.
 */
#include "props_plugin_table.h"

#include <cstdlib>
#include <fstream>

#include "props/plugin_messages.h"
#include "props/props.h"
#include "protocol/settlement_messages.h"
#include "support/hand_frames.h"
#include "support/props_plugin_install.h"
#include "table/handlers/player_arrival.h"
#include "table/handlers/settlement.h"
#include "table/table.h"

namespace fs = std::filesystem;

namespace {

// The own seat is 4, so the seats 4, 8, 16, 1, 2 sit at the screen positions 0..4.
constexpr std::uint8_t kSeatAt[table::kSeatCount] = {4, 8, 16, 1, 2};

}  // namespace

// The plug-in is to come from a file in the temporary folder, and login and Prop_Enabled are set
// so that an arrival can start it. Each position begins with 1000 gold.
PropsPluginTable::PropsPluginTable() {
  SitAtRunningTable();
  p.plugins.fromFiles = true;
  c.programFolder = folder.path().toStdString();
  log_ = fs::path(c.programFolder) / "calls.log";
  c.data.loggedIn = true;
  c.props().state.Prop_Enabled = 1;
  for (int p = 0; p < table::kSeatCount; ++p) c.table().state.Detail[p].gold = 1000;
}

// The script variable belongs to the whole process, so it is removed here to keep it from steering
// a later table.
PropsPluginTable::~PropsPluginTable() {
  ::unsetenv(kPropsScriptVariable);
}

void PropsPluginTable::Install(const std::string& script, fs::perms mode) {
  InstallPropsPlugin(TEST_PROPS_PLUGIN_FILE, c.programFolder, script, mode, log_);
}

void PropsPluginTable::Arrive(std::uint8_t seatBit) {
  protocol::PlayerArrival a;
  a.ownSeatBit = kOwnSeatBit;
  a.arrivingSeatBit = seatBit;
  a.propsAllowed = true;
  a.record.gold = 1000;
  table::HandlePlayerArrival(c, protocol::ReadPlayerArrival(protocol::MakePlayerArrivalFrame(a)));
}

// Sends one identical lost result for each seat, in screen order 0 to 4. The order of the seats
// does not matter to the hold, but all five parts are needed: the last one completes the hand.
void PropsPluginTable::EndHand() {
  for (int p = 0; p < table::kSeatCount; ++p) {
    table::HandleSettlementPart(c, protocol::MakeSettlementFrame({.seatBit = kSeatAt[p],
                                                                  .roomBase = 100,
                                                                  .moneyWord = 1,
                                                                  .total = 75,
                                                                  .outcome = protocol::kSeatLost,
                                                                  .finalAmount = 75,
                                                                  .fanCount = 2}));
  }
}

// The frame carries the command code alone; the results themselves come from the plug-in's
// GetScoreInfo.
void PropsPluginTable::SendPropScores() {
  protocol::CommandFrame scores;
  scores.setCommandCode(protocol::CommandCode{46});
  props::HandlePropScores(c, scores);
}

int PropsPluginTable::Settled() const {
  // The cast is needed to call table() from a const method; the counter is only read.
  return const_cast<app::Program&>(c).table().state.roundNum;
}

std::vector<std::string> PropsPluginTable::Calls(const std::string& method) const {
  std::vector<std::string> calls;
  std::ifstream in(log_);
  std::string line;
  while (std::getline(in, line)) {
    const std::string name = line.substr(0, line.find(' '));
    // A line is the method, a space and the argument, so "ShowGif 1" yields "1". A line without a
    // space yields an empty string, and a log that does not exist yields no calls.
    if (name == method) calls.push_back(name.size() < line.size() ? line.substr(name.size() + 1) : "");
  }
  return calls;
}
