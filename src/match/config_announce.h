#pragma once

#include <span>
#include <string>

#include "protocol/command_frame.h"
#include "rewards/catalog/goods_catalog.h"

class Client;

namespace match {

class Match;

// Command 80: takes the announced configuration when its file lies in the program folder with the
// announced MD5, else downloads it there.
void AnnounceMatchConfig(Client& c, const protocol::CommandFrame& frame);

// GetAllMatch: reads the configuration file named MatchFileName in the folder into the definitions
// and stake rows, naming goods by the catalogue; false when it cannot be read as a configuration.
bool GetAllMatch(Match& match, const std::string& programFolder, std::span<const rewards::GoodsItem> goods);

}  // namespace match
