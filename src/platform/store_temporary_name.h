#pragma once

#include <string>
#include <string_view>

namespace platform {

// The name a replacement file has in its folder between its write and its rename over the target:
// short and of one pattern whatever the target is called, so a target whose name fills the limit
// still stores, and a store cut short by a kill is known by its name at the next start.
std::string NewStoreTemporaryName();

// Whether the name is one NewStoreTemporaryName gives: a player's own hidden files never are.
bool IsStoreTemporaryName(std::string_view name);

}  // namespace platform
