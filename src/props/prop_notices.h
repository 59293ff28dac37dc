#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class Client;

namespace props {

// The plug-in's system message: into the chat history and, cut to 45 characters, the ticker.
void ShowPropSysMessage(Client& c, QString& text);
// The plug-in's label: its size and place (width, height, left, top) and its style (font size at 2,
// colour at 3) as the plug-in gives them. A style too short to hold them keeps the label's own.
void ShowPropLabel(Client& c, const QString& text, const std::vector<std::int32_t>& layout,
                   const std::vector<std::int32_t>& style);

}  // namespace props
