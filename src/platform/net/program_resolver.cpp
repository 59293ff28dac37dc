#include "platform/net/program_resolver.h"

#include <ares.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <type_traits>
#include <utility>

#include "platform/net/hosts_file.h"

namespace platform {
namespace {

static_assert(std::is_same_v<ares_socket_t, int>, "the resolver's sockets are the system's descriptors");

// libcurl keeps its lookups a minute; no answer is kept longer, whatever its TTL.
constexpr std::int64_t kMaxKeptMs = 60'000;
// Long enough that a burst of downloads from a name that has no address asks once.
constexpr std::int64_t kNoSuchNameKeptMs = 5'000;

// Where c-ares reads the system's name servers, as the system's own lookup does.
constexpr char kResolverSettings[] = "/etc/resolv.conf";

// Changes when the file is written or replaced, as the system's own lookup tells it.
std::string StampOf(const char* path) {
  struct stat status {};
  if (stat(path, &status) != 0) return {};
  return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + ":" +
         std::to_string(status.st_size) + ":" + std::to_string(status.st_mtim.tv_sec) + "." +
         std::to_string(status.st_mtim.tv_nsec);
}

// Once for the process, before the first channel.
bool ResolverLibraryReady() {
  static const bool ready = ares_library_init(ARES_LIB_INIT_ALL) == ARES_SUCCESS;
  return ready;
}

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

HostAddresses AddressesOf(const ares_addrinfo* answer) {
  HostAddresses addresses;
  for (const ares_addrinfo_node* node = answer->nodes; node; node = node->ai_next) {
    if (const auto address = SocketAddressOf(node->ai_addr, node->ai_addrlen)) addresses.push_back(*address);
  }
  return addresses;
}

// How long an answer may be kept: its shortest TTL, its aliases' included, within the minute.
std::int64_t KeptMsOf(const ares_addrinfo* answer) {
  std::int64_t seconds = kMaxKeptMs / 1000;
  for (const ares_addrinfo_node* node = answer->nodes; node; node = node->ai_next)
    seconds = std::min<std::int64_t>(seconds, node->ai_ttl);
  for (const ares_addrinfo_cname* alias = answer->cnames; alias; alias = alias->next)
    seconds = std::min<std::int64_t>(seconds, alias->ttl);
  return std::max<std::int64_t>(seconds, 0) * 1000;
}

}  // namespace

// A lookup's hold on its answer.
class ProgramResolver::Waiting final : public HostLookup {
 public:
  Waiting(ProgramResolver& resolver, std::uint64_t waiter) : resolver_(resolver), waiter_(waiter) {}
  ~Waiting() override { resolver_.Drop(waiter_); }

