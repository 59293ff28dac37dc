#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/host_lookups.h"
#include "platform/net/kept_answers.h"
#include "platform/net/socket_watches.h"

struct ares_addrinfo;
struct ares_channeldata;

namespace platform {

// Where names are looked up.
struct LookupSources {
  std::string nameServers;  // "127.0.0.1:5353,[::1]:53"; empty: the system's
  std::string hostsFile = "/etc/hosts";
};

// The program's resolver, on the event loop of the UI thread with no thread: numeric hosts answered
// as they are, then the answers it keeps, then the hosts file, then the name servers through c-ares,
// whose sockets Qt's notifiers watch. Answers are kept as long as their TTL says, a minute at most,
// and "no such name" a few seconds. Lookups of one name share one query. The c-ares channel is made
// when a query must be asked, reading the system's name servers anew, made again when a query finds
// those settings changed, and ended, with every query and socket of it, as soon as no lookup waits
// on it.
class ProgramResolver final : public HostLookups {
 public:
  // The program's one, made at its first use after the application's, and never destroyed.
  static ProgramResolver& Instance();

  ProgramResolver();
  ~ProgramResolver();
  ProgramResolver(const ProgramResolver&) = delete;
  ProgramResolver& operator=(const ProgramResolver&) = delete;

  std::unique_ptr<HostLookup> Lookup(const std::string& host, Done done) override;
  // Looks names up in these from now on: every kept answer is forgotten, and lookups under way answer
  // with none.
  void UseSources(LookupSources sources);

 private:
  class Waiting;
  struct Query;

  std::uint64_t Wait(Done done);
  void Drop(std::uint64_t waiter);
  void Deliver(std::uint64_t waiter, HostAddresses addresses);
  void Ask(const std::string& host, std::uint64_t waiter);
  // Sends the query for host on the channel, whose waiters are already listed.
  void Send(const std::string& host);
  bool OpenChannel();
  // A new channel for the system's changed settings, the queries under way asked again on it.
  void ReopenChannel();
  void CloseChannel();
  // Ends the channel, on the next turn of the loop, if no lookup waits on it by then.
  void CloseWhenUnwaited();
  static void OnSocketState(void* self, int socket, int readable, int writable);
  static void OnAnswer(void* query, int status, int timeouts, ares_addrinfo* answer);
  void Answered(const std::string& host, int status, const ares_addrinfo* answer);
  void Act(int readable, int writable);

  LookupSources sources_;
  KeptAnswers kept_;
  std::map<std::uint64_t, Done> waiters_;
  std::map<std::string, std::vector<std::uint64_t>> asking_;  // the waiters of each query under way
  std::uint64_t nextWaiter_ = 1;
  SocketWatches watches_;
  QTimer timeouts_;
  ares_channeldata* channel_ = nullptr;
  std::string settingsStamp_;  // of the system's resolver settings the channel read
  bool closeCheckDue_ = false;
  QObject context_;  // receives the posted answers and checks
};

}  // namespace platform
