/*
 * Remembers lookup answers in a map keyed by the lowercased name, each with the time it expires on
 * the caller's clock. An expired entry is passed over by Find but stays in the map until Keep adds
 * a new name.
 */
#include "platform/net/kept_answers.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {
namespace {

std::string Lower(std::string name) {
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

}  // namespace

std::optional<HostAddresses> KeptAnswers::Find(const std::string& name, std::int64_t nowMs) const {
  const auto it = answers_.find(Lower(name));
  // An answer kept at 1000 for 5000 is found up to 5999 and no longer at 6000.
  if (it == answers_.end() || it->second.expiresMs <= nowMs) return std::nullopt;
  return it->second.addresses;
}

void KeptAnswers::Keep(const std::string& name, HostAddresses addresses, std::int64_t nowMs,
                       std::int64_t forMs) {
  if (forMs <= 0) return;
  std::string key = Lower(name);
  // A name already in the map is overwritten, so it needs no room and pushes nothing out.
  if (!answers_.contains(key)) MakeRoom(nowMs);
  answers_[std::move(key)] = {std::move(addresses), nowMs + forMs};
}

void KeptAnswers::MakeRoom(std::int64_t nowMs) {
  std::erase_if(answers_, [nowMs](const auto& entry) { return entry.second.expiresMs <= nowMs; });
  if (answers_.size() < kMaxNames) return;
  answers_.erase(std::ranges::min_element(
      answers_, [](const auto& a, const auto& b) { return a.second.expiresMs < b.second.expiresMs; }));
}

}  // namespace platform