 private:
  ProgramResolver& resolver_;
  std::uint64_t waiter_;
};

// What c-ares hands back with a query's answer.
struct ProgramResolver::Query {
  ProgramResolver* resolver;
  std::string host;
};

ProgramResolver& ProgramResolver::Instance() {
  // Never destroyed: a lookup may still be let go while the program ends.
  static ProgramResolver* const instance = new ProgramResolver;
  return *instance;
}

ProgramResolver::ProgramResolver()
    : watches_([this](int socket, bool readable) {
        Act(readable ? socket : ARES_SOCKET_BAD, readable ? ARES_SOCKET_BAD : socket);
      }) {
  timeouts_.setSingleShot(true);
  QObject::connect(&timeouts_, &QTimer::timeout, &context_,
                   [this] { Act(ARES_SOCKET_BAD, ARES_SOCKET_BAD); });
}

ProgramResolver::~ProgramResolver() {
  waiters_.clear();
  CloseChannel();
}

std::unique_ptr<HostLookup> ProgramResolver::Lookup(const std::string& host, Done done) {
  const std::uint64_t waiter = Wait(std::move(done));
  auto lookup = std::make_unique<Waiting>(*this, waiter);
  // c-ares would ask its name servers about a numeric host still (for its other family).
  if (auto numeric = NumericHostAddresses(host)) {
    Deliver(waiter, std::move(*numeric));
  } else if (host.empty()) {
    Deliver(waiter, {});
  } else if (auto kept = kept_.Find(host, NowMs())) {
    Deliver(waiter, std::move(*kept));
  } else if (asking_.contains(host)) {
    asking_[host].push_back(waiter);
  } else if (auto listed = HostsFileAddresses(sources_.hostsFile, host)) {
    kept_.Keep(host, *listed, NowMs(), kMaxKeptMs);
    Deliver(waiter, std::move(*listed));
  } else {
    Ask(host, waiter);
  }
  return lookup;
}

void ProgramResolver::UseSources(LookupSources sources) {
  sources_ = std::move(sources);
  kept_.Clear();
  std::vector<std::uint64_t> unanswered;
  for (const auto& [host, waiters] : asking_)
    unanswered.insert(unanswered.end(), waiters.begin(), waiters.end());
  CloseChannel();
  for (const std::uint64_t waiter : unanswered) Deliver(waiter, {});
}

std::uint64_t ProgramResolver::Wait(Done done) {
  const std::uint64_t waiter = nextWaiter_++;
  waiters_[waiter] = std::move(done);
  return waiter;
}

void ProgramResolver::Drop(std::uint64_t waiter) {
  if (waiters_.erase(waiter) > 0 && channel_ != nullptr) CloseWhenUnwaited();
}

// Posted, so that done never runs inside Lookup nor inside the resolver's own call.
void ProgramResolver::Deliver(std::uint64_t waiter, HostAddresses addresses) {
  QMetaObject::invokeMethod(
      &context_,
      [this, waiter, addresses = std::move(addresses)]() mutable {
        const auto it = waiters_.find(waiter);
        if (it == waiters_.end()) return;
        const Done done = std::move(it->second);
        waiters_.erase(it);
        if (done) done(std::move(addresses));
      },
      Qt::QueuedConnection);
}

void ProgramResolver::Ask(const std::string& host, std::uint64_t waiter) {
  if (channel_ != nullptr && sources_.nameServers.empty() && StampOf(kResolverSettings) != settingsStamp_)
    ReopenChannel();
  if (channel_ == nullptr && !OpenChannel()) return Deliver(waiter, {});
  asking_[host].push_back(waiter);
  Send(host);
}

void ProgramResolver::Send(const std::string& host) {
  ares_addrinfo_hints hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  ares_getaddrinfo(channel_, host.c_str(), nullptr, &hints, &ProgramResolver::OnAnswer,
                   new Query{this, host});
  Act(ARES_SOCKET_BAD, ARES_SOCKET_BAD);
}

// The hosts file is read here, not by c-ares, which would read it whole at every query.
bool ProgramResolver::OpenChannel() {
  ares_options options{};
  options.sock_state_cb = &ProgramResolver::OnSocketState;
  options.sock_state_cb_data = this;
  char nameServersOnly[] = "b";
  options.lookups = nameServersOnly;
  settingsStamp_ = StampOf(kResolverSettings);
  if (!ResolverLibraryReady() ||
      ares_init_options(&channel_, &options, ARES_OPT_SOCK_STATE_CB | ARES_OPT_LOOKUPS) != ARES_SUCCESS) {
    channel_ = nullptr;
    return false;
  }
  if (!sources_.nameServers.empty() &&
      ares_set_servers_ports_csv(channel_, sources_.nameServers.c_str()) != ARES_SUCCESS) {
    CloseChannel();
    return false;
  }
  return true;
}

void ProgramResolver::ReopenChannel() {
  auto asking = std::exchange(asking_, {});
  CloseChannel();
  if (!OpenChannel()) {
    for (const auto& [host, waiters] : asking)
      for (const std::uint64_t waiter : waiters) Deliver(waiter, {});
    return;
  }
  asking_ = std::move(asking);
  // An answer may come inside Send and end its query's entry.
  std::vector<std::string> hosts;
  for (const auto& [host, waiters] : asking_) hosts.push_back(host);
  for (const std::string& host : hosts) Send(host);
}

// The channel's end cancels its queries, whose answers (ARES_EDESTRUCTION) go nowhere, and closes its
// sockets, which it tells the watches.
void ProgramResolver::CloseChannel() {
  if (channel_ == nullptr) return;
  ares_destroy(std::exchange(channel_, nullptr));
  asking_.clear();
  timeouts_.stop();
}

void ProgramResolver::CloseWhenUnwaited() {
  if (std::exchange(closeCheckDue_, true)) return;
  QMetaObject::invokeMethod(
      &context_,
      [this] {
        closeCheckDue_ = false;
        const bool waited = std::ranges::any_of(asking_, [this](const auto& query) {
          return std::ranges::any_of(query.second,
                                     [this](std::uint64_t waiter) { return waiters_.contains(waiter); });
        });
        if (!waited) CloseChannel();
      },
      Qt::QueuedConnection);
}

void ProgramResolver::OnSocketState(void* self, int socket, int readable, int writable) {
  auto* resolver = static_cast<ProgramResolver*>(self);
  if (readable == 0 && writable == 0) {
    resolver->watches_.Forget(socket);
  } else {
    resolver->watches_.Watch(socket, readable != 0, writable != 0);
  }
}

void ProgramResolver::OnAnswer(void* query, int status, int, ares_addrinfo* answer) {
  const std::unique_ptr<Query> asked(static_cast<Query*>(query));
  if (status != ARES_EDESTRUCTION) asked->resolver->Answered(asked->host, status, answer);
  if (answer != nullptr) ares_freeaddrinfo(answer);
}

void ProgramResolver::Answered(const std::string& host, int status, const ares_addrinfo* answer) {
  HostAddresses addresses =
      status == ARES_SUCCESS && answer != nullptr ? AddressesOf(answer) : HostAddresses{};
  // Time-outs and failures of the name servers are not kept: the next lookup asks again.
  if (!addresses.empty()) {
    kept_.Keep(host, addresses, NowMs(), KeptMsOf(answer));
  } else if (status == ARES_SUCCESS || status == ARES_ENOTFOUND || status == ARES_ENODATA) {
    kept_.Keep(host, {}, NowMs(), kNoSuchNameKeptMs);
  }
  const auto query = asking_.find(host);
  if (query == asking_.end()) return;
  const std::vector<std::uint64_t> waiters = std::move(query->second);
  asking_.erase(query);
  for (const std::uint64_t waiter : waiters) Deliver(waiter, addresses);
  CloseWhenUnwaited();
}

void ProgramResolver::Act(int readable, int writable) {
  if (channel_ == nullptr) return;
  ares_process_fd(channel_, readable, writable);
  if (channel_ == nullptr) return;
  timeval wait{};
  if (ares_timeout(channel_, nullptr, &wait) == nullptr) return timeouts_.stop();
  const long long ms = static_cast<long long>(wait.tv_sec) * 1000 + (wait.tv_usec + 999) / 1000;
  timeouts_.start(static_cast<int>(std::clamp<long long>(ms, 0, INT_MAX)));
}

}  // namespace platform
