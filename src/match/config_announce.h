#pragma once

#include <span>
#include <string>

#include "catalog/goods_catalog.h"
#include "protocol/command_frame.h"

class Client;

namespace match {

class Match;

// Command 80: takes the announced configuration when its file lies in the program folder with the
// announced MD5, else downloads it there; the configuration names goods by the catalogue.
void AnnounceMatchConfig(Client& c, const protocol::CommandFrame& frame,
                         std::span<const catalog::GoodsItem> goods);

// GetAllMatch: reads the configuration file named MatchFileName in the folder into the definitions
// and stake rows, naming goods by the catalogue; false when it cannot be read as a configuration.
bool GetAllMatch(Match& match, const std::string& programFolder, std::span<const catalog::GoodsItem> goods);

// At the start: what a download killed before its rename left in the configuration folder goes.
void RemoveInterruptedDownloads(const std::string& programFolder);

}  // namespace match
