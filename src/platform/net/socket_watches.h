#pragma once

#include <functional>
#include <map>

class QSocketNotifier;

namespace platform {

// Qt's notifiers on sockets that a library opens and closes itself (libcurl's, the resolver's), on the
// event loop of the UI thread: the library names each socket and the ways it waits on it, and ready
// says when the socket is ready one way.
class SocketWatches {
 public:
  using Ready = std::function<void(int socket, bool readable)>;  // readable, or else writable

  explicit SocketWatches(Ready ready);
  ~SocketWatches();
  SocketWatches(const SocketWatches&) = delete;
  SocketWatches& operator=(const SocketWatches&) = delete;

  // Waits on the socket for reading, for writing, both, or (neither) no longer.
  void Watch(int socket, bool read, bool write);
  // Lets the socket go, which its library is about to close.
  void Forget(int socket);

 private:
  struct Notifiers {
    QSocketNotifier* read = nullptr;
    QSocketNotifier* write = nullptr;
  };

  QSocketNotifier* Notifier(QSocketNotifier*& slot, int socket, bool readable);

  std::map<int, Notifiers> watches_;
  Ready ready_;
};

}  // namespace platform
