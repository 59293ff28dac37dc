#pragma once

#include <array>
#include <functional>

#include "protocol/command_codes.h"
#include "protocol/command_frame.h"

class Client;

namespace app {

// Where the dispatcher sends each command it does not handle itself. The program fills it once with
// the handlers of the subsystems that own the commands' state; a code without a route of its own
// goes to the catch-all.
class CommandRoutes {
 public:
  using Handler = std::function<void(const protocol::CommandFrame&)>;

  void Route(protocol::CommandCode code, Handler handler);
  void RouteRange(protocol::CommandCode first, protocol::CommandCode last, const Handler& handler);
  void RouteOthers(Handler handler);

  void Dispatch(const protocol::CommandFrame& frame) const;

 private:
  std::array<Handler, 256> handlers_;
  Handler others_;
};

// Gives every server command the dispatcher does not handle itself to the subsystem that owns its
// state: the table's commands to table/, chat to chat/, the tournament codes to match/ and the
// plug-in's codes, with every unknown one, to props/. A route decodes its frame with the command's
// typed reader before the handler sees it; only frames whose bytes are the message pass whole.
void FillCommandRoutes(Client& c, CommandRoutes& routes);

}  // namespace app
