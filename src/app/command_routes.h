#pragma once

class Client;

namespace session {
class CommandRoutes;
}

namespace app {

// Gives every server command the dispatcher does not handle itself to the subsystem that owns its
// state: the table's commands to table/, chat to chat/, the tournament codes to match/ and the
// plug-in's codes, with every unknown one, to props/.
void FillCommandRoutes(Client& c, session::CommandRoutes& routes);

}  // namespace app
