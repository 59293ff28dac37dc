#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Loads a shared object of this program's own (the props plug-in, a module loaded when first
// needed) so that nobody else's code can come in with it: the path must be absolute and name a
// regular file (not a link), owned by root or by this user and writable by neither group nor
// others; the checks are made on the open file, and a sealed copy of that very file is what loads.
// The handle of dlopen, or nullptr when any check or the load fails.
void* OpenCheckedObject(const std::filesystem::path& path);

// The entry called name of a module of ours, opened as OpenCheckedObject opens it at its first use;
// the module then stays loaded for as long as the program runs, since its code runs what the entry
// makes, and every later call for the same path finds it in place of loading it again. nullptr
// when the module cannot be loaded or has no such entry; the standard error then says so, with the
// module's path and what is off without it (offWithout).
void* OpenModuleEntry(const std::filesystem::path& module, const char* name, std::string_view offWithout);

}  // namespace platform
