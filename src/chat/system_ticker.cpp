#include "chat/system_ticker.h"

namespace chat {
namespace {

// The list shows the one line. A line it holds that nobody selected takes the text in place,
// which repaints that line alone; otherwise the list is emptied, its selection with it, and
// takes the line.
void ShowOnly(forms::ListBox& list, const QString& line) {
  if (list.ListCount() == 1 && list.ListIndex == -1) {
    list.SetList(0, line);
    return;
  }
  list.Clear();
  list.AddItem(line);
}

}  // namespace

void AddTickerLine(ChatControls& chat, const QString& line) {
  forms::ListBox& upper = chat.Sysmsg[0];
  forms::ListBox& lower = chat.Sysmsg[1];
  if (lower.ListCount() > 0) {
    ShowOnly(upper, lower.List(0));
    ShowOnly(lower, line);
  } else if (upper.ListCount() > 0) {
    ShowOnly(lower, line);
  } else {
    ShowOnly(upper, line);
  }
}

}  // namespace chat
