#pragma once

class Client;

namespace forms {
class Container;
}

namespace video {

// Hands the events of the table window's video controls to their handlers; the seats' redraw timers
// are made on the table window.
void WireVideoEvents(Client& c, forms::Container& tableWindow);

}  // namespace video
