#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class Client;

namespace props {

// The plug-in's system message: into the chat history and, cut to 45 characters, the ticker.
void ShowPropSysMessage(Client& c, QString& text);
// The plug-in's label: its size and place (width, height, left, top) and its style (timer interval
// in ms, tick limit, font size, colour, alignment) as the plug-in gives them. A style too short to
// hold a value keeps the label's own; an interval or limit below 1 leaves the label up until
// something else hides it.
void ShowPropLabel(Client& c, const QString& text, const std::vector<std::int32_t>& layout,
                   const std::vector<std::int32_t>& style);
// The plug-in's label is emptied and hidden.
void HidePropLabel(Client& c);
// Display columns of a text: 2 for a double-byte character of the code page, 1 for any other.
int TextDisplayWidth(const QString& text);
// Waits ms milliseconds while events, timers and the main loop go on.
void WaitMs(Client& c, int ms);

}  // namespace props
