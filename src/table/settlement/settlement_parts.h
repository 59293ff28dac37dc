#pragma once

#include <cstdint>
#include <vector>

#include "protocol/settlement_messages.h"

namespace table {

// The settlement parts of the current hand in arrival order, at most one per seat, complete with one
// from every seat: a repeated part from a seat replaces the earlier one and takes its place at the
// end. Its one count decides both when the hand is complete and, with the plug-in, which part is held
// back; a hand start and the table's reset for the coming hand empty it, so parts of two hands never
// mix. A hand settles once: once complete, it takes no part until the next hand starts or the table is
// reset for it, so parts sent again cannot count its money twice, and a hand whose start was lost
// still settles.
class SettlementParts {
 public:
  // Whether the part names one seat; others are never collected.
  static bool NamesOneSeat(const protocol::SettlementPart& part);

  // Whether collecting the part would complete the hand.
  bool CompletesWith(const protocol::SettlementPart& part) const;
  // Collects a part that names one seat; returns whether the hand is now complete, and so settled.
  bool Collect(const protocol::SettlementPart& part);
  void Clear() { parts_.clear(); }
  // A hand starts, the table is reset for the coming one, or a new table is joined: nothing
  // collected, nothing settled.
  void NewHand() {
    parts_.clear();
    settled_ = false;
  }
  bool Settled() const { return settled_; }

  int Count() const { return static_cast<int>(parts_.size()); }
  const std::vector<protocol::SettlementPart>& Parts() const { return parts_; }

 private:
  std::vector<protocol::SettlementPart> parts_;
  bool settled_ = false;
};

}  // namespace table
