#include "table/display/table_markers.h"

#include "mainwindow/main_form.h"

namespace table {

void BringMarkersToFront(mainwindow::MainForm& form) {
  form.bars.imgLocation.ZOrder(0);
  form.play.Location.ZOrder(0);
  form.chat.imgword1.ZOrder(0);
  form.chat.imgword2.ZOrder(0);
  form.rewards.Bank.ZOrder(0);
}

}  // namespace table
