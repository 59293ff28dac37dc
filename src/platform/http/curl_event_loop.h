#pragma once

#include <curl/curl.h>

#include <QTimer>
#include <functional>

#include "platform/net/socket_watches.h"

namespace platform {

// Runs libcurl transfers on Qt's event loop of the UI thread: libcurl names the sockets to watch and
// when to call it back, and a socket notifier and a timer of Qt's do so. No thread of its own.
class CurlEventLoop {
 public:
  // ended runs when libcurl has ended a transfer, with its result; the transfer is still added.
  using Ended = std::function<void(CURL* easy, CURLcode result)>;

  explicit CurlEventLoop(Ended ended);
  ~CurlEventLoop();
  CurlEventLoop(const CurlEventLoop&) = delete;
  CurlEventLoop& operator=(const CurlEventLoop&) = delete;

  // Whether libcurl took the transfer; it runs then until it ends or is removed.
  bool Add(CURL* easy);
  // Takes the transfer out, ended or not; an unfinished one loses its connection.
  void Remove(CURL* easy);

 private:
  static int OnSocket(CURL* easy, curl_socket_t socket, int what, void* self, void* socketData);
  static int OnTimer(CURLM* multi, long timeoutMs, void* self);
  // Lets libcurl act on the socket (or on its timers), then reports what ended.
  void Act(curl_socket_t socket, int events);

  CURLM* multi_;
  bool ready_ = false;  // libcurl took the callbacks that drive it
  QTimer timer_;
  SocketWatches watches_;
  Ended ended_;
};

}  // namespace platform
