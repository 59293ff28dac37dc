#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class Client;

namespace props {

// The plug-in's requests queued at the start of this step, fetched and carried out one by one.
// False when a request unloaded the plug-in: the rest of the tick is then skipped.
bool PumpPluginRequests(Client& c);

// The number a request's text stands for: its leading decimal number, rounded to the nearest
// integer (halves to even); 0 when it starts with none; nothing when it does not fit 16 bits.
std::optional<std::int16_t> RequestNumber(const QString& text);

}  // namespace props
