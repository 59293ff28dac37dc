#pragma once

#include "protocol/user_record.h"
#include "table/seat_controls.h"

class Client;

namespace table {

// Forgets what command 20 told of the player; the user id, name tag, voices and seat value stay
// until the next arrival at the position overwrites them.
void ClearArrivalFields(protocol::UserRecord& record);

// Empties the head picture, the ready mark and the name, gold and level labels of position i.
void ClearSeatLabels(SeatControls& seats, int i);

// Empties the avatar and the name of position i in the Hero and Score windows, where they are loaded.
void ClearResultSeat(Client& c, int i);

}  // namespace table
