/*
 * Builds one list of controls, bottom first, and hands it to the client to raise. The two markers
 * always end the list, so they come to lie over the hand's cards when those are raised too.
 */
#include "table/display/table_markers.h"

#include <array>
#include <vector>

#include "client/client.h"
#include "table/card_controls.h"
#include "table/player/play_controls.h"
#include "table/table.h"
#include "table/table_state.h"
#include "ui/table_bars.h"

namespace table {
namespace {

// The table's own markers, bottom first: the client raises its neighbours' over them.
std::array<forms::Control*, 2> OwnMarkers(Client& c) {
  return {&c.table().bars().imgLocation, &c.table().play().Location};
}

}  // namespace

void BringMarkersToFront(Client& c) {
  c.RaiseTableMarkers(OwnMarkers(c));
}

void BringOwnHandAndMarkersToFront(const TableState& t, Client& c) {
  auto& images = c.table().cards().cardImage0;
  std::vector<forms::Control*> stacked;
  // The second bound keeps the index inside Cards whatever the count says. Cards[k].ind names the
  // image, which need not equal k, and a card without an image is left out.
  for (int k = 0; k < t.Seats[0].count && k < kMaxHandCards; ++k) {
    const int image = t.Seats[0].Cards[k].ind;
    if (images.Exists(image)) stacked.push_back(&images[image]);
  }
  for (forms::Control* marker : OwnMarkers(c)) stacked.push_back(marker);
  c.RaiseTableMarkers(stacked);
}

}  // namespace table
