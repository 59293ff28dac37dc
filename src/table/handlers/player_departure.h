#pragma once

#include <QString>
#include <string>

#include "protocol/departure_messages.h"

class Client;

namespace table {

// Command 21: a player leaves. The local player's own departure ends the program, as does any
// departure while the client only watches the table.
void HandlePlayerDeparture(Client& c, const protocol::PlayerDeparture& departure);

// The notice line of a departure: the nickname and the time of day without leading zeros.
QString DepartureNotice(const std::string& nicknameGbk, double secondsSinceMidnight);
// The ready countdown a departure starts: 10 s when the frame asks for the short one, else 15 s,
// and 1 s while the boss key hides the table.
int DepartureCountdownSeconds(bool shortReadyCountdown, bool bossKeyActive);

}  // namespace table
