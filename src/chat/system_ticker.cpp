#include "chat/system_ticker.h"

namespace chat {

void AddTickerLine(ChatControls& chat, const QString& line) {
  forms::ListBox& upper = chat.Sysmsg[0];
  forms::ListBox& lower = chat.Sysmsg[1];
  if (lower.ListCount() > 0) {
    const QString moved = lower.List(0);
    upper.Clear();
    upper.AddItem(moved);
    lower.Clear();
    lower.AddItem(line);
  } else if (upper.ListCount() > 0) {
    lower.Clear();
    lower.AddItem(line);
  } else {
    upper.Clear();
    upper.AddItem(line);
  }
}

}  // namespace chat
