#include "platform/net/host_lookup.h"

#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

// What a lookup thread needs to reach its owner, which may end before the thread does.
struct HostLookup::Mailbox {
  std::mutex mutex;
  HostLookup* owner = nullptr;  // nullptr once the owner has ended

  void Post(uint64_t id, HostAddresses addresses) {
    const std::lock_guard lock(mutex);
    if (!owner) return;
    HostLookup* const to = owner;
    QMetaObject::invokeMethod(
        &to->context_,
        [to, id, addresses = std::move(addresses)]() mutable { to->Deliver(id, std::move(addresses)); },
        Qt::QueuedConnection);
  }
};

HostLookup::HostLookup(Resolve resolve)
    : resolve_(std::move(resolve)), mailbox_(std::make_shared<Mailbox>()) {
  mailbox_->owner = this;
}

HostLookup::~HostLookup() {
  // Under the lock, so no thread is posting to the context while it ends.
  const std::lock_guard lock(mailbox_->mutex);
  mailbox_->owner = nullptr;
}

void HostLookup::Start(const std::string& host, Done done) {
  const uint64_t id = nextId_++;
  waiting_.emplace(id, std::move(done));
  try {
    std::thread([mailbox = mailbox_, resolve = resolve_, host, id] {
      mailbox->Post(id, resolve(host));
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the host counts as unknown.
    mailbox_->Post(id, {});
  }
}

void HostLookup::DropAll() {
  waiting_.clear();
}

void HostLookup::Deliver(uint64_t id, HostAddresses addresses) {
  const auto waiting = waiting_.find(id);
  if (waiting == waiting_.end()) return;
  const Done done = std::move(waiting->second);
  waiting_.erase(waiting);
  done(std::move(addresses));
}

}  // namespace platform
