#pragma once

class Client;

namespace props {

// Ends the jade display and forgets a pending result window; a ready chain that runs goes on.
void InitJadeTask(Client& c);
// Hides the jade-task panel and empties its progress; the table has no such panel to show.
void HideJadeTaskPanel(Client& c);

}  // namespace props
