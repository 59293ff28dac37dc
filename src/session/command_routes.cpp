/*
 * Keeps one handler slot per command code and passes a frame to its slot, or to the catch-all if
 * that is empty. With neither set, the frame is dropped.
 */
#include "session/command_routes.h"

#include <cstddef>
#include <utility>

namespace session {

void CommandRoutes::Route(protocol::CommandCode code, Handler handler) {
  handlers_[static_cast<std::size_t>(code)] = std::move(handler);
}

void CommandRoutes::RouteRange(protocol::CommandCode first, protocol::CommandCode last,
                               const Handler& handler) {
  // The counter is wider than a byte, so a range ending at 255 stops.
  for (auto code = static_cast<std::size_t>(first); code <= static_cast<std::size_t>(last); ++code) {
    handlers_[code] = handler;
  }
}

void CommandRoutes::RouteOthers(Handler handler) {
  others_ = std::move(handler);
}

void CommandRoutes::Dispatch(const protocol::CommandFrame& frame) const {
  const Handler& handler = handlers_[static_cast<std::size_t>(frame.commandCode())];
  if (handler) {
    handler(frame);
  } else if (others_) {
    others_(frame);
  }
}

}  // namespace session
