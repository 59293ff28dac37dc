#include "support/fake_host_resolver.h"

void FakeHostResolver::AnswerLookups() {
  // An answer may start a new lookup; that one waits for the next call.
  for (auto& [host, done] : std::exchange(pending_, {})) {
    const auto found = hosts.find(host);
    done(found == hosts.end() ? std::nullopt : std::optional(found->second));
  }
}
