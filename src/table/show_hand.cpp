/*
 * Accepts a show-hand command and changes nothing in the client.
 */
#include "table/show_hand.h"

namespace table {

void HandleShowHand(Client&, const protocol::CommandFrame&) {}

}  // namespace table
