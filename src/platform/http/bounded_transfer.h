#pragma once

#include <curl/curl.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "platform/http/http_client.h"
#include "platform/http/leg_host.h"
#include "platform/net/host_addresses.h"

namespace platform {

// One GET as a libcurl transfer that keeps to its limits from its first byte: the whole time, the
// time without progress (its host's lookups counted in both), the body's bytes as they are decoded,
// the head's bytes and its interim (1xx) heads over all its legs, the redirects and their schemes. A
// transfer past a bound stops at once; its connection is never kept for another. A bound that cannot
// be kept, or that libcurl refuses to set, fails the transfer.
//
// Each redirect is a leg of its own on the same handle, which keeps the cookies of the legs before.
// libcurl looks no host name up: its owner looks each leg's host up and pins the addresses found.
class BoundedTransfer {
 public:
  // givenUp runs, from the event loop, with the answer of a transfer past its time without progress
  // or its time in all.
  using GivenUp = std::function<void(HttpResponse)>;

  BoundedTransfer(const QString& url, const HttpLimits& limits, GivenUp givenUp);
  ~BoundedTransfer();
  BoundedTransfer(const BoundedTransfer&) = delete;
  BoundedTransfer& operator=(const BoundedTransfer&) = delete;

  CURL* Handle() const { return easy_; }
  // Whether libcurl took every option: a transfer it refused one must not start, and fails with the
  // reason Response gives.
  bool Ready() const { return refusal_.isEmpty(); }
  // The host of the next leg; nothing for an address libcurl cannot read.
  const std::optional<LegHost>& Host() const { return host_; }
  // Has the next leg connect to these addresses of its named host.
  void Pin(const HostAddresses& addresses);
  // After libcurl ended a leg with result: the transfer's answer, or nothing for a redirect to follow,
  // whose address is then the next leg's.
  std::optional<HttpResponse> EndLeg(CURLcode result);
  // What the transfer brought, once libcurl ended it with result.
  HttpResponse Response(CURLcode result);
  // A failure for a reason of ours.
  static HttpResponse Failure(const QString& reason) { return {false, {}, reason, 0}; }

 private:
  static size_t OnBody(char* bytes, size_t size, size_t count, void* self);
  static size_t OnHeadLine(char* bytes, size_t size, size_t count, void* self);
  static int OnLookupStart(void* resolver, void* reserved, void* self);
  // Sets an option; a refusal makes the transfer one that must not start.
  template <typename Value>
  void Set(CURLoption option, Value value);
  void SetAddress(const char* url);
  bool TakeBody(const char* bytes, qsizetype size);
  bool TakeHeadLine(QByteArrayView line);
  // Stops the transfer for a reason of ours: libcurl ends it as soon as the callback returns.
  bool Refuse(const QString& reason);
  void Arrived() { sinceArrival_.restart(); }
  void CheckProgress();

  HttpLimits limits_;
  CURL* easy_;
  std::optional<LegHost> host_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> pinned_{nullptr, curl_slist_free_all};
  int redirects_ = 0;
  QByteArray body_;
  qint64 headBytes_ = 0;
  int interimHeads_ = 0;
  int headStatus_ = 0;           // of the head being read
  bool bodyLeftUnread_ = false;  // the leg was ended at the body of an answer that is not kept
  QString refusal_;              // why a bound stopped the transfer, or libcurl refused to set one
  char error_[CURL_ERROR_SIZE] = {};
  QElapsedTimer sinceArrival_;
  QTimer progressCheck_;
  QTimer overall_;
  GivenUp givenUp_;
};

}  // namespace platform
