#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/net/host_addresses.h"

namespace platform {

// Looks host names up on a thread of their own, since the system's lookup blocks, and hands each
// answer on from the event loop. Answers still due when the lookups are dropped or this object ends
// are thrown away; a thread still asking is left to finish alone, so nothing ever waits for it.
class HostLookup {
 public:
  // The blocking lookup a thread runs; tests give one of their own.
  using Resolve = std::function<HostAddresses(const std::string& host)>;
  using Done = std::function<void(HostAddresses)>;

  explicit HostLookup(Resolve resolve = LookUpHostAddresses);
  ~HostLookup();
  HostLookup(const HostLookup&) = delete;
  HostLookup& operator=(const HostLookup&) = delete;

  // Calls done, from the event loop and never inside this call, with the addresses of host.
  void Start(const std::string& host, Done done);
  // Forgets every lookup started so far: none of them calls its done.
  void DropAll();

 private:
  struct Mailbox;
  void Deliver(uint64_t id, HostAddresses addresses);

  Resolve resolve_;
  std::shared_ptr<Mailbox> mailbox_;  // shared with the threads still asking
  std::map<uint64_t, Done> waiting_;
  uint64_t nextId_ = 0;
  QObject context_;  // receives the answers; its end drops those still posted
};

}  // namespace platform
