#pragma once

#include "props/prop_state.h"

class Client;

namespace protocol {
class CommandFrame;
}
namespace table {
struct ScoreSheet;
struct ScoreSheetInput;
}  // namespace table

namespace props {

// How long the settlement waits for the plug-in's results of a hand before it runs without them.
inline constexpr std::uint32_t kScoreWaitMs = 10000;

// The settlement held back for the plug-in runs once the plug-in has the hand's prop results (the
// treasure boxes first when it has them), at once when it announced none or has gone, and without
// them when it has not answered within kScoreWaitMs. False when the plug-in has gone: the rest of
// the tick is then skipped.
bool RunDeferredSettlement(Client& c);
// The held settlement runs now, once; the plug-in, while loaded, hears that its display has run.
void SettleHeldHand(Client& c);
// The player left: the held settlement goes with the table.
void DropHeldSettlement(PropState& s);

// The plug-in settles the hand later: the part that completes it is parked for the main loop.
void ParkForPlugin(Client& c, const protocol::CommandFrame& frame);
// The plug-in's lines and amounts of the hand, per position, into the score sheet.
void AddPropScoreLines(const PropState& s, table::ScoreSheetInput& in);
// The plug-in's line and amount of a seat count once.
void UsePropScores(PropState& s, const table::ScoreSheet& sheet);

}  // namespace props
