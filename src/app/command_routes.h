#pragma once

#include <array>

#include "protocol/command_codes.h"
#include "protocol/command_frame.h"

class Client;

namespace app {

// Where the dispatcher sends each command it does not handle itself. The program fills it once with
// the handlers of the subsystems that own the commands' state; a code without a route of its own
// goes to the catch-all. A later route of a code overrides an earlier one.
class CommandRoutes {
 public:
  using Handler = void (*)(Client&, const protocol::CommandFrame&);

  void Route(protocol::CommandCode code, Handler handler);
  void RouteRange(protocol::CommandCode first, protocol::CommandCode last, Handler handler);
  void RouteOthers(Handler handler);

  // The handler a command reaches: its own route, else the catch-all; null when there is neither.
  Handler HandlerOf(protocol::CommandCode code) const;
  void Dispatch(Client& c, const protocol::CommandFrame& frame) const;

 private:
  std::array<Handler, 256> handlers_{};
  Handler others_ = nullptr;
};

// The route of a command whose frame its reader decodes before its handler sees the message.
template <auto Read, auto Handle>
void DecodeThenHandle(Client& c, const protocol::CommandFrame& frame) {
  Handle(c, Read(frame));
}

// Command 80 reaches the tournaments with the goods catalogue, which rewards holds.
void AnnounceMatchConfig(Client& c, const protocol::CommandFrame& frame);

// Gives every server command the dispatcher does not handle itself to the subsystem that owns its
// state: the table's commands to table/, chat to chat/, the tournament codes to match/, the goods,
// gold and prize codes among them to rewards/ and the plug-in's codes, with every unknown one, to
// props/. A route decodes its frame with the command's typed reader before the handler sees it;
// only frames whose bytes are the message pass whole.
void FillCommandRoutes(CommandRoutes& routes);

}  // namespace app
