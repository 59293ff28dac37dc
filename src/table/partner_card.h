#pragma once

#include "protocol/hand_messages.h"
#include "table/table_state.h"

namespace table {

// The call-card answer at the end of the call-card countdown (BuildPartnerCardCommand): the highest
// neighbouring identical pair of the own hand, jokers and every card of rank 8 left out; card 0 and
// no copies when there is none.
protocol::CalledCardAnswer BuildPartnerCardCommand(const TableState& t);

}  // namespace table
