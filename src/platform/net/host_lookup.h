#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/net/host_addresses.h"
#include "platform/net/socket_watches.h"

struct ares_addrinfo;
struct ares_channeldata;

namespace platform {

// One lookup of a host's addresses on the event loop of the UI thread, with no thread: the name
// servers' sockets are watched by Qt's notifiers and their time-outs by a timer. Names in the
// system's hosts file and numeric hosts are answered without asking anyone. The lookup ends with its
// owner: a lookup still asking is cancelled then, and its sockets closed.
class HostLookup {
 public:
  using Done = std::function<void(HostAddresses)>;

  // Starts looking host up. The name servers asked are the system's when nameServers is empty, else
  // those it lists ("127.0.0.1:5353,[::1]:53"). done runs once, from the event loop and never inside
  // this call, with the addresses in the order they are best tried, or with none for a host that
  // has none or could not be looked up; it may end the lookup.
  HostLookup(const std::string& host, const std::string& nameServers, Done done);
  ~HostLookup();
  HostLookup(const HostLookup&) = delete;
  HostLookup& operator=(const HostLookup&) = delete;

 private:
  // Starts the lookup; false when it cannot be asked.
  bool Start(const std::string& host, const std::string& nameServers);
  static void OnSocketState(void* self, int socket, int readable, int writable);
  static void OnAnswer(void* self, int status, int timeouts, ares_addrinfo* answer);
  // Lets the resolver act on a ready socket (or on its time-outs), then waits for its next time-out.
  void Act(int readable, int writable);
  void Answer(HostAddresses addresses);

  SocketWatches watches_;
  QTimer timeouts_;
  ares_channeldata* channel_ = nullptr;
  Done done_;
  QObject context_;  // receives the answer; its end drops one still posted
};

}  // namespace platform
