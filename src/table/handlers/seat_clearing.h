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
// Empties all that position i shows of its player: the seat labels, the tournament score and rank,
// the VIP badge with its animation state and, at positions 1 and 4, the side bar's name.
void ClearSeatDisplay(Client& c, int i);
// Hides the speech bubbles of positions 1..4.
void HideSpeechBubbles(SeatControls& seats);

// Empties the avatar and the name of position i in the Hero and Score windows, where they are loaded.
void ClearResultSeat(Client& c, int i);

}  // namespace table
