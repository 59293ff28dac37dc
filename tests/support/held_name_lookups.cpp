/*
 * Blocks lookups under the held domain on a condition variable and passes other names to the
 * system's function. The lookup threads and the test share one state under its mutex. LetGo() ends
 * just the lookups that have already begun, so a test should see them in Running() before it calls
 * it.
 */
#include "support/held_name_lookups.h"

#include <dlfcn.h>
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>

namespace held_name_lookups {
namespace {

struct Held {
  std::mutex mutex;
  std::condition_variable letGo;
  int running = 0;
  unsigned long lettingsGo = 0;  // each LetGo ends the lookups running before it
};

// Never destroyed: a lookup a transfer has left behind may still be held while the program exits.
Held& State() {
  static Held* const held = new Held;
  return *held;
}

bool IsHeld(const char* name) {
  return name != nullptr && std::string_view(name).ends_with(kHeldDomain);
}

}  // namespace

int Running() {
  Held& held = State();
  const std::lock_guard lock(held.mutex);
  return held.running;
}

void LetGo() {
  Held& held = State();
  {
    const std::lock_guard lock(held.mutex);
    ++held.lettingsGo;
  }
  held.letGo.notify_all();
}

}  // namespace held_name_lookups

extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found) {
  using held_name_lookups::State;
  if (!held_name_lookups::IsHeld(name)) {
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    // RTLD_NEXT finds the next definition after this one; calling getaddrinfo by name here would
    // recurse.
    static const auto system = reinterpret_cast<Lookup>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    return system(name, service, hints, found);
  }
  auto& held = State();
  std::unique_lock lock(held.mutex);
  // Each lookup remembers the count it started with: one that starts at 2 ends when the count is
  // 3, and one that starts after that waits for 4. The wait gives up the mutex, so Running() and
  // LetGo() are not blocked meanwhile.
  const unsigned long lettingsGo = held.lettingsGo;
  ++held.running;
  held.letGo.wait_for(lock, std::chrono::seconds(held_name_lookups::kMostHeldSeconds),
                      [&] { return held.lettingsGo != lettingsGo; });
  --held.running;
  return EAI_NONAME;
}
