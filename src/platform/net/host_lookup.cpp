/*
 * Looks up one host with c-ares, driven by the Qt event loop. The resolver names the sockets it
 * wants watched through OnSocketState; their activity and the timer come back through Act, which
 * lets it read, write and time out its queries. OnAnswer turns the result into addresses, and
 * Answer posts them to done, with an empty list when the lookup fails. A numeric host goes
 * straight to Answer.
 */
#include "platform/net/host_lookup.h"

#include <ares.h>

#include <algorithm>
#include <climits>
#include <type_traits>
#include <utility>

namespace platform {
namespace {

static_assert(std::is_same_v<ares_socket_t, int>, "the resolver's sockets are the system's descriptors");

// Once for the process, before the first channel.
bool ResolverLibraryReady() {
  static const bool ready = ares_library_init(ARES_LIB_INIT_ALL) == ARES_SUCCESS;
  return ready;
}

HostAddresses AddressesOf(const ares_addrinfo* answer) {
  HostAddresses addresses;
  for (const ares_addrinfo_node* node = answer->nodes; node; node = node->ai_next) {
    if (const auto address = SocketAddressOf(node->ai_addr, node->ai_addrlen)) addresses.push_back(*address);
  }
  return addresses;
}

}  // namespace

HostLookup::HostLookup(const std::string& host, const std::string& nameServers, Done done)
    : watches_([this](int socket, bool readable) {
        // The descriptor goes in the place that matches its event; ARES_SOCKET_BAD leaves the
        // other direction alone.
        Act(readable ? socket : ARES_SOCKET_BAD, readable ? ARES_SOCKET_BAD : socket);
      }),
      done_(std::move(done)) {
  timeouts_.setSingleShot(true);
  QObject::connect(&timeouts_, &QTimer::timeout, &context_,
                   [this] { Act(ARES_SOCKET_BAD, ARES_SOCKET_BAD); });
  // The resolver would ask its name servers about a numeric host still (for its other family).
  if (const auto numeric = NumericHostAddresses(host)) {
    Answer(*numeric);
  } else if (!Start(host, nameServers)) {
    Answer({});
  }
}

bool HostLookup::Start(const std::string& host, const std::string& nameServers) {
  ares_options options{};
  options.sock_state_cb = &HostLookup::OnSocketState;
  options.sock_state_cb_data = this;
  if (host.empty() || !ResolverLibraryReady() ||
      ares_init_options(&channel_, &options, ARES_OPT_SOCK_STATE_CB) != ARES_SUCCESS) {
    // Without a channel, Act and the destructor must find null here.
    channel_ = nullptr;
    return false;
  }
  // The channel stays set on this failure, and the destructor destroys it.
  if (!nameServers.empty() && ares_set_servers_ports_csv(channel_, nameServers.c_str()) != ARES_SUCCESS)
    return false;
  ares_addrinfo_hints hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  ares_getaddrinfo(channel_, host.c_str(), nullptr, &hints, &HostLookup::OnAnswer, this);
  // Names no socket, but starts the timer for the queries just made.
  Act(ARES_SOCKET_BAD, ARES_SOCKET_BAD);
  return true;
}

// The channel's end cancels its queries, whose answers (ARES_EDESTRUCTION) go nowhere, and closes its
// sockets, which it tells the watches while they still exist.
HostLookup::~HostLookup() {
  // ares_destroy calls OnAnswer for open queries; with done_ empty, Answer returns at once.
  done_ = nullptr;
  if (channel_ != nullptr) ares_destroy(channel_);
}

void HostLookup::OnSocketState(void* self, int socket, int readable, int writable) {
  auto* lookup = static_cast<HostLookup*>(self);
  if (readable == 0 && writable == 0) {
    lookup->watches_.Forget(socket);
  } else {
    lookup->watches_.Watch(socket, readable != 0, writable != 0);
  }
}

void HostLookup::OnAnswer(void* self, int status, int, ares_addrinfo* answer) {
  auto* lookup = static_cast<HostLookup*>(self);
  lookup->Answer(status == ARES_SUCCESS && answer != nullptr ? AddressesOf(answer) : HostAddresses{});
  if (answer != nullptr) ares_freeaddrinfo(answer);
}

void HostLookup::Act(int readable, int writable) {
  if (channel_ == nullptr) return;
  // May call OnSocketState and OnAnswer before it returns; as the answer is only posted, done
  // cannot destroy the lookup in the middle of this.
  ares_process_fd(channel_, readable, writable);
  timeval wait{};
  if (ares_timeout(channel_, nullptr, &wait) == nullptr) return timeouts_.stop();
  // Rounded up, so that the timer does not fire before the resolver's time-out is due: 1 s and 500
  // µs give 1000 + 1 = 1001 ms.
  const long long ms = static_cast<long long>(wait.tv_sec) * 1000 + (wait.tv_usec + 999) / 1000;
  timeouts_.start(static_cast<int>(std::clamp<long long>(ms, 0, INT_MAX)));
}

// Posted, so that done never runs inside the constructor nor inside the resolver's own call.
void HostLookup::Answer(HostAddresses addresses) {
  if (!done_) return;
  QMetaObject::invokeMethod(
      &context_,
      [this, addresses = std::move(addresses)]() mutable {
        if (!done_) return;
        // Taken out first, so a second posted answer finds none and the local done outlives a
        // lookup that it destroys.
        const Done done = std::exchange(done_, nullptr);
        done(std::move(addresses));
      },
      Qt::QueuedConnection);
}

}  // namespace platform
