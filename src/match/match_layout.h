#pragma once

class Client;

namespace match {

// initMatchUI: the first call builds the tournament buttons' places and both panels' contents;
// every call puts their texts, tags and pictures back to rest and shows the ticker. It decides
// nothing from tournament data.
void initMatchUI(Client& c);

}  // namespace match
