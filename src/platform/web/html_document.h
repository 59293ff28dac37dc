#pragma once

#include <functional>

namespace forms {

// The page a web frame shows, as the program sees it: the events of the document itself. Each page
// the frame loads is a new document; one the frame no longer shows raises nothing.
struct HtmlDocument {
  // Asked before the page opens its context menu; false keeps the menu shut.
  std::function<bool()> oncontextmenu;
};

}  // namespace forms
