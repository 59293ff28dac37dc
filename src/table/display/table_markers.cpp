#include "table/display/table_markers.h"

#include <array>
#include <vector>

#include "mainwindow/main_form.h"
#include "platform/forms/stacking.h"
#include "table/table_state.h"

namespace table {
namespace {

// Bottom first.
std::array<forms::Control*, 5> Markers(mainwindow::MainForm& form) {
  return {&form.bars.imgLocation, &form.play.Location, &form.chat.imgword1, &form.chat.imgword2,
          &form.rewards.Bank};
}

}  // namespace

void BringMarkersToFront(mainwindow::MainForm& form) {
  forms::RaiseInOrder(Markers(form));
}

void BringOwnHandAndMarkersToFront(const TableState& t, mainwindow::MainForm& form) {
  auto& images = form.cards.cardImage0;
  std::vector<forms::Control*> stacked;
  for (int k = 0; k < t.Seats[0].count && k < kMaxHandCards; ++k) {
    const int image = t.Seats[0].Cards[k].ind;
    if (images.Exists(image)) stacked.push_back(&images[image]);
  }
  for (forms::Control* marker : Markers(form)) stacked.push_back(marker);
  forms::RaiseInOrder(stacked);
}

}  // namespace table
