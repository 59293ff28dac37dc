#include "table/display/table_markers.h"

#include <array>
#include <vector>

#include "client/client.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "mainwindow/main_form.h"
#include "platform/forms/stacking.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "table/card_controls.h"
#include "table/player/play_controls.h"
#include "table/table.h"
#include "table/table_state.h"
#include "ui/table_bars.h"

namespace table {
namespace {

// Bottom first.
std::array<forms::Control*, 5> Markers(Client& c) {
  return {&c.table().bars().imgLocation, &c.table().play().Location, &c.chat().controls().imgword1, &c.chat().controls().imgword2,
          &c.rewards().controls().Bank};
}

}  // namespace

void BringMarkersToFront(Client& c) {
  forms::RaiseInOrder(Markers(c));
}

void BringOwnHandAndMarkersToFront(const TableState& t, Client& c) {
  auto& images = c.table().cards().cardImage0;
  std::vector<forms::Control*> stacked;
  for (int k = 0; k < t.Seats[0].count && k < kMaxHandCards; ++k) {
    const int image = t.Seats[0].Cards[k].ind;
    if (images.Exists(image)) stacked.push_back(&images[image]);
  }
  for (forms::Control* marker : Markers(c)) stacked.push_back(marker);
  forms::RaiseInOrder(stacked);
}

}  // namespace table
