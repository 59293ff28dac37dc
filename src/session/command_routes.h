#pragma once

#include <array>
#include <functional>

#include "protocol/command_codes.h"
#include "protocol/command_frame.h"

namespace session {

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

}  // namespace session
