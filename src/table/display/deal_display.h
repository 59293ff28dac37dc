#pragma once

#include <cstdint>
#include <span>

#include "resources/picture_loader.h"
#include "table/card_controls.h"
#include "table/table_state.h"

namespace table {

// The deal (HandleDealCards without its sound): the dealt cards become the own hand, laid out in
// one row at the resting line and sorted, and the own images beyond them are hidden; every other
// seat counts as many hidden cards. Relies on the table reset having emptied the seats; the caller
// brings the hand to the front (BringOwnHandAndMarkersToFront). False when a card's code was refused.
bool DealOwnHand(TableState& t, CardControls& cards, resources::PictureState& pictures, float ScaleX,
                 std::span<const std::uint32_t> dealt);

// The landlord's seven extra cards for the own seat: entries 31..37 of a hand of 38, shown at the
// deal's spacing, then the whole hand sorted again, to be brought to the front by the caller as after
// the deal. False when a card's code was refused.
bool AddOwnExtraCards(TableState& t, CardControls& cards, resources::PictureState& pictures,
                      float ScaleX, std::span<const std::uint32_t> extra);

}  // namespace table
