/*
 * Drives libcurl's multi interface from Qt's event loop without blocking. Through OnSocket and
 * OnTimer libcurl says what it waits for; a ready socket or an expired timer leads to Act, which
 * moves the transfers on and hands those that ended to the owner's callback. Adding a transfer
 * makes libcurl ask for a timeout, and that sets its first step going.
 */
#include "platform/http/curl_event_loop.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace platform {

CurlEventLoop::CurlEventLoop(Ended ended)
    : multi_(curl_multi_init()),
      watches_([this](int socket, bool readable) { Act(socket, readable ? CURL_CSELECT_IN : CURL_CSELECT_OUT); }),
      ended_(std::move(ended)) {
  // Without its sockets and timers watched a transfer would never move: none is taken then.
  ready_ = curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlEventLoop::OnSocket) == CURLM_OK &&
           curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this) == CURLM_OK &&
           curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlEventLoop::OnTimer) == CURLM_OK &&
           curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this) == CURLM_OK;
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlEventLoop::~CurlEventLoop() {
  // The callbacks come off first, so that connections closed by the cleanup do not call back into
  // an object being destroyed.
  curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, nullptr);
  curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, nullptr);
  curl_multi_cleanup(multi_);
}

bool CurlEventLoop::Add(CURL* easy) { return ready_ && curl_multi_add_handle(multi_, easy) == CURLM_OK; }

void CurlEventLoop::Remove(CURL* easy) { curl_multi_remove_handle(multi_, easy); }

int CurlEventLoop::OnSocket(CURL*, curl_socket_t socket, int what, void* self, void*) {
  auto* loop = static_cast<CurlEventLoop*>(self);
  if (what == CURL_POLL_REMOVE) {
    loop->watches_.Forget(socket);
  } else {
    // CURL_POLL_INOUT carries both bits, so it watches both directions.
    loop->watches_.Watch(socket, what & CURL_POLL_IN, what & CURL_POLL_OUT);
  }
  return 0;
}

int CurlEventLoop::OnTimer(CURLM*, long timeoutMs, void* self) {
  auto* loop = static_cast<CurlEventLoop*>(self);
  // libcurl is called back from the event loop, never from inside its own call.
  if (timeoutMs < 0) {
    loop->timer_.stop();
  } else {
    // A timeout of 0 fires on a later pass of the event loop; one too long for an int is capped,
    // not wrapped.
    loop->timer_.start(static_cast<int>(std::min<long>(timeoutMs, std::numeric_limits<int>::max())));
  }
  return 0;
}

void CurlEventLoop::Act(curl_socket_t socket, int events) {
  int running = 0;
  curl_multi_socket_action(multi_, socket, events, &running);
  // Taken first: whoever is told may remove transfers, which drops their messages.
  std::vector<std::pair<CURL*, CURLcode>> ended;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg == CURLMSG_DONE) ended.emplace_back(message->easy_handle, message->data.result);
  }
  // An earlier call may have removed a handle that comes later in this list; CurlHttpClient::Ended
  // ignores one it no longer knows.
  for (const auto& [easy, result] : ended) ended_(easy, result);
}

}  // namespace platform
